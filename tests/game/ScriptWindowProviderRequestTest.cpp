// The script windows' data providers on the game link: the requests they
// send as the game server reads them (ranking open then tab 0, a tab
// refused while one loads, the preview of a chosen row, the event list, the
// NPC action as an unenciphered JSON text with its NUL), and the answers
// that reach them through the hero-state and JSON routes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <array>

#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataInvasionInfo.h"
#include "framework/providers/SFDataJewelBank.h"
#include "framework/providers/SFDataResetInfo.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataRanking.h"
#include "framework/providers/SFDataSeasonPass.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "game/ChatAnswerService.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/HeroStateService.h"
#include "game/NpcAnswerService.h"
#include "game/ProviderPacketRoutes.h"
#include "app/ClientCustomData.h"
#include "answers/ChatAnswerServices.h"
#include "answers/FeatureAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HelperEventAnswers.h"
#include "answers/InGameShopAnswers.h"
#include "answers/NpcAnswerServices.h"
#include "answers/QuestPetAnswers.h"
#include "answers/ServerCommandAnswers.h"
#include "answers/WorldEventMonkAnswers.h"
#include "answers/JsonMessages.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/NpcWindowServices.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/script/ScriptTestSupport.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/InvasionFrameWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "ui/overhead/InvasionManager.h"

namespace qx::game {
namespace script_window_provider_request_test {

using network::testing::Bytes;
using network::testing::RemoveRequestFilter;

// A sent frame cut down to what these tests compare. The defaulted equality lets a whole expected
// sequence be checked at once, so a missing, extra or reordered request fails the same comparison.
struct SentBody {
  bool enciphered = false;
  Bytes body;  // head and plain data
  bool operator==(const SentBody&) const = default;
};

class ScriptWindowProviderRequestTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    // The base fixture sets up the capture first; the frames it already holds are then taken and
    // dropped, so the first TakeBodies of a test sees only that test's own requests.
    SentRequestTest::SetUp();
    TakeSentFrames();
  }

  // Taking the frames also empties the capture, so each call returns what was sent since the last
  // one. An empty result right after a refused call therefore proves that the refusal sent
  // nothing.
  std::vector<SentBody> TakeBodies() {
    std::vector<SentBody> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // Types C2 and C4 carry a two-byte length, which moves the head from offset 2 to 3. The
      // filter is given the offset just past the head: 4 for these, 3 for the one-byte-length
      // types.
      const bool wide = frame.wire[0] == 0xC2 || frame.wire[0] == 0xC4;
      out.push_back({frame.enciphered, RemoveRequestFilter(frame.body, wide ? 4 : 3)});
    }
    return out;
  }

  // Passes a frame straight to the service under a given consumer, without the lookup by head. A
  // service local to the call is enough because the tests read the outcome from the provider
  // singletons.
  void Hand(network::PacketConsumer consumer, const Bytes& frame) {
    HeroStateService service;
    service.HandPacket(consumer, frame.data(), static_cast<int>(frame.size()));
  }
};

// Builds a fixed ten-byte name field: shorter names are padded with zeros, longer ones cut, and a
// name of ten letters has no terminator. "Hero" gives its four letters and six zeros.
Bytes Name10(const std::string& name) {
  Bytes out(10, 0);
  for (size_t i = 0; i < name.size() && i < 10; ++i) out[i] = static_cast<uint8_t>(name[i]);
  return out;
}

TEST_F(ScriptWindowProviderRequestTest, TheRankingOpensAtTabZeroAndRefusesTabsWhileOneLoads) {
  framework::SFDataRanking& ranking = framework::SFDataRanking::Instance();
  // One refresh sends two requests, and their order is part of the check. Loading must hold before
  // any answer is handed over.
  ranking.RequestRefresh();
  EXPECT_TRUE(ranking.IsLoading());
  EXPECT_EQ(TakeBodies(), (std::vector<SentBody>{
                              {false, {network::kFeatureInfoHead, network::kSubRankingRefresh}},
                              {false, {network::kFeatureInfoHead, network::kSubRankingPage, 0}},
                          }));

  // No answer has been handed over yet, so the provider still counts as loading and turns the tab
  // away without a frame.
  EXPECT_FALSE(ranking.RequestTab(1));
  EXPECT_TRUE(TakeBodies().empty());

  Hand(network::PacketConsumer::RankingSecond, test::MakeRankingTabCountFrame(3));
  // The frame lists "low" with 5 before "Hero" with 80, yet the preview request for row 0 below
  // names Hero. Row indices thus follow the provider's own order, highest score first here, not
  // the order of arrival.
  Hand(network::PacketConsumer::RankingFirst,
       test::MakeRankingRowsFrame(0, "Top", "Name", "Score", {{"low", 0, 0, 5}, {"Hero", 0x10, 0, 80}}));
  EXPECT_FALSE(ranking.IsLoading());
  EXPECT_EQ(ranking.GetMaxTabs(), 3);
  ASSERT_EQ(ranking.GetEntryCount(), 2);

  EXPECT_FALSE(ranking.RequestTab(3));  // not below the server's tab count
  EXPECT_TRUE(TakeBodies().empty());
  EXPECT_TRUE(ranking.SelectRow(0));
  EXPECT_FALSE(ranking.SelectRow(1));  // a preview is outstanding
  EXPECT_FALSE(ranking.SelectRow(-1));
  // The body after the sub-code is four zero bytes and then the ten-byte name. Only one body is
  // expected, so the two refused selections must have sent nothing.
  Bytes preview = {network::kFeatureInfoHead, network::kSubRankingDetail, 0, 0, 0, 0};
  const Bytes name = Name10("Hero");
  preview.insert(preview.end(), name.begin(), name.end());
  EXPECT_EQ(TakeBodies(), (std::vector<SentBody>{{false, preview}}));

  // The preview answer ends the wait that made the second selection fail.
  Hand(network::PacketConsumer::RankingThird, test::MakeRankingPreviewFrame(0, {1, 2, 3}, 0x10));
  EXPECT_TRUE(ranking.GetPreview().valid);
  EXPECT_FALSE(ranking.IsPreviewPending());

  // With three tabs the valid numbers are 0 to 2, so this is the last one. A tab change sends the
  // page request alone, without the refresh request that opens the ranking. Preview and selection
  // are dropped at once, before the new rows come.
  EXPECT_TRUE(ranking.RequestTab(2));
  EXPECT_EQ(TakeBodies(), (std::vector<SentBody>{{false, {network::kFeatureInfoHead, network::kSubRankingPage, 2}}}));
  EXPECT_FALSE(ranking.GetPreview().valid);
  EXPECT_EQ(ranking.GetSelectedIndex(), -1);
  EXPECT_EQ(ranking.GetEntryCount(), 2);  // the rows stay until the answer
}

TEST_F(ScriptWindowProviderRequestTest, TheEventListIsAskedForAndItsAnswerFillsTheTabs) {
  framework::SFDataEventInfo& events = framework::SFDataEventInfo::Instance();
  // The reset empties the rows and already sends a request of its own. The refresh after it sends
  // the same one again, hence two equal bodies: unlike a ranking tab, it is not refused while an
  // answer is outstanding.
  events.ResetAndRequest();
  EXPECT_EQ(events.GetTotalRowCount(), 0);
  EXPECT_TRUE(events.RequestRefresh());
  const SentBody ask = {false, {network::kFeatureInfoHead, network::kSubEventInfo}};
  EXPECT_EQ(TakeBodies(), (std::vector<SentBody>{ask, ask}));

  // Read after both requests, so the difference of exactly one belongs to the answer alone.
  const uint32_t before = events.GetVersion();
  Hand(network::PacketConsumer::EventInformation, test::MakeEventListFrame({{1, 1, 30, "Arena"}}));
  EXPECT_EQ(events.GetVersion(), before + 1);
  ASSERT_EQ(events.GetTabRows(1).size(), 1u);
  EXPECT_EQ(events.GetTabRows(1)[0].name, "Arena");
}

TEST_F(ScriptWindowProviderRequestTest, TheSeasonPassAnswerReachesItsProvider) {
  test::SeasonPassHead head;
  head.season = 11;
  // Only the season and one mission id are filled in; the other fields keep the writer's defaults.
  Hand(network::PacketConsumer::SeasonPass, test::MakeSeasonPassFrame(head, {{.id = "m1"}}));
  EXPECT_EQ(framework::SFDataSeasonPass::Instance().GetSeasonId(), 11);
  EXPECT_EQ(framework::SFDataSeasonPass::Instance().GetMissionCount(), 1);
}

TEST_F(ScriptWindowProviderRequestTest, AnNpcActionGoesBackAsPlainJsonWithItsNul) {
  NpcTalkJsonServices services;
  network::SetJsonMessageServices(&services);
  const Bytes frame = test::MakeJsonMessageFrame(
      R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":7,"NpcIndex":1200},"data":[{"Id":3},{"Id":5}]})");
  // The talk is stored in the provider during this call, which is why the services can be taken
  // away before the action is chosen.
  network::ReceiveJsonPacket(frame.data(), static_cast<int>(frame.size()));
  network::SetJsonMessageServices(nullptr);

  framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  ASSERT_EQ(talk.GetTalkId(), 7);
  // Selection goes by position from zero, not by id: position 1 is the entry with Id 5, which is
  // the ActionId expected in the text below.
  ASSERT_TRUE(talk.SelectAction(1));
  EXPECT_TRUE(talk.SendSelectedAction());
  // Compared byte for byte, so the key order and the lack of spaces count. TalkId and NpcIndex are
  // carried over from the metadata of the opening message.
  const std::string text = R"({"cmd":"NPC_TALK","sub":1,"data":[{"TalkId":7,"ActionId":5,"NpcIndex":1200}]})";
  Bytes expected = {network::kFeatureInfoHead, network::kSubNpcTalkAction};
  expected.insert(expected.end(), text.begin(), text.end());
  // Copying the string's range leaves out its terminator, so the closing zero is added by hand.
  expected.push_back(0);
  EXPECT_EQ(TakeBodies(), (std::vector<SentBody>{{false, expected}}));

  // The talk offered ids 3 and 5; neither 4 nor a negative number is among them, and both are
  // refused without a frame.
  EXPECT_FALSE(talk.SendAction(4));
  EXPECT_FALSE(talk.SendAction(-3));
  EXPECT_TRUE(TakeBodies().empty());
}

TEST_F(ScriptWindowProviderRequestTest, TheJewelBankSendsDepositsAndWithdrawalsOfHeldRows) {
  NpcAnswerService service;
  // The rows are set directly on the service, with no frame involved. The second count, 2 to the
  // power 33, does not fit 32 bits and would come out as 0 if any step narrowed it.
  service.SetJewelBank("Jewel Bank", "Jewels carregadas: 2",
                       {{4, "Bless", 7181, 0, 10}, {9, "Soul", 7182, 1, int64_t{1} << 33}});
  framework::SFDataJewelBank& bank = framework::SFDataJewelBank::Instance();
  ASSERT_EQ(bank.GetRowCount(), 2);
  EXPECT_EQ(bank.GetSummary(), "Jewels carregadas: 2");
  EXPECT_EQ(bank.GetRows()[1].count, int64_t{1} << 33);

  EXPECT_TRUE(bank.RequestDeposit(1));
  // The arguments are row, amount, mode, while the frame puts the mode before the amount. A
  // negative amount is not refused but sent as 0. In the next call 300 is 0x012C, sent low byte
  // first as 2C 01 00 00.
  EXPECT_TRUE(bank.RequestWithdraw(0, -5, 2));
  EXPECT_TRUE(bank.RequestWithdraw(1, 300, 1));
  // Two rows are held, so 2 is the first index out of range. Requests name a row by its position:
  // row 1 goes out as 1, not as the 9 that leads its entry.
  EXPECT_FALSE(bank.RequestWithdraw(2, 1, 1));
  // Head 0x4F, the deposit (0x06) or withdrawal (0x07) sub-code, the row,
  // the mode, two zero bytes and the amount.
  EXPECT_EQ(TakeBodies(), (std::vector<SentBody>{
                              {false, {0x4F, 0x06, 1, 0, 0, 0, 0, 0, 0, 0}},
                              {false, {0x4F, 0x07, 0, 2, 0, 0, 0, 0, 0, 0}},
                              {false, {0x4F, 0x07, 1, 1, 0, 0, 0x2C, 0x01, 0, 0}},
                          }));
}

// The feature answers through the dispatcher and the game floor's services
// (invasions switched on), everything registered put back afterwards.
class FeatureAnswersToProvidersTest : public ::testing::Test {
 protected:
  FeatureAnswersToProvidersTest() {
    // The custom data is shared by the whole process, so the full block is kept and only a copy is
    // changed. The destructor writes the kept block back.
    saved_ = client::GetClientCustomData().FeatureBlock();
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = saved_;
    block[client::ClientCustomData::kFeatureByteOffset + 27] = 1;
    client::GetClientCustomData().SetFeatureBlock(block);
    RegisterFeatureAnswerServices();
  }
  ~FeatureAnswersToProvidersTest() override {
    UnregisterFeatureAnswerServices();
    // The invasion manager is a singleton too; without this reset the invasion fed in by one test
    // would still be there for the next.
    ui::overhead::CGMInvasionManager::GetInstance().Reset();
    client::GetClientCustomData().SetFeatureBlock(saved_);
  }
  // Sends a frame through the dispatcher, which picks the route by head. The head is at offset 3
  // in a C2 frame, after its two-byte length, and at offset 2 otherwise.
  static void Feed(const Bytes& frame) {
    network::DispatchGamePacket(frame[0] == 0xC2 ? frame[3] : frame[2], frame.data(), static_cast<int>(frame.size()),
                                false);
  }
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_{};
};

TEST_F(FeatureAnswersToProvidersTest, InvasionAnswersReachTheProvider) {
  Feed(test::MakeInvasionStateFrame(4, 90, "Golden", {{53, 2, 8}, {54, 0, 3}}));
  // The kill frame names invasion 4 and monster 54 and brings the pair 1 and 2. Monster 54 moves
  // from {0, 3} to {1, 2}, while monster 53 must stay at {2, 8}.
  Feed(test::MakeInvasionKillFrame(4, 54, 1, 2));
  const auto& rows = framework::SFDataInvasionInfo::Instance().GetInvasions();
  // Looked up by index, not by position, so the test does not depend on where the provider places
  // the row.
  const auto found = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.index == 4; });
  ASSERT_NE(found, rows.end());
  EXPECT_EQ(found->name, "Golden");
  EXPECT_EQ(found->time_remaining, 90);
  EXPECT_EQ(found->monsters, (std::vector<framework::InvasionMonsterRow>{{53, 2, 8}, {54, 1, 2}}));
}

TEST_F(FeatureAnswersToProvidersTest, ResetRecordsReachTheProviderInTheSettersOrder) {
  network::ResetRequirements reset;
  // The values are read by position: the minimum level is third, the money fourth and the reward
  // points last.
  reset.values = {2, 10, 350, 5000000, 14, 80};
  reset.itemIds[0] = 7181;
  reset.counts[0] = 3;
  // Item 12 is given no count, and the provider leaves such an entry out: only {7181, 3} remains.
  reset.itemIds[1] = 12;
  network::FeatureAnswerServices().SetResetInfo(reset);
  network::ResetRequirements master;
  // The master kind has seven values, not six. The required resets, 30, stand fourth and push the
  // money and both rewards one place back, so reading it with the normal layout would take 30 for
  // the money.
  master.values = {1, 5, 400, 30, 9000000, 15, 200};
  network::FeatureAnswerServices().SetMasterResetInfo(master);

  const framework::SFDataResetInfo& resets = framework::SFDataResetInfo::Instance();
  EXPECT_EQ(resets.GetResetInfo().min_level, 350);
  EXPECT_EQ(resets.GetResetInfo().req_money, 5000000u);
  EXPECT_EQ(resets.GetResetInfo().reward_point, 80);
  EXPECT_EQ(resets.GetResetInfo().required_items, (std::vector<framework::ResetRequiredItem>{{7181, 3}}));
  EXPECT_EQ(resets.GetMasterResetInfo().min_reset, 30);
  EXPECT_EQ(resets.GetMasterResetInfo().req_money, 9000000u);
  EXPECT_EQ(resets.GetMasterResetInfo().reward_point, 200);
}

TEST_F(FeatureAnswersToProvidersTest, ResetFramesOfTheWritersReachTheProviderAtTheirOffsets) {
  test::ResetInfoFields reset{7, 100, 350, 99, 1000000, 14, 80, {{7181, 3}, {7182, 1}}};
  Feed(test::MakeResetInfoFrame(reset));
  // 3000000000 is above the signed 32-bit maximum of 2147483647, so the money must stay unsigned
  // all the way to the provider.
  test::ResetInfoFields master{1, 5, 400, 30, 3000000000u, 15, 200, {{7181, 10}}};
  Feed(test::MakeMasterResetInfoFrame(master));
  const framework::SFDataResetInfo& resets = framework::SFDataResetInfo::Instance();
  // The whole record is compared, so a field not set here must keep its default. The 99 resets
  // given to the writer must therefore not show up in the normal record.
  framework::ResetRecord expected;
  expected.enabled = true;
  expected.current = 7;
  expected.max = 100;
  expected.min_level = 350;  // the normal kind asks for no resets
  expected.req_money = 1000000;
  expected.reward_item = 14;
  expected.reward_point = 80;
  expected.required_items = {{7181, 3}, {7182, 1}};
  EXPECT_EQ(resets.GetResetInfo(), expected);
  EXPECT_EQ(resets.GetMasterResetInfo().min_reset, 30);
  EXPECT_EQ(resets.GetMasterResetInfo().req_money, 3000000000u);
  EXPECT_EQ(resets.GetMasterResetInfo().reward_item, 15);
  EXPECT_EQ(resets.GetMasterResetInfo().required_items, (std::vector<framework::ResetRequiredItem>{{7181, 10}}));
}

class JewelWindowPresent final : public network::INpcWindowServices {
 public:
  bool JewelWindowExists() override { return true; }
};

TEST(JewelBankAnswerToProvider, TheAnswersRowsReachTheProviderWithTheirFullCounts) {
  NpcAnswerService npc;
  network::SetNpcAnswerServices(&npc);
  // The answer fills the native jewel window first, so one must exist.
  JewelWindowPresent windows;
  network::SetNpcWindowServices(&windows);
  // The low 32 bits of this number are just 7, so a count cut to 32 bits on the way would show up
  // as 7.
  const uint64_t big = (uint64_t{1} << 40) + 7;
  struct Case {
    const char* what;
    Bytes frame;
    int rows;
  };
  const std::vector<Case> cases = {
      {"two jewels", test::MakeJewelBankList({{big, 7181, 0, 3}, {5, 7182, 1, 4}}), 2},
      {"the count says 9, two are there", test::MakeJewelBankList({{big, 7181, 0, 3}, {5, 7182, 1, 4}}, 9), 2},
      {"none", test::MakeJewelBankList({}), 0},
  };
  for (const Case& c : cases) {
    framework::SFDataJewelBank& bank = framework::SFDataJewelBank::Instance();
    const uint32_t before = bank.GetVersion();
    // The head is taken from offset 3 without looking at the type, which relies on the list writer
    // using the two-byte-length form.
    network::DispatchGamePacket(c.frame[3], c.frame.data(), static_cast<int>(c.frame.size()), false);
    ASSERT_EQ(bank.GetRowCount(), c.rows) << c.what;
    EXPECT_TRUE(bank.IsLoaded()) << c.what;
    EXPECT_NE(bank.GetVersion(), before) << c.what;
    // The number in the summary is the count of rows, not the sum of the jewels: two rows give 2,
    // however large their counts.
    EXPECT_EQ(bank.GetSummary(), "Jewels carregadas: " + std::to_string(c.rows)) << c.what;
    if (c.rows > 0) {
      EXPECT_EQ(bank.GetRows()[0].count, static_cast<int64_t>(big)) << c.what;
      EXPECT_EQ(bank.GetRows()[0].key_index, 3) << c.what;
      EXPECT_EQ(bank.GetRows()[1].item_index, 7182) << c.what;
      EXPECT_EQ(bank.GetRows()[1].level, 1) << c.what;
    }
  }
  network::SetNpcWindowServices(nullptr);
  network::SetNpcAnswerServices(nullptr);
}

TEST(GuildNoticeToProvider, AGuildNoticeIsKeptByTheGuildProvider) {
  ChatAnswerService chat;
  network::SetChatAnswerServices(&chat);
  const Bytes frame = test::MakeNoticeFrame(2, "Meet at the gate");
  network::DispatchGamePacket(frame[0] == 0xC2 ? frame[3] : frame[2], frame.data(), static_cast<int>(frame.size()),
                              false);
  network::SetChatAnswerServices(nullptr);
  const std::vector<std::string>& notices = framework::SFDataGuildInfo::Instance().GetNotices();
  ASSERT_FALSE(notices.empty());
  // The notice list is shared and may hold earlier entries, so only the newest, at the end, is
  // checked and not the size.
  EXPECT_EQ(notices.back(), "Meet at the gate");
}


// The talk may open only a window a loaded window script made: the route
// asks the manager, which names its windows by identity ("#conversa" is the
// window "conversa"), and never loads a script for a name from the server.
TEST(NpcTalkJsonServicesTest, ATalkOpensTheWindowALoadedScriptMadeAndNoOther) {
  // The fixture's window starts closed, so its open flag shows whether a talk message reached it.
  script::test::ManagerFixture f;
  script::test::StubScriptWindow* window = f.AddWindow("conversa", false);
  NpcTalkJsonServices services;
  EXPECT_TRUE(services.ScriptWindowLoaded("#conversa"));
  EXPECT_TRUE(services.ScriptWindowLoaded("conversa.lua"));
  EXPECT_FALSE(services.ScriptWindowLoaded("#outra"));
  network::SetJsonMessageServices(&services);
  // The unknown name comes first on purpose of the check: once "#conversa" has opened the window,
  // the flag could no longer show that "#outra" left it alone.
  for (const char* name : {"#outra", "#conversa"}) {
    const Bytes frame = test::MakeJsonMessageFrame(std::string(R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN",)") +
                                                   R"("TalkId":1,"WindowId":")" + name + R"("},"data":[]})");
    network::ReceiveJsonPacket(frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(window->open, std::string(name) == "#conversa") << name;
  }
  network::SetJsonMessageServices(nullptr);
  // The talk provider is a singleton, so the talk left by the loop is cleared to keep it out of
  // later tests.
  framework::SFDataNpcTalk::Instance().Clear();
}

}  // namespace script_window_provider_request_test
}  // namespace qx::game
