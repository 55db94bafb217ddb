/*
 * Checks the registered platform services and the free functions that reach them. A slot with
 * nothing registered answers through a null object, so callers need no null check, and registering
 * nullptr brings that object back. The registered objects here are locals or fixture members, so
 * each test that registers one also clears the slot before the object is destroyed.
 */
#include "platform/PlatformServices.h"

#include <gtest/gtest.h>

#include "platform/HeadlessPlatformApp.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformAppHooks.h"
#include "platform/ServiceShortcuts.h"
#include "tests/support/FakePlatform.h"

namespace qx::client::platform {
namespace {

TEST(PlatformServicesTest, UnregisteredSlotsAnswerWithNullObjects) {
  IPlatformApp& app = GetPlatformApp();
  EXPECT_EQ(app.Window().ClientSize(), (WindowSize{0, 0}));
  EXPECT_EQ(app.Window().NativeHandle(), nullptr);
  EXPECT_FALSE(app.CreateMainWindow(WindowDesc{nullptr, u"", u"", 800, 600, false}));
  bool started = false;
  PlatformAppHooks hooks;
  hooks.onStart = [&] { started = true; };
  // Run returns 0 at once here, and onStart is set only to prove that it is not called.
  EXPECT_EQ(app.Run(hooks), 0);
  EXPECT_FALSE(started) << "the null app runs no hook";
  EXPECT_EQ(GetUserDialogService().AskYesNo(u"?", u"", kDialogPlain), kAnswerNo);
  // Starting from values other than zero shows that the null service leaves its output arguments
  // alone rather than clearing them.
  unsigned conversion = 7, sentence = 8;
  GetImeService().GetConversionStatus(nullptr, conversion, sentence);
  EXPECT_EQ(conversion, 7u);
  EXPECT_EQ(sentence, 8u);
  EXPECT_EQ(GetImeService().CompositionState(nullptr), 0);
}

TEST(PlatformServicesTest, NullRegistrationPutsTheNullServiceBack) {
  HeadlessTimerService timers;
  SetTimerService(&timers);
  GetTimerService().SetTimer(1000, 20000);
  EXPECT_EQ(timers.Timers().size(), 1u);
  SetTimerService(nullptr);
  // The same call as before now goes elsewhere, so the count stays at 1.
  GetTimerService().SetTimer(1005, 5000);
  EXPECT_EQ(timers.Timers().size(), 1u) << "a late caller reaches the null service";
}

TEST(PlatformServicesTest, MainWindowShortcutsFollowTheRegisteredApp) {
  EXPECT_EQ(GetMainWindowHandle(), nullptr);
  EXPECT_FALSE(IsMainWindowVisible());
  EXPECT_FALSE(MainWindowHasFocus());
  // With no window the main handle is null too, so a bare comparison of handles would match; the
  // answer must still be false.
  EXPECT_FALSE(WindowHasKeyboardFocus(nullptr));

  HeadlessPlatformApp app;
  ASSERT_TRUE(app.CreateMainWindow(WindowDesc{nullptr, u"", u"", 640, 480, false}));
  SetPlatformApp(&app);
  EXPECT_NE(GetMainWindowHandle(), nullptr);
  EXPECT_TRUE(IsMainWindowWindowed());
  // Creating and registering the window does not give it focus; that takes FocusMainWindow.
  EXPECT_FALSE(WindowHasKeyboardFocus(GetMainWindowHandle()));
  FocusMainWindow();
  EXPECT_TRUE(MainWindowHasFocus());
  EXPECT_TRUE(WindowHasKeyboardFocus(GetMainWindowHandle()));
  // The app is a local, so the slot must let go of it before the test returns.
  SetPlatformApp(nullptr);
  EXPECT_EQ(GetMainWindowHandle(), nullptr);
}

// Puts a fake in the dialog slot that records the last box shown and gives a preset answer.
class DialogShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserDialogService(&dialogs_); }
  void TearDown() override { SetUserDialogService(nullptr); }
  qx::test::FakeDialogs dialogs_;
};

TEST_F(DialogShortcutsTest, KindsOutsideOneToThreeShowPlainBoxes) {
  const struct {
    unsigned given, shown;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {7, 0}};
  for (const auto& c : cases) {
    ShowMessageBoxA("text", "caption", c.given);
    EXPECT_EQ(dialogs_.Last().kind, c.shown) << c.given;
  }
}

TEST_F(DialogShortcutsTest, NarrowTextsAreSystemCodePageAndNullCaptionIsEmpty) {
  // The single byte 0xE3 must become U+00E3. It is not valid UTF-8 in this place, so the text has
  // to be converted by code page.
  ShowMessageBoxA("N\xE3o", nullptr, kDialogError);
  EXPECT_EQ(dialogs_.Last().text, u"N\u00E3o");
  EXPECT_EQ(dialogs_.Last().caption, u"");
  ShowErrorBoxA("x", "Error");
  EXPECT_EQ(dialogs_.Last().kind, static_cast<unsigned>(kDialogError));
  ShowMainErrorBoxA("boom");
  EXPECT_EQ(dialogs_.Last().caption, u"MAIN");
}

TEST_F(DialogShortcutsTest, OnlyYesCountsAsYes) {
  const struct {
    int answer;
    bool result;
  } cases[] = {{kAnswerYes, true}, {kAnswerNo, false}, {kAnswerCancel, false}, {kAnswerOk, false}, {kAnswerNone, false}};
  for (const auto& c : cases) {
    // The narrow and the wide function must agree on each answer the fake gives.
    dialogs_.answer = c.answer;
    EXPECT_EQ(AskYesNoA("Sair?", "QX", kDialogWarning), c.result) << c.answer;
    EXPECT_EQ(AskYesNoW(u"Sair?", u"QX", kDialogWarning), c.result) << c.answer;
  }
}

}  // namespace
}  // namespace qx::client::platform
