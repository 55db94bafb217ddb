// The event match factory over the map manager's world tests: the kind
// created for each world, the retirement that keeps the replaced match one
// change longer (lifetimes counted), and the base's notice and stage values.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/events/MatchFactory.h"
#include "ui/events/SBaseMatch.h"
#include "world/maps/MapManager.h"

namespace qx::ui::events {
namespace match_factory_test {

// The current and the retired match are global to the factory, so both are cleared around each
// test; a leftover match would upset the object counts and the checks for no match.
class MatchFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearMatches(); }
  void TearDown() override { ClearMatches(); }
  static void Enter(int world) { CreateMatchForWorld(world::GetMapManager(), world); }
};

// Checks the pure lookup and then the object made from it. The worlds are entered one after
// another with no clearing between them, so the rows for 64 and 69 also show that the match of the
// world before is no longer current.
TEST_F(MatchFactoryTest, EachWorldGetsItsKindInTheFactorysOrder) {
  struct Case {
    int world;
    MatchKind kind;
    const char* why;
  };
  const Case cases[] = {
      {1, MatchKind::kNone, "an ordinary world has no event"},
      {9, MatchKind::kDevilSquare, "the devil square world"},
      {32, MatchKind::kDevilSquare, "world 32 although the map manager does not call it one"},
      {11, MatchKind::kBloodCastle, "the first blood castle world"},
      {52, MatchKind::kBloodCastle, "the last blood castle world"},
      {18, MatchKind::kChaosCastle, "the first chaos castle world"},
      {53, MatchKind::kChaosCastle, "the last chaos castle world"},
      {45, MatchKind::kCursedTemple, "the first temple world"},
      {64, MatchKind::kNone, "just below the doppelganger worlds"},
      {65, MatchKind::kDoppelGanger, "the first doppelganger world"},
      {68, MatchKind::kDoppelGanger, "the last doppelganger world"},
      {69, MatchKind::kNone, "just above them"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchKindForWorld(world::GetMapManager(), c.world), c.kind) << c.why;
    Enter(c.world);
    if (c.kind == MatchKind::kNone) {
      EXPECT_EQ(CurrentMatch(), nullptr) << c.why;
    } else {
      // Fatal, because the next line reads through the pointer.
      ASSERT_NE(CurrentMatch(), nullptr) << c.why;
      EXPECT_EQ(CurrentMatch()->Kind(), c.kind) << c.why;
    }
  }
}

// Leaving an event for an ordinary world retires its match, which outlives
// any number of ordinary changes and goes only when a later match retires.
TEST_F(MatchFactoryTest, TheRetiredMatchLivesUntilALaterMatchIsRetired) {
  // The count covers all live matches, so the test compares against its own starting point and not
  // against zero.
  const int before = LiveMatchObjects();
  Enter(11);
  CSBaseMatch* blood = CurrentMatch();
  // Gives the match a recognisable time left of 300, read back after it retires to show that the
  // same object is alive with its values.
  blood->SetMatchInfo(2, 900, 300, 5, 7);
  Enter(1);
  EXPECT_EQ(CurrentMatch(), nullptr);
  EXPECT_EQ(RetiredMatch(), blood);
  EXPECT_EQ(CurrentOrRetiredMatch(), blood) << "a late result finds the event's match";
  Enter(2);
  Enter(3);
  // Fatal, since the lines below read through blood and may do so only while it is still the
  // retired match.
  ASSERT_EQ(RetiredMatch(), blood) << "no current match was retired";
  EXPECT_EQ(blood->TimeLeft(), 300);
  EXPECT_EQ(LiveMatchObjects(), before + 1);

  // World 18 creates a match while none is current, so nothing retires: one current and one
  // retired match make two.
  Enter(18);
  EXPECT_EQ(RetiredMatch(), blood) << "the new match is current, the old one still retired";
  EXPECT_EQ(LiveMatchObjects(), before + 2);
  // Now the chaos castle match retires and pushes out the blood castle one, while a doppelganger
  // match is created: still two. The blood pointer is dead from here on and must not be read.
  Enter(65);
  EXPECT_EQ(RetiredMatch()->Kind(), MatchKind::kChaosCastle);
  EXPECT_EQ(LiveMatchObjects(), before + 2) << "the first match went with the second retirement";
  RetireCurrentMatch();
  EXPECT_EQ(CurrentMatch(), nullptr);
  EXPECT_EQ(RetiredMatch()->Kind(), MatchKind::kDoppelGanger);
  RetireCurrentMatch();
  EXPECT_EQ(RetiredMatch()->Kind(), MatchKind::kDoppelGanger) << "nothing to retire";
  ClearMatches();
  EXPECT_EQ(LiveMatchObjects(), before);
}

// Codes 18 and 19 are the held ones here. The clock moves 10 per step: 18 is stored at 20, then 4
// arrives at 30 and is refused, leaving both the code and its time of 20 untouched. 19 replaces it
// at 40, 0 releases it at 50, and after that the ordinary code 3 is accepted at 60.
TEST_F(MatchFactoryTest, HeldNoticesGiveWayOnlyToHeldCodesOrZero) {
  CDoppelGangerMatch match;
  const struct {
    int code;
    int stored;
    uint32_t time;
  } steps[] = {{5, 5, 10}, {18, 18, 20}, {4, 18, 20}, {19, 19, 40}, {0, 0, 50}, {3, 3, 60}};
  uint32_t now = 0;
  for (const auto& step : steps) {
    now += 10;
    match.SetEventNotice(step.code, now);
    EXPECT_EQ(match.NoticeCode(), step.stored) << step.code;
    EXPECT_EQ(match.NoticeTime(), step.time) << step.code;
  }
}

TEST_F(MatchFactoryTest, StageValuesAndResultRows) {
  CDoppelGangerMatch match;
  EXPECT_EQ(match.State(), 0);
  EXPECT_EQ(match.TimeLeft(), -1);
  match.SetMatchInfo(7, 900, 299, 0xFFFF, 42);
  EXPECT_EQ(match.State(), 7);
  EXPECT_EQ(match.TimerBase(), 900);
  // The counter keeps 0xFFFF as 65535; it is not turned into the -1 that marks a cleared counter.
  EXPECT_EQ(match.CounterA(), 0xFFFF);
  EXPECT_EQ(match.CounterB(), 42);
  EXPECT_EQ(match.BoardY(), 100);
  // Moves the board off its starting height of 100, so that the check after the clear means
  // something.
  match.SetResultBoardPos(205, 140);
  match.ClearMatchInfo();
  EXPECT_EQ(match.State(), 0);
  EXPECT_EQ(match.CounterB(), -1);
  EXPECT_EQ(match.BoardY(), 100) << "the clear puts the board back";

  // A ten-byte name is kept whole and terminated; values little-endian.
  std::vector<uint8_t> row(kMatchResultRowBytes, 0);
  // The name fills bytes 0 to 9 completely, leaving no room for a terminator within the field. The
  // values follow from byte 12, four bytes each, so value 1 starts at 16 and value 2 at 20.
  for (int i = 0; i < kMatchRowNameBytes; ++i) row[static_cast<size_t>(i)] = static_cast<uint8_t>('A' + i);
  row[12] = 0x10, row[13] = 0x27;  // 10000
  // Four 0xFF bytes must read as a signed -1, not as a large positive number.
  row[16] = 0xFF, row[17] = 0xFF, row[18] = 0xFF, row[19] = 0xFF;  // -1
  row[20] = 5;
  const MatchResultRow read = ReadMatchResultRow(row.data());
  EXPECT_STREQ(read.name, "ABCDEFGHIJ");
  EXPECT_EQ(read.values[0], 10000);
  EXPECT_EQ(read.values[1], -1);
  EXPECT_EQ(read.values[2], 5);
}

}  // namespace match_factory_test
}  // namespace qx::ui::events
