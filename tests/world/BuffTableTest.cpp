// The buff set with its exclusive groups and icon-bar refreshes, the buff
// table over BuffEffect.bmd fixtures, and the hero's buff times and values
// over fake window timers and a fake tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "platform/WindowMessages.h"
#include "tools/writers/BuffTableWriter.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "world/buffs/BuffGroups.h"
#include "world/buffs/BuffStateSystem.h"
#include "world/character/Buff.h"
#include "world/items/ItemAddOptionInfo.h"

namespace qx::world {
namespace {

constexpr const char* kBuffFixturePath = "Data\\Local\\Por\\BuffEffect.bmd";

std::vector<const void*> g_buffRefreshes;
void RecordBuffRefresh(const void* owner) { g_buffRefreshes.push_back(owner); }

std::vector<int> BuffIdsOf(const Buff& set) {
  std::vector<int> ids;
  for (int i = 0; i < set.GetBuffCount(); ++i) ids.push_back(set.GetBuffAt(i));
  return ids;
}

class BuffSetTest : public ::testing::Test {
 protected:
  BuffSetTest() {
    g_buffRefreshes.clear();
    SetBuffRefreshHook(&RecordBuffRefresh);
    set_.SetOwner(this);
  }
  ~BuffSetTest() override { SetBuffRefreshHook(nullptr); }
  Buff set_;
};

TEST_F(BuffSetTest, ChangesRefreshOnlyWhenTheSetChanges) {
  set_.RegisterBuff(7);
  set_.RegisterBuff(7);
  EXPECT_EQ(BuffIdsOf(set_), (std::vector<int>{7}));
  EXPECT_EQ(g_buffRefreshes.size(), 1u);
  set_.UnregisterBuff(9);
  EXPECT_EQ(g_buffRefreshes.size(), 1u);
  set_.UnregisterBuff(7);
  EXPECT_EQ(g_buffRefreshes.size(), 2u);
  set_.ClearBuffs();  // an empty set refreshes too
  EXPECT_EQ(g_buffRefreshes, (std::vector<const void*>{this, this, this}));

  Buff unowned;
  unowned.RegisterBuff(3);
  EXPECT_EQ(g_buffRefreshes.size(), 3u);
  SetBuffRefreshSuspended(true);
  set_.RegisterBuff(4);
  SetBuffRefreshSuspended(false);
  EXPECT_EQ(g_buffRefreshes.size(), 3u);
}

TEST_F(BuffSetTest, ExclusiveRegistrationDropsTheGroupsOtherMembers) {
  struct Case {
    std::vector<int> before;
    int id;
    std::vector<int> after;
    size_t refreshes;  // removals, the extra one, the insertion
  } cases[] = {
      {{40, 87, 102}, 41, {41}, 5},
      {{40}, 87, {40, 87}, 2},          // 87 is a member but triggers nothing
      {{5}, 60, {5, 60}, 2},            // in no group: one refresh before the insertion
      {{29, 119, 3}, 30, {3, 30}, 4},
      {{44, 90}, 49, {49}, 4},
      {{41}, 41, {41}, 3},              // the id itself goes out and comes back
  };
  for (const Case& c : cases) {
    Buff set;
    for (int id : c.before) set.RegisterBuff(id);
    set.SetOwner(this);
    g_buffRefreshes.clear();
    set.RegisterExclusiveBuff(c.id);
    EXPECT_EQ(BuffIdsOf(set), c.after) << c.id;
    EXPECT_EQ(g_buffRefreshes.size(), c.refreshes) << c.id;
  }
}

TEST_F(BuffSetTest, PositionsAndListLookups) {
  for (int id : {30, 2, 17}) set_.RegisterBuff(id);
  EXPECT_EQ(set_.GetBuffAt(0), 2);
  EXPECT_EQ(set_.GetBuffAt(2), 30);
  EXPECT_EQ(set_.GetBuffAt(-1), 0);
  EXPECT_EQ(set_.GetBuffAt(3), 0);
  EXPECT_EQ(set_.FindFirstActive({5, 30, 2}), 30);
  EXPECT_EQ(set_.FindFirstActive({5, 6}), 0);
  g_buffRefreshes.clear();
  set_.UnregisterBuffs({2, 4, 17});
  EXPECT_EQ(BuffIdsOf(set_), (std::vector<int>{30}));
  EXPECT_EQ(g_buffRefreshes.size(), 3u);
}

TEST(BuffGroupsTest, TriggersAppendTheirGroupInOrder) {
  struct Case {
    int id;
    std::vector<int> members;
  } cases[] = {
      {16, {14, 15, 16, 17}},   {119, {119, 29, 30, 31}}, {101, {40, 41, 42, 43, 87, 88, 101, 102}},
      {45, {44, 45, 46, 47, 48, 49, 89, 90}}, {54, {50, 51, 52, 53, 54}}, {88, {}}, {89, {}}, {0, {}}, {206, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> members{-1};
    GetBuffGroupMembers(c.id, members);
    members.erase(members.begin());
    EXPECT_EQ(members, c.members) << c.id;
  }
}

TEST(BuffDescriptionTest, SplitsAtSlashes) {
  EXPECT_EQ(SplitBuffDescription("a//b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitBuffDescription("").empty());
  EXPECT_EQ(SplitBuffDescription("x/"), (std::vector<std::string>{"x", ""}));
  EXPECT_EQ(SplitBuffDescription(std::string(120, 'q')), (std::vector<std::string>{std::string(100, 'q')}));
}

class BuffTableTest : public ::testing::Test {
 protected:
  BuffTableTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    SetBuffTableKey(test::kTestBuffEffectKey);
    client::data::SetDataFileSystem(&files_);
    client::platform::SetUserDialogService(&dialogs_);
    client::platform::SetTimerService(&timers_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    for (auto [number, word] : {std::pair{2298, "days"}, {2299, "hours"}, {2300, "min"}, {2301, "sec"},
                                {2308, "under a minute"}})
      text::SetGlobalText(number, word);
  }
  ~BuffTableTest() override {
    g_BuffStateSystem.reset();
    ClientLogClose();
    text::ClearGlobalTexts();
    client::platform::SetTimerService(nullptr);
    client::platform::SetUserDialogService(nullptr);
    client::data::SetDataFileSystem(nullptr);
    ForgetBuffTableKey();
  }
  void Boot(const std::vector<test::BuffRow>& rows) {
    files_.files[kBuffFixturePath] = test::WriteBuffTable(rows);
    g_BuffStateSystem = CreateBuffStateSystem(kBuffFixturePath);
  }
  std::string Log() {
    ClientLogClose();
    const std::string text = folder_.ReadText("QxError.log");
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    return text;
  }
  bool Timer(unsigned id) { return GetBuffStateSystem()->HandleWindowMessage(client::platform::WM_TIMER, id, 0); }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  test::FakeTimers timers_;
  test::FakeClockService clock_;
  test::MemoryDataFileSystem files_;
};

TEST_F(BuffTableTest, LookupsOverAFixture) {
  Boot({{5, 3, 14, 7, "First", 1, "one/two"},
        {5, 9, 255, 255, "Second", 0, ""},
        {206, 1, 255, 255, "Beyond", 0, ""},
        {9, 3, 14, 7, "Later", 0, ""}});
  const BuffScriptLoader& table = *GetBuffScriptLoader();
  EXPECT_EQ(table.Size(), 3u);
  const BuffInfo five = table.GetBuffInfo(5);
  EXPECT_EQ(five.Name, "First");  // the first record of an id wins
  EXPECT_EQ(five.Group, 3);
  EXPECT_EQ(five.DescriptionLines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(table.GetBuffCategory(5), 1);
  EXPECT_EQ(table.GetBuffCategory(206), kNoSuchBuffCategory);
  EXPECT_EQ(table.GetBuffCategory(6), kNoSuchBuffCategory);
  EXPECT_EQ(table.GetBuffInfo(206).Name, "");
  EXPECT_EQ(table.GetBuffInfo(6).ItemGroup, 255);
  EXPECT_EQ(table.GetBuffGroupOfItem(14 * 512 + 7), 3);
  EXPECT_EQ(table.GetBuffGroupOfItem(14 * 512 + 8), -1);
  EXPECT_TRUE(app_.quitRequests.empty());

  Buff set;
  set.RegisterBuff(9);
  std::string name;
  EXPECT_TRUE(set.FindActiveBuffNameOfGroup(3, name));
  EXPECT_EQ(name, "Later");
  EXPECT_FALSE(set.FindActiveBuffNameOfGroup(4, name));
}

TEST_F(BuffTableTest, ABadFileEndsTheClientWithAnEmptyTable) {
  std::vector<uint8_t> good = test::WriteBuffTable({{5, 0, 255, 255, "A", 0, ""}});
  std::vector<uint8_t> flipped = good;
  flipped[10] ^= 1;
  std::vector<uint8_t> huge = good;
  huge[3] = 0x7F;  // a count far beyond the file
  std::vector<uint8_t> wrongKey = test::WriteBuffTable({{5, 0, 255, 255, "A", 0, ""}}, 0x1111);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool present;
    const char* line;
  } cases[] = {
      {"missing", {}, false, " - Arquivo não encontrado."},
      {"checksum", flipped, true, " - Arquivo corrompido."},
      {"count", huge, true, " - Arquivo corrompido."},
      {"key", wrongKey, true, " - Arquivo corrompido."},
      {"short", {1, 0}, true, " - Arquivo corrompido."},
  };
  for (const Case& c : cases) {
    files_.files.clear();
    app_.quitRequests.clear();
    if (c.present) files_.files[kBuffFixturePath] = c.bytes;
    g_BuffStateSystem = CreateBuffStateSystem(kBuffFixturePath);
    EXPECT_EQ(GetBuffScriptLoader()->Size(), 0u) << c.name;
    EXPECT_EQ(GetBuffScriptLoader()->GetBuffCategory(5), kNoSuchBuffCategory) << c.name;
    EXPECT_EQ(app_.quitRequests, (std::vector<int>{1})) << c.name;
    EXPECT_NE(Log().find(std::string(kBuffFixturePath) + c.line), std::string::npos) << c.name;
  }
}

TEST_F(BuffTableTest, TimesCountDownOnTheTickAndStopAtZero) {
  Boot({{8, 0, 255, 255, "Life", 0, ""}});
  clock_.tickCount = 0xFFFFFF00u;  // the tick wraps while the buff runs
  BuffTimeControl& times = *GetBuffTimeControl();
  times.RegisterBuffTime(8, 3);
  EXPECT_EQ(timers_.timers, (std::map<unsigned, unsigned>{{1013, 900}}));
  clock_.tickCount += 1000;
  EXPECT_TRUE(Timer(1013));
  EXPECT_EQ(times.Find(8)->RemainingMs, 2000u);
  times.RegisterBuffTime(8, 61);  // a restart: the new total, no second timer
  EXPECT_EQ(times.Find(8)->RemainingMs, 61000u);
  std::string text = "untouched";
  times.GetBuffTimeText(8, text);
  EXPECT_EQ(text, "1 min 1 sec");
  clock_.tickCount += 70000;
  EXPECT_TRUE(Timer(1013));
  EXPECT_EQ(timers_.killed, (std::vector<unsigned>{1013}));
  ASSERT_NE(times.Find(8), nullptr);  // the record stays until the buff ends
  times.GetBuffTimeText(8, text);
  EXPECT_EQ(text, "under a minute");
  EXPECT_FALSE(Timer(1005));
  EXPECT_FALSE(GetBuffStateSystem()->HandleWindowMessage(client::platform::WM_TIMER + 1, 1013, 0));
  EXPECT_TRUE(times.UnregisterBuffTime(8));
  EXPECT_FALSE(times.UnregisterBuffTime(8));
  EXPECT_FALSE(Timer(1013));
  text = "untouched";
  times.GetBuffTimeText(8, text);
  EXPECT_EQ(text, "untouched");
}

TEST_F(BuffTableTest, BuffsWithoutATimeGetNoRecord) {
  Boot({{8, 0, 255, 255, "Life", 0, ""}, {20, 0, 14, 3, "Scroll", 0, ""}});
  BuffTimeControl& times = *GetBuffTimeControl();
  times.RegisterBuffTime(30, 10);  // not in the table
  times.RegisterBuffTime(8, 0);    // no granting item
  times.RegisterBuffTime(8, -1);
  times.RegisterBuffTime(20, 0);   // the item's add option time is 0
  EXPECT_TRUE(timers_.timers.empty());
  EXPECT_EQ(times.Find(8), nullptr);
  EXPECT_EQ(times.Find(20), nullptr);
}

TEST(BuffTimeTextTest, DurationsReadInTheirLargestUnits) {
  text::SetGlobalText(2298, "d");
  text::SetGlobalText(2299, "h");
  text::SetGlobalText(2300, "m");
  text::SetGlobalText(2301, "s");
  text::SetGlobalText(2308, "<1m");
  struct Case {
    uint64_t seconds;
    const char* text;
  } cases[] = {{61, "1 m 1 s"}, {59, "<1m"}, {0, "<1m"}, {3600, "1 h 0 m 0 s"}, {90061, "1 d 1 h 1 m 1 s"},
               {uint64_t{400} * 86400, "400 d 0 h 0 m 0 s"}};
  for (const Case& c : cases) {
    std::string text;
    BuffTimeControl::FormatTimeText(c.seconds, text);
    EXPECT_EQ(text, c.text) << c.seconds;
  }
  text::ClearGlobalTexts();
}

TEST_F(BuffTableTest, TooltipLinesFillTheValuesOrDropTheirLines) {
  Boot({{1, 0, 255, 255, "Attack", 0, "Attack +%d/Second {2} and {2}/plain"}});
  BuffStateValueControl& values = *GetBuffStateValueControl();
  std::vector<std::string> lines{"stale"};
  values.BuildTooltipLines(lines, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Attack", "\n", "plain"}));
  values.SetBuffValues(1, std::array<uint16_t, 4>{40, 65535, 0, 0});
  values.BuildTooltipLines(lines, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Attack", "\n", "Attack +40", "Second 65535 and 65535", "plain"}));
  values.SetBuffValues(1, std::nullopt);
  values.BuildTooltipLines(lines, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Attack", "\n", "plain"}));
  EXPECT_FALSE(values.Find(1)->Present);
}

}  // namespace
}  // namespace qx::world
