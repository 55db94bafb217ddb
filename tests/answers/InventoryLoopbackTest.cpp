// The hero's items from a loopback game server: the enciphered inventory
// list after the join map, a plain one refused and reported back, and a
// pick-up and a move answered by the server, through the receive path, the
// game's own routes and the in-memory inventory.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroInventoryStore.h"
#include "net/LoginFlowState.h"
#include "net/requests/ItemRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/LoopbackPeer.h"

namespace qx::network {
namespace inventory_loopback_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

class InventoryLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    hero_.Init();
    assets::CharacterAttr = &hero_;
    store_.ClearInventoryGrids();
    store_.ShopClearItems();
    SetInventoryWindows(&store_);
    ResetItemWaits();
    g_bItemMoveWait = 0;
  }
  void TearDown() override {
    SetInventoryWindows(nullptr);
    store_.ClearInventoryGrids();
    store_.ShopClearItems();
    // The global points at a member of this fixture, so it must be null before the fixture is
    // destroyed.
    assets::CharacterAttr = nullptr;
    ResetItemWaits();
    g_bItemMoveWait = 0;
    NetLinkTest::TearDown();
  }

  testing::RecordingLoginFlowServices login_;
  assets::CharacterAttribute hero_;
  HeroInventoryStore& store_ = GetHeroInventoryStore();
};

TEST_F(InventoryLoopbackTest, TheEncipheredListFillsTheInventoryAPlainOneIsReportedAndRequestsAreAnswered) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = true;
  peer::LoopbackPeer game(options);
  ASSERT_NE(game.Port(), 0);
  // An item type is group * 512 + index, so this is 14 * 512 + 0 = 7168. The 7 is the durability,
  // which tells this item apart from the listed one of the same type with durability 12.
  const peer::ItemBytes12 potion = peer::MakeItemBytes(14 * 512 + 0, 0, 7);
  game.Accept().SendBytes(peer::MakeJoinResult(1, 0x0007, testing::kTestVersionTag));
  peer::SendInventoryAfterJoin(game);
  // The same kind of list sent plain would empty everything.
  game.SendBytes(peer::MakeInventoryList({{0, peer::MakeItemBytes(5)}}));
  peer::AnswerPickUpAfter(game, 2, 10, potion);  // the report, then the pick-up
  // Waits for the client's third frame. Position 40 counts the 22 places ahead of the main grid,
  // so the item must land in cell 40 - 22 = 18.
  peer::AnswerMoveAfter(game, 3, 0, 40, potion);
  game.WaitForClientClose();
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);

  // The first client frame is the report on the plain list. Both lists travel on one stream, so by
  // then the enciphered list has been handled too.
  ASSERT_TRUE(PumpUntil([&game] { return game.Frames().size() >= 1; })) << game.Failure();
  // The enciphered list: equipment, main grid, extension grid and own shop by position.
  EXPECT_EQ(hero_.equipment[0].Type, 1);
  EXPECT_EQ(hero_.equipment[0].ItemLevel(), 3);
  EXPECT_EQ(hero_.equipment[3].Type, 8 * 512 + 2);
  EXPECT_EQ(hero_.equipment[6].Type, 11 * 512 + 2);
  ASSERT_NE(store_.FindItem(0), nullptr);
  EXPECT_EQ(store_.FindItem(0)->Type, 14 * 512);
  EXPECT_EQ(store_.FindItem(0)->Durability, 12);
  EXPECT_EQ(store_.FindItem(8)->Type, 6 * 512 + 4);
  ASSERT_NE(store_.FindItem(64), nullptr) << "position 86 is the first cell of extension grid 1";
  ASSERT_NE(store_.ShopItem(0), nullptr);
  EXPECT_EQ(store_.GridItemCount(), 38) << "eight items (the mount, the earring and the toggle item among them), "
                                            "the ten loose jewels along the main grid's bottom and twenty of another "
                                            "kind in extension grid 1";
  ASSERT_NE(store_.FindItem(84), nullptr);
  EXPECT_EQ(store_.FindItem(84)->Type, peer::kSampleSoulJewelItemType);
  ASSERT_NE(store_.FindItem(39), nullptr);
  EXPECT_EQ(store_.FindItem(39)->Type, 13 * 512 + 2);
  ASSERT_NE(store_.FindItem(63), nullptr);
  EXPECT_EQ(store_.FindItem(63)->Type, 14 * 512 + 13);
  // The plain list changed nothing and went back to the server as a report.
  EXPECT_EQ(hero_.equipment[0].Type, 1);
  // An enciphered frame offers its body, a plain one its wire bytes without the two leading ones.
  // Either way the head 0xF1 comes first once the filter is undone.
  const peer::PeerFrame first = game.Frames()[0];
  const Bytes report =
      peer::UnfilterRequestBody(first.enciphered ? first.body : Bytes(first.wire.begin() + 2, first.wire.end()));
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[0], 0xF1);
  EXPECT_EQ(report[1], 0x0A);

  SendRequestGetItem(25);
  ASSERT_TRUE(PumpUntil([this] { return store_.FindItem(10) != nullptr; })) << game.Failure();
  // The pending key falls back to -1 with the answer, which leaves no pick-up outstanding.
  EXPECT_EQ(g_iGetItemWaitKey, -1);
  EXPECT_EQ(store_.FindItem(10)->Durability, 7);

  // Cell 10 is position 22 + 10 = 32. Positions are passed byte-swapped, and the peer's reader
  // gives back 32 and 40 at the end of the test.
  ASSERT_TRUE(SendRequestItemMove(0, SwapPositionBytes(22 + 10), store_.FindItem(10), 0, SwapPositionBytes(40)));
  ASSERT_TRUE(PumpUntil([] { return g_bItemMoveWait == 0; })) << game.Failure();
  ASSERT_NE(store_.FindItem(18), nullptr);
  EXPECT_EQ(store_.FindItem(18)->Type, 14 * 512);

  // The peer's script ends by waiting for this close, so Finish has to come after it.
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  // Exactly the report, the pick-up and the move: a repeated request or a second report would show
  // up here.
  ASSERT_EQ(frames.size(), 3u);
  const peer::ItemRequestFields pickUp = peer::ReadItemRequest(frames[1]);
  EXPECT_EQ(pickUp.head, 0x22);
  EXPECT_TRUE(pickUp.enciphered);
  EXPECT_EQ(pickUp.key, 25);
  const peer::ItemRequestFields move = peer::ReadItemRequest(frames[2]);
  EXPECT_EQ(move.head, 0x24);
  EXPECT_TRUE(move.enciphered);
  EXPECT_EQ(move.source, 32);
  EXPECT_EQ(move.target, 40);
  EXPECT_EQ(move.item, potion) << "the item bytes rebuilt from the record are the ones it came with";
  EXPECT_EQ(LogCount("[NET] ReceiveInventory: plain list refused"), 1) << Log();
}

}  // namespace inventory_loopback_test
}  // namespace qx::network
