// The duel road's second player: with the switch on, the world entry shows
// Rival as a player one cell east of the entry cell, turned to face the hero;
// without it no player stands there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {
namespace demo_rival_test {

// The player frames (head 0x12) of the entry, C1-framed: the first record's
// key at 5, cell at 7 and 8, name from 11; the direction byte follows the
// appearance slots and speeds.
std::vector<Bytes> PlayerFrames(bool rival) {
  DemoWorld world([](const std::string&) {});
  world.ShowRival(rival);
  std::vector<Bytes> players;
  for (const Bytes& frame : world.Enter(0))
    if (frame.size() > 2 && frame[0] == 0xC1 && frame[2] == 0x12) players.push_back(frame);
  return players;
}

TEST(DemoRivalTest, TheSwitchPutsRivalBesideTheEntryFacingTheHero) {
  EXPECT_TRUE(PlayerFrames(false).empty());
  const std::vector<Bytes> players = PlayerFrames(true);
  ASSERT_EQ(players.size(), 1u);
  const Bytes& f = players[0];
  ASSERT_GE(f.size(), 11u + 10 + 52 + 8 + 3);
  EXPECT_EQ(f[4], 1) << "one record";
  EXPECT_EQ((f[5] << 8 | f[6]) & 0x7FFF, kDemoRivalKey);
  EXPECT_EQ(f[7], kJoinCellX + 1);
  EXPECT_EQ(f[8], kJoinCellY);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[11]), 5), kDemoRivalName);
  // Direction 7 (west) against the hero's entry direction 3 (east).
  EXPECT_EQ(f[11 + 10 + 52 + 8 + 2] >> 4, 7);
}

}  // namespace demo_rival_test
}  // namespace qx::demo
