/*
 * Checks the server choice code against a fake clock, covering ping measurement, list refresh
 * timing, the ping indicator's look, the preferred room, display names and the stored selection. A
 * ping starts with TickServerListRefresh, which marks a request as pending.
 * TrackServerListFrameGap then records how even the frames are, and TakeServerListPingSample ends
 * the request and takes or rejects the measured time. These functions work on process-wide
 * globals, and the room tests share the server list singleton and the config cache. The common
 * fixture therefore resets that state both before and after a test.
 */
#include "scenes/login/ServerChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "scenes/login/ServerListManager.h"
#include "tests/scenes/ServerSelTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace server_choice_test {

using serverseltest::DefineGroups;
using serverseltest::GroupNamed;
using serverseltest::ReceiveRooms;

class ServerChoiceTest : public ::testing::Test {
 protected:
  // The members exist before this body runs, so the fake clock is already constructed when the
  // timer is reset and the start tick is set.
  ServerChoiceTest() {
    CServerListManager::GetInstance().ResetForTest();
    clientconfig::ClearConfigIntCache();
    ResetServerListTimer();
    serverseltest::SetRoomStateTexts();
    clock_.tickCount = 100000;
  }
  ~ServerChoiceTest() override {
    CServerListManager::GetInstance().ResetForTest();
    clientconfig::ClearConfigIntCache();
    ResetServerListTimer();
    text::MainTextTable().Clear();
  }
  // Puts the code straight into the integer cache, so no config file is needed. The key is the
  // section and the entry name joined by a bar, matching the [SERVERSEL] section and Last entry
  // that the config file test writes.
  static void Remember(int code) { clientconfig::GetConfigIntCache()["SERVERSEL|Last"] = code; }
  // Frames of 16 ms up to ms after now, each seen by the timer's bookkeeping.
  void FramesFor(int ms) {
    // Whole 16 ms frames are tracked, and the rest of the time passes without a frame. With ms =
    // 40, frames fall at 16 and 32 and the clock stops at 40, so an answer taken then comes 8 ms
    // after the last frame.
    const uint32_t end = clock_.tickCount + static_cast<uint32_t>(ms);
    while (clock_.tickCount + 16 <= end) {
      clock_.tickCount += 16;
      TrackServerListFrameGap();
    }
    clock_.tickCount = end;
  }
  // A timed request 2 s after the last one, answered rtt ms later with smooth frames.
  bool RoundTrip(int rtt) {
    // A step of 2000 ms is just enough when the previous request was answered. If one were still
    // pending, the refresh would wait for 6000 ms and this step would be too short.
    clock_.tickCount += 2000;
    TickServerListRefresh();
    if (!g_listRequestPending) return false;
    FramesFor(rtt);
    return TakeServerListPingSample();
  }

  test::TempGameFolder folder_;
  test::FakeClockService clock_;
};

TEST_F(ServerChoiceTest, TheShownPingIsTheOnlySampleTheSmallerOfTwoThenTheMiddleOfTheLastThree) {
  struct Step {
    int rtt;
    int shown;
  };
  // Traced through: 40 stands alone; min(40, 90) is 40; the middle of 40, 90, 70 is 70; of 90, 70,
  // 100 it is 90; of 70, 100, 30 it is 70; of 100, 30, 1 it is 30. The low last value shows that
  // one outlier does not reach the display.
  const Step steps[] = {{40, 40}, {90, 40}, {70, 70}, {100, 90}, {30, 70}, {1, 30}};
  EXPECT_EQ(g_pingMs, -1);
  for (const Step& step : steps) {
    ASSERT_TRUE(RoundTrip(step.rtt));
    EXPECT_EQ(g_pingMs, step.shown) << "after a sample of " << step.rtt;
  }
  // The counter goes on past the three samples the middle value is taken from.
  EXPECT_EQ(g_pingSampleCount, 6);
  EXPECT_FALSE(TakeServerListPingSample()) << "an answer without a timed request is no sample";
}

// A round trip of 0 ms is raised to 1, while -1 remains the mark for a ping not yet measured.
TEST_F(ServerChoiceTest, AnAnswerAtTheSameMillisecondCountsAsOne) {
  clock_.tickCount += 2000;
  TickServerListRefresh();
  ASSERT_TRUE(TakeServerListPingSample());
  EXPECT_EQ(g_pingMs, 1);
}

// A gap counts as a hitch when it is above the larger of 60 ms and 2.5 times the average gap. An
// average of 16 gives 40, so 60 applies; an average of 40 gives 100. The comparison is strict: 60
// passes and 61 is rejected.
struct HitchCase {
  std::string name;
  double averageGap;
  int hitchMs;  // the answer comes this long after the last frame
  bool rejected;
};

class ServerChoiceHitchTest : public ServerChoiceTest, public ::testing::WithParamInterface<HitchCase> {};

TEST_P(ServerChoiceHitchTest, AnAnswerAfterAFrameHitchIsNoSampleAndTheNextRequestComesSooner) {
  const HitchCase& c = GetParam();
  clock_.tickCount += 2000;
  TickServerListRefresh();
  ASSERT_TRUE(g_listRequestPending);
  // The average is set after the request goes out, so the threshold rests on the case's own value.
  // The clock then jumps without a tracked frame, which makes the whole of hitchMs one gap.
  g_avgFrameGapMs = c.averageGap;
  clock_.tickCount += static_cast<uint32_t>(c.hitchMs);
  const uint32_t answeredAt = clock_.tickCount;
  EXPECT_TRUE(TakeServerListPingSample()) << "the answer belongs to the timed request either way";
  EXPECT_FALSE(g_listRequestPending);
  // An accepted sample is the first one here, so it is shown unchanged and the retry count stays
  // at 0.
  if (!c.rejected) {
    EXPECT_EQ(g_pingMs, c.hitchMs);
    EXPECT_EQ(g_pingRetries, 0);
    return;
  }
  EXPECT_EQ(g_pingMs, -1);
  EXPECT_EQ(g_pingRetries, 1);
  // Dating the request back by 1500 ms leaves 500 of the usual 2000 ms to wait. With a hitch of
  // 80, the request goes out at 102000 and is answered at 102080; the stored tick becomes 100580
  // and the next request is due at 102580.
  EXPECT_EQ(g_lastListRequestTick, answeredAt - 1500);
  clock_.tickCount = answeredAt + 499;
  TickServerListRefresh();
  EXPECT_FALSE(g_listRequestPending) << "not yet 500 ms after the rejected answer";
  clock_.tickCount = answeredAt + 500;
  TickServerListRefresh();
  EXPECT_TRUE(g_listRequestPending);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, ServerChoiceHitchTest,
    ::testing::Values(HitchCase{"Gap80OverAverage16PassesTheLeast60", 16.0, 80, true},
                      HitchCase{"Gap80UnderAverage40Times2Point5IsTaken", 40.0, 80, false},
                      HitchCase{"Gap60IsNotAboveTheLeastThreshold", 16.0, 60, false},
                      HitchCase{"Gap61IsAboveIt", 16.0, 61, true},
                      HitchCase{"Gap101OverAverage40", 40.0, 101, true}),
    test::CaseName());

// The retry count climbs from 1 to 4 and the next answer is accepted despite its 200 ms gap, which
// sets the count back to 0. Without this cap, the ping would stay at -1 for as long as each answer
// followed a hitch.
TEST_F(ServerChoiceTest, AfterFourRejectedAnswersInARowTheFifthIsTakenWhateverTheHitch) {
  for (int i = 0; i < 5; ++i) {
    // A step of 6000 ms meets both the answered and the unanswered interval, so a request goes out
    // in each round.
    clock_.tickCount += 6000;
    TickServerListRefresh();
    ASSERT_TRUE(g_listRequestPending);
    clock_.tickCount += 200;
    ASSERT_TRUE(TakeServerListPingSample());
    EXPECT_EQ(g_pingMs, i < 4 ? -1 : 200) << "answer " << i + 1;
    EXPECT_EQ(g_pingRetries, i < 4 ? i + 1 : 0);
  }
}

// The last frame falls exactly on the answer's tick, so the gap up to the answer is 0. The
// rejection has to come from the largest gap since the request, which is 90 and above the
// threshold of 60.
TEST_F(ServerChoiceTest, AMaximumGapWhileWaitingRejectsEvenWhenTheAnswerFrameIsOnTime) {
  clock_.tickCount += 2000;
  TickServerListRefresh();
  FramesFor(32);
  clock_.tickCount += 90;  // one long frame
  TrackServerListFrameGap();
  FramesFor(16);
  ASSERT_TRUE(TakeServerListPingSample());
  EXPECT_EQ(g_pingMs, -1);
  EXPECT_DOUBLE_EQ(g_maxFrameGapMs, 90.0);
}

struct RefreshCase {
  std::string name;
  bool pending;
  uint32_t lastTick;
  uint32_t now;
  bool sends;
};

class ServerChoiceRefreshTest : public ServerChoiceTest, public ::testing::WithParamInterface<RefreshCase> {};

// The globals are set directly, so each case tests a single decision: at least 2000 ms since the
// last request when it was answered, or at least 6000 ms while it is pending.
TEST_P(ServerChoiceRefreshTest, TheListIsAskedAgainAfterTwoSecondsOrSixWhileUnanswered) {
  const RefreshCase& c = GetParam();
  g_listRequestPending = c.pending;
  g_lastListRequestTick = c.lastTick;
  // A value other than zero makes the reset visible: a new request must start with no gap carried
  // over from the time before it.
  g_maxFrameGapMs = 42.0;
  clock_.tickCount = c.now;
  TickServerListRefresh();
  EXPECT_EQ(g_lastListRequestTick, c.sends ? c.now : c.lastTick);
  EXPECT_EQ(g_listRequestPending, c.sends || c.pending);
  if (c.sends) {
    EXPECT_DOUBLE_EQ(g_listRequestTimeMs, static_cast<double>(c.now));
    EXPECT_DOUBLE_EQ(g_maxFrameGapMs, 0.0);
  }
}

// The wrap cases need unsigned subtraction. From 0xFFFFF000 to 0x00000700 is 4096 + 1792 = 5888
// ms, still under 6000; to 0x00001770 it is 4096 + 6000 = 10096 ms, so the request is sent.
INSTANTIATE_TEST_SUITE_P(
    Ticks, ServerChoiceRefreshTest,
    ::testing::Values(RefreshCase{"Answered1999", false, 10000, 11999, false},
                      RefreshCase{"Answered2000", false, 10000, 12000, true},
                      RefreshCase{"Unanswered5999", true, 10000, 15999, false},
                      RefreshCase{"Unanswered6000", true, 10000, 16000, true},
                      RefreshCase{"FirstFrameOfTheTimer", false, 0, 100000, true},
                      RefreshCase{"AcrossTheTickWrap", true, 0xFFFFF000u, 0x00000700u, false},
                      RefreshCase{"AcrossTheTickWrapLater", true, 0xFFFFF000u, 0x00001770u, true}),
    test::CaseName());

// The average moves by a twentieth towards each new gap: 0.05 * 36 + 0.95 * 16 = 17. A gap of
// exactly 250 ms no longer enters the average, but it still counts as the largest gap, so a long
// stall cannot raise the hitch threshold and yet can reject a sample.
TEST_F(ServerChoiceTest, TheFrameGapBookkeepingSmoothsOnlyGapsUnderAQuarterSecond) {
  clock_.tickCount = 1000;
  TrackServerListFrameGap();
  EXPECT_DOUBLE_EQ(g_avgFrameGapMs, 16.0) << "the first frame has no gap";
  clock_.tickCount += 36;
  TrackServerListFrameGap();
  EXPECT_DOUBLE_EQ(g_avgFrameGapMs, 0.05 * 36 + 0.95 * 16);
  const double smoothed = g_avgFrameGapMs;
  clock_.tickCount += 250;
  TrackServerListFrameGap();
  EXPECT_DOUBLE_EQ(g_avgFrameGapMs, smoothed);
  EXPECT_DOUBLE_EQ(g_maxFrameGapMs, 250.0);
}

// Colour and bars change at different pings. The colour turns from green to yellow at 80 and to
// red at 150, while the bars drop from four to three at 60, to two at 100 and to one at 160. A
// ping of 150 is therefore red with two bars. A negative ping is grey with no bar lit.
struct PingLookCase {
  std::string name;
  int ping;
  float r, g, b;
  int bars;
  const char* text;
};

// The ping is passed in as an argument, so this suite does without the fixture that resets the
// timer and the list.
class ServerChoicePingLookTest : public ::testing::TestWithParam<PingLookCase> {};

TEST_P(ServerChoicePingLookTest, ColourBarsAndTextFollowThePing) {
  const PingLookCase& c = GetParam();
  const PingIndicatorLook look = LookForPing(c.ping);
  EXPECT_FLOAT_EQ(look.r, c.r);
  EXPECT_FLOAT_EQ(look.g, c.g);
  EXPECT_FLOAT_EQ(look.b, c.b);
  EXPECT_EQ(look.litBars, c.bars);
  EXPECT_EQ(PingText(c.ping), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Pings, ServerChoicePingLookTest,
    ::testing::Values(PingLookCase{"NotMeasured", -1, 0.6f, 0.6f, 0.6f, 0, "... ms"},
                      PingLookCase{"Zero", 0, 0.4f, 1.0f, 0.45f, 4, "0 ms"},
                      PingLookCase{"P59", 59, 0.4f, 1.0f, 0.45f, 4, "59 ms"},
                      PingLookCase{"P60", 60, 0.4f, 1.0f, 0.45f, 3, "60 ms"},
                      PingLookCase{"P79", 79, 0.4f, 1.0f, 0.45f, 3, "79 ms"},
                      PingLookCase{"P80", 80, 1.0f, 0.85f, 0.35f, 3, "80 ms"},
                      PingLookCase{"P99", 99, 1.0f, 0.85f, 0.35f, 3, "99 ms"},
                      PingLookCase{"P100", 100, 1.0f, 0.85f, 0.35f, 2, "100 ms"},
                      PingLookCase{"P149", 149, 1.0f, 0.85f, 0.35f, 2, "149 ms"},
                      PingLookCase{"P150", 150, 1.0f, 0.4f, 0.3f, 2, "150 ms"},
                      PingLookCase{"P159", 159, 1.0f, 0.4f, 0.3f, 2, "159 ms"},
                      PingLookCase{"P160", 160, 1.0f, 0.4f, 0.3f, 1, "160 ms"},
                      PingLookCase{"P5000", 5000, 1.0f, 0.4f, 0.3f, 1, "5000 ms"}),
    test::CaseName());

struct PreferredCase {
  std::string name;
  const char* group;  // null: none given
  int last;           // -1: nothing remembered
  std::vector<serverseltest::RoomSpec> rooms;
  bool found;
  const char* foundGroup;
  int foundCode;
};

class ServerChoicePreferredTest : public ServerChoiceTest, public ::testing::WithParamInterface<PreferredCase> {};

// Group Alpha (sort key 0) holds codes 0..19, Beta (1) 20..39, Gamma (2) 40..59.
TEST_P(ServerChoicePreferredTest, PicksTheRoomByTheGroupTheRememberedRoomAndTheLoads) {
  const PreferredCase& c = GetParam();
  DefineGroups({{0, "Alpha", 0, 0, {}}, {1, "Beta", 1, 1, {}}, {2, "Gamma", 0, 2, {}}});
  ReceiveRooms(c.rooms);
  if (c.last >= 0) Remember(c.last);
  // Both pointers start as invalid values other than null, so the null checks below prove that a
  // failed search writes them. They must not be dereferenced before the result has been checked.
  CServerGroup* outGroup = reinterpret_cast<CServerGroup*>(1);
  CServerInfo* outRoom = reinterpret_cast<CServerInfo*>(1);
  const bool found = FindPreferredServer(c.group != nullptr ? GroupNamed(c.group) : nullptr, outGroup, outRoom);
  ASSERT_EQ(found, c.found);
  if (!found) {
    EXPECT_EQ(outGroup, nullptr);
    EXPECT_EQ(outRoom, nullptr);
    return;
  }
  ASSERT_NE(outRoom, nullptr);
  EXPECT_EQ(outGroup->name, c.foundGroup);
  EXPECT_EQ(outRoom->code, c.foundCode);
}

// A load below 100 is open. Alpha has room 0 full and room 1 open, Beta has 20 open and 21 closed,
// and Gamma has no open room, so each step of the search has a case that reaches it.
const std::vector<serverseltest::RoomSpec> kMixedRooms = {
    {0, 100, ""}, {1, 20, ""}, {20, 30, ""}, {21, 130, ""}, {40, 100, ""}, {41, 200, ""}};

// A given group limits the search: with Alpha given and 20 remembered, the result is 1, although
// 20 is open in Beta. Without a group, the remembered room wins if it is open, then the first open
// room in group order, then the first room at all. A remembered room that is full gets no
// preference, as 41 with a load of 128 shows.
INSTANTIATE_TEST_SUITE_P(
    Orders, ServerChoicePreferredTest,
    ::testing::Values(
        PreferredCase{"RememberedOpenRoomOfTheGroup", "Beta", 20, kMixedRooms, true, "Beta", 20},
        PreferredCase{"RememberedRoomFullGivesTheGroupsOpenRoom", "Alpha", 0, kMixedRooms, true, "Alpha", 1},
        PreferredCase{"RememberedElsewhereGivesTheGroupsOpenRoomNotTheRemembered", "Alpha", 20, kMixedRooms, true,
                      "Alpha", 1},
        PreferredCase{"NoOpenRoomInTheGroupGivesItsFirstRoom", "Gamma", 20, kMixedRooms, true, "Gamma", 40},
        PreferredCase{"NoGroupTheRememberedOpenRoomBeatsEarlierGroups", nullptr, 20, kMixedRooms, true, "Beta", 20},
        PreferredCase{"NoGroupRememberedFullGivesTheFirstOpenRoom", nullptr, 0, kMixedRooms, true, "Alpha", 1},
        PreferredCase{"NoGroupNothingRemembered", nullptr, -1, kMixedRooms, true, "Alpha", 1},
        PreferredCase{"EverythingFullGivesTheFirstRoom", nullptr, 41, {{1, 100, ""}, {20, 127, ""}, {41, 128, ""}},
                      true, "Alpha", 1},
        PreferredCase{"EmptyList", nullptr, 20, {}, false, "", 0}),
    test::CaseName());

// The fixture has emptied the cache, so the value has to be read from the file. Rooms 1 and 20 are
// open and come earlier, which means that 21 can be chosen only because it was remembered.
TEST_F(ServerChoiceTest, TheRememberedRoomComesFromTheCustomConfigFile) {
  folder_.WriteText("Data/Custom/config.ini", "[SERVERSEL]\nLast=21\n");
  DefineGroups({{0, "Alpha", 0, 0, {}}, {1, "Beta", 1, 1, {}}});
  ReceiveRooms({{1, 20, ""}, {20, 20, ""}, {21, 20, ""}});
  CServerGroup* group = nullptr;
  CServerInfo* room = nullptr;
  ASSERT_TRUE(FindPreferredServer(nullptr, group, room));
  EXPECT_EQ(room->code, 21);
}

struct DisplayNameCase {
  std::string name;
  std::string displayName;
  std::string shown;
};

class ServerChoiceDisplayNameTest : public ServerChoiceTest, public ::testing::WithParamInterface<DisplayNameCase> {};

TEST_P(ServerChoiceDisplayNameTest, TheStateSuffixIsCutOnlyWhenTheNameEndsWithIt) {
  CServerInfo room;
  room.displayName = GetParam().displayName;
  EXPECT_EQ(GetRoomDisplayName(room), GetParam().shown);
  EXPECT_EQ(GetRoomDisplayNameUtf8(room), GetParam().shown) << "a name already in UTF-8 stays as it is";
}

// The suffix includes its leading space and is removed once, from the end. "Alpha Aberto Aberto"
// therefore keeps one "Aberto", and "Alpha-2Aberto" is left whole.
INSTANTIATE_TEST_SUITE_P(
    Names, ServerChoiceDisplayNameTest,
    ::testing::Values(DisplayNameCase{"Open", "Aurora-1 Aberto", "Aurora-1"},
                      DisplayNameCase{"Full", "Aurora-2(Gold) Cheio", "Aurora-2(Gold)"},
                      DisplayNameCase{"Closed", "Boreal-3(Sem PvP) Fechado", "Boreal-3(Sem PvP)"},
                      DisplayNameCase{"NoSuffix", "Alpha-2", "Alpha-2"},
                      DisplayNameCase{"SuffixWithoutItsSpace", "Alpha-2Aberto", "Alpha-2Aberto"},
                      DisplayNameCase{"SuffixInTheMiddle", "Aberto Alpha-2", "Aberto Alpha-2"},
                      DisplayNameCase{"OnlyTheLastSuffixGoes", "Alpha Aberto Aberto", "Alpha Aberto"},
                      DisplayNameCase{"Utf8Name", "C\xC3\xA9u-1 Aberto", "C\xC3\xA9u-1"}),
    test::CaseName());

// The expected kind is 3 when the group has no odd slot type. Otherwise the room's own type
// decides: odd gives 2 and even gives 1. The flag for the first group is 1 when the sort key is 0.
struct SelectionCase {
  std::string name;
  std::array<uint8_t, kDefinedRoomSlots> types;
  int code;
  bool nameSwitch;
  uint8_t sortKey;
  std::string selectName;
  int kind;
  uint8_t firstGroup;
};

class ServerChoiceSelectionTest : public ServerChoiceTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ServerChoiceSelectionTest, TheStoredSelectionCarriesNameNumberKindTypeAndTheFirstGroupFlag) {
  const SelectionCase& c = GetParam();
  CServerListManager& servers = CServerListManager::GetInstance();
  servers.SetNameSwitch(c.nameSwitch);
  DefineGroups({{2, "Valhalla", 0, c.sortKey, c.types}});
  ReceiveRooms({{c.code, 10, "Sala"}});
  CServerGroup* group = GroupNamed("Valhalla");
  ASSERT_NE(group, nullptr);
  const CServerInfo& room = *group->servers[0];
  StoreServerSelection(*group, room);
  EXPECT_EQ(servers.GetSelectServerName(), c.selectName);
  // Twenty codes belong to a group and room numbers start at 1, so code 41 is number 2 and code 42
  // is number 3.
  EXPECT_EQ(servers.GetSelectServerNumber(), c.code % 20 + 1);
  EXPECT_EQ(servers.GetSelectServerPvpKind(), c.kind);
  EXPECT_EQ(servers.GetSelectServerType(), room.type);
  EXPECT_EQ(servers.GetSelectFirstGroup(), c.firstGroup);
}

// In the last case, slot 1 has type 3, which is odd, so the group is not all PvP and the kind is
// 2. Its name switch stores "Valhalla" in place of "Sala-2". The other names come without the
// state suffix.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ServerChoiceSelectionTest,
    ::testing::Values(
        SelectionCase{"AllPvpGroup", {0, 2, 0}, 41, false, 0, "Sala-2", 3, 1},
        SelectionCase{"NonPvpRoomOfAMixedGroup", {0, 1, 0}, 41, false, 3, "Sala-2", 2, 0},
        SelectionCase{"PvpRoomOfAMixedGroup", {0, 1, 2}, 42, false, 3, "Sala-3", 1, 0},
        SelectionCase{"NameSwitchStoresTheGroupName", {0, 3}, 41, true, 0, "Valhalla", 2, 1}),
    test::CaseName());

}  // namespace server_choice_test
}  // namespace qx::scenes
