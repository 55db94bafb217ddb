#include "platform/PlatformServices.h"

#include <gtest/gtest.h>

#include "platform/HeadlessPlatformApp.h"
#include "platform/ServiceShortcuts.h"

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
  EXPECT_EQ(app.Run(hooks), 0);
  EXPECT_FALSE(started) << "the null app runs no hook";
  EXPECT_EQ(GetUserDialogService().AskYesNo(u"?", u"", kDialogPlain), kAnswerNo);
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
  GetTimerService().SetTimer(1005, 5000);
  EXPECT_EQ(timers.Timers().size(), 1u) << "a late caller reaches the null service";
}

TEST(PlatformServicesTest, MainWindowShortcutsFollowTheRegisteredApp) {
  EXPECT_EQ(GetMainWindowHandle(), nullptr);
  EXPECT_FALSE(IsMainWindowVisible());
  EXPECT_FALSE(MainWindowHasFocus());
  EXPECT_FALSE(WindowHasKeyboardFocus(nullptr));

  HeadlessPlatformApp app;
  ASSERT_TRUE(app.CreateMainWindow(WindowDesc{nullptr, u"", u"", 640, 480, false}));
  SetPlatformApp(&app);
  EXPECT_NE(GetMainWindowHandle(), nullptr);
  EXPECT_TRUE(IsMainWindowWindowed());
  EXPECT_FALSE(WindowHasKeyboardFocus(GetMainWindowHandle()));
  FocusMainWindow();
  EXPECT_TRUE(MainWindowHasFocus());
  EXPECT_TRUE(WindowHasKeyboardFocus(GetMainWindowHandle()));
  SetPlatformApp(nullptr);
  EXPECT_EQ(GetMainWindowHandle(), nullptr);
}

// Records what reaches the dialog service.
class RecordingDialogs final : public IUserDialogService {
 public:
  std::u16string text, caption;
  unsigned kind = 99;
  int answer = kAnswerNo;
  void ShowMessage(const std::u16string& t, const std::u16string& c, unsigned k) override {
    text = t;
    caption = c;
    kind = k;
  }
  int AskYesNo(const std::u16string& t, const std::u16string& c, unsigned k) override {
    ShowMessage(t, c, k);
    return answer;
  }
  void ShowError(const std::u16string& t) override { ShowMessage(t, u"MAIN", kDialogError); }
};

class DialogShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserDialogService(&dialogs_); }
  void TearDown() override { SetUserDialogService(nullptr); }
  RecordingDialogs dialogs_;
};

TEST_F(DialogShortcutsTest, KindsOutsideOneToThreeShowPlainBoxes) {
  const struct {
    unsigned given, shown;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {7, 0}};
  for (const auto& c : cases) {
    ShowMessageBoxA("text", "caption", c.given);
    EXPECT_EQ(dialogs_.kind, c.shown) << c.given;
  }
}

TEST_F(DialogShortcutsTest, NarrowTextsAreSystemCodePageAndNullCaptionIsEmpty) {
  ShowMessageBoxA("N\xE3o", nullptr, kDialogError);
  EXPECT_EQ(dialogs_.text, u"N\u00E3o");
  EXPECT_EQ(dialogs_.caption, u"");
  ShowErrorBoxA("x", "Error");
  EXPECT_EQ(dialogs_.kind, static_cast<unsigned>(kDialogError));
  ShowMainErrorBoxA("boom");
  EXPECT_EQ(dialogs_.caption, u"MAIN");
}

TEST_F(DialogShortcutsTest, OnlyYesCountsAsYes) {
  const struct {
    int answer;
    bool result;
  } cases[] = {{kAnswerYes, true}, {kAnswerNo, false}, {kAnswerCancel, false}, {kAnswerOk, false}, {kAnswerNone, false}};
  for (const auto& c : cases) {
    dialogs_.answer = c.answer;
    EXPECT_EQ(AskYesNoA("Sair?", "QX", kDialogWarning), c.result) << c.answer;
    EXPECT_EQ(AskYesNoW(u"Sair?", u"QX", kDialogWarning), c.result) << c.answer;
  }
}

}  // namespace
}  // namespace qx::client::platform
