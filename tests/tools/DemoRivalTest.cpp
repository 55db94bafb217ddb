// The duel road's second player: with the switch on, the world entry shows
// Rival as a player one cell east of the entry cell, turned to face the hero;
// without it no player stands there. Rival and the hero stand in the two
// factions, and the faction ranking's request is answered with the hero's
// standing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/CastleDuelFrameWriter.h"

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

TEST(DemoRivalTest, RivalAndTheHeroStandInTheTwoFactions) {
  const auto factionFrames = [](bool rival) {
    DemoWorld world([](const std::string&) {});
    world.ShowRival(rival);
    std::vector<Bytes> frames;
    bool afterRival = false;
    for (const Bytes& frame : world.Enter(0)) {
      if (frame.size() > 2 && frame[0] == 0xC1 && frame[2] == 0x12) afterRival = true;
      const bool faction = (frame[0] == 0xC1 && frame[2] == 0xF8) || (frame[0] == 0xC2 && frame[3] == 0xF8);
      if (faction) {
        EXPECT_TRUE(afterRival) << "the factions follow Rival's entry";
        frames.push_back(frame);
      }
    }
    return frames;
  };
  EXPECT_TRUE(factionFrames(false).empty());
  const Bytes standing = test::MakeGensInfoAnswer(kDemoHeroFaction, kDemoHeroFactionRanking, kDemoHeroFactionLevel,
                                                  kDemoHeroContribution, kDemoHeroNextRankValue);
  EXPECT_EQ(factionFrames(true),
            (std::vector<Bytes>{test::MakeGensViewportAnswer({{kDemoRivalFaction, kDemoRivalKey, kDemoRivalFactionLevel,
                                                               kDemoRivalContribution}}),
                                standing}));
  EXPECT_NE(kDemoHeroFaction, kDemoRivalFaction);

  std::string log;
  DemoCastleDuelRoad road([&log](const std::string& line) { log += line + "\n"; });
  const Bytes ask{0xF8, 0x07};
  ASSERT_TRUE(DemoCastleDuelRoad::Takes(ask));
  EXPECT_FALSE(DemoCastleDuelRoad::Takes(Bytes{0xF8, 0x01})) << "only the ranking's request";
  EXPECT_EQ(road.Answer(ask, 0x1234, "Halvard", 0), std::vector<Bytes>{standing});
  EXPECT_NE(log.find("faction standing asked"), std::string::npos);
}

}  // namespace demo_rival_test
}  // namespace qx::demo
