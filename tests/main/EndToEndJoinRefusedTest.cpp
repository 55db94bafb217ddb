// A game server that refuses the join, end to end: the first room chosen
// in the server list, the demo's game server answers the join with a
// refusal, and over the login screen the message window says "A conexão com
// o servidor falhou." in the fixed font, its letters of the em the client
// log gives that font; its OK ends the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scenes/winkit/MsgWin.h"
#include "tests/main/EndToEndRun.h"
#include "tools/sample/SampleLoginFlowDocuments.h"

namespace end_to_end_join_refused_test {

using qx::test::ScreenPicture;

constexpr char kConnectionFailed[] = "A conexão com o servidor falhou.";
// Its letters, as the screen counts them (the UTF-8 bytes of "ã" are one).
constexpr int kConnectionFailedLetters = 32;

class EndToEndJoinRefused : public qx::test::EndToEndRun {
 protected:
  EndToEndJoinRefused() : EndToEndRun("join-refused-") {}
};

// The white ink in the message window's dialog of a screen picture.
struct DialogInk {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

DialogInk FindDialogInk(const ScreenPicture& picture, int x0, int y0, int w, int h) {
  DialogInk ink;
  for (int y = y0; y < y0 + h && y < picture.height; ++y) {
    for (int x = x0; x < x0 + w && x < picture.width; ++x) {
      const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + static_cast<size_t>(x)) * 4];
      if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST_F(EndToEndJoinRefused, TheLoginScreensBoxSaysTheConnectionFailedInTheFixedFontAndOkEndsTheGame) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--refuse-join", "on", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  const qx::sample::PanelRows& rows = qx::sample::kServerSelectRoomRows;
  ASSERT_TRUE(ClickUntilLogged(windowX_ + static_cast<int>(rows.CentreX() * windowWidth_),
                               windowY_ + static_cast<int>(rows.CentreY(0) * windowHeight_),
                               "[MSGWIN] PopUp code=112 "))
      << Log();
  EXPECT_TRUE(WaitForServerLog("game server: join refused")) << ServerLog();
  EXPECT_NE(Log().find("Connectting error. "), std::string::npos) << Log();
  ASSERT_TRUE(WaitForLog(std::string("> Message window 112 shows \"") + kConnectionFailed + "\".", kStepLimit)) << Log();

  // The dialog (352 x 113) in the middle of the client area, its line
  // centred 38 pixels under its top.
  const int dialogX = windowX_ + (windowWidth_ - qx::scenes::kMsgDialogWidth) / 2;
  const int dialogY = windowY_ + (windowHeight_ - qx::scenes::kMsgDialogHeight) / 2;
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-connection-failed", [&](const ScreenPicture& p) {
    const DialogInk ink = FindDialogInk(p, dialogX, dialogY, qx::scenes::kMsgDialogWidth, 70);
    return ink.right > ink.left;
  }));
  constexpr char kEms[] = "[FREETYPE] the global fonts draw at em ";
  const std::string ems = LastLineWith(kEms);
  const size_t fixedAt = ems.find("fixed=");
  ASSERT_NE(fixedAt, std::string::npos) << Log();
  const int em = std::atoi(ems.c_str() + fixedAt + 6);
  ASSERT_GT(em, 0) << ems;
  const DialogInk ink = FindDialogInk(last_, dialogX, dialogY, qx::scenes::kMsgDialogWidth, 70);
  const int width = ink.right - ink.left + 1, height = ink.bottom - ink.top + 1;
  std::printf("[ join refused ] fixed font em %d: \"%s\" ink %d x %d, %.2f px a letter\n", em, kConnectionFailed, width,
              height, static_cast<double>(width) / kConnectionFailedLetters);
  EXPECT_GE(width, kConnectionFailedLetters * em * 2 / 5) << "letters of the fixed font's em";
  EXPECT_LE(width, kConnectionFailedLetters * em * 3 / 5) << "letters of the fixed font's em";
  // From the capitals' tops to the baseline (the cedilla's faint foot falls
  // under the white the ink counts): some 0.7 em.
  EXPECT_GE(height, em * 3 / 5) << "capitals of the fixed font's em";
  EXPECT_LE(height, em + 2) << "capitals of the fixed font's em";
  EXPECT_GE(ink.top, dialogY + 37) << "the line 38 pixels under the dialog's top";

  // OK alone, at (149, 72) in the dialog, ends the game.
  driver_->ClickInOneFrame(dialogX + 149 + 27, dialogY + 72 + 15);
  ASSERT_TRUE(client_->WaitFor(kStepLimit)) << "OK did not end the game\n" << Log();
  EXPECT_EQ(client_->ExitCode(), 0);
  client_.reset();
  EXPECT_EQ(ServerLogCount("login accepted"), 0u) << "no login went through the refused join\n" << ServerLog();
}

}  // namespace end_to_end_join_refused_test
