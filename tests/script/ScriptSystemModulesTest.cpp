// The shared systems' modules as scripts call them: the guild, events,
// invasion, rankings and party modules over the providers, the requests
// they send (caught as the bytes a server receives), their defaults, the
// script's own keys and the tab rules, and the party list read no further
// than its records whatever count the answer gave.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "framework/providers/SFDataInvasionInfo.h"
#include "framework/providers/SFDataRanking.h"
#include "net/SocialState.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/PartyGuildRequests.h"
#include "tests/script/HeroGuildFixture.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/CharacterLookup.h"
#include "world/session/GuildCache.h"

namespace qx::script::test {
namespace {

using Bytes = std::vector<uint8_t>;

// The requests a capture caught since the last call.
class NewRequests {
 public:
  // Returns what was sent since the previous call and moves the mark to the end. With three
  // requests already seen and five caught, it gives the last two. Calling it and dropping the
  // result discards whatever is pending.
  std::vector<Bytes> operator()() {
    std::vector<Bytes> all = capture_.Sent();
    std::vector<Bytes> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }

 private:
  // Catches for as long as this object lives, so requests sent during a fixture's SetUp are in it
  // too.
  ui::uitest::SentRequestCapture capture_;
  size_t seen_ = 0;
};

// ---- Guild ----

class GuildModuleTest : public HeroGuildFixture {
 protected:
  // The hero joins first, because RefreshFromHero reads the guild through him; the members and the
  // 900 points are then set over that state. Corvo's server 255 stands for offline and his status
  // 64 for Sub Master.
  void SetUp() override {
    JoinHeroToGuild();
    guild().RefreshFromHero();
    guild().SetMembers(900, "", {{"Brisa", 1, 3, 128}, {"Corvo", 2, 255, 64}});
    ASSERT_EQ(RunScript(f.manager, "imports('package.systems.guild')"), "");
  }
  void TearDown() override {
    // The mark test points the draw layer at a local of its own, which is gone by the time this
    // runs, so the pointer is dropped before the base fixture cleans up.
    ui::SetKitDrawLayer(nullptr);
    HeroGuildFixture::TearDown();
  }
};

TEST_F(GuildModuleTest, ViewsReadThePageAndAnUnchangedGuildKeepsItsTables) {
  // A failing assert inside the script comes back as RunScript's error text, so the empty string
  // means that all of them held. The decimal escapes \195\181 are the two UTF-8 bytes of an
  // accented o.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(guild.get_title() == 'Guild' and guild.has_guild() == true)
    assert(guild.get_summary() == 'Falcons | Membros: 2 | Uni\195\181es: 0 | Pontos: 900', guild.get_summary())
    local m = guild.get_members()
    assert(#m == 2 and m[2].server == '-' and m[2].online == false and m[2].role == 'Sub Master')
    -- Nothing moved: the same stored table, not a rebuild.
    assert(rawequal(guild.get_members(), m) and guild.get_table().rows == m)
    assert(guild.get_info().guild_name == 'Falcons' and #guild.get_unions() == 0 and #guild.get_notices() == 0)
    assert(guild.is_master() == true and guild.member_limit_text():match('^Membros: 2 / %d+$'))
    -- No custom emblem can be sent yet, not even by the master.
    assert(guild.upload_emblem() == false)
    -- Empty names find nobody.
    for _, f in ipairs({'kick', 'appoint', 'dismiss', 'union_kick'}) do assert(guild[f]('') == false, f) end
  )"),
            "");
  // Only the hero's status changes, with no refresh of the provider from here: the module must
  // notice by itself that he has no guild, although two members were set before.
  hero_->GuildStatus = 255;
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(guild.has_guild() == false and guild.get_summary() == 'Nenhuma guild ativa.')
    assert(guild.is_master() == false and guild.member_limit_text() == 'Membros: 0')
    assert(guild.leave() == false and guild.union_leave() == false and guild.kick('Corvo') == false)
  )"),
            "");
}

TEST_F(GuildModuleTest, TheListRequestsSendTheirHeadsAndTheMarkNeedsARectangle) {
  ui::uitest::SentRequestCapture capture;
  EXPECT_EQ(RunScript(f.manager, "assert(guild.request_refresh() == true and guild.request_union() == true)"), "");
  // Comparing the whole list also shows that nothing else was sent: two requests of one byte each,
  // in the order of the calls.
  EXPECT_EQ(capture.Sent(), (std::vector<Bytes>{{network::kGuildMemberListHead}, {network::kGuildUnionListHead}}));

  ui::kittest::RecordingDrawLayer layer;
  ui::SetKitDrawLayer(&layer);
  // A zero width or a negative height still answers true, but no quad may reach the layer; only
  // the later 40 by 30 call draws.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(guild.render_mark(10, 20, 0, 30) == true and guild.render_mark(10, 20, 30, -1) == true)
  )"),
            "");
  EXPECT_TRUE(layer.Quads().empty());
  EXPECT_EQ(RunScript(f.manager, "assert(guild.render_mark(10, 20, 40, 30) == true)"), "");
  const std::vector<ui::kittest::DrawCall> quads = layer.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, assets::BITMAP_GUILD);
  EXPECT_EQ(quads[0].x, 10);
  EXPECT_EQ(quads[0].w, 40);
  EXPECT_EQ(quads[0].h, 30);
}

TEST_F(GuildModuleTest, WithoutTheWindowSystemTheNativeWindowCallsAnswerFalse) {
  // The precondition of the test: with a window system present the calls would have something to
  // act on, and false would no longer be the expected answer.
  ASSERT_EQ(ui::CNewUISystem::GetInstance(), nullptr);
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(guild.open_native() == false and guild.close_native() == false)
    assert(guild.toggle_native() == false and guild.is_native_open() == false)
  )"),
            "");
}

// ---- Events and invasion ----

class EventsModuleTest : public ::testing::Test {
 protected:
  // The clock is set before the list arrives, so the countdowns start from a fixed tick. Each
  // entry is index, tab, seconds and name. Index 8 appears on tabs 0 and 1 on purpose, to show
  // that the index alone does not make an ice battle; 86399 is the last second below a day, and -5
  // is a negative time.
  void SetUp() override {
    clock.tickCount = 400000;
    events().ResetAndRequest();
    const Bytes frame = qx::test::MakeEventListFrame({
        {8, 0, 3725, "Ice Battle"},
        {8, 1, 0, "Devil Square"},
        {2, 1, 86399, "Blood Castle"},
        {3, 2, 90000, "Chaos Castle"},
        {4, 2, -5, "Old War"},
    });
    ASSERT_TRUE(events().ApplyEventList(frame.data(), static_cast<int>(frame.size())));
    ASSERT_EQ(RunScript(f.manager, "imports('package.systems.events') imports('package.systems.invasion')"), "");
  }
  // The provider is a single shared instance that outlives the fixture, so its list is emptied for
  // the tests that follow.
  void TearDown() override { events().Clear(); }
  static framework::SFDataEventInfo& events() { return framework::SFDataEventInfo::Instance(); }

  // Declared before the manager, so the capture is in place when the manager is created and stays
  // until after it is gone.
  NewRequests requests;
  qx::test::FakeClockService clock;
  ManagerFixture f;
};

TEST_F(EventsModuleTest, CountdownTextsTabsAndTheScriptsOwnKeys) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05; zero reads ONLINE and a
  // negative time OFFLINE. Tabs 0 to 2 make three, so 7 is cut to 2, while 0/0, which is not a
  // number, gives 0. The last case leaves tab 1 chosen, and the Devil Square check after the loop
  // relies on that.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(events.get_title() == 'Eventos' and events.get_summary() == 'Eventos carregados: 5')
    assert(events.get_max_tabs() == 3 and events.get_current_tab() == 0)
    local texts = {}
    for _, page in ipairs(events.get_table().pages) do
      for _, row in ipairs(page.rows) do texts[#texts + 1] = row.name .. '=' .. row.time end
    end
    assert(table.concat(texts, ',') == 'Ice Battle=01:02:05,Devil Square=ONLINE,Blood Castle=23:59:59,' ..
                                       'Chaos Castle=1 dia(s)+,Old War=OFFLINE', table.concat(texts, ','))
    assert(#events.get_rows() == 1 and events.get_rows()[1].battle_ice3 == true)
    -- The tab: negatives stored as 0, past the last clamped, fractions rounded.
    local cases = {{-2, 0}, {7, 2}, {1.6, 2}, {0/0, 0}, {0.4, 0}, {1, 1}}
    for _, c in ipairs(cases) do
      events.set_current_tab(c[1])
      assert(events.get_current_tab() == c[2], tostring(c[1]))
    end
    -- The same index as a tab 1 event is no ice battle.
    assert(events.get_rows()[1].name == 'Devil Square' and events.get_rows()[1].battle_ice3 == false)
    -- The provider's tab count wins over the script's.
    events.set_max_tabs(10)
    assert(events.get_max_tabs() == 3)
    events.set_title('Agenda')
    assert(events.get_title() == 'Agenda')
  )"),
            "");
  // Discards what SetUp caused to be sent, so that the comparison below sees the two script calls
  // alone.
  requests();
  EXPECT_EQ(RunScript(f.manager, "assert(events.request_refresh() == true and events.request_list() == true)"), "");
  const Bytes eventRequest = {network::kFeatureInfoHead, network::kSubEventInfo};
  EXPECT_EQ(requests(), (std::vector<Bytes>{eventRequest, eventRequest}));
}

TEST_F(EventsModuleTest, InvasionCountsMonstersAndOfflineTimes) {
  framework::SFDataInvasionInfo& info = framework::SFDataInvasionInfo::Instance();
  // Called before the times are set, so it cannot count them down.
  info.Tick();
  // The arguments are index, seconds and name. 65 seconds read 00:01:05, and a single second is
  // still active, but zero means OFFLINE here, unlike an event's zero, which means ONLINE.
  info.SetInvasion(70, 65, "Red Dragon");
  // 12 against 10 would leave -2; the script must see a remaining count of 0.
  info.SetMonster(70, 44, 12, 10);
  info.SetInvasion(71, 0, "Golden Army");
  info.SetInvasion(72, 1, "Skeletons");
  // The provider is shared and may hold other invasions, so rows are looked up by index instead of
  // position, and the totals are checked against each other: at least two active, and as many in
  // total as there are rows.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(invasion.get_title() == 'Invas\195\181es')
    local byIndex = {}
    for _, row in ipairs(invasion.get_rows()) do byIndex[row.index] = row end
    assert(byIndex[70].time == '00:01:05' and byIndex[70].monsters[1].remaining == 0)
    assert(byIndex[71].time == 'OFFLINE' and byIndex[71].active == false)
    assert(byIndex[72].time == '00:00:01' and byIndex[72].active == true)
    local active, total = invasion.get_active_count(), invasion.get_total_count()
    assert(total == #invasion.get_rows() and active >= 2)
    assert(invasion.get_summary() == 'Invas\195\181es ativas: ' .. active .. '/' .. total)
    assert(invasion.get_table().rows == invasion.get_rows() and invasion.request_refresh() == true)
  )"),
            "");
}

// ---- Rankings ----

class RankingsModuleTest : public ::testing::Test {
 protected:
  // Brings the provider to a settled state: ten tabs, numbered 0 to 9, with the rows of tab 0
  // loaded. The closing call drops the requests made on the way, so each test starts with none
  // pending.
  void SetUp() override {
    ranking().RequestRefresh();
    const Bytes tabs = qx::test::MakeRankingTabCountFrame(10);
    ASSERT_TRUE(ranking().ApplyTabCount(tabs.data(), static_cast<int>(tabs.size())));
    LoadRows(0);
    ASSERT_EQ(RunScript(f.manager, "imports('package.systems.rankings')"), "");
    requests();
  }
  static framework::SFDataRanking& ranking() { return framework::SFDataRanking::Instance(); }
  // Plays the server's answer for one tab. Applying it also ends the provider's wait for that
  // answer, which is why the tests call it again before asking for another tab.
  static void LoadRows(int tab) {
    const Bytes rows = qx::test::MakeRankingRowsFrame(tab, "Top Nivel", "", "Level",
                                                      {{"Brisa", 0, 255, 400}, {"Corvo", 0, 1, 380}});
    ASSERT_TRUE(ranking().ApplyTabRows(rows.data(), static_cast<int>(rows.size())));
  }

  NewRequests requests;
  ManagerFixture f;
};

TEST_F(RankingsModuleTest, TabRequestsAreRoundedAndCutToTheirLowByte) {
  struct Case {
    const char* name;
    // Lua source pasted into the call, so "0/0" is evaluated by Lua to a value that is not a
    // number, and "'4'" arrives as a string.
    const char* argument;
    uint8_t tab;
  };
  // 257 is 0x101 and leaves 1, 256 is 0x100 and leaves 0. The low byte of -3 would be 253, so
  // negatives must become 0 before the cut, and 2.5 must be rounded to 3 before it.
  const Case cases[] = {
      {"a negative tab asks for the first", "-3", 0},
      {"257 keeps its low byte", "257", 1},
      {"256 wraps to the first", "256", 0},
      {"halves round away from zero", "2.5", 3},
      {"a numeric string", "'4'", 4},
      {"not a number", "0/0", 0},
  };
  for (const Case& c : cases) {
    LoadRows(0);
    ASSERT_EQ(RunScript(f.manager, std::string("assert(rankings.request_tab(") + c.argument + ") == true)"), "")
        << c.name;
    EXPECT_EQ(requests(), (std::vector<Bytes>{{network::kFeatureInfoHead, network::kSubRankingPage, c.tab}}))
        << c.name;
  }
  // While a tab loads, and for a tab past the server's count, nothing is asked.
  EXPECT_EQ(RunScript(f.manager, "assert(rankings.request_list(1) == false)"), "");
  LoadRows(0);
  EXPECT_EQ(RunScript(f.manager, "assert(rankings.request_list(10) == false and rankings.request_list(2) == true)"),
            "");
  // The single entry shows that both refused calls sent nothing: the one made while a tab was
  // loading and the one for tab 10, just past the last valid tab, 9.
  EXPECT_EQ(requests(), (std::vector<Bytes>{{network::kFeatureInfoHead, network::kSubRankingPage, 2}}));
}

TEST_F(RankingsModuleTest, CharacterRequestsTitlesAndTheProvidersCounts) {
  // Rows are numbered from 0 in request_character and from 1 in the table of get_rows. With two
  // rows loaded, 5 and -1 are refused, and 1 asks for Corvo, the second. The call for 0 is then
  // refused although that row exists, because the first request is still unanswered.
  EXPECT_EQ(RunScript(f.manager, R"(
    assert(rankings.get_title() == 'Top Nivel' and rankings.get_score_name() == 'Level')
    assert(rankings.get_summary() == 'Entradas carregadas: 2' and rankings.get_count() == 2)
    assert(rankings.get_max_tabs() == 10 and rankings.get_current_tab() == 0 and rankings.get_current_index() == 0)
    assert(rankings.get_rows()[1].vip == 255 and rankings.get_table().rows == rankings.get_rows())
    assert(rankings.get_preview().valid == false)
    rankings.set_title('Campeoes')
    rankings.set_summary('Os melhores')
    assert(rankings.get_title() == 'Campeoes' and rankings.get_summary() == 'Os melhores')
    assert(rankings.request_character(5) == false and rankings.request_character(-1) == false)
    assert(rankings.request_character(1) == true)
    -- One character at a time.
    assert(rankings.request_character(0) == false)
  )"),
            "");
  const std::vector<Bytes> sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& detail = sent[0];
  // Two head bytes, four of index and five letters make 11; the slices below would run past the
  // end of anything shorter.
  ASSERT_GE(detail.size(), 11u);
  EXPECT_EQ(detail[0], network::kFeatureInfoHead);
  EXPECT_EQ(detail[1], network::kSubRankingDetail);
  // The row index 1 as four bytes, lowest first.
  EXPECT_EQ(Bytes(detail.begin() + 2, detail.begin() + 6), (Bytes{1, 0, 0, 0}));
  // Compares just the five letters, so whatever follows the name in the request is left open.
  EXPECT_EQ(std::string(detail.begin() + 6, detail.begin() + 11), "Corvo");
  // A new list brings the provider's title back over the script's.
  LoadRows(1);
  EXPECT_EQ(RunScript(f.manager, "assert(rankings.get_title() == 'Top Nivel' and rankings.get_current_tab() == 1)"),
            "");
  EXPECT_EQ(RunScript(f.manager, "assert(rankings.request_refresh() == true)"), "");
  // A refresh sends two requests, the refresh itself and then page 0, even though tab 1 is the
  // current one.
  EXPECT_EQ(requests(), (std::vector<Bytes>{{network::kFeatureInfoHead, network::kSubRankingRefresh},
                                                 {network::kFeatureInfoHead, network::kSubRankingPage, 0}}));
}

// ---- Party ----

class PartyModuleTest : public ::testing::Test {
 protected:
  // The party list and its count are globals, so both are copied here and put back in TearDown,
  // whatever a test writes into them.
  void SetUp() override {
    keptParty_ = network::g_PartyMembers;
    keptCount_ = network::g_nPartyCount;
    ASSERT_EQ(RunScript(f.manager, "imports('package.client.party')"), "");
  }
  void TearDown() override {
    network::g_PartyMembers = keptParty_;
    network::g_nPartyCount = keptCount_;
  }

  ManagerFixture f;

 private:
  std::array<network::PartyMemberEntry, network::kMaxPartyMembers> keptParty_{};
  int32_t keptCount_ = 0;
};

TEST_F(PartyModuleTest, ACountPastTheRecordsReadsOnlyTheRecordsAndUnendedNames) {
  // Every name fills its field without a closing zero.
  for (size_t i = 0; i < network::g_PartyMembers.size(); ++i) {
    network::PartyMemberEntry& member = network::g_PartyMembers[i];
    member = network::PartyMemberEntry{};
    // Each record gets a letter of its own, from 'a' for the first to 'j' for the tenth, so a name
    // that ran on into a neighbouring record would show.
    std::memset(member.name, 'a' + static_cast<int>(i), sizeof(member.name));
  }
  // Four times the number of records: a reader that trusted the count would run far past the
  // array.
  network::g_nPartyCount = 40;
  // The tenth record's expected name: the full field width of 11 characters, all 'j'.
  const std::string last(sizeof(network::PartyMemberEntry::name), 'a' + network::kMaxPartyMembers - 1);
  // Pushed with its length and set as a global, so the script compares against the exact bytes
  // without spelling out the name.
  lua_pushlstring(f.manager.Lua(), last.data(), last.size());
  lua_setglobal(f.manager.Lua(), "last");
  // Two ways of counting meet here: get_member starts at 0, so 9 is the last record and 10 gives
  // an empty table, while the members list and the slot found by name start at 1, so the same
  // record is number 10 there.
  EXPECT_EQ(RunScript(f.manager, R"(
    local t = party.get_table()
    assert(t.count == 10 and #t.members == 10 and party.count() == 10 and #party.get_members() == 10)
    assert(#t.leader_name == 11 and t.members[10].name == last)
    assert(party.get_member(9).name == last and next(party.get_member(10)) == nil)
    assert(party.find_member_by_name(last).slot == 10)
    assert(party.get_summary() == 'Membros da party: 10 | L\195\173der: ' .. t.leader_name)
  )"),
            "");
}

TEST_F(PartyModuleTest, TheRefreshSendsTheListHeadAlone) {
  ui::uitest::SentRequestCapture capture;
  EXPECT_EQ(RunScript(f.manager, "assert(party.request_refresh() == true)"), "");
  // One request of a single byte: the head goes out with no sub code or body behind it.
  EXPECT_EQ(capture.Sent(), (std::vector<Bytes>{{network::kPartyListHead}}));
}

}  // namespace
}  // namespace qx::script::test
