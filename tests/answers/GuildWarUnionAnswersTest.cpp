// The guild war road and the union answers: the war state through its
// answers, the enemy index of a start, the automatic refusal of an offer
// while a box is open, and the union list retry on the driven clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/NetworkPump.h"
#include "net/SocialState.h"
#include "answers/GuildWarAnswers.h"
#include "answers/SocialAnswerServices.h"
#include "answers/UnionAnswers.h"
#include "net/requests/PartyGuildRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/GuildMarks.h"
#include "ui/NewUIManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace guild_war_union_answers_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Takes the place of the social answer services and keeps what the answers ask for. Most calls go
// into one list of strings, so a case can compare their order across different methods; relation
// questions and union lists have lists of their own.
class RecordingWar : public ISocialAnswerServices {
 public:
  void OpenWarQuestion(const std::string& enemy, bool soccer) override {
    calls.push_back("question " + enemy + (soccer ? " soccer" : " war"));
  }
  void SetWarScoreWindowOpen(bool open) override { calls.push_back(open ? "score open" : "score close"); }
  void PlayHeroEmote(int action, int request) override {
    calls.push_back("emote " + std::to_string(action) + "/" + std::to_string(request));
  }
  void OpenRelationQuestion(const std::vector<std::string>& lines) override { questions.push_back(lines); }
  // Empties the names as well as recording the call, so UnionListSize gives 0 afterwards, as a
  // real list would.
  void ClearUnionList() override {
    calls.push_back("clear union");
    unionNames.clear();
  }
  // The size comes from the names added so far. The union removal answer bases its retry on it, so
  // a case can choose the outcome by filling unionNames directly.
  int UnionListSize() override { return static_cast<int>(unionNames.size()); }
  void AddUnionGuild(const std::string& name, int, const uint8_t (&)[64]) override { unionNames.push_back(name); }
  // Each call appends a complete list in the form name/count, such as "One/10", and back() is
  // therefore the latest one handed over.
  void SetUnionData(const std::vector<network::UnionGuildEntry>& guilds) override {
    std::vector<std::string> names;
    for (const network::UnionGuildEntry& guild : guilds) names.push_back(guild.name + "/" + std::to_string(guild.count));
    unionData.push_back(names);
  }

  std::vector<std::string> calls;
  std::vector<std::vector<std::string>> questions;
  std::vector<std::string> unionNames;
  std::vector<std::vector<std::string>> unionData;
};

// Any open box counts.
class OpenBox : public ui::CNewUIMessageBoxBase {
 public:
  bool Update() override { return true; }
  bool Render() override { return true; }
};

// The answers work on global state: the registered services, the war state, the hero pointer, the
// chat log and the guild mark table. SetUp puts each case on a known footing, and TearDown undoes
// it for the cases that follow.
class GuildWarUnionAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    ui::GetChatLogWindow()->Clear();
    // A raw pointer to a fixture member is registered here, so TearDown has to replace it with
    // null before the fixture is destroyed.
    SetSocialAnswerServices(&social_);
    GetGuildWarState() = GuildWarState{};
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    // Every text becomes "t" and its number, so a chat line such as "t519" names the text that was
    // chosen, whatever the language files hold.
    for (int n : {519, 520, 526, 527, 480, 533, 1280, 1281, 1283, 1328, 1381, 1250}) {
      text::SetGlobalText(n, "t" + std::to_string(n));
    }
    // These two must come after the loop, which gives 1280 and 1283 plain values. The first takes
    // a name; the second shows that %% is reduced to a single percent sign.
    text::SetGlobalText(1280, "%s asks");
    text::SetGlobalText(1283, "100%% sure");
  }
  void TearDown() override {
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    SetSocialAnswerServices(nullptr);
    ui::GetChatLogWindow()->Clear();
    world::GetCharacter(9)->Initialize();
    // Slot 0 is cleared through the hero pointer, so this has to run before the pointer goes back
    // to its kept value.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    GetGuildWarState() = GuildWarState{};
    // Slots 3 and 4 are the ones the cases fill through CacheGuild; a guild left there would be
    // found by a later lookup.
    for (int i : {3, 4}) ui::GuildMarkTable()[static_cast<size_t>(i)] = ui::GuildMarkRecord{};
    LoginFlowAnswerTest::TearDown();
  }
  // Lays out the start answer: eight name bytes padded with zeros, the kind, then the team, here
  // 1. A longer name is cut to eight bytes, and a kind of 1 marks a soccer match.
  static Bytes Begin(const std::string& enemy, uint8_t kind) {
    Bytes data(8, 0);
    std::memcpy(data.data(), enemy.data(), std::min<size_t>(enemy.size(), 8));
    data.push_back(kind);
    data.push_back(1);
    return test::MakeC1Frame(0x62, data);
  }
  // Takes the frames sent since the last call and undoes the request filter from byte 3 on, so
  // bodies compare as plain bytes. Because the frames are taken, a second call sees only new ones.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }
  // Fills a slot of the mark table so that a war start can find the guild by name. The key is 100
  // plus the slot, hence different for each slot; at most eight name characters are copied.
  static void CacheGuild(int index, const char* name) {
    ui::GuildMarkRecord& record = ui::GuildMarkTable()[static_cast<size_t>(index)];
    record.key = 100 + index;
    std::strncpy(record.guildName, name, 8);
  }

  RecordingWar social_;
  world::CHARACTER* keptHero_ = nullptr;
};

// The steps depend on each other: the declaration names the enemy, the start finds its index and
// sets the war, the score fills both figures, and the end clears the name, the index and the war
// flag.
TEST_F(GuildWarUnionAnswersTest, TheWarRoadThroughItsStates) {
  CacheGuild(4, "Enemies");
  // Eight name bytes are followed by the kind; 0 asks the war question rather than the soccer one.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x61, {'E', 'n', 'e', 'm', 'i', 'e', 's', 0, 0})), 1);
  EXPECT_EQ(GetGuildWarState().enemyName, "Enemies");
  EXPECT_FALSE(GetGuildWarState().inWar);

  EXPECT_EQ(Dispatch(Begin("Enemies", 0)), 1);
  EXPECT_TRUE(GetGuildWarState().inWar);
  EXPECT_EQ(GetGuildWarState().enemyIndex, 4);
  EXPECT_EQ(g_byWarTeam, 1);
  std::vector<Bytes> sent = SentBodies();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], 0x18);
  EXPECT_EQ(sent[0][2], 148) << "the greeting's action request";

  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x64, {3, 2})), 1);
  EXPECT_EQ(g_nWarScoreOwn, 3);
  EXPECT_EQ(g_nWarScoreEnemy, 2);

  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x63, {6})), 1);
  EXPECT_FALSE(GetGuildWarState().inWar);
  EXPECT_EQ(GetGuildWarState().enemyIndex, -1);
  EXPECT_EQ(GetGuildWarState().enemyName, "");
  EXPECT_TRUE(SentBodies().empty()) << "result 6 plays no emote";
  // The whole road is compared in order, so an extra emote at the end would fail here as surely as
  // a missing window call.
  EXPECT_EQ(social_.calls, (std::vector<std::string>{"question Enemies war", "emote 228/148", "score open",
                                                     "score close"}));

  social_.calls.clear();
  // The war is already over, yet result 9 still plays its emote, sends one action request and
  // closes the score window: the result decides, not the war state.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x63, {9})), 1);
  EXPECT_EQ(social_.calls, (std::vector<std::string>{"emote 201/137", "score close"}));
  EXPECT_EQ(SentBodies().size(), 1u);

  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x64, {1, 1})), 1);
  EXPECT_TRUE(GetGuildWarState().inWar) << "a score alone switches the war on";
}

TEST_F(GuildWarUnionAnswersTest, AStartForAGuildOutsideTheCacheKeepsNoEarlierIndex) {
  // The first start must set index 3, because only then does the -1 after the unknown guild show
  // that a failed lookup overwrites the old index.
  CacheGuild(3, "Old");
  Dispatch(Begin("Old", 0));
  ASSERT_EQ(GetGuildWarState().enemyIndex, 3);
  Dispatch(Begin("Unknown", 1));
  EXPECT_EQ(GetGuildWarState().enemyIndex, -1);
  EXPECT_TRUE(GetGuildWarState().soccer);
  Dispatch(Begin("Old", 0));
  EXPECT_TRUE(GetGuildWarState().soccer) << "only the end clears the soccer flag";
}

TEST_F(GuildWarUnionAnswersTest, DeclarationResultsOutsideAWarResetIt) {
  GetGuildWarState().enemyName = "Pending";
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x60, {1})), 1);
  EXPECT_EQ(GetGuildWarState().enemyName, "Pending") << "result 1 keeps the state";
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x60, {0})), 1);
  EXPECT_EQ(GetGuildWarState().enemyName, "");
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x60, {7})), 1);
  // Three results were dispatched but only two lines appear, so result 7 was consumed without a
  // text.
  ASSERT_EQ(ui::GetChatLogWindow()->Lines().size(), 2u) << "results 0 to 6 only";
  EXPECT_EQ(ui::GetChatLogWindow()->Lines()[1].text, "t519");
}

TEST_F(GuildWarUnionAnswersTest, AnOfferWhileABoxIsOpenIsRefusedAtOnce) {
  world::CHARACTER& c = *world::GetCharacter(9);
  std::strncpy(c.Name, "Master", sizeof(c.Name) - 1);
  // The offer carries this key high byte first, as 0x01, 0x02, and the name in the question is
  // taken from the character found by it.
  c.Key = 0x0102;
  c.Object.Live = 1;
  const Bytes offer = test::MakeC1Frame(0xE5, {1, 1, 0x01, 0x02});

  // With no box open, the offer becomes a question of three lines and nothing is sent until the
  // player answers.
  EXPECT_EQ(Dispatch(offer), 1);
  EXPECT_TRUE(SentBodies().empty());
  ASSERT_EQ(social_.questions.size(), 1u);
  EXPECT_EQ(social_.questions[0], (std::vector<std::string>{"Master asks", "t1281", "100% sure"}));

  ui::CNewUIObjManager windows;
  ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
  ASSERT_TRUE(boxes.Create(&windows));
  ui::TContainer<OpenBox> container;
  ASSERT_NE(boxes.AddMsgBox(container), nullptr);
  ASSERT_FALSE(boxes.IsEmpty());
  EXPECT_EQ(Dispatch(offer), 1);
  // The refusal repeats the offer's first two bytes and its key, with a 0 between them where the
  // answer stands.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xE6, 1, 1, 0, 0x01, 0x02}}));
  EXPECT_EQ(social_.questions.size(), 1u) << "no box for a refused offer";
  boxes.Release();  // before the window manager goes
}

// The line depends on the leading bytes together. Type 1 with request 1 has a text but request 3
// has none, and under type 2 the third byte 0x15 has one while 0x44 falls back to the invalid
// result line.
TEST_F(GuildWarUnionAnswersTest, RelationResultsByTable) {
  struct Case {
    Bytes data;
    std::string line;
  };
  const Case cases[] = {{{1, 1, 1, 0, 0}, "t1381"},
                        {{1, 3, 1, 0, 0}, kInvalidRelationShipResult},
                        {{2, 1, 0x15, 0, 0}, "t1250"},
                        {{2, 1, 0x44, 0, 0}, kInvalidRelationShipResult}};
  for (const Case& c : cases) {
    ui::GetChatLogWindow()->Clear();
    EXPECT_EQ(Dispatch(test::MakeC1Frame(0xE6, c.data)), 1);
    ASSERT_EQ(ui::GetChatLogWindow()->Lines().size(), 1u);
    EXPECT_EQ(ui::GetChatLogWindow()->Lines()[0].text, c.line);
  }
}

TEST_F(GuildWarUnionAnswersTest, UnionRemovalAsksAgainAfter500MsOfTheDrivenClock) {
  Bytes list{2, 1, 0, 0};
  uint8_t members = 10;
  for (const char* name : {"One", "Two", "Three"}) {
    // In a union record byte 0 is the member count and the name starts at byte 33; the rest stays
    // zero here.
    Bytes r(kUnionRecordBytes, 0);
    r[0] = members++;
    std::memcpy(r.data() + 33, name, std::strlen(name));
    list.insert(list.end(), r.begin(), r.end());
  }
  // The first byte of the list is the number of records and must match the three appended above;
  // the second byte is the result.
  list[0] = 3;
  EXPECT_EQ(Dispatch(test::MakeC2Frame(0xE9, list)), 1);
  EXPECT_EQ(social_.unionNames, (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(social_.unionData.back(), (std::vector<std::string>{"One/10", "Two/11", "Three/12"}))
      << "the data provider takes each guild with its member count";

  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xEB, {0, 1})), 1);
  EXPECT_EQ(social_.unionNames.size(), 3u) << "byte 3 must be 1";
  // Three guilds were listed, so the removal clears the list and schedules a new request instead
  // of sending one at once.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xEB, {1, 1})), 1);
  EXPECT_TRUE(social_.unionNames.empty());
  EXPECT_TRUE(GuildUnionListRequestScheduled());
  // 499 ms after the removal nothing is due; one more millisecond reaches 500, and exactly one
  // 0xE9 request goes out.
  clock_.nowMs += 499;
  SendDueGuildUnionListRequest();
  EXPECT_TRUE(SentBodies().empty());
  clock_.nowMs += 1;
  SendDueGuildUnionListRequest();
  EXPECT_EQ(SentBodies(), std::vector<Bytes>{{0xE9}});

  // Two guilds: cleared, not asked again. A failure shows its line.
  social_.unionNames = {"A", "B"};
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xEB, {1, 1})), 1);
  EXPECT_FALSE(GuildUnionListRequestScheduled());
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0xEB, {1, 0})), 1);
  EXPECT_EQ(ui::GetChatLogWindow()->Lines().back().text, "t1328");

  // The count says two, but with result 0 no record is read and the provider still gets its call,
  // with an empty list.
  EXPECT_EQ(Dispatch(test::MakeC2Frame(0xE9, {2, 0, 0, 0})), 1);
  EXPECT_EQ(social_.unionData.back(), std::vector<std::string>{}) << "result 0 hands an empty list";
}

}  // namespace guild_war_union_answers_test
}  // namespace qx::network
