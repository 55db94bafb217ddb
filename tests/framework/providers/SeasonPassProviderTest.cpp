// The season pass as the provider reads it: the head raised to its floors,
// missions limited by the frame's length and to 64, progress held within
// the required amount, and the pass ratio.
#include "framework/providers/SFDataSeasonPass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/ProviderFrameWriter.h"

namespace qx::framework {
namespace season_pass_provider_test {
// The fixture writers, whatever test namespace a merged build declared before.
namespace test = ::qx::test;

using test::SeasonPassHead;
using test::SeasonPassMission;

// Passes the raw pointer and a length to the provider. A negative length means the whole frame; a
// case gives its own length to cut a frame short without rebuilding it, so that length must not
// exceed the frame's size.
bool Apply(SFDataSeasonPass& pass, const test::Bytes& frame, int length = -1) {
  return pass.ApplySeasonPass(frame.data(), length >= 0 ? length : static_cast<int>(frame.size()));
}

TEST(SeasonPassProvider, TheMissionCountIsLimitedByLengthAndTo64) {
  const std::vector<SeasonPassMission> two(2, SeasonPassMission{});
  const std::vector<SeasonPassMission> seventy(70, SeasonPassMission{});
  struct Case {
    const char* what;
    test::Bytes frame;
    int length;
    int missions;
  };
  // The frame is a 48-byte head followed by 568 bytes per mission. In the last row 48 + 568 * 2 -
  // 1 = 1183 bytes arrive, so 1135 follow the head and hold one whole mission; the partial second
  // one is left out and the frame is still accepted.
  const std::vector<Case> cases = {
      {"exactly the head", test::MakeSeasonPassFrame({}, {}, 5), 48, 0},
      {"count 70 with room for 70", test::MakeSeasonPassFrame({}, seventy), -1, 64},
      {"count -3", test::MakeSeasonPassFrame({}, two, -3), -1, 0},
      {"count 9 with room for 2", test::MakeSeasonPassFrame({}, two, 9), -1, 2},
      {"second mission cut by one byte", test::MakeSeasonPassFrame({}, two), 48 + 568 * 2 - 1, 1},
  };
  for (const Case& c : cases) {
    SFDataSeasonPass pass;
    // Loading one mission first makes the rows that expect 0 meaningful: the old list has to be
    // replaced, not merely left empty.
    ASSERT_TRUE(Apply(pass, test::MakeSeasonPassFrame({}, {{.id = "old"}}))) << c.what;
    // Read after the setup frame, so the + 1 below counts the tested frame alone.
    const uint32_t before = pass.GetVersion();
    EXPECT_TRUE(Apply(pass, c.frame, c.length)) << c.what;
    EXPECT_EQ(pass.GetMissionCount(), c.missions) << c.what;
    EXPECT_EQ(pass.GetVersion(), before + 1) << c.what;
  }
}

TEST(SeasonPassProvider, AFrameBelowTheHeadChangesNothing) {
  SFDataSeasonPass pass;
  SeasonPassHead head;
  head.season = 4;
  // Season 4 and one mission differ from an empty pass, so a refused frame that cleared anything
  // would show.
  ASSERT_TRUE(Apply(pass, test::MakeSeasonPassFrame(head, {{.id = "kept"}})));
  const uint32_t before = pass.GetVersion();
  // One byte short of the 48-byte head.
  EXPECT_FALSE(Apply(pass, test::MakeSeasonPassFrame({}, {}), 47));
  // 600 bytes would be enough for a head, so only the null pointer can cause this refusal.
  EXPECT_FALSE(pass.ApplySeasonPass(nullptr, 600));
  EXPECT_EQ(pass.GetVersion(), before);
  EXPECT_EQ(pass.GetSeasonId(), 4);
  EXPECT_EQ(pass.GetMissionCount(), 1);
}

TEST(SeasonPassProvider, HeadValuesAreRaisedToTheirFloors) {
  struct Case {
    SeasonPassHead sent;
    int32_t level;
    int32_t levelStart;
    int32_t nextLevel;
    int32_t totalExp;
    int32_t dailyDone;
  };
  // In the first row the level 0 becomes 1, and the next level's 50 is raised to the level start
  // of 100, so the span is never negative. In the second the start of -10 becomes 0 and the next
  // level's 20 stays.
  const std::vector<Case> cases = {
      {{.season = -2, .totalExp = -5, .level = 0, .levelStartExp = 100, .nextLevelExp = 50, .dailyDone = -1}, 1,
       100, 100, 0, 0},
      {{.level = -5, .levelStartExp = -10, .nextLevelExp = 20}, 1, 0, 20, 0, 0},
      {{.totalExp = 70, .level = 7, .levelStartExp = 40, .nextLevelExp = 90, .dailyDone = 3}, 7, 40, 90, 70, 3},
  };
  for (const Case& c : cases) {
    SFDataSeasonPass pass;
    ASSERT_TRUE(Apply(pass, test::MakeSeasonPassFrame(c.sent, {})));
    // The season has no floor: the -2 of the first row comes back as -2.
    EXPECT_EQ(pass.GetSeasonId(), c.sent.season);
    EXPECT_EQ(pass.GetLevel(), c.level);
    EXPECT_EQ(pass.GetCurrentLevelExp(), c.levelStart);
    EXPECT_EQ(pass.GetNextLevelExp(), c.nextLevel);
    EXPECT_EQ(pass.GetTotalExp(), c.totalExp);
    EXPECT_EQ(pass.GetDailyCompleted(), c.dailyDone);
  }
}

TEST(SeasonPassProvider, MissionsKeepProgressWithinTheRequiredAmount) {
  struct Case {
    int32_t required;
    int32_t progress;
    int32_t storedRequired;
    int32_t storedProgress;
  };
  // Progress is held between 0 and the stored amount, not the sent one: for {-4, 3} the required
  // amount becomes 0 first, and that brings the progress of 3 down to 0.
  const std::vector<Case> cases = {{10, 25, 10, 10}, {-4, 3, 0, 0}, {10, -2, 10, 0}, {10, 6, 10, 6}};
  for (const Case& c : cases) {
    SFDataSeasonPass pass;
    SeasonPassMission mission;
    mission.required = c.required;
    mission.progress = c.progress;
    ASSERT_TRUE(Apply(pass, test::MakeSeasonPassFrame({}, {mission})));
    EXPECT_EQ(pass.GetMissions().at(0).required, c.storedRequired);
    EXPECT_EQ(pass.GetMissions().at(0).progress, c.storedProgress);
  }
}

TEST(SeasonPassProvider, MissionTextsStopAtTheirFieldsAndFlagsAreAnyNonZeroWord) {
  SeasonPassMission mission;
  mission.id = std::string(80, 'i');  // longer than its 65 bytes
  mission.title = "Slay";
  mission.rewardText = std::string(128, 'r');
  mission.state = 3;
  mission.exp = 250;
  mission.level = 9;
  // 7 rather than 1, so a check for exactly 1 would fail.
  mission.available = 7;
  mission.premium = 0;
  SFDataSeasonPass pass;
  ASSERT_TRUE(Apply(pass, test::MakeSeasonPassFrame({}, {mission})));
  const SeasonMissionRow& row = pass.GetMissions().at(0);
  // All 65 bytes are text with no terminator among them, so the read has to end at the field's
  // width.
  EXPECT_EQ(row.id, std::string(65, 'i'));
  EXPECT_EQ(row.title, "Slay");
  EXPECT_EQ(row.reward_text, std::string(128, 'r'));
  EXPECT_EQ(row.state, 3);
  EXPECT_EQ(row.exp, 250);
  EXPECT_EQ(row.mission_level, 9);
  EXPECT_TRUE(row.available);
  EXPECT_FALSE(row.premium);
}

TEST(SeasonPassProvider, ThePassRatio) {
  struct Case {
    const char* what;
    SeasonPassHead head;
    size_t missions;
    double ratio;
  };
  // The ratio is (total - start) / (next - start), held within 0 and 1: 50 / 100 gives 0.5, (10 -
  // 80) / 20 = -3.5 gives 0 and 500 / 100 = 5 gives 1. An empty span counts as full even with the
  // total below the start, and must be caught before the division. Without missions the ratio is
  // 0, although the head equals that of the half-way row.
  const std::vector<Case> cases = {
      {"no missions", {.totalExp = 50, .levelStartExp = 0, .nextLevelExp = 100}, 0, 0.0},
      {"half way", {.totalExp = 50, .levelStartExp = 0, .nextLevelExp = 100}, 1, 0.5},
      {"no span", {.totalExp = 50, .levelStartExp = 80, .nextLevelExp = 80}, 1, 1.0},
      {"below the start", {.totalExp = 10, .levelStartExp = 80, .nextLevelExp = 100}, 1, 0.0},
      {"past the next level", {.totalExp = 500, .levelStartExp = 0, .nextLevelExp = 100}, 1, 1.0},
  };
  for (const Case& c : cases) {
    SFDataSeasonPass pass;
    // The missions are default ones, as only their presence matters to the ratio.
    ASSERT_TRUE(Apply(pass, test::MakeSeasonPassFrame(c.head, std::vector<SeasonPassMission>(c.missions))));
    EXPECT_DOUBLE_EQ(pass.GetPassRatio(), c.ratio) << c.what;
  }
}

}  // namespace season_pass_provider_test
}  // namespace qx::framework
