// The data pages: the player page over hero records (defaults without one,
// one number kind for the resets), the events and invasion pages on a fake
// clock (tab clamp, time texts, one republish a second), the guild page over
// a hero in a guild and the rankings page's two marks, with the store-write
// counter showing what an unchanged provider costs.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "framework/providers/SFDataInvasionInfo.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataRanking.h"
#include "framework/providers/SFDataSeasonPass.h"
#include "script/ScriptDataPages.h"
#include "script/ScriptSoulPointsSource.h"
#include "tests/script/HeroGuildFixture.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "world/CharacterLookup.h"
#include "world/session/GuildCache.h"

namespace qx::script::test {
namespace {

// A chunk run after `imports('package.binding')`; "" when it passed.
std::string Check(CNewUIScriptWindowManager& manager, const std::string& text) {
  // A Lua local ends with its chunk, so the shortcut get has to be put in front of each text
  // again.
  return RunScript(manager, "imports('package.binding')\nlocal get = binding.get\n" + text);
}

// The player page reads the hero through a global pointer, so a test must put back what it found
// there or the next test would see a dead record. The destructor body restores the pointer before
// the members are destroyed, so the global never points at a freed record.
class HeroRecordScope {
 public:
  HeroRecordScope() : kept_(assets::CharacterAttr) {}
  ~HeroRecordScope() { assets::CharacterAttr = kept_; }
  // The scope owns the record and the caller only gets a reference. A second call would free the
  // first record, so references to it must not be used after that.
  assets::CharacterAttribute& Make() {
    hero_ = std::make_unique<assets::CharacterAttribute>();
    assets::CharacterAttr = hero_.get();
    return *hero_;
  }
  // Only the global pointer is cleared. A record from Make stays alive until the scope ends, so
  // references to it remain usable.
  void Remove() { assets::CharacterAttr = nullptr; }

 private:
  // The earlier pointer is not owned. It is only kept to be put back.
  assets::CharacterAttribute* kept_;
  std::unique_ptr<assets::CharacterAttribute> hero_;
};

// ---- Player page ----

TEST(ScriptPlayerPage, WithoutAHeroTheDefaultsAndOneNumberKindForTheResets) {
  ManagerFixture f;
  HeroRecordScope scope;
  // The pointer is cleared explicitly so that the result does not depend on what was set before
  // this test.
  scope.Remove();
  f.manager.UpdatePlayerPage();
  // Lua holds 0 and 0.0 equal, so only math.type can tell an integer level from a float reset. The
  // summary and the plain hp key are not published without a hero and read as nil.
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('player.loaded') == false and get('player.name') == '')
    assert(math.type(get('player.level')) == 'integer' and get('player.level') == 0)
    assert(math.type(get('player.reset')) == 'float' and get('player.reset') == 0)
    assert(get('player.exp_text') == '0/0' and get('player.exp_ratio') == 0)
    for _, bar in ipairs({'hp', 'mp', 'shield', 'skill_mana'}) do
      assert(get('player.' .. bar .. '_text') == '0/0', bar)
      assert(get('player.' .. bar .. '_ratio') == 0, bar)
    end
    assert(math.type(get('player.gold')) == 'float')
    assert(get('player.summary') == nil and get('player.hp') == nil)
  )"),
            "");
}

TEST(ScriptPlayerPage, HeroValuesGiveTheirPercentsRatiosAndTexts) {
  ManagerFixture f;
  HeroRecordScope scope;
  assets::CharacterAttribute& hero = scope.Make();
  std::strcpy(hero.name, "Brisa");
  hero.class_code = 0x21;
  hero.level = 87;
  hero.reset = 3;
  // The amount needs more than 32 bits but is far below 2^53, so a Lua float holds it exactly.
  hero.gold = 123456789012ULL;
  // Life is put above its maximum to part the two results: 150 of 100 gives a percent of 150 but a
  // ratio held at 1.
  hero.life = 150;
  hero.life_max = 100;
  hero.mana = 30;
  hero.mana_max = 120;
  hero.shield = 0;
  hero.shield_max = 50;
  hero.skill_mana = 7;
  // The maximum of 0 with a value of 7 would divide by zero, so percent and ratio must both come
  // out as 0 while the text still shows '7/0'.
  hero.skill_mana_max = 0;
  // Progress is counted from the start of the level: 500 - 1000 is negative and becomes 0, and the
  // level needs 3000 - 1000 = 2000.
  hero.experience = 500;
  hero.base_experience = 1000;
  hero.next_experience = 3000;
  f.manager.UpdatePlayerPage();
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('player.loaded') == true and get('player.name') == 'Brisa')
    assert(get('player.class') == 0x21 and get('player.level') == 87)
    assert(math.type(get('player.reset')) == 'float' and tostring(get('player.reset')) == '3.0')
    assert(get('player.gold') == 123456789012)
    -- Life above its maximum: the percent passes 100, the ratio stops at 1.
    assert(get('player.hp_percent') == 150 and get('player.hp_ratio') == 1, get('player.hp_ratio'))
    assert(get('player.hp_text') == '150/100' and get('player.hp_max') == 100)
    assert(get('player.mp_percent') == 25 and get('player.mp_ratio') == 0.25 and get('player.mp_text') == '30/120')
    assert(get('player.shield_text') == '0/50' and get('player.shield_ratio') == 0)
    -- A maximum of 0 gives 0, never a division by zero.
    assert(get('player.skill_mana_percent') == 0 and get('player.skill_mana_ratio') == 0)
    assert(get('player.skill_mana_text') == '7/0')
    -- Experience below the level's start.
    assert(get('player.exp_current') == 0 and get('player.exp_ratio') == 0)
    assert(get('player.exp_required') == 2000 and get('player.exp_text') == '0/2000')
    assert(get('player.summary') == 'Brisa | Lv. 87 | HP 150/100 | MP 30/120', get('player.summary'))
  )"),
            "");
  // Now 5000 - 1000 = 4000 of 2000. Ratio and percent both stop at their full values, unlike the
  // life percent, while exp_current keeps the larger number.
  hero.experience = 5000;
  f.manager.UpdatePlayerPage();
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('player.exp_ratio') == 1 and get('player.exp_percent') == 100)
    assert(get('player.exp_current') > get('player.exp_required'))
  )"),
            "");
}

TEST(ScriptPlayerPage, AnUnchangedFrameWritesOnlyThePerCallKeys) {
  qx::test::FakeClockService clock;
  // The fake clock stands still between the two frames, so no countdown reaches its next second
  // and adds writes of its own.
  clock.tickCount = 90000;
  ManagerFixture f;
  HeroRecordScope scope;
  assets::CharacterAttribute& hero = scope.Make();
  hero.life = hero.life_max = 100;
  // The first frame publishes every page that is new to the store, so it runs before the counting
  // starts.
  f.manager.Update();
  // The counter only grows, so each check takes the difference from a mark set just before the
  // frame.
  uint64_t before = f.manager.StoreWriteCount();
  f.manager.Update();
  // 34 player keys, the two rankings tab keys and the two events tab keys;
  // the quests page waits for the quest manager or the selection to move.
  EXPECT_EQ(f.manager.StoreWriteCount() - before, 34u + 2u + 2u);
  // Without a hero the player page falls back to its short list of defaults, and the count for the
  // next frame drops.
  scope.Remove();
  before = f.manager.StoreWriteCount();
  f.manager.Update();
  // The counter also counts writes that repeat the same value. The keys checked in the test
  // without a hero come to 15 as well: seven single ones and two for each of four bars.
  EXPECT_EQ(f.manager.StoreWriteCount() - before, 15u + 2u + 2u);
}

TEST(ScriptDataPages, WithoutAStoreNothingIsWrittenAndNoCountdownMoves) {
  qx::test::FakeClockService clock;
  clock.tickCount = 10000;
  ManagerFixture f;
  // Releasing the manager takes the store away, while the counter can still be read. The mark is
  // taken after this call so that anything the release itself does is not counted.
  f.manager.Release();
  const uint64_t before = f.manager.StoreWriteCount();
  f.manager.UpdatePlayerPage();
  f.manager.UpdateEventsPage();
  f.manager.UpdateInvasionPage();
  f.manager.UpdateGuildPage();
  f.manager.UpdateRankingsPage();
  EXPECT_EQ(f.manager.StoreWriteCount(), before);
}

// ---- Events and invasion pages ----

TEST(ScriptDataPages, TimeTexts) {
  // One number of seconds goes through both formatters, because they differ at zero and from one
  // day upwards.
  struct Case {
    const char* name;
    int32_t seconds;
    const char* events;
    const char* invasion;
  };
  // At 0 an event is running but an invasion is over. From 86400 on, the event text counts whole
  // days only: 200000 / 86400 gives 2. The invasion text lets the hours grow: 200000 is 55 hours
  // and 2000 seconds, so "55:33:20". The largest count gives 596523 hours and 847 seconds, which
  // is 14:07.
  const Case cases[] = {
      {"running now", 0, "ONLINE", "OFFLINE"},
      {"over", -1, "OFFLINE", "OFFLINE"},
      {"one second", 1, "00:00:01", "00:00:01"},
      {"last second of a day", 86399, "23:59:59", "23:59:59"},
      {"a whole day", 86400, "1 dia(s)+", "24:00:00"},
      {"two days and more", 200000, "2 dia(s)+", "55:33:20"},
      {"past 99 hours", 360000, "4 dia(s)+", "100:00:00"},
      {"the largest count", 2147483647, "24855 dia(s)+", "596523:14:07"},
  };
  for (const Case& c : cases) {
    // The row's name is added to a failure, since the loop would otherwise not show which case
    // went wrong.
    EXPECT_EQ(EventTimeText(c.seconds), c.events) << c.name;
    EXPECT_EQ(InvasionTimeText(c.seconds), c.invasion) << c.name;
  }
}

// The event provider is one instance for the whole process, so each test fills it in SetUp and
// empties it in TearDown. The pages are called directly and not through a whole frame, which keeps
// the write counts to the events page alone.
class EventsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is set before the list arrives, so the remaining seconds count from 200000 and the
    // tests can move time by exact steps.
    clock.tickCount = 200000;
    events().ResetAndRequest();
    // The second number of a row is its tab: two rows for tab 0, one for tab 1 and two for tab 2,
    // five in all. The third number is the remaining seconds, chosen to cover a running event, a
    // clock text, day texts and an event that is over.
    const std::vector<uint8_t> frame = qx::test::MakeEventListFrame({
        {8, 0, 0, "Ice Battle"},
        {1, 0, 90, "Devil Square"},
        {2, 1, 86400, "Blood Castle"},
        {3, 2, 200000, "Chaos Castle"},
        {4, 2, -5, "Old War"},
    });
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a list that was
    // refused.
    ASSERT_TRUE(events().ApplyEventList(frame.data(), static_cast<int>(frame.size())));
  }
  void TearDown() override { events().Clear(); }
  static framework::SFDataEventInfo& events() { return framework::SFDataEventInfo::Instance(); }

  // Members are destroyed in reverse order. The manager is declared last and so goes first, while
  // the request capture and the fake clock are still there.
  ui::uitest::SentRequestCapture requests;
  qx::test::FakeClockService clock;
  ManagerFixture f;
};

TEST_F(EventsPageTest, RowsTabsAndTheTableShareTheirLists) {
  f.manager.UpdateEventsPage();
  // Comparing two Lua tables with == tests whether they are the same object, so these asserts
  // prove sharing and not just equal content. The mark written to rows[1] and read through t.rows
  // shows the same. Page numbers count from 0 while Lua lists count from 1, so entry i holds page
  // i - 1.
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('events.max_tabs') == 3 and get('events.current_tab') == 0)
    assert(get('events.title') == 'Eventos' and get('events.summary') == 'Eventos carregados: 5')
    local rows, t = get('events.rows'), get('events.table')
    assert(rows == t.rows and #rows == 2 and t.current_tab == 0 and t.max_tabs == 3)
    assert(rows[1].name == 'Ice Battle' and rows[1].time == 'ONLINE' and rows[1].battle_ice3 == true)
    assert(rows[2].time == '00:01:30' and rows[2].time_remaining == 90 and rows[2].battle_ice3 == false)
    assert(#t.columns == 2 and t.columns[1].key == 'name' and t.columns[1].title == 'Evento')
    assert(t.columns[1].width == 130 and t.columns[2].title == 'Tempo' and t.columns[2].align == 'center')
    assert(#t.pages == 3)
    for i, page in ipairs(t.pages) do
      assert(page.page == i - 1 and page.columns == t.columns)
    end
    assert(t.pages[1].rows == rows)
    assert(t.pages[3].rows[1].time == '2 dia(s)+' and t.pages[3].rows[2].time == 'OFFLINE')
    rows[1].seen = true
    assert(t.rows[1].seen == true)
  )"),
            "");
}

TEST_F(EventsPageTest, TheTabIsClampedAndAScriptTitleIsKept) {
  struct Case {
    const char* stored;
    int tab;
  };
  // With three tabs the index must lie in 0..2: 7 becomes 2 and -3 becomes 0. A text that is no
  // number gives 0, and 1.6 is cut to 1, not rounded to 2.
  const Case cases[] = {{"7", 2}, {"-3", 0}, {"'abc'", 0}, {"1", 1}, {"1.6", 1}};
  for (const Case& c : cases) {
    // The stored value is pasted into the Lua source as it stands, which is why 'abc' carries its
    // own quotes.
    ASSERT_EQ(Check(f.manager, std::string("binding.set('events.current_tab', ") + c.stored + ")"), "");
    f.manager.UpdateEventsPage();
    // The tab is published twice, as its own key and inside the table, and both must show the
    // corrected value.
    EXPECT_EQ(Check(f.manager, "assert(get('events.current_tab') == " + std::to_string(c.tab) +
                                   " and get('events.table').current_tab == " + std::to_string(c.tab) + ")"),
              "")
        << c.stored;
  }
  // The page sets its title only while the script has not changed it. Tab 2 is chosen in the same
  // step to show that the rows follow the tab although the title stays.
  ASSERT_EQ(Check(f.manager, "binding.set('events.title', 'Agenda') binding.set('events.current_tab', 2)"), "");
  f.manager.UpdateEventsPage();
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('events.title') == 'Agenda')
    assert(get('events.rows')[1].name == 'Chaos Castle')
  )"),
            "");
}

TEST_F(EventsPageTest, TheCountdownRepublishesOnceASecond) {
  f.manager.UpdateEventsPage();
  // The mark is set after the first publication, which writes all the keys and would hide the
  // small counts below.
  const uint64_t published = f.manager.StoreWriteCount();
  clock.tickCount += 999;
  f.manager.UpdateEventsPage();
  // Only the two tab keys before the second has passed.
  EXPECT_EQ(f.manager.StoreWriteCount() - published, 2u);
  // 999 + 1 makes exactly 1000 ms, the first moment at which a full second has passed.
  clock.tickCount += 1;
  f.manager.UpdateEventsPage();
  // The difference covers both calls since the mark. Two tab keys for each make 4, so anything
  // above 4 means that the rest of the page was published again.
  EXPECT_GT(f.manager.StoreWriteCount() - published, 4u);
  // The row started with 90 seconds, so after one second it shows 89, as 00:01:29.
  EXPECT_EQ(Check(f.manager, "assert(get('events.rows')[2].time == '00:01:29', get('events.rows')[2].time)"), "");
}

TEST(ScriptInvasionPage, RowsMonstersAndClocksPastNinetyNineHours) {
  qx::test::FakeClockService clock;
  clock.tickCount = 300000;
  framework::SFDataInvasionInfo& info = framework::SFDataInvasionInfo::Instance();
  // The provider's clock may be due from an earlier reader: it ticks now,
  // so the page's own tick at this time takes no second off.
  info.Tick();
  // 360000 seconds are exactly 100 hours, the first hour count with three digits.
  info.SetInvasion(40, 360000, "Golden Invasion");
  // Ten kills against a count of 8 would leave -2, which the page must show as 0. The next monster
  // has 2 of 5 killed and leaves 3.
  info.SetMonster(40, 43, 10, 8);
  info.SetMonster(40, 44, 2, 5);
  // Zero seconds mark an invasion that is over: it keeps its row but does not count as active.
  info.SetInvasion(41, 0, "White Wizard");
  ManagerFixture f;
  f.manager.UpdateInvasionPage();
  // The provider is shared by the whole process and may hold invasions from elsewhere. The rows
  // are therefore found by index and the totals compared with the length of the list, not with
  // fixed numbers. Accented letters are written as decimal byte escapes of their UTF-8 form.
  EXPECT_EQ(Check(f.manager, R"(
    local rows, t = get('invasion.rows'), get('invasion.table')
    assert(rows == t.rows and #t.columns == 4 and t.columns[4].key == 'monster_count')
    assert(t.columns[2].title == 'Invas\195\163o' and get('invasion.title') == 'Invas\195\181es')
    local golden, wizard
    for _, row in ipairs(rows) do
      if row.index == 40 then golden = row elseif row.index == 41 then wizard = row end
    end
    assert(golden.time == '100:00:00' and golden.active == true and golden.monster_count == 2)
    assert(golden.monsters[1].monster_index == 43 and golden.monsters[1].monster_kill == 10)
    -- More kills than the invasion brings leave none to kill.
    assert(golden.monsters[1].monster_count == 8 and golden.monsters[1].remaining == 0)
    assert(golden.monsters[2].remaining == 3)
    assert(wizard.time == 'OFFLINE' and wizard.active == false and #wizard.monsters == 0)
    assert(get('invasion.total_count') == #rows)
    assert(get('invasion.summary') == 'Invas\195\181es ativas: ' .. get('invasion.active_count') .. '/' .. #rows)
  )"),
            "");
}

// ---- Guild page ----

class GuildPageTest : public HeroGuildFixture {
 protected:
  // The hero must be in a guild before the record and the hero's guild fields can be filled, and
  // these come before RefreshFromHero, which takes the guild's state from them. Members, unions
  // and notices are handed over separately afterwards.
  void SetUp() override {
    JoinHeroToGuild();
    world::GuildMarkRecord& record = Record();
    record.key = 3400;
    std::strcpy(record.unionName, "North");
    record.mark[0] = 5;
    // 200 is above 127, so a signed byte would turn it into -56. The page has to show it
    // unchanged.
    record.mark[1] = 200;
    hero_->GuildType = 1;
    hero_->GuildRelationship = 2;
    guild().RefreshFromHero();
    // As a signed 32-bit number the score becomes -294967296. The page must read the same bits as
    // unsigned and publish 4000000000, as a float.
    guild().SetMembers(static_cast<int32_t>(4000000000u), "Ravens",
                       {{"Brisa", 1, 3, 128}, {"Corvo", 2, 255, 64}, {"Vento", 3, 0, 32}, {"Neve", 4, 1, 16}});
    // The second mark byte is 250, so the union's mark is tested for the same sign problem as the
    // guild's own.
    guild().SetUnions({{"North", 12, {1, 250}}});
    for (const char* text : {"Bem-vindos", "Guerra hoje", "Reuniao"}) guild().AddNotice(text);
  }
};

TEST_F(GuildPageTest, MembersRolesMarksAndNotices) {
  f.manager.UpdateGuildPage();
  // Server 255 means offline and is shown as '-', while 0 is a real server and counts as online.
  // The role text comes from each member's last number: 128, 64, 32 and 16 in the order of the
  // rows. The chunk ends by changing the title, which the next update must leave alone.
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('guild.title') == 'Guild' and get('guild.has_guild') == true)
    assert(get('guild.summary') == 'Falcons | Membros: 4 | Uni\195\181es: 1 | Pontos: 4000000000', get('guild.summary'))
    local info = get('guild.info')
    assert(info.guild_name == 'Falcons' and info.union_name == 'North' and info.rival_guild_name == 'Ravens')
    assert(info.guild_status == 128 and info.guild_key == 3400 and info.guild_mark_index == 12)
    assert(math.type(info.total_score) == 'float' and info.total_score == 4000000000)
    -- Mark bytes stay 0..255.
    assert(info.mark[1] == 5 and info.mark[2] == 200)
    local m = get('guild.members')
    local expected = {
      {'Brisa', '3', 3, true, 'Master'}, {'Corvo', '-', 255, false, 'Sub Master'},
      {'Vento', '0', 0, true, 'Battle Master'}, {'Neve', '1', 1, true, 'Membro'},
    }
    for i, e in ipairs(expected) do
      local row = m[i]
      assert(row.name == e[1] and row.server == e[2] and row.server_index == e[3], e[1])
      assert(row.online == e[4] and row.role == e[5], e[1])
    end
    local u = get('guild.unions')[1]
    assert(u.name == 'North' and u.member_count == 12 and u.mark[2] == 250)
    local n = get('guild.notices')
    assert(#n == 3 and n[1].index == 0 and n[3].index == 2 and n[2].text == 'Guerra hoje')
    local t = get('guild.table')
    assert(t.rows == m and t.info == info and t.unions == get('guild.unions') and t.notices == n)
    assert(#t.columns == 3 and t.columns[2].key == 'role' and t.columns[3].title == 'Srv')
    binding.set('guild.title', 'Falcoes')
  )"),
            "");
  // A new notice changes the provider, so the page publishes again. The list grows from three to
  // four while the script's title stays.
  guild().AddNotice("Nova");
  f.manager.UpdateGuildPage();
  EXPECT_EQ(Check(f.manager, "assert(get('guild.title') == 'Falcoes' and #get('guild.notices') == 4)"), "");
  // Leaving the guild empties the lists.
  hero_->GuildStatus = 255;
  // Nobody calls RefreshFromHero this time: the page update has to notice the hero's changed
  // status by itself.
  f.manager.UpdateGuildPage();
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('guild.has_guild') == false and get('guild.summary') == 'Nenhuma guild ativa.')
    assert(#get('guild.members') == 0 and #get('guild.notices') == 0)
  )"),
            "");
}

// ---- Rankings page ----

TEST(ScriptRankingsPage, TheTableMovesWithTheListAndThePreviewAlone) {
  // The capture stands before the refresh below, so that requests sent by the provider end up
  // there.
  ui::uitest::SentRequestCapture requests;
  framework::SFDataRanking& ranking = framework::SFDataRanking::Instance();
  ranking.RequestRefresh();
  // The provider learns the number of tabs first and then receives rows for tab 0, which lies
  // within the two announced.
  const auto tabs = qx::test::MakeRankingTabCountFrame(2);
  ASSERT_TRUE(ranking.ApplyTabCount(tabs.data(), static_cast<int>(tabs.size())));
  // The row values are name, class, VIP mark and score. The VIP mark of 255 would become -1 in a
  // signed byte, so the check below also guards the sign.
  const auto rows = qx::test::MakeRankingRowsFrame(0, "Top Nivel", "", "Level",
                                                    {{"Brisa", 0, 255, 400}, {"Corvo", 0, 1, 380}});
  ASSERT_TRUE(ranking.ApplyTabRows(rows.data(), static_cast<int>(rows.size())));
  ManagerFixture f;
  f.manager.UpdateRankingsPage();
  // Three column titles are fixed, but the last one comes from the score name in the frame.
  // Joining key and title of every column into one text checks their order too.
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('rankings.max_tabs') == 2 and get('rankings.current_tab') == 0)
    assert(get('rankings.title') == 'Top Nivel' and get('rankings.score_name') == 'Level')
    assert(get('rankings.summary') == 'Entradas carregadas: 2')
    local t = get('rankings.table')
    assert(t.rows == get('rankings.rows') and t.current_tab == get('rankings.current_tab') and t.max_tabs == 2)
    local titles = {}
    for i, c in ipairs(t.columns) do titles[i] = c.key .. '=' .. c.title end
    assert(table.concat(titles, ',') == 'position=#,name=Nome,class=Classe,score=Level', table.concat(titles, ','))
    local first = t.rows[1]
    assert(first.position == 1 and first.name == 'Brisa' and first.vip == 255 and first.score == 400)
    assert(t.rows[2].position == 2 and get('rankings.preview').valid == false)
  )"),
            "");
  // The frame carries only three equipment values, but the page still publishes 13 slots.
  const auto preview = qx::test::MakeRankingPreviewFrame(1, {7, 8, 9}, 0x20);
  ASSERT_TRUE(ranking.ApplyPreview(preview.data(), static_cast<int>(preview.size())));
  // The mark lies between two updates of the same list, so a rebuilt table would show up as extra
  // writes.
  const uint64_t before = f.manager.StoreWriteCount();
  f.manager.UpdateRankingsPage();
  // The preview and the two tab keys only.
  EXPECT_EQ(f.manager.StoreWriteCount() - before, 3u);
  // The title is read once more to show that the list's own keys survive an update that brings
  // only a preview.
  EXPECT_EQ(Check(f.manager, R"(
    local p = get('rankings.preview')
    assert(p.valid == true and p.character_index == 1 and p.server_class == 0x20)
    assert(p.equipment[1] == 7 and p.equipment[3] == 9 and #p.equipment == 13)
    assert(get('rankings.title') == 'Top Nivel')
  )"),
            "");
  // No score name from the server: both the key and the column say "Pontos".
  const auto unnamed = qx::test::MakeRankingRowsFrame(1, "", "", "", {{"Neve", 0, 0, 10}});
  // These rows belong to tab 1, and their arrival makes that tab the current one.
  ASSERT_TRUE(ranking.ApplyTabRows(unnamed.data(), static_cast<int>(unnamed.size())));
  f.manager.UpdateRankingsPage();
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('rankings.title') == 'Rankings' and get('rankings.score_name') == 'Pontos')
    assert(get('rankings.table').columns[4].title == 'Pontos' and get('rankings.current_tab') == 1)
  )"),
            "");
}

// ---- NPC talk page ----

TEST(ScriptNpcTalkPage, TheSelectedRowIsItsPlaceInTheRowsAndAReloadRepublishes) {
  framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  // The ids 5, 6 and 9 differ from the positions 0, 1 and 2 on purpose, so a mix-up of the two
  // would be seen.
  ASSERT_TRUE(talk.HandleNpcTalkText(R"({"cmd":"NPC_TALK",
      "metadata":{"Action":"OPEN","TalkId":12,"NpcIndex":40,"NpcClass":257,"NpcMap":2,"NpcX":130,"NpcY":120},
      "data":[{"Id":5,"Type":"move","Name":"Lorencia","Zen":5000,"HasItem":true,"ItemIndex":7181},
              {"Id":6,"Type":"move","Name":"Noria"},
              {"Id":9,"Type":"buff","Name":"Bless"}]})"));
  // The argument is a position, not an id: 1 selects the second action, whose id is 6.
  ASSERT_TRUE(talk.SelectAction(1));
  ManagerFixture f;
  // The frame does not run this page: only its readers do.
  f.manager.Update();
  EXPECT_EQ(Check(f.manager, "assert(get('npctalk.rows') == nil)"), "");
  // The package's functions are the readers that bring the page up to date, so the keys appear
  // once a script calls one of them.
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.npctalk')"), "");
  // get_rows and get_actions hand out the same list, and the selected row is one of its own
  // tables, not a copy. Row 3 is past the last position, so the call is refused; row 2 is the
  // third action, with id 9.
  EXPECT_EQ(Check(f.manager, R"(
    local rows = npctalk.get_rows()
    assert(#rows == 3 and rows == npctalk.get_actions() and npctalk.get_count() == 3)
    local c = npctalk.get_context()
    assert(c.talk_id == 12 and c.npc_class == 257 and c.npc_x == 130 and c.count == 3)
    assert(rows[1].index == 0 and rows[1].zen == 5000 and rows[1].has_item == true and rows[1].item_index == 7181)
    assert(npctalk.get_selected() == rows[2] and rows[2].index == 1 and npctalk.get_selected_id() == 6)
    assert(npctalk.get_selected_index() == 1)
    assert(npctalk.select_by_row(3) == false and npctalk.select_by_row(2) == true)
    assert(npctalk.get_selected().name == 'Bless' and npctalk.get_selected_id() == 9)
  )"),
            "");
  // A script's change to the keys stays until the provider moves, or the scripts reload.
  ASSERT_EQ(Check(f.manager, "binding.set('npctalk.count', 99)"), "");
  EXPECT_EQ(Check(f.manager, "assert(npctalk.get_count() == 99)"), "");
  // The provider has not changed since the last read, so only the reload can bring the count back
  // from 99 to 3. The package is imported again for the new script state.
  f.manager.ReloadScripts();
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.npctalk')"), "");
  EXPECT_EQ(Check(f.manager, "assert(npctalk.get_count() == 3)"), "");
  // An empty conversation: no rows, nothing selected.
  ASSERT_TRUE(talk.HandleNpcTalkText(R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":13},"data":[]})"));
  // The position selected before does not carry over to the new conversation. With nothing
  // selected, the row is nil and the id is -1. No update is called here, as the getters refresh
  // the page themselves.
  EXPECT_EQ(Check(f.manager, R"(
    assert(#npctalk.get_rows() == 0 and npctalk.get_count() == 0 and npctalk.get_context().count == 0)
    assert(npctalk.get_selected() == nil and npctalk.get_selected_id() == -1)
  )"),
            "");
  // The provider outlives this test, so the conversation is removed before another test can read
  // it.
  talk.Clear();
}

// ---- Soul points page ----

// The state the soul page reads in these tests.
uint32_t g_soulVersion = 0;
// The source's two functions capture nothing and read this state directly, so it has to live
// outside the test. A test that changes the state should also move the version, by which a reader
// can tell that something is new.
SoulPointsView g_soul;

TEST(ScriptSoulPage, NodeRowsLevelsEffectTextsAndCosts) {
  // The source is shared by the whole process and is put back by hand at the end. The checks in
  // between are EXPECTs for that reason: an ASSERT would leave the test early and skip the
  // restoring line.
  const SoulPointsSource kept = GetSoulPointsSource();
  SetSoulPointsSource({[] { return g_soulVersion; }, [](SoulPointsView& view) { view = g_soul; }});
  // All nodes get the same effect values and costs, so differences between the rows come only from
  // tree, kind and level.
  const auto node = [](int32_t index, int32_t tree, int32_t kind, int32_t level, const char* name) {
    SoulPointsNodeView n;
    n.index = index;
    n.tree = tree;
    n.effectKind = kind;
    n.level = level;
    n.effectValues[0] = 5;
    n.effectValues[1] = 10;
    n.effectValues[2] = 20;
    n.costs[0] = 3;
    n.costs[1] = 5;
    n.costs[2] = 8;
    n.name = name;
    return n;
  };
  g_soul = SoulPointsView{};
  g_soul.total = 12;
  g_soul.used = 8;
  // Four free points lie between the first cost, 3, and the second, 5. Only a node at level 0 can
  // therefore be learned.
  g_soul.free = 4;
  g_soul.resetCost = 1000000;
  // Level n shows the effect value n - 1 as current and value n as next. 'Sorte' at level 1 thus
  // has +5% now, +10% next and a cost of 5. Level 7 is held at 3, where no next cost remains. The
  // kind decides the sign and whether a percent sign follows: kind 16 gives '-5%', kind 1 gives
  // '+20'.
  g_soul.nodes = {node(0, 0, 16, 0, "Furia"), node(1, 1, 1, 3, "Pele"), node(2, 6, 5, 7, "Sopro"),
                  node(3, 3, 2, 1, "Sorte"), node(4, 2, 2, 2, "Cura")};
  g_soulVersion = 7;
  ManagerFixture f;
  f.manager.Update();
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('soul.summary') == 'Pontos livres: 4   |   Usados: 8   |   Total: 12', get('soul.summary'))
    assert(get('soul.free') == 4 and get('soul.title') == nil)
    assert(get('soul.reset_text') == 'Redistribuir custa 1000000 Zen. Ganhe 5 pontos por reset e 75 por Grand Reset.')
    local rows, t = get('soul.rows'), get('soul.table')
    assert(rows == t.rows and #t.columns == 6 and t.columns[1].title == '\195\129rvore')
    assert(t.columns[2].align == 'left' and t.columns[3].align == 'center')
    local expected = {
      -- tree, level, level_text, current, next, next_cost, cost_text, can_learn
      {'Attack', 0, '0/3', '-', '-5%', 3, '3', true},
      {'Defense', 3, '3/3', '+20', 'm\195\161ximo', 0, '-', false},
      {'Support', 3, '3/3', '+20', 'm\195\161ximo', 0, '-', false},
      {'Misc', 1, '1/3', '+5%', '+10%', 5, '5', false},
      {'Support', 2, '2/3', '+10%', '+20%', 8, '8', false},
    }
    for i, e in ipairs(expected) do
      local r = rows[i]
      assert(r.tree == e[1] and r.level == e[2] and r.level_text == e[3], r.name)
      assert(r.current == e[4] and r.next == e[5], r.name .. ' ' .. r.current .. ' ' .. r.next)
      assert(r.next_cost == e[6] and r.cost_text == e[7] and r.can_learn == e[8], r.name)
    end
    assert(rows[1].index == 0 and rows[1].name == 'Furia')
  )"),
            "");
  const uint64_t before = f.manager.StoreWriteCount();
  // The page is called alone because a whole frame would add the per-call keys of other pages to
  // the count.
  f.manager.UpdateSoulPage();
  EXPECT_EQ(f.manager.StoreWriteCount(), before) << "an unchanged state writes nothing";
  // This runs even after failed checks, so the next test finds the source that was there before.
  SetSoulPointsSource(kept);
}

// ---- Season pass page ----

TEST(ScriptSeasonPassPage, MissionProgressStatesAndCounts) {
  framework::SFDataSeasonPass& pass = framework::SFDataSeasonPass::Instance();
  // Only the values that decide text, ratio and state are arguments. Experience, level and period
  // are the same for all missions.
  const auto mission = [](const char* id, int32_t required, int32_t progress, int32_t state, int32_t available,
                          const char* unit, int32_t premium) {
    qx::test::SeasonPassMission m;
    m.id = id;
    m.title = std::string("Missao ") + id;
    m.period = "daily";
    m.unit = unit;
    m.required = required;
    m.progress = progress;
    m.state = state;
    m.exp = 50;
    m.level = 2;
    m.available = available;
    m.premium = premium;
    return m;
  };
  // The ratio is measured within the level: (150 - 100) / (300 - 100) = 0.25. The text shows the
  // totals instead, '150/300'.
  qx::test::SeasonPassHead head;
  head.season = 4;
  head.totalExp = 150;
  head.level = 3;
  head.levelStartExp = 100;
  head.nextLevelExp = 300;
  head.dailyDone = 1;
  head.dailyLimit = 5;
  head.weeklyDone = 2;
  head.weeklyLimit = 7;
  // Each mission stands for one case: 3 of 10 in progress, nothing required, already claimed, and
  // not available. The last two numbers of a call decide differently: 'locked' has the same state
  // 1 as 'kills', but its availability of 0 turns the text into 'Bloqueada'.
  const std::vector<uint8_t> frame = qx::test::MakeSeasonPassFrame(
      head, {mission("kills", 10, 3, 1, 1, "kills", 1), mission("free", 0, 0, 0, 1, "", 0),
             mission("done", 5, 5, 3, 0, "", 0), mission("locked", 4, 1, 1, 0, "", 0)});
  ASSERT_TRUE(pass.ApplySeasonPass(frame.data(), static_cast<int>(frame.size())));
  ManagerFixture f;
  f.manager.UpdateSeasonPassPage();
  // The mission index starts at 1 here, while the soul and event pages count from 0. The percent
  // is compared with a small tolerance because it is a floating-point result. Two missions count
  // as in progress although only 'kills' shows that text.
  EXPECT_EQ(Check(f.manager, R"(
    assert(get('seasonpass.title') == 'Passe de Batalha' and get('seasonpass.loaded') == true)
    assert(get('seasonpass.season_id') == 4 and get('seasonpass.level') == 3 and get('seasonpass.pass_ratio') == 0.25)
    assert(get('seasonpass.pass_exp_text') == '150/300')
    assert(get('seasonpass.summary') == 'Nivel 3 | EXP 150 | Diarias 1/5 | Semanais 2/7', get('seasonpass.summary'))
    assert(get('seasonpass.achievement_count') == '1/5' and get('seasonpass.weekly_achievement_count') == '2/7')
    local rows, t = get('seasonpass.rows'), get('seasonpass.table')
    assert(rows == get('seasonpass.missions') and rows == t.rows and #rows == 4)
    local kills, free, done, locked = rows[1], rows[2], rows[3], rows[4]
    assert(kills.progress_text == '3/10 kills' and kills.progress_ratio == 0.3 and kills.state_text == 'Em andamento')
    assert(math.abs(kills.progress_percent - 30) < 1e-9 and kills.index == 1)
    assert(kills.premium == true and kills.premium_only == true and free.premium_only == false)
    -- Nothing required: no ratio, never a division by zero.
    assert(free.progress_text == '0/0' and free.progress_ratio == 0 and free.progress_percent == 0)
    assert(free.state_text == 'Aguardando')
    assert(done.state_text == 'Resgatada' and done.completed == true and done.claimed == true)
    assert(locked.state_text == 'Bloqueada' and locked.completed == false)
    assert(get('seasonpass.completed_count') == 1 and get('seasonpass.in_progress_count') == 2)
    local progress = t.columns[3]
    assert(#t.columns == 5 and progress.key == 'progress_text' and progress.type == 'progress')
    assert(progress.progress_fill_color == 3862856742 and progress.progress_track_color == 3692631056)
    assert(progress.progress_text_color == 4294958200 and t.columns[1].title == 'N\195\173vel')
  )"),
            "");
  // An unchanged pass writes nothing; a new store publishes it again.
  const uint64_t before = f.manager.StoreWriteCount();
  f.manager.UpdateSeasonPassPage();
  EXPECT_EQ(f.manager.StoreWriteCount(), before);
  // The provider stays as it was while the store is replaced. The page must therefore also notice
  // the new store; going by the provider's changes alone, it would leave the rows empty.
  f.manager.Release();
  ASSERT_TRUE(f.manager.Create(&f.windows));
  f.manager.UpdateSeasonPassPage();
  // The four missions come back without a new frame from the server, straight from what the
  // provider still holds.
  EXPECT_EQ(Check(f.manager, "assert(#get('seasonpass.rows') == 4)"), "");
}

}  // namespace
}  // namespace qx::script::test
