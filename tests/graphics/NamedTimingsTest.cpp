/*
 * Checks that named timings gather in one shared table of fixed size, with an entry for each
 * distinct name in order of first use. A call adds its amount to the entry's total, and its last
 * argument tells a time from a plain counter. The table is cleared around each test, so indexes
 * start at 0.
 */
#include "graphics/NamedTimings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameProfiler.h"

namespace qx::client::graphics {
namespace {

class NamedTimingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearFrameStageTable(); }
  void TearDown() override { ClearFrameStageTable(); }
  static const FrameStageEntry& Entry(size_t i) { return GetFrameStageTable()[i]; }
};

TEST_F(NamedTimingsTest, SameNameAddsUpAndKeepsItsEntry) {
  AccumulateNamedTiming("m_flush", 1.5, 1);
  AccumulateNamedTiming("n_draws", 3, 0);
  AccumulateNamedTiming("m_flush", 2.0, 1);
  EXPECT_STREQ(Entry(0).label, "m_flush");
  EXPECT_DOUBLE_EQ(Entry(0).totalMs, 3.5);
  EXPECT_STREQ(Entry(1).label, "n_draws");
  // A null label marks an entry that is still free: three calls took two entries.
  EXPECT_EQ(Entry(2).label, nullptr);
}

TEST_F(NamedTimingsTest, TimeFlagStaysSetOnceATimeWasAdded) {
  AccumulateNamedTiming("joint_quads", 4, 0);
  EXPECT_FALSE(Entry(0).used) << "a pure counter is not a time";
  AccumulateNamedTiming("joint_quads", 1.0, 1);
  // A counter call after a timed one must not clear the flag again.
  AccumulateNamedTiming("joint_quads", 4, 0);
  EXPECT_TRUE(Entry(0).used);
}

TEST_F(NamedTimingsTest, EqualTextUnderAnotherPointerSharesTheEntry) {
  // The copy has its own storage, so the totals meet only if names are compared by text and not by
  // address.
  const std::string copy = "b_anim";
  AccumulateNamedTiming("b_anim", 1.0, 1);
  AccumulateNamedTiming(copy.c_str(), 2.0, 1);
  EXPECT_DOUBLE_EQ(Entry(0).totalMs, 3.0);
  EXPECT_EQ(Entry(1).label, nullptr);
}

TEST_F(NamedTimingsTest, The193rdDistinctNameIsDropped) {
  std::vector<std::string> names;
  // The inclusive bound makes one name more than the table holds. All names exist before the first
  // is passed on, so growth of the vector cannot move text that an entry points to.
  for (size_t i = 0; i <= kFrameStageTableSize; ++i) names.push_back("n" + std::to_string(i));
  for (const std::string& name : names) AccumulateNamedTiming(name.c_str(), 1.0, 1);
  EXPECT_STREQ(Entry(kFrameStageTableSize - 1).label, names[kFrameStageTableSize - 1].c_str());
  for (const FrameStageEntry& entry : GetFrameStageTable()) EXPECT_NE(std::string(entry.label), names.back());
  AccumulateNamedTiming(names[0].c_str(), 1.0, 1);
  EXPECT_DOUBLE_EQ(Entry(0).totalMs, 2.0) << "known names still add up in a full table";
}

}  // namespace
}  // namespace qx::client::graphics
