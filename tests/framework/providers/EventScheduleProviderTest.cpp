// The event list as the provider reads it: tabs by type, skipped entries,
// frames that stop early or lie about their count, and the countdowns run
// down one second per tick on a clock the test moves.
#include "framework/providers/SFDataEventInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakeClockService.h"
#include "tools/writers/ProviderFrameWriter.h"

namespace qx::framework {
namespace event_schedule_provider_test {
// The fixture writers, whatever test namespace a merged build declared before.
namespace test = ::qx::test;

using test::EventListEntry;

// Reduces a tab to its names in row order, so that a whole tab can be compared at once.
std::vector<std::string> NamesOf(const SFDataEventInfo& info, int tab) {
  std::vector<std::string> names;
  for (const EventScheduleRow& row : info.GetTabRows(tab)) names.push_back(row.name);
  return names;
}

TEST(EventScheduleProvider, AFreshProviderIsEmptyAtVersionOne) {
  SFDataEventInfo info;
  // The version starts at 1, so a reader that remembers 0 sees a fresh provider as changed.
  EXPECT_EQ(info.GetVersion(), 1u);
  EXPECT_EQ(info.GetTotalRowCount(), 0);
  EXPECT_EQ(info.GetTabCount(), 3);
}

TEST(EventScheduleProvider, EntriesGoToTheTabOfTheirType) {
  struct Case {
    const char* what;
    std::vector<EventListEntry> entries;
    std::vector<std::vector<std::string>> tabs;
  };
  // The tab is the type's remainder by 3: 3 goes to 0, 4 to 1, 2 to 2. Negative types go to tab 0
  // without the remainder, so -5 joins three there. Of the negative times only -1 removes an
  // entry; -2 is kept as a row.
  const std::vector<Case> cases = {
      {"type mod 3, negative to tab 0",
       {{1, 3, 60, "three"}, {2, 4, 60, "four"}, {3, -5, 60, "minus"}, {4, 2, 60, "two"}},
       {{"three", "minus"}, {"four"}, {"two"}}},
      {"-1 seconds is dropped, -2 stays", {{1, 0, -1, "gone"}, {2, 0, -2, "off"}}, {{"off"}, {}, {}}},
      {"packet order within a tab", {{1, 1, 5, "a"}, {2, 4, 5, "b"}, {3, 7, 5, "c"}}, {{}, {"a", "b", "c"}, {}}},
      {"an empty list empties every tab", {}, {{}, {}, {}}},
  };
  for (const Case& c : cases) {
    SFDataEventInfo info;
    // Each case starts with a row already in tab 0, so a list that added to the old rows instead
    // of replacing them would show up.
    const test::Bytes old = test::MakeEventListFrame({{9, 0, 5, "old"}});
    ASSERT_TRUE(info.ApplyEventList(old.data(), static_cast<int>(old.size())));
    const uint32_t before = info.GetVersion();
    const test::Bytes frame = test::MakeEventListFrame(c.entries);
    EXPECT_TRUE(info.ApplyEventList(frame.data(), static_cast<int>(frame.size()))) << c.what;
    // A list raises the version by one however many entries it holds, and an empty list counts as
    // a change too.
    EXPECT_EQ(info.GetVersion(), before + 1) << c.what;
    for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(NamesOf(info, tab), c.tabs[static_cast<size_t>(tab)]) << c.what;
  }
}

TEST(EventScheduleProvider, TabIndexesWrapAndNegativesReadTabZero) {
  SFDataEventInfo info;
  const test::Bytes frame = test::MakeEventListFrame({{1, 0, 5, "zero"}, {2, 2, 5, "two"}});
  ASSERT_TRUE(info.ApplyEventList(frame.data(), static_cast<int>(frame.size())));
  // 5 wraps to 5 - 3 = 2, while -1 reads tab 0 and does not count back from the last tab.
  EXPECT_EQ(NamesOf(info, 5), std::vector<std::string>{"two"});
  EXPECT_EQ(NamesOf(info, -1), std::vector<std::string>{"zero"});
  // The rows differ in their second field alone. A 3 there is not treated like 0, although as an
  // entry type both would share tab 0.
  EXPECT_TRUE(SFDataEventInfo::IsBattleIce3Row({8, 0, "ice", 1}));
  EXPECT_FALSE(SFDataEventInfo::IsBattleIce3Row({8, 3, "ice", 1}));
}

TEST(EventScheduleProvider, ShortAndLyingFramesReadOnlyWhatIsThere) {
  const test::Bytes full = test::MakeEventListFrame({{1, 0, 5, "first"}, {2, 0, 5, "second"}});
  const std::string longName(40, 'n');
  // The size is kept apart from the bytes so that a case can claim fewer bytes than the frame
  // really has.
  struct Case {
    const char* what;
    test::Bytes frame;
    int size;
    bool accepted;
    std::vector<std::string> tab0;
  };
  // Every variant starts as a copy of the good frame and bends one property, so a wrong result
  // points at that property. Byte 5 holds the entry count, bytes 1 and 2 the declared size.
  test::Bytes lyingCount = full;
  lyingCount[5] = 200;
  test::Bytes wideKind = full;
  wideKind[0] = 0xC4;  // a deciphered C4 frame keeps its kind byte
  test::Bytes otherKind = full;
  otherKind[0] = 0x00;
  test::Bytes lyingSize = full;
  lyingSize[1] = 0;
  lyingSize[2] = 50;  // declares one entry only
  // Reading ends at the smallest of three limits: the count, the declared size and the received
  // size. An entry that is not whole is left out, and the frame still counts as accepted. With 5
  // bytes the count at index 5 is not there, so the frame is refused.
  const std::vector<Case> cases = {
      {"count says 200, two entries there", lyingCount, static_cast<int>(lyingCount.size()), true,
       {"first", "second"}},
      {"cut inside the second entry", full, static_cast<int>(full.size()) - 1, true, {"first"}},
      {"declared size shorter than received", lyingSize, static_cast<int>(lyingSize.size()), true, {"first"}},
      {"a deciphered C4 frame", wideKind, static_cast<int>(wideKind.size()), true, {"first", "second"}},
      {"not a frame", otherKind, static_cast<int>(otherKind.size()), false, {"old"}},
      {"no count byte", full, 5, false, {"old"}},
      {"nothing", full, 0, false, {"old"}},
  };
  for (const Case& c : cases) {
    SFDataEventInfo info;
    const test::Bytes old = test::MakeEventListFrame({{9, 0, 5, "old"}});
    ASSERT_TRUE(info.ApplyEventList(old.data(), static_cast<int>(old.size())));
    const uint32_t before = info.GetVersion();
    EXPECT_EQ(info.ApplyEventList(c.frame.data(), c.size), c.accepted) << c.what;
    // A refused frame must leave no trace: the version stays and the old row is still in tab 0.
    EXPECT_EQ(info.GetVersion(), c.accepted ? before + 1 : before) << c.what;
    EXPECT_EQ(NamesOf(info, 0), c.tab0) << c.what;
  }
  // A name that fills its 32 bytes ends there, not in the next entry.
  SFDataEventInfo info;
  // The 40 letters overfill the name field, so no zero ends it. The row must stop at 32 letters,
  // and the entry behind it must still be read from its proper place.
  const test::Bytes named = test::MakeEventListFrame({{1, 0, 5, longName}, {2, 0, 5, "next"}});
  ASSERT_TRUE(info.ApplyEventList(named.data(), static_cast<int>(named.size())));
  EXPECT_EQ(NamesOf(info, 0), (std::vector<std::string>{std::string(32, 'n'), "next"}));
}

TEST(EventScheduleProvider, ATickTakesAtMostOneSecondAndOnlyRunningCountdowns) {
  // The provider is never handed this clock; it finds it by itself, so the fake has to exist
  // before the first Tick.
  test::FakeClockService clock;
  clock.tickCount = 5000;
  SFDataEventInfo info;
  // One countdown per tab: one about to end, one long, and one at -2 that does not run.
  const test::Bytes frame = test::MakeEventListFrame({{1, 0, 1, "soon"}, {2, 1, 100, "later"}, {3, 2, -2, "off"}});
  ASSERT_TRUE(info.ApplyEventList(frame.data(), static_cast<int>(frame.size())));
  const uint32_t loaded = info.GetVersion();

  EXPECT_FALSE(info.Tick());  // the first reading starts the clock
  // 999 milliseconds after the first reading is still too early; the one added below completes the
  // second.
  clock.tickCount += 999;
  EXPECT_FALSE(info.Tick());
  clock.tickCount += 1;
  EXPECT_TRUE(info.Tick());
  // Two rows changed, 1 to 0 and 100 to 99, but the version rises once for the whole tick.
  EXPECT_EQ(info.GetVersion(), loaded + 1);
  EXPECT_EQ(info.GetTabRows(0)[0].time_remaining, 0);
  EXPECT_EQ(info.GetTabRows(1)[0].time_remaining, 99);
  EXPECT_EQ(info.GetTabRows(2)[0].time_remaining, -2);

  // Ten seconds without a reader still take one second.
  clock.tickCount += 10000;
  // The time beyond one second is not made up later: 99 goes to 98, not 89. A countdown at 0 stays
  // there and does not slip into the negative values, which have their own meaning.
  EXPECT_TRUE(info.Tick());
  EXPECT_EQ(info.GetTabRows(1)[0].time_remaining, 98);
  EXPECT_EQ(info.GetTabRows(0)[0].time_remaining, 0);
  EXPECT_EQ(info.GetVersion(), loaded + 2);
}

TEST(EventScheduleProvider, ATickThatChangesNothingLeavesTheVersion) {
  test::FakeClockService clock;
  clock.tickCount = 1000;
  SFDataEventInfo info;
  const test::Bytes frame = test::MakeEventListFrame({{1, 0, 0, "online"}, {2, 0, -2, "offline"}});
  ASSERT_TRUE(info.ApplyEventList(frame.data(), static_cast<int>(frame.size())));
  const uint32_t loaded = info.GetVersion();
  // This call only takes the first clock reading. Without it the next one would return false for
  // that reason and prove nothing about the rows.
  info.Tick();
  clock.tickCount += 5000;
  // A full second has passed, but 0 and -2 are not running countdowns. With no row changed, Tick
  // reports false and readers have no new version to react to.
  EXPECT_FALSE(info.Tick());
  EXPECT_EQ(info.GetVersion(), loaded);
}

}  // namespace event_schedule_provider_test
}  // namespace qx::framework
