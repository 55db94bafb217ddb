// The duel road's rooms: the room list and the duel keeper's window go out
// once their time comes; a watch answers with the fighters, the watcher list,
// the fight's score and life and the spectator buff, the watched fight's
// rounds follow, and the stop ends the buff (a stop with no watch sends nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/DuelPetRequests.h"
#include "net/requests/DuelWatchRequests.h"
#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/HeroBuffFrameWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"

namespace qx::demo {
namespace demo_duel_rooms_test {

class DemoDuelRoomsTest : public ::testing::Test {
 protected:
  std::vector<Bytes> Ask(uint8_t sub, uint8_t room, int64_t nowMs) {
    return road_.Answer({network::kDuelHead, sub, room}, 0x0100, "Halvard", nowMs);
  }
  std::vector<std::string> log_;
  DemoCastleDuelRoad road_{[this](const std::string& line) { log_.push_back(line); }};
};

TEST_F(DemoDuelRoomsTest, TheRoomListOpensOnceWhenItIsDue) {
  EXPECT_TRUE(road_.Tick(1000).empty()) << "nothing is due before it is asked for";
  road_.OpenDuelRoomsAt(5000);
  EXPECT_TRUE(road_.Tick(4999).empty());
  const std::vector<Bytes> due = road_.Tick(5000);
  ASSERT_EQ(due.size(), 2u);
  const std::array<test::DuelRoomFields, 4> rooms = {{{true, true, kDemoRivalName, kDemoWatchedName},
                                                      {true, false, "Brann", "Kesta"},
                                                      {false, false, "", ""},
                                                      {false, false, "", ""}}};
  EXPECT_EQ(due[0], test::MakeDuelRoomListAnswer(rooms));
  EXPECT_EQ(due[0].size(), 4u + 4 * 22) << "four 22-byte rooms after the sub-code";
  EXPECT_EQ(due[1], test::MakeTalkNpcAnswer(kDemoDuelRoomsWindow));
  EXPECT_TRUE(road_.Tick(9000).empty()) << "once only";
}

TEST_F(DemoDuelRoomsTest, AWatchGivesTheSpectatorBuffAndItsStopEndsIt) {
  EXPECT_TRUE(Ask(network::kSubDuelWatchLeave, 0, 0).empty()) << "no watch to stop";
  const std::vector<Bytes> joined = Ask(network::kSubDuelWatchJoin, 0, 0);
  ASSERT_EQ(joined.size(), 5u);
  EXPECT_EQ(joined[0], test::MakeDuelWatchJoinAnswer(0, 0, kDemoRivalKey, kDemoRivalName, kDemoWatchedKey,
                                                     kDemoWatchedName));
  EXPECT_EQ(joined[4], test::MakeHeroBuffFrame(kDemoSpectatorBuff, 0));
  EXPECT_EQ(road_.WatchedRoom(), 0);

  const std::vector<Bytes> round = road_.Tick(kDuelRoundMs);
  ASSERT_EQ(round.size(), 1u);
  EXPECT_EQ(round[0], test::MakeDuelLifeAnswer(kDemoRivalKey, kDemoWatchedKey, 100, 75, 90, 75));

  const std::vector<Bytes> stopped = Ask(network::kSubDuelWatchLeave, 0, kDuelRoundMs);
  ASSERT_EQ(stopped.size(), 1u);
  EXPECT_EQ(stopped[0], test::MakeHeroBuffFrame(kDemoSpectatorBuff, 0, true));
  EXPECT_EQ(road_.WatchedRoom(), -1);
  EXPECT_TRUE(road_.Tick(10 * kDuelRoundMs).empty()) << "no rounds after the stop";
}

}  // namespace demo_duel_rooms_test
}  // namespace qx::demo
