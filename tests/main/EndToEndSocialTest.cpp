// The demo friend, end to end: the road of EndToEndRun into the world with
// the demo server's chat server on 55980 and the friend's greeting; her
// invitation opens a room link, the room login carries the ticket the chat
// server expects, and her hello in the hidden room shows the news line in
// the chat log.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_social_test {

using namespace std::chrono_literals;

// Whether 127.0.0.1:port can be listened on now.
bool PortFree(uint16_t port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return false;
  const int yes = 1;
  setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(probe);
  return free;
}

class EndToEndSocial : public qx::test::EndToEndRun {
 protected:
  EndToEndSocial() : EndToEndRun("social-") {}
};

TEST_F(EndToEndSocial, TheFriendsInvitationJoinsHerRoomAndHerHelloIsAnnounced) {
  // Other tests hold the chat port for a moment at most.
  bool free = PortFree(55980);
  for (int wait = 0; wait < 100 && !free; ++wait) {
    std::this_thread::sleep_for(100ms);
    free = PortFree(55980);
  }
  ASSERT_TRUE(free) << "127.0.0.1:55980 stays taken";
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--log-file", ServerLogPath(), "--chat-port", "55980", "--greet-after-ms", "4000"}));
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
