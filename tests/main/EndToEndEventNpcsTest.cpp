// The demo server's event NPCs, end to end: the lucky-coin NPC's talk raises
// its menu, whose first choice opens the real registration window with the
// server's count; its register button sends a coin and the server's answer
// raises the count. The Gold Bowman's talk opens the code window, a typed
// code goes out and the server's registration text comes back; the Reravor
// gate keeper's talk opens the gate window with the event's lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoEventNpcs.h"

namespace end_to_end_event_npcs_test {

using namespace std::chrono_literals;

class EndToEndEventNpcs : public qx::test::EndToEndRun {
 protected:
  EndToEndEventNpcs() : EndToEndRun("event-npcs-") {}

  bool Place(const std::string& line, int& x, int& y) const { return LoggedPlace(line, x, y); }
  void Shot(const std::string& file) { driver_->Capture().WritePng(kCaptureFolder + "/" + file); }
  // Escape until the server logs the line: a box the answer raised takes the first press.
  bool EscapeUntilServerLogs(const std::string& line) {
    for (int press = 0; press < 4; ++press) {
      driver_->PressKey(qx::test::XDisplayDriver::kEscape);
      if (WaitForServerLog(line, 5s)) return true;
    }
    return false;
  }
};

TEST_F(EndToEndEventNpcs, TheLuckyCoinMenuOpensTheRegistrationWindowAndTheOtherNpcsTheirs) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--event-npcs", "on", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  ASSERT_TRUE(TalkToNpc(qx::demo::kDemoLuckyCoinNpcKey, "[MIX] menu button 0 on screen at"))
      << "the lucky-coin menu never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the lucky-coin NPC: its menu opens")) << ServerLog();
  int menuX = 0, menuY = 0;
  ASSERT_TRUE(Place("[MIX] menu button 0 on screen at ", menuX, menuY)) << Log();
  const std::string opened = "[EVENT] lucky coin registration window opens; register button on screen at ";
  ASSERT_TRUE(ClickUntilLogged(windowX_ + menuX, windowY_ + menuY, opened))
      << "the menu's choice never opened window 60\n" << Log();
  const std::string counted = "[EVENT] lucky coins registered: " + std::to_string(qx::demo::kDemoLuckyCoins);
  ASSERT_TRUE(WaitForLog(counted, kStepLimit)) << "the server's count never reached the window\n" << Log();
  Shot("event-npcs-1-lucky-coins.png");

  int registerX = 0, registerY = 0;
  ASSERT_TRUE(Place(opened, registerX, registerY)) << Log();
  const std::string more = "[EVENT] lucky coins registered: " + std::to_string(qx::demo::kDemoLuckyCoins + 1);
  ASSERT_TRUE(ClickUntilLogged(windowX_ + registerX, windowY_ + registerY, more)) << "the register answer never came back\n"
                                                            << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("lucky coin registered:"), 1u) << "the button stays locked until the answer";
  Shot("event-npcs-2-lucky-coin-registered.png");
  EXPECT_TRUE(EscapeUntilServerLogs("mix exit")) << "closing sends the mix exit\n" << ServerLog();

  ASSERT_TRUE(TalkToNpc(qx::demo::kDemoGoldBowmanKey, "[EVENT] gold bowman code window opens"))
      << "the Gold Bowman's window never opened\n" << Log();
  int sendX = 0, sendY = 0;
  ASSERT_TRUE(Place("[EVENT] gold bowman code window opens; send button on screen at ", sendX, sendY)) << Log();
  driver_->Type("ABCD1234");
  ASSERT_TRUE(ClickUntilLogged(windowX_ + sendX, windowY_ + sendY, "[EVENT] gold bowman code sent")) << Log();
  EXPECT_TRUE(WaitForServerLog("gold bowman code ABCD1234 registered")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[EVENT] gold bowman answer shown", kStepLimit)) << Log();
  Shot("event-npcs-3-gold-bowman.png");
  EXPECT_TRUE(EscapeUntilServerLogs("gold bowman window closed")) << "the registration box, then the window\n"
                                                                  << ServerLog();

  ASSERT_TRUE(TalkToNpc(qx::demo::kDemoReravorGateKey, "[EVENT] reravor gate window: state 2 detail 4, 3 lines"))
      << "the gate window never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("reravor state 2 sent")) << "the open window asks again\n" << ServerLog();
  Shot("event-npcs-4-reravor-gate.png");
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_event_npcs_test
