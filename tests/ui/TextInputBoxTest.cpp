#include "ui/TextInputBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "tests/support/TagWindowHandle.h"
#include "ui/TextInputEditControl.h"
#include "platform/MessageQueue.h"
#include "platform/TextEditModel.h"
#include "platform/WindowDispatch.h"
#include "ui/kit/UIControl.h"

namespace qx::ui {
namespace text_input_box_test {

int g_parentTag = 0;
qx::client::platform::NativeWindow* const kParent = qx::test::TagWindowHandle(g_parentTag);

class TextInputBoxTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScale_[0] = qx::client::UiScaleX;
    savedScale_[1] = qx::client::UiScaleY;
    qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
    box_.Init(kParent, 200, 20, 300, 0);
    box_.SetState(0);
  }
  void TearDown() override {
    qx::client::UiScaleX = savedScale_[0];
    qx::client::UiScaleY = savedScale_[1];
  }

  std::u16string Wide() const {
    char16_t buffer[512];
    box_.GetTextW(buffer, 512);
    return buffer;
  }
  std::string Narrow(int count = 256) const {
    char buffer[512] = "untouched";
    box_.GetText(buffer, count);
    return buffer;
  }

  CUITextInputBox box_;
  float savedScale_[2] = {};
};

TEST_F(TextInputBoxTextTest, SetTextTakesAtMost255WideCharacters) {
  box_.SetText("start");
  box_.SetText(std::string(256, 'x').c_str());
  EXPECT_EQ(Wide(), u"start");
  box_.SetText(std::string(255, 'y').c_str());
  EXPECT_EQ(Wide(), std::u16string(255, u'y'));
  // Two bytes but one wide character each: the limit counts characters.
  std::string accented;
  for (int i = 0; i < 255; ++i) accented += "\xC3\xA3";
  box_.SetText(accented.c_str());
  EXPECT_EQ(Wide(), std::u16string(255, u'\u00E3'));
  box_.SetText(nullptr);
  EXPECT_EQ(Wide(), u"");
}

TEST_F(TextInputBoxTextTest, GetTextFoldsFullWidthFormsAndTruncates) {
  box_.SetTextW(u"\uFF21\uFF22\uFF23\uFF11\uFF12");
  EXPECT_EQ(Narrow(), "ABC12");
  EXPECT_EQ(Narrow(3), "AB");
  box_.SetTextW(u"a\u3000b");
  EXPECT_EQ(Narrow(), "a b");
  box_.SetTextW(u"a\u00E7\u00E3o");
  EXPECT_EQ(Narrow(), "a\xC3\xA7\xC3\xA3o");
  // No room for anything: the buffer is left alone.
  EXPECT_EQ(Narrow(0), "untouched");
  box_.GetText(nullptr, 10);
  box_.SetTextW(u"");
  EXPECT_EQ(Narrow(), "");
}

TEST_F(TextInputBoxTextTest, GetTextAsIntReadsTheLeadingNumber) {
  const struct {
    std::u16string text;
    int value;
  } cases[] = {
      {u"123", 123},           {u"  -42x", -42},     {u"+7", 7},
      {u"abc", 0},             {u"", 0},             {u"\uFF11\uFF12", 12},
      {u"99999999999", 2147483647}, {u"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    box_.SetTextW(c.text.c_str());
    EXPECT_EQ(box_.GetTextAsInt(), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(TextInputBoxFieldsTest, PlaceholderByteLimitAndMouseOver) {
  CUITextInputBox box;
  EXPECT_EQ(box.PlaceholderText(), "");
  box.SetPlaceholderText("Type here");
  EXPECT_EQ(box.PlaceholderText(), "Type here");
  box.SetPlaceholderText(nullptr);
  EXPECT_EQ(box.PlaceholderText(), "");

  EXPECT_EQ(box.GetByteLimit(), 255);
  box.SetByteLimit(300);
  EXPECT_EQ(box.GetByteLimit(), 44);

  // The constructor places the box at (193, 422), 100 × 100.
  EXPECT_TRUE(box.IsMouseOver(193, 422));
  EXPECT_TRUE(box.IsMouseOver(292, 521));
  EXPECT_FALSE(box.IsMouseOver(293, 450));
  EXPECT_FALSE(box.IsMouseOver(200, 421));
}

}  // namespace text_input_box_test
}  // namespace qx::ui

namespace qx::ui {
namespace text_input_box_test {

class TextInputBoxMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_[0] = qx::client::UiScaleX;
    saved_[1] = qx::client::UiScaleY;
    saved_[2] = qx::client::PointerX;
    saved_[3] = qx::client::PointerY;
    qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
    qx::client::LeftButtonDown = 0;
    CapturedControlId = 0;
    MouseOverInterface = 0;
    qx::client::platform::MainMessageQueue().Clear();
  }
  void TearDown() override {
    qx::client::LeftButtonDown = 0;
    qx::client::LeftButtonPressed = 0;
    CapturedControlId = 0;
    qx::client::platform::MainMessageQueue().Clear();
    qx::client::UiScaleX = saved_[0];
    qx::client::UiScaleY = saved_[1];
    qx::client::PointerX = saved_[2];
    qx::client::PointerY = saved_[3];
  }
  static void Mouse(float x, float y, bool down) {
    qx::client::PointerX = x;
    qx::client::PointerY = y;
    qx::client::LeftButtonDown = down ? 1 : 0;
  }
  static void Drain() {
    qx::client::platform::WindowMessage posted;
    while (qx::client::platform::MainMessageQueue().Take(posted)) qx::client::platform::DispatchWindowMessage(posted);
  }
  float saved_[4] = {};
};

TEST_F(TextInputBoxMouseTest, ClickWithSlackFocusesAndSelectsAll) {
  CUITextInputBox box;
  box.SetPosition(100, 50);
  box.Init(kParent, 120, 20, 50, 0);
  box.SetState(0);
  box.SetTextW(u"hello");
  const struct {
    float x, y;
    int over;
  } cases[] = {{100, 46, 1}, {219, 73, 1}, {150, 45, 0}, {150, 74, 0}, {99, 55, 0}, {220, 55, 0}};
  for (const auto& c : cases) {
    Mouse(c.x, c.y, false);
    EXPECT_EQ(box.DoMouseAction(), c.over) << c.x << "," << c.y;
  }
  EXPECT_FALSE(box.HaveFocus());
  Mouse(110, 47, true);
  EXPECT_EQ(box.DoMouseAction(), 1);
  EXPECT_EQ(MouseOverInterface, 1);
  Drain();
  EXPECT_TRUE(box.HaveFocus());
  const auto* model = box.GetNativeControl()->EditModel();
  EXPECT_EQ(model->SelectionStart(), 0u);
  EXPECT_EQ(model->SelectionEnd(), 5u);
  // Before Init nothing answers.
  CUITextInputBox bare;
  EXPECT_EQ(bare.DoMouseAction(), 0);
}

TEST_F(TextInputBoxMouseTest, HeldDownArrowScrollsOnceThenRepeatsAfterFifteenUpdates) {
  CUITextInputBox box;
  box.SetPosition(0, 0);
  box.SetOption(1);
  box.Init(kParent, 100, 60, 500, 0);
  box.SetState(0);
  std::u16string lines;
  for (int i = 0; i < 60; ++i) lines += u"line\n";
  box.SetTextW(lines.c_str());
  auto* control = box.GetNativeControl();
  // The down arrow: (x + width − 15, y + height − 9), 13 × 13.
  Mouse(90, 55, true);
  std::vector<int> positions;
  for (int update = 0; update < 19; ++update) {
    box.DoMouseAction();
    positions.push_back(control->GetScrollPos());
  }
  const std::vector<int> expected = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4};
  EXPECT_EQ(positions, expected);
  // Letting go resets the repeat: the next press scrolls at once.
  Mouse(90, 55, false);
  box.DoMouseAction();
  Mouse(90, 55, true);
  box.DoMouseAction();
  EXPECT_EQ(control->GetScrollPos(), 5);
  // The up arrow at (x + width − 15, y − 4).
  Mouse(0, 0, false);
  box.DoMouseAction();
  Mouse(86, -3, true);
  box.DoMouseAction();
  EXPECT_EQ(control->GetScrollPos(), 4);
}


// A player's two click shapes on a box, in frames as the client runs them:
// the letters of a frame reach the box first (the message loop), then the
// update reads the button. Whatever the shape and whether the box had the
// focus, the click selects the whole text once, the selection the box shows
// is the one the next letter replaces, and no letter typed after the press
// is lost.
struct ClickCase {
  const char* name;
  bool held;              // the press lasts four updates, else one
  bool focused;           // the box had the focus, its caret at the end
  std::u16string text;    // what the box held before the click
  std::u16string during;  // typed in the updates the press is held (after its first)
  std::u16string after;   // typed after the release
  bool selectedAtRelease; // the box shows its text selected at the release
  std::u16string result;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class TextInputBoxClickShapeTest : public TextInputBoxMouseTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  static void Post(std::u16string_view letters) {
    for (const char16_t c : letters) qx::client::platform::PostWindowMessage(kParent, qx::client::platform::WM_CHAR, c, 0);
  }
  // One frame: its letters, the message loop, then the update of the box.
  static void Frame(CUITextInputBox& box, std::u16string_view letters, bool down, bool pressed) {
    Post(letters);
    Drain();
    qx::client::PointerX = 150;
    qx::client::PointerY = 60;
    qx::client::LeftButtonDown = down ? 1 : 0;
    qx::client::LeftButtonPressed = pressed ? 1 : 0;
    box.DoMouseAction();
  }
};

TEST_P(TextInputBoxClickShapeTest, AClickSelectsOnceAndEveryLetterAfterItStays) {
  const ClickCase& c = GetParam();
  CUITextInputBox other;
  other.SetPosition(0, 200);
  other.Init(kParent, 120, 20, 50, 0);
  other.SetState(0);
  CUITextInputBox box;
  box.SetPosition(100, 50);
  box.Init(kParent, 120, 20, 50, 0);
  box.SetState(0);
  box.SetTextW(c.text.c_str());
  (c.focused ? box : other).GiveFocus(false);
  Frame(box, u"", false, false);

  Frame(box, u"", true, true);
  if (c.held) {
    Frame(box, c.during, true, false);
    Frame(box, u"", true, false);
    Frame(box, u"", true, false);
  }
  Frame(box, u"", false, false);
  ASSERT_TRUE(box.HaveFocus());
  EXPECT_EQ(box.HasSelectedText(), c.selectedAtRelease) << "the selection the box shows";
  Frame(box, c.after, false, false);
  Drain();
  char16_t buffer[64];
  box.GetTextW(buffer, 64);
  EXPECT_EQ(std::u16string(buffer), c.result);
  EXPECT_FALSE(box.HasSelectedText()) << "typed over, the caret follows the letters";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TextInputBoxClickShapeTest,
    ::testing::Values(ClickCase{"QuickOnAnEmptyBox", false, false, u"", u"", u"gm", false, u"gm"},
                      ClickCase{"QuickOnTextSelectsIt", false, false, u"abc", u"", u"gm", true, u"gm"},
                      ClickCase{"QuickOnTheFocusedBoxSelectsAgain", false, true, u"abc", u"", u"x", true, u"x"},
                      ClickCase{"HeldOnTextSelectsIt", true, false, u"abc", u"", u"gm", true, u"gm"},
                      ClickCase{"HeldOnTheFocusedBoxSelectsAgain", true, true, u"abc", u"", u"x", true, u"x"},
                      ClickCase{"HeldLettersTypedWhileHeldStay", true, false, u"", u"g", u"m", false, u"gm"},
                      ClickCase{"HeldOnTextLettersReplaceTheSelectionOnce", true, false, u"abc", u"g", u"m", false,
                                u"gm"}),
    [](const ::testing::TestParamInfo<ClickCase>& p) { return std::string(p.param.name); });

}  // namespace text_input_box_test
}  // namespace qx::ui
