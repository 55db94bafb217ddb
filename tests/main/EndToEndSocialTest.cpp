// The demo friend, end to end: the road of EndToEndRun into the world with
// the demo server's chat server on port 55980 and the friend's greeting; her
// invitation opens a room link, the room login carries the ticket the chat
// server expects, and her hello in the hidden room shows the news line in
// the chat log.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_social_test {

using namespace std::chrono_literals;

class EndToEndSocial : public qx::test::EndToEndRun {
 protected:
  EndToEndSocial() : EndToEndRun("social-") {
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
  }
};

TEST_F(EndToEndSocial, TheFriendsInvitationJoinsHerRoomAndHerHelloIsAnnounced) {
  // The chat server listens on an address of its own (never 127.0.0.1, where
  // the clients of the roads whose chat server they cannot reach dial 55980
  // with their demo's tickets) and hands the rooms out there.
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--log-file", ServerLogPath(), "--chat-port", "55980", "--chat-own-address",
                                            "on", "--greet-after-ms", "4000"}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  EXPECT_TRUE(WaitForServerLog("Brisa greets Halvard", kStepLimit)) << ServerLog();
  EXPECT_TRUE(WaitForServerLog("chat server: a client connected", kStepLimit)) << ServerLog();
  EXPECT_TRUE(WaitForServerLog("room 7 joined by Halvard", kStepLimit)) << "the ticket was not the one handed out\n"
                                                                       << ServerLog();
  EXPECT_EQ(ServerLog().find("room login refused"), std::string::npos) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-room-news"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_social_test
