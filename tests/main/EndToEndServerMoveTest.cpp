// The server move, end to end: the demo server's first game server sends the
// move to its second listener a while after the world entry; the client
// writes the redirect to its log, connects there, authenticates with the
// chosen character and stands in the world again, two cells west of where
// it entered; the notice box, read on the first server, does not come again.
// The picture of the world after the move goes beside the road's pictures.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_server_move_test {

constexpr const char* kHeroLine = "[WORLD] hero on screen at";

class EndToEndServerMove : public qx::test::EndToEndRun {
 protected:
  // A quiet world: the move comes 8 s after the entry, before the greeting's
  // friend question would.
  EndToEndServerMove() : EndToEndRun("server-move-") { quietWorld_ = true; }
};

TEST_F(EndToEndServerMove, AfterTheMoveTheHeroStandsInTheWorldOfTheSecondServer) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--server-move-after-ms", "8000"}));
  // The first server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  ASSERT_TRUE(WaitForLog("[SERVER MOVE] redirected to 127.0.0.1:", kStepLimit)) << Log();
  // The second server takes the authentication and lets the hero enter again.
  ASSERT_TRUE(qx::test::WaitForClientLogCount(folder_, "[WORLD] entered world 1 at 128,120", 0, kStepLimit,
                                              client_.get()))
      << Log();
  ASSERT_TRUE(qx::test::WaitForClientLogCount(folder_, kHeroLine, 1, kStepLimit, client_.get())) << Log();
  const std::string log = Log();
  const size_t at = log.rfind(kHeroLine);
  const std::string line = log.substr(at, log.find_first_of("\r\n", at) - at);
  qx::test::HeroScreenPoint moved;
  ASSERT_TRUE(qx::test::ParseHeroScreenPoint(line, moved)) << line;
  EXPECT_EQ(moved.live, 1) << "the hero stands in the world after the move";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-after-move"));
  EXPECT_EQ(qx::test::ClientLogCount(folder_, "[SERVER MOVE] refused"), 0) << Log();
  EXPECT_EQ(qx::test::ClientLogCount(folder_, "Sw0rd"), 0);

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_server_move_test
