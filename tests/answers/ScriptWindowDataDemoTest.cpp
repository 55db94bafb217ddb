// The demo server's event-list and ranking answers against the data
// providers: the providers' own requests (captured as they leave, filter
// removed) read by the demo server, and its answers handed to the game
// dispatcher, whose hero-state routes give them to the providers; and the
// same answers from a scripted game server on the loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataRanking.h"
#include "framework/providers/SFDataSeasonPass.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateServices.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "net/requests/SeasonPassRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/demo/DemoScriptWindowData.h"

namespace qx::network {
namespace script_window_data_demo_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// The hero-state answers hand the ranking and event frames to the providers.
class ProviderHandingHeroState final : public IHeroStateServices {
 public:
  void HandPacket(PacketConsumer consumer, const uint8_t* packet, int size) override {
    switch (consumer) {
      case PacketConsumer::RankingFirst:
        framework::SFDataRanking::Instance().ApplyTabRows(packet, size);
        break;
      case PacketConsumer::RankingSecond:
        framework::SFDataRanking::Instance().ApplyTabCount(packet, size);
        break;
      case PacketConsumer::RankingThird:
        framework::SFDataRanking::Instance().ApplyPreview(packet, size);
        break;
      case PacketConsumer::EventInformation:
        framework::SFDataEventInfo::Instance().ApplyEventList(packet, size);
        break;
      case PacketConsumer::SeasonPass:
        framework::SFDataSeasonPass::Instance().ApplySeasonPass(packet, size);
        break;
      default:
        break;
    }
  }
};

class ScriptWindowDataDemoTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    SetGamePacketHandler(nullptr);
    SetHeroStateServices(&state_);
    TakeSentFrames();
  }
  void TearDown() override {
    SetHeroStateServices(nullptr);
    SentRequestTest::TearDown();
  }

  // Every request sent since the last call goes to the demo server, and its
  // answers to the dispatcher; false when the server could not read one.
  bool Serve() {
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = RemoveRequestFilter(frame.body, frame.wire[0] == 0xC2 ? 4 : 3);
      const auto answers = demo::AnswerScriptWindowDataRequest(body);
      if (!answers) return false;
      for (const Bytes& answer : *answers) {
        const int head = answer[0] == 0xC1 ? answer[2] : answer[3];
        DispatchGamePacket(head, answer.data(), static_cast<int>(answer.size()), false);
      }
    }
    return true;
  }

  ProviderHandingHeroState state_;
};

TEST_F(ScriptWindowDataDemoTest, TheRankingOpensWithTheDemoTabsRowsAndAPreview) {
  framework::SFDataRanking& ranking = framework::SFDataRanking::Instance();
  ranking.RequestRefresh();
  ASSERT_TRUE(Serve());
  EXPECT_FALSE(ranking.IsLoading());
  EXPECT_EQ(ranking.GetMaxTabs(), 2);
  EXPECT_EQ(ranking.GetTitle(), "Level");
  ASSERT_EQ(ranking.GetEntryCount(), 3);
  EXPECT_EQ(ranking.GetEntries()[0].name, "Aldren");
  EXPECT_EQ(ranking.GetEntries()[0].score, 400u);

  ASSERT_TRUE(ranking.RequestTab(1));
  ASSERT_TRUE(Serve());
  EXPECT_EQ(ranking.GetCurrentTab(), 1);
  EXPECT_EQ(ranking.GetTitle(), "Resets");
  EXPECT_EQ(ranking.GetEntries()[0].name, "Brisa");

  ASSERT_TRUE(ranking.SelectRow(1));
  ASSERT_TRUE(Serve());
  EXPECT_TRUE(ranking.GetPreview().valid);
  EXPECT_EQ(ranking.GetPreview().characterIndex, 1);
  EXPECT_EQ(ranking.GetPreview().equipment.size(), 13u);
  EXPECT_FALSE(ranking.IsPreviewPending());
}

TEST_F(ScriptWindowDataDemoTest, TheEventListFillsTheThreeTabs) {
  framework::SFDataEventInfo& events = framework::SFDataEventInfo::Instance();
  events.ResetAndRequest();
  ASSERT_TRUE(Serve());
  EXPECT_EQ(events.GetTotalRowCount(), 5);
  ASSERT_EQ(events.GetTabRows(0).size(), 3u);
  EXPECT_EQ(events.GetTabRows(0)[0].name, "Praça do Demônio");
  // The event of the blood castle has the name the warp list gives its place.
  const test::SamplePlace* castle = test::FindSamplePlaceOfWorld(test::kSampleBloodCastleWorld);
  ASSERT_NE(castle, nullptr);
  EXPECT_EQ(events.GetTabRows(1)[0].name, castle->name);
  EXPECT_EQ(events.GetTabRows(0)[1].time_remaining, -2);
  EXPECT_EQ(events.GetTabRows(0)[2].time_remaining, 600);
  EXPECT_EQ(events.GetTabRows(1)[0].time_remaining, 1800);
}

TEST_F(ScriptWindowDataDemoTest, TheSeasonPassOfTheEntryAndAClaimedMission) {
  framework::SFDataSeasonPass& pass = framework::SFDataSeasonPass::Instance();
  const Bytes entry = demo::DemoSeasonPassFrame();
  ASSERT_TRUE(pass.ApplySeasonPass(entry.data(), static_cast<int>(entry.size())));
  ASSERT_EQ(pass.GetMissionCount(), 3);
  EXPECT_EQ(pass.GetMissions()[1].id, "login");
  EXPECT_EQ(pass.GetMissions()[1].state, 2);
  const int32_t exp = pass.GetTotalExp();
  ASSERT_TRUE(SendSeasonPassClaim("login"));
  ASSERT_TRUE(Serve());
  EXPECT_EQ(pass.GetMissions()[1].state, 3) << "the claimed mission";
  EXPECT_EQ(pass.GetMissions()[0].state, 1) << "the others stay";
  EXPECT_EQ(pass.GetTotalExp(), exp + pass.GetMissions()[1].exp);
  // A mission not done yet is not claimed.
  ASSERT_TRUE(SendSeasonPassClaim("kills"));
  ASSERT_TRUE(Serve());
  EXPECT_EQ(pass.GetMissions()[0].state, 1);
}

TEST_F(ScriptWindowDataDemoTest, AnNpcTalkAnswerGetsTheTalksNextPage) {
  framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  ASSERT_TRUE(talk.HandleNpcTalkText(
      R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":3,"NpcIndex":41},"data":[{"Id":8,"Name":"Ir"}]})"));
  ASSERT_TRUE(talk.SendSelectedAction());
  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  const auto answers = demo::AnswerScriptWindowDataRequest(RemoveRequestFilter(sent[0].body, 3));
  ASSERT_TRUE(answers.has_value());
  ASSERT_EQ(answers->size(), 1u);
  // The JSON message (C2 0xFE 0x00) carries the next page from byte 5.
  const Bytes& page = (*answers)[0];
  ASSERT_GT(page.size(), 5u);
  EXPECT_EQ(page[3], 0xFE);
  ASSERT_TRUE(talk.HandleNpcTalkText(std::string(page.begin() + 5, page.end())));
  EXPECT_EQ(talk.GetTalkId(), 4);
  EXPECT_EQ(talk.GetNpcIndex(), 41);
  ASSERT_EQ(talk.GetActions().size(), 1u);
  EXPECT_EQ(talk.GetActions()[0].name, "Obrigado (8)");
  talk.Clear();
}

// The same answers from a game server on the loopback, through the client's
// receive path: the ranking opened, a row previewed and the event list.
class ScriptWindowDataLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    SetHeroStateServices(&state_);
  }
  void TearDown() override {
    SetHeroStateServices(nullptr);
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }

  ProviderHandingHeroState state_;
  LoginValues saved_;
};

TEST_F(ScriptWindowDataLoopbackTest, TheProvidersFillFromTheServersAnswers) {
  // The client's frames in order: ranking open, tab 0, the preview, the event list.
  const std::vector<std::vector<Bytes>> answers = {
      {test::MakeRankingTabCountFrame(3)},
      {test::MakeRankingRowsFrame(0, "Top", "Name", "Score", {{"low", 0, 0, 5}, {"high", 0x10, 1, 0xFFFFFFF0u}})},
      {test::MakeRankingPreviewFrame(0, {7, 8, 9}, 0x10)},
      {test::MakeEventListFrame({{1, 0, 30, "Arena"}, {2, 5, 60, "Siege"}})},
  };
  test::LoopbackPeer game;
  test::ScriptAnswersAfterFrames(game, 0x0101, testing::kTestVersionTag, answers);
  ASSERT_NE(game.Port(), 0);
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  g_bGameServerLink = 1;
  ASSERT_TRUE(testing::PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();

  framework::SFDataRanking& ranking = framework::SFDataRanking::Instance();
  ranking.RequestRefresh();
  ASSERT_TRUE(testing::PumpUntil([&ranking] { return !ranking.IsLoading(); })) << game.Failure();
  EXPECT_EQ(ranking.GetMaxTabs(), 3);
  ASSERT_EQ(ranking.GetEntryCount(), 2);
  EXPECT_EQ(ranking.GetEntries()[0].name, "high");
  ASSERT_TRUE(ranking.SelectRow(0));
  ASSERT_TRUE(testing::PumpUntil([&ranking] { return !ranking.IsPreviewPending(); })) << game.Failure();
  EXPECT_EQ(ranking.GetPreview().equipment[2], 9u);

  framework::SFDataEventInfo& events = framework::SFDataEventInfo::Instance();
  events.ResetAndRequest();
  ASSERT_TRUE(testing::PumpUntil([&events] { return events.GetTotalRowCount() == 2; })) << game.Failure();
  EXPECT_EQ(events.GetTabRows(2)[0].name, "Siege");

  testing::PumpPasses(5);
  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

TEST(ScriptWindowDataDemoRoad, RequestsThatDoNotFitAreNotAnswered) {
  struct Case {
    Bytes body;
    bool answered;
  };
  const std::vector<Case> cases = {
      {{0xF3, 0xE7}, false},                     // no tab byte
      {{0xF3, 0xEF, 1, 0, 0, 0}, false},         // no name
      {{0xF3, 0xE7, 9}, true},                   // a tab the demo does not have: no rows
      {{0xF3, 0x00}, false},                     // not this road's
      {{0xF4, 0xE8}, false},
      {{0xF3, 0xF6, '{', '}'}, false},             // an NPC talk answer without its closing zero
      {{0xF3, 0xF6, '{', '}', 0}, false},          // nor its fields
  };
  for (const Case& c : cases) {
    const auto answers = demo::AnswerScriptWindowDataRequest(c.body);
    EXPECT_EQ(answers.has_value(), c.answered);
    if (answers && c.body[1] == 0xE7) {
      EXPECT_TRUE(answers->empty());
    }
  }
}

}  // namespace script_window_data_demo_test
}  // namespace qx::network
