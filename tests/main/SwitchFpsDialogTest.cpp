/*
 * Drives the frame rate and render path dialog by passing messages straight to its procedure.
 * Opening checks one radio button per group from the preferences; OK turns the checked buttons
 * back into numbers, stores them in the registry and applies them, while Cancel writes nothing.
 * The fixture gives each test its own registry file and puts the shared global settings back
 * afterwards.
 */
#include "main/SwitchFpsDialog.h"

#include <gtest/gtest.h>

#include "app/ClientCustomData.h"
#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "graphics/GraphicsPresenter.h"
#include "platform/ClientLogFile.h"
#include "platform/RegistryStore.h"
#include "platform/WindowMessages.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

using graphics::GraphicsPresenter;

class SwitchFpsDialogTest : public ::testing::Test {
 protected:
  SwitchFpsDialogTest() : registry_(folder_.PathOf("registry.ini")), dialog_(registry_) {
    saved_ = g_Preferences;
    savedLimit_ = GetClientCustomData().FrameRateLimit();
  }
  // The modern render request is not saved beforehand, so it is cleared here rather than restored.
  ~SwitchFpsDialogTest() override {
    g_Preferences = saved_;
    GetClientCustomData().SetFrameRateLimit(savedLimit_);
    GraphicsPresenter::SetModernRenderRequested(false);
  }
  bool Stored(const char* name, uint32_t& value) const { return registry_.ReadDword(kConfigSection, name, value); }
  bool Send(unsigned message, uintptr_t wParam = 0) { return SwitchFpsDialogProc(dialog_, message, wParam); }

  // The order of these members matters: the registry takes its path from the folder and the dialog
  // is built from the registry, so each must be declared after the one it needs.
  test::TempGameFolder folder_;
  platform::RegistryStore registry_;
  SwitchFpsDialog dialog_;
  Preferences saved_;
  int savedLimit_ = 0;
};

// A preference is an offset from the first button of its group: frame rate 0 gives 1000, and
// render state 1 gives 1005 + 1 = 1006.
TEST_F(SwitchFpsDialogTest, OpensWithTheCurrentChoicesChecked) {
  g_Preferences.FrameRateLimit = 0;
  g_Preferences.RenderState = 1;
  EXPECT_TRUE(Send(platform::WM_INITDIALOG));
  EXPECT_TRUE(dialog_.IsChecked(1000)) << "FPS Default";
  EXPECT_TRUE(dialog_.IsChecked(1006)) << "OpenGL3";
  for (int id : {1001, 1002, 1003, 1004, 1005}) EXPECT_FALSE(dialog_.IsChecked(id)) << id;
}

// Added to the first id without a range check, 5 would give 1005, a button of the render group,
// and 2 would give 1007, past the last button.
TEST_F(SwitchFpsDialogTest, OutOfRangeValuesLeaveTheirGroupUnchecked) {
  g_Preferences.FrameRateLimit = 5;
  g_Preferences.RenderState = 2;
  Send(platform::WM_INITDIALOG);
  EXPECT_EQ(dialog_.FirstChecked(kFirstFpsRadio, kLastFpsRadio), -1);
  EXPECT_EQ(dialog_.FirstChecked(kFirstRenderRadio, kLastRenderRadio), -1);
}

TEST_F(SwitchFpsDialogTest, CancelEndsTheDialogWithoutWriting) {
  g_Preferences.FrameRateLimit = 0;
  Send(platform::WM_INITDIALOG);
  // Moves the choice away from the preference, so that a write on Cancel would show.
  dialog_.CheckRadio(kFirstFpsRadio, kLastFpsRadio, 1004);
  EXPECT_TRUE(Send(platform::WM_COMMAND, kDialogCancel));
  EXPECT_EQ(dialog_.Result(), kDialogCancel);
  EXPECT_FALSE(folder_.Exists("registry.ini"));
  EXPECT_EQ(g_Preferences.FrameRateLimit, 0);
}

TEST_F(SwitchFpsDialogTest, OkWritesTheChoicesAndSetsTheFrameRateAndRenderPath) {
  g_Preferences.FrameRateLimit = 0;
  g_Preferences.RenderState = 0;
  Send(platform::WM_INITDIALOG);
  dialog_.CheckRadio(kFirstFpsRadio, kLastFpsRadio, 1004);
  dialog_.CheckRadio(kFirstRenderRadio, kLastRenderRadio, 1006);
  EXPECT_TRUE(Send(platform::WM_COMMAND, kDialogOk));
  EXPECT_EQ(dialog_.Result(), kDialogOk);
  uint32_t value = 99;
  // Button 1004 is stored as 1004 - 1000 = 4, which sets 120 frames per second below; button 1006
  // is stored as 1006 - 1005 = 1.
  ASSERT_TRUE(Stored("FrameRateLimit", value));
  EXPECT_EQ(value, 4u);
  ASSERT_TRUE(Stored("RenderState", value));
  EXPECT_EQ(value, 1u);
  EXPECT_EQ(GetClientCustomData().FrameRateLimit(), 120) << "whatever the dialog flag";
  EXPECT_TRUE(GraphicsPresenter::IsModernRenderRequested());
  // Comparing the whole list also shows that no other value was written to the section.
  EXPECT_EQ(registry_.ValueNames(kConfigSection), (std::vector<std::string>{"RenderState", "FrameRateLimit"}));
}

TEST_F(SwitchFpsDialogTest, OtherMessagesAreNotHandled) {
  EXPECT_FALSE(Send(platform::WM_TIMER));
  // 1000 is the id of a radio button, so a command from a button other than OK or Cancel leaves
  // the dialog open with result 0.
  EXPECT_FALSE(Send(platform::WM_COMMAND, 1000));
  EXPECT_EQ(dialog_.Result(), 0);
}

TEST_F(SwitchFpsDialogTest, HeadlessRunAnswersTheCurrentChoices) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  g_Preferences.FrameRateLimit = 3;
  g_Preferences.RenderState = 0;
  // With nobody to answer, the run counts as OK on the current choices: index 3 is stored again
  // and sets 60 frames per second.
  EXPECT_EQ(RunSwitchFpsDialog(registry_), kDialogOk);
  ClientLogClose();
  uint32_t value = 99;
  ASSERT_TRUE(Stored("FrameRateLimit", value));
  EXPECT_EQ(value, 3u);
  EXPECT_EQ(GetClientCustomData().FrameRateLimit(), 60);
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("[ChoiceDialog] switch FPS: FPS Options -> 60 FPS"), std::string::npos) << log;
  EXPECT_NE(log.find("[ChoiceDialog] switch FPS: Reneder OpenGL -> OpenGL2"), std::string::npos) << log;
}

}  // namespace
}  // namespace qx::client
