// The NPC road against a loopback game server that answers as the demo
// server does (tests/support's NpcShopCounter): talking to the smith opens
// the shop with its list, a purchase lands in the inventory and takes the
// price from the money, a sale brings money back; through the receive
// path, the game's own routes, the in-memory inventory and the window system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroInventoryStore.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/answers/RecordingNpcWindows.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/GameServerNpcShop.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"

namespace qx::network {
namespace npc_shop_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// Requests carry the key high byte first: 1100 is 0x044C, sent as 0x04 and 0x4C.
constexpr uint16_t kSmithKey = 1100;
constexpr uint64_t kMoney = 125000;
constexpr int kSwordType = 0 * 512 + 1;

// The item side is the real inventory store and only the NPC windows are recorded. A purchase can
// therefore be checked by looking into the grid, and the shop's calls by their lines.
class NpcShopLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    hero_.Init();
    hero_.SetGold(kMoney);
    assets::CharacterAttr = &hero_;
    // The store is reached by reference and outlives the test object, so its grids and shop items
    // are emptied before and after each test. Otherwise items from an earlier test could satisfy a
    // FindItem check.
    store_.ClearInventoryGrids();
    store_.ShopClearItems();
    // The answers reach the inventory through this pointer. TearDown takes it back, as it does the
    // pointer to hero_, which would dangle once the fixture is gone.
    SetInventoryWindows(&store_);
    g_iBuyWait = 0;
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
  }
  void TearDown() override {
    ui::CNewUISystem::Destroy();
    ui::GetChatLogWindow()->Clear();
    SetInventoryWindows(nullptr);
    store_.ClearInventoryGrids();
    store_.ShopClearItems();
    assets::CharacterAttr = nullptr;
    g_iBuyWait = 0;
    NetLinkTest::TearDown();
  }
  // The lines are never cleared during the test, so this tells that a call happened at some time,
  // not when or how often.
  bool Saw(const std::string& line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }

  testing::RecordingLoginFlowServices login_;
  assets::CharacterAttribute hero_;
  HeroInventoryStore& store_ = GetHeroInventoryStore();
  // Declared before npc_, which is built with it and writes its lines into it.
  std::vector<std::string> lines_;
  testing::RecordingNpcWindows npc_{lines_};
};

TEST_F(NpcShopLoopbackTest, TheSmithsShopOpensSellsAnItemForItsPriceAndBuysOneBack) {
  // The server's side, answered in the order the client asks.
  peer::NpcShopCounter counter(kSmithKey, kMoney, peer::SampleHeroInventory());
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  game.Accept().SendBytes(peer::MakeJoinResult(1, 0x0007, testing::kTestVersionTag));
  peer::SendInventoryAfterJoin(game);
  // The number is the place of the client's request in the conversation and the bytes are its head
  // and body. The whole script is laid down before Start, so the client below must ask in exactly
  // this order.
  peer::AnswerNpcShopAfter(game, 1, counter, {0x30, kSmithKey >> 8, kSmithKey & 0xFF});
  peer::AnswerNpcShopAfter(game, 2, counter, {0x32, 2});   // the short sword, 1500 zen
  peer::AnswerNpcShopAfter(game, 3, counter, {0x33, 22});  // the pile of healing potions
  game.WaitForClientClose();
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  // The item in cell 0 shows that the inventory has arrived after the join. It is also the pile
  // that is sold at the end.
  ASSERT_TRUE(PumpUntil([this] { return store_.FindItem(0) != nullptr; })) << game.Failure();
  ui::CNewUISystem& windows = *ui::CNewUISystem::GetInstance();

  SendRequestTalkNpc(kSmithKey);
  // Waiting for the price at position 5 lets the checks below run without further pumping: the
  // start of the list and position 2 must be in by then.
  ASSERT_TRUE(PumpUntil([this] { return Saw("ShopPrice 5 0 900"); })) << game.Failure();
  EXPECT_TRUE(windows.IsVisible(12)) << "kind 0 opens the NPC shop";
  EXPECT_TRUE(Saw("ShopBeginList 0 1"));
  EXPECT_TRUE(Saw("ShopInsert 2 type " + std::to_string(kSwordType)));
  EXPECT_TRUE(Saw("ShopPrice 2 0 1500"));

  ASSERT_EQ(SendRequestBuy(2, 1500), 1500);
  // The money is the sign that the answer was worked through: 125000 - 1500 = 123500.
  ASSERT_TRUE(PumpUntil([this] { return hero_.gold == kMoney - 1500; })) << game.Failure();
  EXPECT_EQ(g_iBuyWait, 0);
  // Position 24 in an answer is cell 24 - 22 = 2 of the grid.
  ASSERT_NE(store_.FindItem(24 - 22), nullptr) << "the first free cell of the main grid";
  EXPECT_EQ(store_.FindItem(24 - 22)->Type, kSwordType);

  // Position 22 is cell 22 - 22 = 0, the potions. The sale brings 20 / 3 = 6 in whole numbers, so
  // the money ends at 123506.
  SendRequestSell(22);
  ASSERT_TRUE(PumpUntil([this] { return hero_.gold == kMoney - 1500 + 20 / 3; })) << game.Failure();
  EXPECT_TRUE(Saw("SellWait 1"));
  EXPECT_TRUE(Saw("SellWait 0"));

  // The script ends by waiting for the client to close, so this has to come before Finish.
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), 3u);
  const std::vector<std::pair<uint8_t, Bytes>> expected = {
      {0x30, {kSmithKey >> 8, kSmithKey & 0xFF}}, {0x32, {2}}, {0x33, {22}}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const peer::NpcRequestFields request = peer::ReadNpcRequest(frames[i]);
    EXPECT_EQ(request.head, expected[i].first);
    // Each of the three requests must arrive enciphered; the bodies compared here are without
    // their head.
    EXPECT_TRUE(request.enciphered);
    EXPECT_EQ(request.data, expected[i].second);
  }
}

}  // namespace npc_shop_loopback_test
}  // namespace qx::network
