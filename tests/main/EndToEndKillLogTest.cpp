// The kill log, end to end: in the world the HTML chat stands where the log
// was, B asks the demo server for the hero's record and the "KillLog"
// document opens over the middle of the window with its totals (a balance of
// +2 in green), and B closes it again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_kill_log_test {

using namespace std::chrono_literals;

// The window's red border and the green of a won balance in the sample document.
bool KillLogBorder(const uint8_t* p) {
  return std::abs(p[0] - 184) <= 14 && std::abs(p[1] - 58) <= 14 && std::abs(p[2] - 58) <= 14;
}
bool WonBalance(const uint8_t* p) {
  return std::abs(p[0] - 110) <= 20 && std::abs(p[1] - 226) <= 20 && std::abs(p[2] - 122) <= 20;
}

class EndToEndKillLog : public qx::test::EndToEndRun {
 protected:
  EndToEndKillLog() : EndToEndRun("killlog-") {}
  qx::test::ScreenPicture Middle(const qx::test::ScreenPicture& p) const {
    return p.Region(windowX_ + windowWidth_ / 6, windowY_, windowWidth_ * 2 / 3, windowHeight_ * 2 / 3);
  }
};

TEST_F(EndToEndKillLog, BOpensTheRecordTheDemoServerSends) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int before = qx::test::CountPixels(Middle(world), KillLogBorder);

  qx::test::ScreenPicture shown;
  const bool open = PressKeyUntilShown(
      'b',
      [&](const qx::test::ScreenPicture& p) {
        const qx::test::ScreenPicture middle = Middle(p);
        return qx::test::CountPixels(middle, KillLogBorder) > before + 400 &&
               qx::test::CountPixels(middle, WonBalance) > 20;
      },
      shown);
  shown.WritePng(kCaptureFolder + "/killlog-7-open.png");
  ASSERT_TRUE(open) << "B never showed the kill log with the server's record\n" << Log();
  EXPECT_TRUE(WaitForServerLog("kill log sent", 5s)) << ServerLog();

  // B again closes it.
  qx::test::ScreenPicture closed;
  const bool gone = PressKeyUntilShown(
      'b', [&](const qx::test::ScreenPicture& p) { return qx::test::CountPixels(Middle(p), KillLogBorder) < before + 100; },
      closed);
  closed.WritePng(kCaptureFolder + "/killlog-8-closed.png");
  EXPECT_TRUE(gone) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_kill_log_test
