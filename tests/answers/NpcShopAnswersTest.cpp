// The NPC, NPC shop and vault answers through the game-packet dispatcher:
// the NPC kind table (windows, boxes, the two sounds, the cursor), the item
// lists of the shop, the mix window and the vault, purchases, sales and the
// vault's money with the sizes the dispatcher refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/NpcShopAnswers.h"
#include "tests/answers/NpcAnswerFixture.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace npc_shop_answers_test {

using testing::Bytes;
namespace peer = qx::test;

// Window ids as the window system numbers them. These two windows serve as bystanders: a test
// opens one before an answer and looks afterwards whether the answer closed it.
constexpr unsigned kInventory = 13;
constexpr unsigned kCharacterInfo = 16;
// An item type is its group times 512 plus its index in the group, so the sword is 0 * 512 + 1 = 1
// and the potion is 14 * 512 + 0 = 7168. These are the numbers in the expected "type 1" and "type
// 7168" lines.
constexpr int kSword = 0 * 512 + 1;
constexpr int kPotion = 14 * 512 + 0;

// One row of the NPC kind table. The cursor line is left out of the calls because the loop appends
// it to each row.
struct NpcKindCase {
  int kind;
  std::vector<unsigned> shown;     // windows open afterwards
  std::vector<std::string> calls;  // of the fakes, before the cursor line
  int sentHead;                    // -1: nothing goes out
};

class NpcShopAnswersTest : public testing::NpcAnswerTest {};

// Each row sends one talk answer and compares the fakes' calls, the sounds and the sent frames
// exactly. Kinds 0 and 99 both open window 12, the NPC shop, so a number without a row of its own
// also ends there.
TEST_F(NpcShopAnswersTest, EachNpcKindClosesTheWindowsOpensItsOwnAndPutsTheCursorBesideIt) {
  const std::vector<NpcKindCase> cases = {
      {2, {8}, {}, -1},
      {3, {9}, {"MixCategory 0"}, 0xBD},  // the mix window tells the server it opened
      {4, {19}, {}, -1},
      {5, {}, {"ClassicInterface 14"}, -1},
      {6, {20}, {}, -1},
      {7, {}, {"Box 0"}, -1},
      {9, {}, {"Box 1"}, -1},
      {12, {23}, {}, -1},
      {13, {}, {}, 0xB2},
      {17, {}, {"Box 2"}, -1},
      {18, {}, {"Box 3"}, -1},
      {19, {9}, {"MixCategory 6"}, 0xBD},
      {20, {30}, {"CursedTemple 1"}, -1},  // the byte after the kind
      {21, {9}, {"MixCategory 8"}, 0xBD},
      {22, {9}, {"MixCategory 9"}, 0xBD},
      {23, {}, {"Box 4"}, -1},
      {24, {}, {"Box 5"}, -1},
      {25, {}, {"Box 6"}, -1},
      {32, {}, {"Box 7"}, -1},
      {33, {62}, {}, -1},
      {34, {12}, {"Gamble 1"}, -1},
      {35, {66}, {"Doppelganger 7"}, -1},
      {36, {70}, {}, -1},
      {37, {75}, {}, -1},
      {38, {}, {"Box 8"}, -1},
      {40, {92}, {}, -1},
      {80, {}, {"Box 9"}, -1},
      {0, {12}, {}, -1},
      {99, {12}, {}, -1},
  };
  for (const NpcKindCase& c : cases) {
    SCOPED_TRACE("NPC kind " + std::to_string(c.kind));
    // The character window is open before each answer, so finding it hidden afterwards proves that
    // the answer closed what was open before it.
    Windows().Show(kCharacterInfo);
    // The 7 is the byte after the kind. Kind 35 hands it on unchanged, as "Doppelganger 7".
    EXPECT_EQ(Dispatch(peer::MakeTalkNpcAnswer(static_cast<uint8_t>(c.kind), 7)), 1);
    EXPECT_FALSE(Windows().IsVisible(kCharacterInfo)) << "every window closed first";
    for (const unsigned id : c.shown) EXPECT_TRUE(Windows().IsVisible(id)) << "window " << id;
    std::vector<std::string> expected = c.calls;
    // 260 of 640 units on a window 1280 pixels wide.
    expected.push_back("Cursor 520");
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{25, 28}));
    // SentBodies takes the frames out of the link, so the count covers this row alone. The first
    // byte of a body is the request's head.
    const std::vector<Bytes> sent = SentBodies();
    if (c.sentHead < 0) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0][0], c.sentHead);
    }
    Windows().HideAll();
    // The result is dropped on purpose: this only empties the link. Otherwise a close request from
    // this row would be counted in the next one and fail a row that expects nothing to go out.
    SentBodies();  // an open shop sends its close request
  }
}

// Kind 9 normally records "Box 1" before the cursor line. With a gem mix in progress the box is
// missing, while the closing, the cursor and both sounds remain.
TEST_F(NpcShopAnswersTest, AGemMixInProgressOrAHeldCursorLeavesOnlyTheClosingAndTheSounds) {
  npc_.gemMixInProgress = true;
  Windows().Show(kInventory);
  EXPECT_EQ(Dispatch(peer::MakeTalkNpcAnswer(9)), 1);
  EXPECT_FALSE(Windows().IsVisible(kInventory));
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"Cursor 520"});
  EXPECT_EQ(TakeSounds(), (std::vector<int>{25, 28}));

  // The gem-mix flag is not cleared by the test, yet kind 2 still opens window 8. What is missing
  // now is the cursor line.
  npc_.cursorMayMove = false;
  EXPECT_EQ(Dispatch(peer::MakeTalkNpcAnswer(2)), 1);
  EXPECT_TRUE(Windows().IsVisible(8));
  EXPECT_TRUE(TakeLines().empty()) << "the cursor stays where it is";
  // A frame without the kind byte is ignored.
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x30, {})), 1);
  // Window 8 staying open shows that the missing kind is noticed before the windows are closed.
  // The dispatcher still returns 1, so the frame counts as handled.
  EXPECT_TRUE(Windows().IsVisible(8));
}

// The second number of "ShopBeginList" is one more than the list's own: 2 gives 3 pages and 0
// gives 1. Each item is inserted first and priced straight after. The price 70000 does not fit in
// 16 bits, so a narrower read on the way would show up here.
TEST_F(NpcShopAnswersTest, TheShopListFillsTheOpenShopWithItsPricesAndCountsItsPages) {
  const std::vector<peer::NpcShopWare> wares = {{0, 1, 20, peer::MakeItemBytes(kPotion)},
                                               {10, 2, 70000, peer::MakeItemBytes(kSword)}};
  Windows().Show(12);
  EXPECT_EQ(Dispatch(peer::MakeNpcShopList(1, 2, wares)), 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"ShopClearPrices", "ShopBeginList 1 3",
                                                   "ShopInsert 0 type 7168", "ShopPrice 0 1 20",
                                                   "ShopInsert 10 type 1", "ShopPrice 10 2 70000"}));
  // A count that names more records than the frame holds reads the ones inside it.
  EXPECT_EQ(Dispatch(peer::MakeNpcShopList(0, 0, wares, 9)), 1);
  // Six lines are the two that reset the list plus an insert and a price for each of the two
  // records present. The other seven that the count promises add nothing.
  EXPECT_EQ(TakeLines().size(), 6u);
  EXPECT_EQ(LogCount("[NET] ReceiveTradeInventory: count 9"), 1) << Log();
  // With the shop closed the list only resets it.
  Windows().Hide(12);
  // Resetting still happens with window 12 hidden, page count included. Only the inserts and
  // prices depend on the open shop.
  EXPECT_EQ(Dispatch(peer::MakeNpcShopList(0, 0, wares)), 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"ShopClearPrices", "ShopBeginList 0 1"}));
}

// The first argument of the list picks its receiver: 3 and 5 go to the mix window, 1 and 2 to the
// vault. The same three records serve both, so the differing treatment of position 240 is visible:
// the mix window takes it, the vault drops it.
TEST_F(NpcShopAnswersTest, MixListsEndTheMixAndVaultListsFillTheOpenVaultBelowPosition240) {
  const std::vector<peer::InventoryRecord> records = {{3, peer::MakeItemBytes(kSword)},
                                                      {240, peer::MakeItemBytes(kPotion)},
                                                      {17, peer::MakeItemBytes(kPotion)}};
  EXPECT_EQ(Dispatch(peer::MakeNpcItemList(3, 0, 0, records)), 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"MixState 2", "MixClear", "MixInsert 3", "MixInsert 240",
                                                   "MixInsert 17"}));
  EXPECT_EQ(TakeSounds(), (std::vector<int>{87, 68}));
  EXPECT_TRUE(ChatLines().empty());
  // Kind 5 makes the same two mix calls and the same sounds as kind 3, and adds a chat line with
  // an empty name.
  EXPECT_EQ(Dispatch(peer::MakeNpcItemList(5, 0, 0, {})), 1);
  EXPECT_EQ(ChatLines(), std::vector<std::string>{"|t1208|4"});
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"MixState 2", "MixClear"}));
  EXPECT_EQ(TakeSounds(), (std::vector<int>{87, 68}));

  // Window 8 is the vault, the one that NPC kind 2 opens.
  Windows().Show(8);
  EXPECT_EQ(Dispatch(peer::MakeNpcItemList(1, 4, 9, records)), 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"StorageLock 4 9", "StorageClear", "StorageInsert 3",
                                                   "StorageInsert 17"}));
  Windows().Hide(8);
  // With the vault closed the lock values are still handed over, but the old items are neither
  // cleared nor replaced.
  EXPECT_EQ(Dispatch(peer::MakeNpcItemList(2, 1, 0, records)), 1);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"StorageLock 1 0"});
}

// An answer names positions that start at 22 for the grid, so 30 becomes cell 30 - 22 = 8 and 213
// becomes 191. Position 5 lies below the grid: the sound is played but no item is inserted. 0xFF
// is silent, while 0xFE writes to the chat and closes the windows.
TEST_F(NpcShopAnswersTest, EveryPurchaseAnswerEndsTheWaitAndOnlyAGridPositionTakesTheItem) {
  struct BuyCase {
    Bytes frame;
    std::vector<std::string> calls;
    std::vector<int> sounds;
    std::vector<std::string> chat;
    bool windowsClosed;
  };
  const std::vector<BuyCase> cases = {
      {peer::MakeBuyAnswer(30, peer::MakeItemBytes(kSword)), {"Insert 8 type 1"}, {29}, {}, false},
      {peer::MakeBuyAnswer(213, peer::MakeItemBytes(kSword)), {"Insert 191 type 1"}, {29}, {}, false},
      {peer::MakeBuyAnswer(5, peer::MakeItemBytes(kSword)), {}, {29}, {}, false},
      {peer::MakeBuyAnswer(0xFF, {}), {}, {}, {}, false},
      {peer::MakeBuyAnswer(0xFE, {}), {}, {29}, {"Hero|t732|4"}, true},
      {peer::MakeC1Frame(0x32, {30}), {}, {}, {}, false},  // too short to read
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    Windows().Show(kInventory);
    // A buy request returns its price when it goes out and 0 while another purchase is waiting. If
    // an earlier row had left the wait set, this assertion would stop the test.
    ASSERT_EQ(SendRequestBuy(4, 1500), 1500);
    EXPECT_EQ(SendRequestBuy(5, 900), 0) << "one purchase at a time";
    EXPECT_EQ(SentBodies().size(), 1u);
    EXPECT_EQ(Dispatch(cases[i].frame), 1);
    // This holds for the frame that is too short as well. A wait left standing would block further
    // purchases.
    EXPECT_EQ(g_iBuyWait, 0);
    EXPECT_EQ(TakeLines(), cases[i].calls);
    EXPECT_EQ(TakeSounds(), cases[i].sounds);
    EXPECT_EQ(ChatLines(), cases[i].chat);
    EXPECT_EQ(Windows().IsVisible(kInventory), !cases[i].windowsClosed);
    Windows().HideAll();
  }
}

// 0, 0xFF and 0xFE are the refusals; 1 and 5 stand for the remaining values, which count as
// success. The frame carries 5000000000 in every row, so a refusal must leave the 1000 untouched.
// The amount is above 4294967295 and would be cut off in 32 bits.
TEST_F(NpcShopAnswersTest, ASaleSucceedsOnAnyResultButItsThreeRefusals) {
  struct SellCase {
    uint8_t result;
    std::vector<std::string> calls;
    std::vector<std::string> chat;
    bool windowsClosed;
    uint64_t money;
  };
  const std::vector<SellCase> cases = {
      // A refusal ends the shop's sale wait too, so the next drop and the close work.
      {0, {"ReturnPicked", "SellWait 0"}, {}, false, 1000},
      {0xFF, {"ReturnPicked", "SellWait 0"}, {"Hero|t733|4"}, false, 1000},
      {0xFE, {}, {"Hero|t733|4"}, true, 1000},
      {5, {"DeletePicked", "SellWait 0", "Title", "MoveList"}, {}, false, 5000000000ull},
      {1, {"DeletePicked", "SellWait 0", "Title", "MoveList"}, {}, false, 5000000000ull},
  };
  for (const SellCase& c : cases) {
    SCOPED_TRACE("result " + std::to_string(c.result));
    // The success rows overwrite the money, so each row starts from 1000 again.
    hero_.SetGold(1000);
    Windows().Show(kInventory);
    EXPECT_EQ(Dispatch(peer::MakeSellAnswer(c.result, 5000000000ull)), 1);
    EXPECT_EQ(TakeLines(), c.calls);
    EXPECT_EQ(ChatLines(), c.chat);
    EXPECT_EQ(hero_.gold, c.money);
    // The expected sound follows from the money: 1000 means refused and silent. A new success row
    // therefore needs an amount other than 1000.
    EXPECT_EQ(TakeSounds(), c.money == 1000 ? std::vector<int>{} : std::vector<int>{29});
    EXPECT_EQ(Windows().IsVisible(kInventory), !c.windowsClosed);
    Windows().HideAll();
  }
}

TEST_F(NpcShopAnswersTest, TheDispatcherRefusesShortSalesAndVaultMoneyAndResultZeroChangesNothing) {
  hero_.SetGold(1000);
  // One byte is cut off and the length byte at index 1 is written anew, so the frame agrees with
  // itself and is refused only for being too short for its route. A refusal returns 0, a handled
  // frame 1.
  Bytes sale = peer::MakeSellAnswer(1, 99);
  sale.pop_back();
  sale[1] = static_cast<uint8_t>(sale.size());
  EXPECT_EQ(Dispatch(sale), 0);
  Bytes vault = peer::MakeStorageGoldAnswer(1, 7, 99);
  vault.pop_back();
  vault[1] = static_cast<uint8_t>(vault.size());
  EXPECT_EQ(Dispatch(vault), 0);
  // Result 0 is handled, hence the 1, but neither amount is taken over and no call is made.
  EXPECT_EQ(Dispatch(peer::MakeStorageGoldAnswer(0, 7, 99)), 1);
  EXPECT_EQ(hero_.gold, 1000u);
  EXPECT_EQ(hero_.storage_gold, 0u);
  EXPECT_TRUE(TakeLines().empty());

  // The vault's amount comes first and the hero's second. 6000000000 needs more than 32 bits, so
  // it proves that the vault's money keeps its full width.
  EXPECT_EQ(Dispatch(peer::MakeStorageGoldAnswer(1, 6000000000ull, 42)), 1);
  EXPECT_EQ(hero_.storage_gold, 6000000000ull);
  EXPECT_EQ(hero_.gold, 42u);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Title", "MoveList"}));

  // Head 0x83 passes its byte on as the lock state. Head 0x82 is accepted with an empty body and
  // records nothing, so a single line is expected for both.
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x83, {3})), 1);
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x82, {})), 1);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"StorageLockState 3"});
}

}  // namespace npc_shop_answers_test
}  // namespace qx::network
