// The hero's script modules on the wire: a window script's soul commands
// (with the chat sender's flood and repeat rules reported back as false),
// the season pass claim with its id cut to the field and the NPC talk
// answer as JSON text with its closing zero byte, read by a game server on
// the loopback in the order the script sent them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/providers/SFDataNpcTalk.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "script/LuaState.h"
#include "script/ScriptWindowManager.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "ui/NewUIManager.h"

namespace qx::network {
namespace script_hero_modules_loopback_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

class ScriptHeroModulesLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    ResetChatRequestState();
    ASSERT_TRUE(manager_.Create(&windows_));
  }
  void TearDown() override {
    manager_.Release();
    framework::SFDataNpcTalk::Instance().Clear();
    ResetChatRequestState();
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }
  // The Lua error of the chunk, empty when it ran.
  std::string Run(const std::string& chunk) {
    std::string error;
    script::RunTextChunk(manager_.Lua(), chunk, "=test", error);
    return error;
  }
  static void TickChat(int ticks) {
    for (int i = 0; i < ticks; ++i) TickChatFloodCounter();
  }

  ui::CNewUIObjManager windows_;
  script::CNewUIScriptWindowManager manager_;
  LoginValues saved_;
};

TEST_F(ScriptHeroModulesLoopbackTest, TheServerReadsTheModulesRequestsInOrder) {
  constexpr size_t kSent = 5;
  test::LoopbackPeer game;
  test::ScriptAnswersAfterFrames(game, 0x0101, testing::kTestVersionTag, std::vector<std::vector<Bytes>>(kSent));
  ASSERT_NE(game.Port(), 0);
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  g_bGameServerLink = 1;
  ASSERT_TRUE(testing::PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();

  ASSERT_TRUE(framework::SFDataNpcTalk::Instance().HandleNpcTalkText(
      R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":12,"NpcIndex":40},
          "data":[{"Id":5,"Name":"Lorencia"},{"Id":5,"Name":"Again"},{"Id":9,"Name":"Bless"}]})"));
  ASSERT_EQ(Run("sp = ui.import('soulpoints') pass = ui.import('seasonpass') talk = ui.import('npctalk')"), "");
  // Out of range: nothing leaves.
  EXPECT_EQ(Run("assert(sp.add(256) == false and sp.add(-1) == false)"), "");
  EXPECT_EQ(Run("assert(sp.add(255) == true)"), "");
  // Still inside the flood limit: the next command stays back and says so.
  EXPECT_EQ(Run("assert(sp.reset() == false)"), "");
  TickChat(20);
  EXPECT_EQ(Run("assert(sp.reset() == true)"), "");
  TickChat(20);
  // The same line again while the counter runs: the repeat rule drops it.
  EXPECT_EQ(Run("assert(sp.reset() == false)"), "");
  EXPECT_EQ(Run("assert(pass.claim('') == false and pass.claim(string.rep('m', 100)) == true)"), "");
  // An id no action has sends nothing.
  EXPECT_EQ(Run("assert(talk.request_action(7) == false and talk.request_action(-1) == false)"), "");
  EXPECT_EQ(Run("assert(talk.select_by_row(1) == true and talk.request_selected() == true)"), "");
  // The quest list's refresh asks for the hero's quests.
  EXPECT_EQ(Run("q = ui.import('quests') assert(q.request_refresh() == true)"), "");

  ASSERT_TRUE(testing::PumpUntil([&game] { return game.Frames().size() >= kSent; })) << game.Failure();
  std::vector<Bytes> bodies;
  for (const test::PeerFrame& frame : game.Frames())
    bodies.push_back(RemoveRequestFilter(frame.body, frame.wire[0] == 0xC2 ? 4 : 3));
  ASSERT_EQ(bodies.size(), kSent);
  const auto chatText = [](const Bytes& body) {
    const auto start = body.begin() + 11;
    return std::string(start, std::find(start, body.end(), uint8_t{0}));
  };
  ASSERT_GT(bodies[0].size(), 11u);
  EXPECT_EQ(bodies[0][0], kChatRequestHead);
  EXPECT_EQ(chatText(bodies[0]), "/soul add 255");
  EXPECT_EQ(chatText(bodies[1]), "/soul reset");
  // The claim: head and sub-code, the first 64 characters and the field's zero.
  ASSERT_EQ(bodies[2].size(), 2u + 65u);
  EXPECT_EQ(bodies[2][0], kCharacterHead);
  EXPECT_EQ(bodies[2][1], kSubSeasonPassClaim);
  EXPECT_EQ(std::string(bodies[2].begin() + 2, bodies[2].begin() + 66), std::string(64, 'm'));
  EXPECT_EQ(bodies[2][66], 0);
  // The NPC talk answer: the selected row's id, the first of the duplicates.
  const std::string json = R"({"cmd":"NPC_TALK","sub":1,"data":[{"TalkId":12,"ActionId":5,"NpcIndex":40}]})";
  ASSERT_EQ(bodies[3].size(), 2u + json.size() + 1);
  EXPECT_EQ(std::string(bodies[3].begin() + 2, bodies[3].end() - 1), json);
  EXPECT_EQ(bodies[3].back(), 0) << "the text goes with its closing zero";
  EXPECT_EQ(bodies[4], (Bytes{kQuestSystemHead, kSubQuestList}));

  testing::PumpPasses(5);
  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

}  // namespace script_hero_modules_loopback_test
}  // namespace qx::network
