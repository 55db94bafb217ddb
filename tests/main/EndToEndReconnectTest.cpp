// The reconnect, end to end: in the world the hero says "/queda" and the demo
// server closes the game link; the reconnect window, as the sample folder's
// "Reconnect" document, dims the screen and counts down (and fades out once
// the hero is back), then the client connects to the same game server again,
// signs in with the account of the login, asks for the characters and
// rejoins with the same hero, who stands in the world again; nothing was sent
// while the link was down, and the server shows nothing again that the run
// showed once (the notice box, the duel rooms, the friend question). The pictures of
// the waiting screen and of the world after the rejoin go beside the road's.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_reconnect_test {

constexpr const char* kHeroLine = "[WORLD] hero on screen at";

// The share of the pixels of a rectangle that are darker by a fifth or more
// than the same pixel of the other picture, among those not black there.
double DarkenedShare(const qx::test::ScreenPicture& now, const qx::test::ScreenPicture& before) {
  if (now.width != before.width || now.height != before.height) return 0.0;
  size_t lit = 0, darker = 0;
  for (size_t i = 0; i + 3 < now.rgba.size(); i += 4) {
    const int was = before.rgba[i] + before.rgba[i + 1] + before.rgba[i + 2];
    if (was < 60) continue;
    ++lit;
    if ((now.rgba[i] + now.rgba[i + 1] + now.rgba[i + 2]) * 5 <= was * 4) ++darker;
  }
  return lit == 0 ? 0.0 : static_cast<double>(darker) / static_cast<double>(lit);
}

// The brightness of a rectangle over that of the same rectangle of the other
// picture, among the pixels not black there (1 when none is lit).
double BrightnessRatio(const qx::test::ScreenPicture& now, const qx::test::ScreenPicture& before) {
  if (now.width != before.width || now.height != before.height) return 1.0;
  double was = 0, is = 0;
  for (size_t i = 0; i + 3 < now.rgba.size(); i += 4) {
    const int lit = before.rgba[i] + before.rgba[i + 1] + before.rgba[i + 2];
    if (lit < 60) continue;
    was += lit;
    is += now.rgba[i] + now.rgba[i + 1] + now.rgba[i + 2];
  }
  return was == 0 ? 1.0 : is / was;
}

class EndToEndReconnect : public qx::test::EndToEndRun {
 protected:
  EndToEndReconnect() : EndToEndRun("reconnect-") {
    gameServerPortRange_ = true;
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
  }
};

TEST_F(EndToEndReconnect, TheDroppedLinkIsTakenUpAgainAndTheHeroIsBackInTheWorld) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The README's demo: the friends' greeting with Corvo's question, the
  // duel keeper's room list, the javelin throwers.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--log-file", ServerLogPath(), "--greet-after-ms", "3000",
                                            "--javelins-after-ms", "8000", "--duel-rooms", "on", "--event-npcs", "on"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The world left of the middle, above the chat log: no window covers it.
  const int left = windowX_ + windowWidth_ / 50, top = windowY_ + windowHeight_ / 5;
  const int width = windowWidth_ / 5, height = windowHeight_ / 4;
  const qx::test::ScreenPicture before = world.Region(left, top, width, height);
  // The HUD's bar at the bottom: the HTML panel's overlay lies over the windows too.
  const int hudLeft = windowX_ + windowWidth_ * 3 / 10, hudTop = windowY_ + windowHeight_ * 88 / 100;
  const int hudWidth = windowWidth_ * 2 / 5, hudHeight = windowHeight_ * 7 / 100;
  const qx::test::ScreenPicture hudBefore = world.Region(hudLeft, hudTop, hudWidth, hudHeight);

  // The link drops once the greeting and Corvo's question have come.
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  // Said again should the line not reach the server (a key lost to a slow frame).
  ASSERT_TRUE(RepeatUntil([&] { SayInChat("/queda"); },
                          [&] { return ServerLogCount("game server: the link is dropped") > 0; }))
      << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("[RECONNECT] link lost; reconnecting to 127.0.0.1:", kStepLimit)) << Log();
  // The sample folder shows the window's HTML face.
  ASSERT_TRUE(WaitForLog("[RECONNECT] the panel shows as the \"Reconnect\" document", kStepLimit)) << Log();
  // The window's overlay dims the whole screen, the HUD with it, to 55 % once
  // the document has faded in, while it counts down.
  qx::test::ScreenPicture waiting;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return DarkenedShare(p.Region(left, top, width, height), before) > 0.6 &&
               BrightnessRatio(p.Region(hudLeft, hudTop, hudWidth, hudHeight), hudBefore) < 0.57;
      },
      kStepLimit, waiting))
      << "the screen never dimmed\n" << Log();
  waiting.WritePng(kCaptureFolder + "/reconnect-7-waiting.png");
  EXPECT_EQ(qx::test::ClientLogCount(folder_, "> Connection closed."), 0u) << "no server-lost box while it waits";

  // Thirty seconds after the drop the client connects; ten more and it signs in.
  ASSERT_TRUE(WaitForLog("[RECONNECT] signing in again as \"demo\"", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForServerLog("login accepted for account demo")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[RECONNECT] back in the world as ", kStepLimit)) << Log();
  ASSERT_TRUE(qx::test::WaitForClientLogCount(folder_, kHeroLine, 1, kStepLimit, client_.get())) << Log();
  const std::string log = Log();
  const size_t at = log.rfind(kHeroLine);
  qx::test::HeroScreenPoint back;
  ASSERT_TRUE(qx::test::ParseHeroScreenPoint(log.substr(at, log.find_first_of("\r\n", at) - at), back));
  EXPECT_EQ(back.live, 1) << "the hero stands in the world again";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-back-in-the-world", [&](const qx::test::ScreenPicture& p) {
    return DarkenedShare(p.Region(left, top, width, height), before) < 0.2;
  }));
  EXPECT_EQ(qx::test::ClientLogCount(folder_, "> Connection closed."), 0u) << Log();
  EXPECT_TRUE(WaitForLog("[RECONNECT] the \"Reconnect\" document faded out", kStepLimit)) << Log();
  EXPECT_EQ(Count("[RECONNECT] the panel shows as the \"Reconnect\" document"), 1u) << "opened once for the one drop";
  // While the link was down nothing was sent, and the log says so once.
  EXPECT_EQ(Count("[Send Packet Error] SendRaw failed."), 0u) << Log();
  EXPECT_LE(Count("[Send Packet Error] no link: frames are dropped until the next connect."), 1u) << Log();
  // Back in the world the hero is not asked again what the run asked once:
  // the server opens neither the notice box, the duel keeper's room list nor
  // Corvo's question.
  EXPECT_TRUE(WaitForServerLog("back after the dropped link: no notice box, duel rooms or friend question again"))
      << ServerLog();
  EXPECT_EQ(ServerLogCount("back after the dropped link"), 1u) << "the reconnect's entry alone" << ServerLog();
  EXPECT_EQ(ServerLogCount("world entry of Halvard: openings notice box"), 1u) << "the first entry" << ServerLog();
  EXPECT_LE(ServerLogCount("the duel keeper's room list opens"), 1u) << ServerLog();
  EXPECT_LE(ServerLogCount("Corvo asks Halvard to be friends"), 1u) << ServerLog();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_reconnect_test
