// The lucky-item window over the window system, read back from the fake game
// link: which items each mode takes, the storage and mix codes, drops into
// its grid and out of it into the bag, the button's refusals and the
// server's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/shop/ShopWindowServices.h"

namespace qx::ui::kittest {
namespace lucky_item_window_test {

// Mode 1 takes types 6791 to 6801 at both ends, and 6802 is the first type past them.
constexpr int kTicket = 6791, kLastTicket = 6801, kAfterTickets = 6802;
// Head bytes of the requests the window sends: an item move, the exchange and the exit on closing.
constexpr uint8_t kItemMove = 0x24, kMixRequest = 0x86, kMixExit = 0x87;

class LuckyItemWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // One cell each, so a drop's target is exactly the cell under the pointer.
    for (int type : {kTicket, kLastTicket, kAfterTickets}) SetSize(type, 1, 1);
    for (const auto& [id, line] : std::vector<std::pair<int, std::string>>{
             {593, "close refused"}, {1817, "empty"}, {1812, "not accepted"}, {3303, "failed"}})
      text::SetGlobalText(id, line);
  }
  // Runs even when SetUp failed, hence the null check. The grid is emptied because the window
  // refuses to close while it holds an item.
  void TearDown() override {
    network::g_bItemMoveWait = 0;
    DiscardBoxes();
    if (Lucky() != nullptr) Lucky()->GetInventoryCtrl()->RemoveAllItems();
    TearDownShopWindows();
  }
  static CNewUILuckyItemWnd* Lucky() { return GetLuckyItemWnd(); }
  // The mode is set before showing because opening writes that mode's title and lines. The last
  // call discards the requests sent so far, so a test reads only its own.
  void Open(int mode) {
    Lucky()->SetMode(mode);
    System().Show(kLuckyItemWindowId);
    Sent();
  }
  // Puts the item straight into cell 0, past the mode's item check and without a request, so a
  // test can also place an item the mode refuses.
  static void GridHolds(int type) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, 1);
    ASSERT_TRUE(Lucky()->GetInventoryCtrl()->AddItem(0, bytes.data()));
  }
  // Clicks the middle of a cell in a grid of 8 columns, 20 pixels a cell. Cell 10 is column 2, row
  // 1, so the click lands 50 right of and 30 below the grid's corner.
  void DropOnCell(int cell) {
    const CNewUIInventoryCtrl& grid = *Lucky()->GetInventoryCtrl();
    ClickAt(static_cast<float>(grid.X() + 20 * (cell % 8) + 10), static_cast<float>(grid.Y() + 20 * (cell / 8) + 10));
  }
};

TEST_F(LuckyItemWindowTest, EachModeTakesItsOwnItemsAndCodes) {
  ASSERT_NE(Lucky(), nullptr);
  assets::ITEM lucky;
  lucky.Type = 100;
  lucky.Kind3 = 4;
  assets::ITEM plain;
  plain.Type = kTicket;
  assets::ITEM last;
  last.Type = kLastTicket;
  assets::ITEM after;
  after.Type = kAfterTickets;
  struct Case {
    int mode;
    const assets::ITEM* item;
    bool accepted;
  };
  // Mode 1 goes by the type range, while mode 2 takes the item with Kind3 4 and refuses a ticket
  // without it. Mode 0 takes neither.
  const Case cases[] = {{1, &plain, true},  {1, &last, true},    {1, &after, false}, {1, &lucky, false},
                        {2, &lucky, true},  {2, &plain, false},  {0, &plain, false}, {0, &lucky, false}};
  for (const Case& c : cases) {
    Lucky()->SetMode(c.mode);
    EXPECT_EQ(Lucky()->IsAcceptedItem(*c.item), c.accepted) << "mode " << c.mode << " type " << c.item->Type;
  }
  // One row per mode: the storage code for action 1, then the mix code for action 2. Mode 0 has
  // neither and gives -1.
  const int codes[3][2] = {{-1, -1}, {15, 51}, {16, 52}};
  for (int mode = 0; mode <= 2; ++mode) {
    Lucky()->SetMode(mode);
    for (int action = 1; action <= 2; ++action) {
      EXPECT_EQ(Lucky()->GetRequestCode(action), codes[mode][action - 1]) << mode << "/" << action;
      // Asking for a code also records the action as pending, even in mode 0 where the code is -1.
      EXPECT_EQ(Lucky()->Pending(), action);
    }
  }
  Lucky()->SetMode(0);
}

TEST_F(LuckyItemWindowTest, OpeningWritesTheModesLines) {
  Open(1);
  EXPECT_EQ(Lucky()->Title(), 3288);
  EXPECT_EQ(Lucky()->Lines()[0].text, 3291);
  EXPECT_EQ(Lucky()->Lines()[8].colour, 0xFF00FFFFu) << "yellow";
  EXPECT_EQ(Lucky()->Lines()[11].text, 3296);
  EXPECT_EQ(Lucky()->Lines()[12].text, -1);
  System().Hide(kLuckyItemWindowId);
  Open(2);
  EXPECT_EQ(Lucky()->Title(), 3289);
  EXPECT_EQ(Lucky()->Lines()[8].text, 3302);
  EXPECT_EQ(Lucky()->Lines()[9].text, -1);
}

TEST_F(LuckyItemWindowTest, DropsSendTheModesStorageCodeOnlyForAnAcceptedItemIntoAnEmptyGrid) {
  Open(1);
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(5, kAfterTickets));
  DropOnCell(0);
  EXPECT_TRUE(Sent().empty()) << "type 6802 is not the first mode's";
  DeletePickedItem();

  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(6, kTicket));
  DropOnCell(3);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
  ASSERT_GE(sent[0].data.size(), 6u);
  // The move's bytes are the source storage, the target storage, then the source and target cells,
  // each cell high byte first. Bag item 6 travels as 28, because bag cells are sent 22 higher.
  EXPECT_EQ(sent[0].data[0], 0);
  EXPECT_EQ(sent[0].data[1], 15);
  EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 6 + 22);
  EXPECT_EQ((sent[0].data[4] << 8) | sent[0].data[5], 3);
  EXPECT_EQ(Lucky()->Pending(), 1);
  // The move's answer places it.
  const test::ItemBytes12 ticket = test::MakeItemBytes(kTicket, 0, 1);
  // The drop only sends the request and leaves action 1 pending. This answer puts the ticket in
  // the grid and clears the pending action.
  Inventory()->LuckyItemResult(1, 3, ticket.data());
  // Cleared by hand so that the next drop is refused for the occupied grid and not for a move
  // still waiting.
  network::g_bItemMoveWait = 0;
  EXPECT_EQ(Lucky()->GetInventoryCtrl()->GetNumberOfItems(), 1);
  EXPECT_EQ(Lucky()->Pending(), 0);

  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(7, kLastTicket));
  // Cell 10 itself is free; one item anywhere in the grid is enough to refuse another.
  DropOnCell(10);
  EXPECT_TRUE(Sent().empty()) << "a second item while the grid holds one";
  DeletePickedItem();
}

TEST_F(LuckyItemWindowTest, TheButtonsRefusalsAndTheExchangeAnswers) {
  Open(2);
  // The grid is still empty here, which gives the first refusal line. The second comes from type
  // 6802, which mode 1 does not take.
  EXPECT_FALSE(Lucky()->ButtonProcess());
  Lucky()->SetMode(1);
  GridHolds(kAfterTickets);
  EXPECT_FALSE(Lucky()->ButtonProcess());
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"empty|4", "not accepted|4"}));
  Lucky()->GetInventoryCtrl()->RemoveAllItems();

  // Mode 1: a failed exchange keeps the item and writes its line.
  GridHolds(kTicket);
  ASSERT_TRUE(Lucky()->ButtonProcess());
  // The button and its confirmation together send a single exchange request.
  Lucky()->ConfirmExchange();
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kMixRequest});
  // The mix code is sent low byte first, unlike the cells of an item move.
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 51);
  const test::ItemBytes12 result = test::MakeItemBytes(kLastTicket, 0, 1);
  // A first argument of 0 means failure: the item bytes passed along are ignored and the ticket
  // stays.
  Lucky()->ReceiveResult(0, 0, result.data());
  EXPECT_EQ(Lucky()->GetInventoryCtrl()->GetNumberOfItems(), 1);
  EXPECT_EQ(Lucky()->GetInventoryCtrl()->GetItem(0)->Type, kTicket);
  EXPECT_EQ(Lucky()->Display(), 4);
  EXPECT_EQ(ChatTexts().back(), "failed|4");

  // Mode 2: success empties the grid, places the result, hides the button and runs the effect.
  Lucky()->SetMode(2);
  // Makes the exchange the pending action without pressing the button, so the answer below is
  // taken as the exchange's.
  Lucky()->GetRequestCode(2);
  Lucky()->ReceiveResult(1, 5, result.data());
  ASSERT_EQ(Lucky()->GetInventoryCtrl()->GetNumberOfItems(), 1);
  EXPECT_EQ(Lucky()->GetInventoryCtrl()->GetItem(0)->Type, kLastTicket);
  EXPECT_EQ(Lucky()->EffectFrames(), 50);
  EXPECT_EQ(Lucky()->Display(), 4);
  EXPECT_FALSE(Lucky()->ButtonProcess()) << "the button is gone after a result";

  // Closing is refused while the grid holds an item, then sends the exit.
  System().Hide(kLuckyItemWindowId);
  // The hide request alone does not close the window; the ticket result in the grid keeps it open.
  EXPECT_TRUE(System().IsVisible(kLuckyItemWindowId));
  EXPECT_EQ(ChatTexts().back(), "close refused|4");
  Lucky()->GetInventoryCtrl()->RemoveAllItems();
  // Drops earlier requests so that the exit is the only one read after closing.
  Sent();
  System().Hide(kLuckyItemWindowId);
  EXPECT_FALSE(System().IsVisible(kLuckyItemWindowId));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit});
  // A completed close also returns the window to mode 0.
  EXPECT_EQ(Lucky()->Mode(), 0);
}

TEST_F(LuckyItemWindowTest, TheMixAnswerReachesTheWindowWhileItHasAMode) {
  ShopWindowServices services;
  Open(0);
  // Being open is not enough: in mode 0 the answer is not the window's.
  EXPECT_FALSE(services.LuckyItemResultMode());
  Lucky()->SetMode(2);
  EXPECT_TRUE(services.LuckyItemResultMode());
  Lucky()->SetMode(0);
}

TEST_F(LuckyItemWindowTest, ARightClickMovesAnItemOfTheModeIntoTheBox) {
  struct Case {
    int mode, type;
    bool moves;
  };
  for (const Case c : {Case{1, kTicket, true}, Case{1, kAfterTickets, false}}) {
    SCOPED_TRACE(c.type);
    Open(c.mode);
    const std::vector<ChatRequest> sent = RightClickInventoryItem(3, c.type);
    if (c.moves) {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
      ASSERT_GE(sent[0].data.size(), 6u);
      EXPECT_EQ(sent[0].data[1], 15) << "the first mode's storage code";
      // Bag item 3 is sent as 3 + 22.
      EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 25);
    } else {
      EXPECT_TRUE(sent.empty()) << "the first mode takes only its tickets";
    }
    // Undoes the first case before the second. A leftover pending move or wait flag could silence
    // the second click and hide whether the mode refused it. The box stayed empty, as no answer
    // was delivered, so hiding succeeds.
    Inventory()->DeleteItem(3);
    Inventory()->CancelPendingMove();
    network::g_bItemMoveWait = 0;
    System().Hide(kLuckyItemWindowId);
  }
}

TEST_F(LuckyItemWindowTest, AnItemLiftedFromTheBoxGoesToTheBagCellItIsLetGoOver) {
  Open(2);
  // The ticket is not one of mode 2's items, but the mode's check applies to what goes in, not to
  // what is lifted out.
  GridHolds(kTicket);
  const CNewUIInventoryCtrl& box = *Lucky()->GetInventoryCtrl();
  MoveMouse(static_cast<float>(box.X() + 10), static_cast<float>(box.Y() + 10));
  Frame();
  DropOnCell(0);  // the click lifts it
  ASSERT_NE(GetPickedItem(), nullptr);
  Sent();
  const auto [x, y] = InventoryCellPoint(6);
  ClickAt(x, y);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
  ASSERT_GE(sent[0].data.size(), 6u);
  // Source and target swap places compared with a drop into the box: storage 16 comes first and
  // the bag, 0, second.
  EXPECT_EQ(sent[0].data[0], 16) << "the second mode's storage code";
  EXPECT_EQ(sent[0].data[1], 0);
  EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 0) << "the box cell";
  EXPECT_EQ((sent[0].data[4] << 8) | sent[0].data[5], 6 + 22);
  // No answer to the move was delivered, so the lifted item is removed here.
  DeletePickedItem();
  Lucky()->SetMode(0);
}

}  // namespace lucky_item_window_test
}  // namespace qx::ui::kittest
