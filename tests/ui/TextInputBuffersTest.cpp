// The reset of the typed text: the two global classic boxes are emptied in
// the classic input mode and left as they are otherwise.
#include "ui/TextInputBuffers.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Preferences.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/TextInputBox.h"

namespace qx::ui {
namespace text_input_buffers_test {

// The buffer starts zeroed, so the string ends at the first zero byte even if the box writes
// nothing into it.
std::string TextOf(const CUITextInputBox& box) {
  char text[256] = {};
  box.GetText(text, sizeof text);
  return text;
}

class TextInputBuffersTest : public kittest::KitFixture {};

TEST_F(TextInputBuffersTest, TheClassicModeEmptiesBothGlobalBoxes) {
  // The mode is a program-wide value: it is kept here and put back on the last line, so that later
  // tests find what was there before.
  const int keptMode = client::NativeTextInputMode;
  CUITextInputBox first, second;
  first.InitOnMainWindow(120, 14, 20, 0);
  second.InitOnMainWindow(120, 14, 20, 0);
  SetGlobalTextInputBoxes(&first, &second);
  struct Case {
    const char* name;
    int mode;
    const char* left;
  };
  const Case cases[] = {{"classic input mode", 1, ""}, {"the native input mode keeps them", 0, "Brisa"}};
  for (const Case& c : cases) {
    client::NativeTextInputMode = c.mode;
    // Both boxes are refilled for each case, since the classic case has emptied them by the time
    // the native one runs.
    first.SetText("Brisa");
    second.SetText("Brisa");
    ResetTextInputBuffers();
    EXPECT_EQ(TextOf(first), c.left) << c.name;
    EXPECT_EQ(TextOf(second), c.left) << c.name;
  }
  SetGlobalTextInputBoxes(&first, nullptr);
  client::NativeTextInputMode = 1;
  first.SetText("Brisa");
  ResetTextInputBuffers();
  EXPECT_EQ(TextOf(first), "") << "a box the boot did not make is skipped";
  // The boxes are locals of this test, so the global pointers are cleared before the boxes go out
  // of scope.
  SetGlobalTextInputBoxes(nullptr, nullptr);
  client::NativeTextInputMode = keptMode;
}

}  // namespace text_input_buffers_test
}  // namespace qx::ui
