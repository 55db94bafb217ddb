// The vault over the window system, fed as the vault answers feed it (through
// the registered shop window services and the inventory's vault parts) and
// read back from the fake game link: the storage positions of both pages,
// storing and taking items with and without the lock, quick moves both ways,
// the lock results, the page arrows and the closing step; then the money and
// code boxes' actions and the fee.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/VirtualKeys.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/shop/ShopWindowServices.h"
#include "app/ClientCustomData.h"
#include "ui/vault/StorageExpansion.h"
#include "ui/vault/StorageInventory.h"
#include "ui/KeyPadMsgBox.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputMsgBox.h"
#include "net/requests/ChatRequests.h"
#include "ui/CommandList.h"
#include "ui/vault/VaultBoxes.h"
#include "ui/vault/VaultNeighbours.h"
#include "ui/vault/VaultRules.h"

namespace qx::ui::kittest {
namespace vault_window_test {

// The sizes noted beside these types hold only because SetUp registers them with SetSize; a new
// type needs the same before it is placed in a grid.
constexpr int kPotion = 14 * 512 + 3;  // 1 × 1
constexpr int kSword = 0 * 512 + 1;    // 1 × 3
// The head bytes by which the tests tell the recorded requests apart.
constexpr uint8_t kItemMove = 0x24, kVaultMoney = 0x81, kVaultClose = 0x82, kVaultLock = 0x83;

// Refuses exactly one item type. The default of -2 matches no type used here, so nothing is
// refused until a test sets the field.
class StorageRestrictingServices final : public IShopItemServices {
 public:
  bool IsStorageRestrictedItem(const assets::ITEM& item) override { return item.Type == restricted; }
  int restricted = -2;
};

// Returns the bytes by value. Passing data() of the temporary straight into a call is fine,
// because it lives until the end of that full expression, but the pointer must not be kept.
test::ItemBytes12 VaultBytes(int type) { return test::MakeItemBytes(type, 0, 10); }

class VaultWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper only leaves the helper. This wrapper stops SetUp as well,
    // so the following lines do not run on windows that were never made.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    SetSize(kSword, 1, 3);
    SetShopItemServices(&tests_);
    // The sender captures this fixture and records the page numbers asked for in place of sending
    // a command.
    SetVaultPageCommandSender([this](int page) { pages_.push_back(page); });
    ASSERT_NE(Vault(), nullptr);
    // Every text becomes "t" and its number, so a test can name a message by its id: text 667
    // reads "t667".
    for (int id : {667, 3028, 3342, 3343, 420, 421, 423, 440, 441, 401, 442, 445, 3148, 690, 691, 693, 694, 695,
                   696, 697, 242})
      text::SetGlobalText(id, "t" + std::to_string(id));
  }
  void TearDown() override {
    // Takes the lambda out before the fixture it points to is destroyed.
    SetVaultPageCommandSender(nullptr);
    DiscardBoxes();
    TearDownShopWindows();
  }
  static CNewUIStorageInventory* Vault() { return GetStorageWindow(); }
  // The talk answer of kind 2, then the vault's list and lock state.
  // The one money request of that direction went out; 0xFF: nothing went out.
  void ExpectMoneyRequest(uint8_t direction) {
    // Reading the requests also empties the log, so one call has to serve all the checks here.
    const std::vector<ChatRequest> sent = Sent();
    if (direction == 0xFF) {
      EXPECT_TRUE(sent.empty());
      return;
    }
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kVaultMoney});
    // The first data byte is the direction: 0 puts money into the vault, 1 takes it out.
    EXPECT_EQ(sent[0].data[0], direction);
  }
  // Brings the vault to a known start: shown, without items, and with the lock state asked for.
  // Tests that loop over cases call it again in each pass.
  void Open(bool locked = false) {
    System().Show(kStorageWindowId);
    services_.StorageSetLockInfo(0, 1);
    services_.StorageClearItems();
    services_.StorageOnLockState(locked ? 1 : 0);
    // Throws away what opening the window sent, so the next Sent() holds only the requests of the
    // step under test.
    Sent();
  }
  void Put(int position, int type) {
    // The bytes get a name here so that the pointer stays valid for the whole insert call.
    const test::ItemBytes12 bytes = VaultBytes(type);
    services_.StorageInsertItem(position, bytes.data());
  }
  // The centre of a vault cell (grid 0 main page, 1 expansion page).
  static void PointAtVaultCell(int grid, int cell) {
    const CNewUIInventoryCtrl& g = *Vault()->GetInventoryCtrl(grid);
    // Cells are 20 units wide with eight in a row, and 10 more reaches the middle: cell 9 is
    // column 1, row 1, so the pointer goes 30 units right of and 30 below the grid's corner.
    MoveMouse(static_cast<float>(g.X() + (cell % 8) * 20 + 10), static_cast<float>(g.Y() + (cell / 8) * 20 + 10));
  }
  static void PointAtInventoryCell(int cell) {
    const CNewUIInventoryCtrl& g = *Inventory()->GetInventoryCtrl(0);
    MoveMouse(static_cast<float>(g.X() + (cell % 8) * 20 + 10), static_cast<float>(g.Y() + (cell / 8) * 20 + 10));
  }
  // Two frames, one with the button down and one with it up, so that a second call counts as a new
  // press.
  static void RightPress() {
    qx::test::HoldMouseKey(client::platform::VK_RBUTTON, true);
    Frame();
    qx::test::HoldMouseKey(client::platform::VK_RBUTTON, false);
    Frame();
  }
  // Picks the vault item at a main-page cell onto the cursor, as a drag would.
  void HoldVaultItem(int cell) {
    CNewUIInventoryCtrl* grid = Vault()->GetInventoryCtrl(0);
    assets::ITEM* item = grid->FindItemAtIndex(cell);
    ASSERT_NE(item, nullptr);
    // The cursor item is made while the grid still has the item. Removing it first would hand over
    // a pointer to an item already taken out.
    ASSERT_TRUE(CreatePickedItem(System().GetItemMng(), nullptr, grid, item));
    grid->RemoveItem(item);
  }
  static int VaultCount(int grid) { return Vault()->GetInventoryCtrl(grid)->GetNumberOfItems(); }
  // Source kind, target kind, source and target of an item-move request.
  static std::vector<int> Move(const ChatRequest& r) {
    // Too short a request gives an empty list, which fails the comparison instead of reading past
    // the data.
    if (r.data.size() < 6) return {};
    // Both positions are sent high byte first: bytes 0 and 27 read as 27.
    return {r.data[0], r.data[1], r.data[2] << 8 | r.data[3], r.data[4] << 8 | r.data[5]};
  }

  ShopWindowServices services_;
  StorageRestrictingServices tests_;
  std::vector<int> pages_;
};

TEST_F(VaultWindowTest, StoragePositionsFillBothPagesAndTheRestIsIgnored) {
  Open();
  EXPECT_TRUE(System().IsVisible(kInventoryWindowId)) << "the vault opens with the inventory";
  struct Case {
    int position;
    int grid;  // -1: ignored
    int cell;
  };
  // A page has 120 cells, so position 119 is the last of the main page and 120 is cell 0 of the
  // expansion page. 240 is the first position past both.
  const Case cases[] = {{0, 0, 0}, {119, 0, 119}, {120, 1, 0}, {239, 1, 119}, {240, -1, 0}, {-1, -1, 0}, {600, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // Items pile up from case to case, so each case compares the counts before and after its own
    // insert.
    const int before0 = VaultCount(0), before1 = VaultCount(1);
    const test::ItemBytes12 bytes = VaultBytes(kPotion);
    EXPECT_EQ(Vault()->InsertItem(c.position, bytes.data()), c.grid >= 0);
    EXPECT_EQ(VaultCount(0) - before0, c.grid == 0 ? 1 : 0);
    EXPECT_EQ(VaultCount(1) - before1, c.grid == 1 ? 1 : 0);
    if (c.grid >= 0) {
      EXPECT_NE(Vault()->GetInventoryCtrl(c.grid)->FindItemAtIndex(c.cell), nullptr);
    }
  }
  // A stored-item answer beyond the pages changes nothing either.
  Vault()->ProcessItemStored(240, VaultBytes(kPotion).data());
  // Four of the seven positions above were valid, and position 240 added nothing.
  EXPECT_EQ(VaultCount(0) + VaultCount(1), 4);
  // The list's clearing empties both pages.
  services_.StorageClearItems();
  EXPECT_EQ(VaultCount(0) + VaultCount(1), 0);
}

TEST_F(VaultWindowTest, AnInventoryItemDroppedOnTheVaultIsStoredOnlyOnTheAnswer) {
  struct Case {
    const char* name;
    bool restricted;
  };
  for (const Case& c : {Case{"a potion is stored", false}, Case{"a restricted potion is refused", true}}) {
    SCOPED_TRACE(c.name);
    Open();
    Log().Clear();
    // Set before the drop, because the storing check compares the dropped item's type with this
    // field.
    tests_.restricted = c.restricted ? kPotion : -2;
    ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(5, kPotion));
    PointAtVaultCell(0, 9);
    // Press and release over the target cell; the drop is complete only after both frames.
    MouseFrame(true);
    MouseFrame(false);
    const std::vector<ChatRequest> sent = Sent();
    if (c.restricted) {
      EXPECT_TRUE(sent.empty());
      // Chat texts are logged as the text, a bar and the message type.
      EXPECT_EQ(ChatTexts(), std::vector<std::string>{"t667|" + std::to_string(TYPE_ERROR_MESSAGE)});
      EXPECT_EQ(OpenBoxCount(), 1u) << "the refusal box";
      EXPECT_EQ(GetPickedItem(), nullptr) << "the item went back";
      EXPECT_NE(Inventory()->FindItem(5), nullptr);
    } else {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
      // Kind 0 is the inventory and kind 2 the vault. Inventory cells are sent with 22 added, so
      // cell 5 goes out as 27, while the vault cell 9 goes out as it is.
      EXPECT_EQ(Move(sent[0]), (std::vector<int>{0, 2, 5 + 22, 9}));
      EXPECT_EQ(VaultCount(0), 0) << "nothing moves before the answer";
      // Plays the server's answer. It fills the vault cell and clears the cursor item, which
      // stayed on the cursor until now.
      Inventory()->StorageOnMoveResult(9, VaultBytes(kPotion).data());
      EXPECT_EQ(GetPickedItem(), nullptr);
      EXPECT_NE(Vault()->GetInventoryCtrl(0)->FindItemAtIndex(9), nullptr);
    }
    DiscardBoxes();
    Inventory()->DeleteItem(5);
    // Has to come before Hide: while a move is waiting for its answer the vault refuses to close,
    // and the next case would start with it still open.
    network::g_bItemMoveWait = 0;
    System().Hide(kStorageWindowId);
    Sent();
  }
}

// Unlocked, the drop sends the move at once. Locked, only the target is kept, as 7 + 22 = 29, and
// lock result 12 sends the same request later, so both cases end in one shared check.
TEST_F(VaultWindowTest, TakingAnItemOutWaitsForTheCodeWhileTheVaultIsLocked) {
  struct Case {
    const char* name;
    bool locked;
  };
  for (const Case& c : {Case{"unlocked: the move goes out", false}, Case{"locked: the code first", true}}) {
    SCOPED_TRACE(c.name);
    Open(c.locked);
    Put(4, kPotion);
    ASSERT_NO_FATAL_FAILURE(HoldVaultItem(4));
    PointAtInventoryCell(7);
    MouseFrame(true);
    MouseFrame(false);
    std::vector<ChatRequest> sent = Sent();
    if (c.locked) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(OpenBoxCount(), 1u) << "the code keypad";
      // The item stays on the cursor while the code is asked for, because the delayed move takes
      // its source from it.
      ASSERT_NE(GetPickedItem(), nullptr);
      EXPECT_FALSE(GetPickedItem()->IsVisible3D()) << "the cursor item hides while the keypad asks";
      EXPECT_EQ(Vault()->PendingTargetPos(), 7 + 22);
      // The accepted code sends the waiting move with the cursor item's source.
      services_.StorageOnLockState(12);
      sent = Sent();
      EXPECT_TRUE(Vault()->IsCodeAccepted());
      // -1 means that no target is waiting. Going back to it keeps a later result from sending the
      // move again.
      EXPECT_EQ(Vault()->PendingTargetPos(), -1);
    }
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
    EXPECT_EQ(Move(sent[0]), (std::vector<int>{2, 0, 4, 7 + 22}));
    DiscardBoxes();
    // No answer to the move arrives in this test, so the cursor item has to be removed by hand.
    DeletePickedItem();
    network::g_bItemMoveWait = 0;
    System().Hide(kStorageWindowId);
    Sent();
  }
}

TEST_F(VaultWindowTest, TheCodeAcceptedWithNothingWaitingSendsNothing) {
  Open(true);
  services_.StorageOnLockState(12);
  EXPECT_TRUE(Sent().empty());
  // An accepted code does not unlock the vault. Locked and accepted are two separate states, and
  // both are true here.
  EXPECT_TRUE(Vault()->IsLocked());
  EXPECT_TRUE(Vault()->IsCodeAccepted());
  // A second 12 with the code accepted sends nothing either.
  Vault()->SetPendingWithdrawal(500);
  services_.StorageOnLockState(12);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(VaultWindowTest, AWithdrawalWaitingForTheCodeGoesOutOnCode12) {
  Open(true);
  Vault()->SetPendingWithdrawal(5000);
  services_.StorageOnLockState(12);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kVaultMoney});
  ASSERT_GE(sent[0].data.size(), 5u);
  EXPECT_EQ(sent[0].data[0], 1);
  // The amount is sent low byte first, unlike the positions of an item move: 5000 is 0x1388 and
  // goes out as 0x88, 0x13.
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 5000);
  // The amount is cleared once it is sent, so it cannot go out twice.
  EXPECT_FALSE(Vault()->HasPendingWithdrawal());
}

TEST_F(VaultWindowTest, LockResultsSetTheStateOrShowTheirMessage) {
  struct Case {
    int code;
    bool locked, accepted;
    size_t boxes;
  };
  // 1 locks and 0 opens without a message, 10, 11 and 13 each raise one box, and the unknown 77
  // changes nothing. None of them counts as an accepted code.
  const Case cases[] = {
      {1, true, false, 0}, {0, false, false, 0}, {10, false, false, 1},
      {11, false, false, 1}, {13, false, false, 1}, {77, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open();
    // Gives every code something to drop or to keep.
    Vault()->SetPendingWithdrawal(10);
    services_.StorageOnLockState(c.code);
    EXPECT_EQ(Vault()->IsLocked(), c.locked);
    EXPECT_EQ(Vault()->IsCodeAccepted(), c.accepted);
    EXPECT_EQ(OpenBoxCount(), c.boxes);
    // Code 10 (the code refused) drops what waited.
    EXPECT_EQ(Vault()->HasPendingWithdrawal(), c.code != 10);
    DiscardBoxes();
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(VaultWindowTest, QuickMovesGoBothWaysOneAtATime) {
  Open();
  Put(16, kPotion);
  PointAtVaultCell(0, 16);
  RightPress();
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
  // The potion goes from vault cell 16 to the first free inventory cell, 0 + 22.
  EXPECT_EQ(Move(sent[0]), (std::vector<int>{2, 0, 16, 22}));
  EXPECT_TRUE(Vault()->HasPendingAutoMove());
  // Clears the general wait for an answer, so that only the vault's own quick-move flag can hold
  // back the second press.
  network::g_bItemMoveWait = 0;
  RightPress();
  EXPECT_TRUE(Sent().empty()) << "a second quick move waits for the first answer";
  // The accepted move takes the item out of the vault.
  Inventory()->StorageCommitPendingMove();
  EXPECT_EQ(VaultCount(0), 0);
  EXPECT_FALSE(Vault()->HasPendingAutoMove());

  // From the inventory: a potion goes to the vault's first room, item 6676 never.
  struct Case {
    int type;
    bool moves;
  };
  for (const Case& c : {Case{kPotion, true}, Case{kVaultNeverQuickMovedType, false}}) {
    SCOPED_TRACE(c.type);
    // SetUp gave sizes only to the potion and the sword, so the excluded type gets one here before
    // it is inserted.
    SetSize(c.type, 1, 1);
    Inventory()->InsertItem(3, VaultBytes(c.type).data());
    PointAtInventoryCell(3);
    RightPress();
    sent = Sent();
    if (c.moves) {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
      // The inventory cell 3 goes out as 25, and the vault, empty again after the first move,
      // offers cell 0.
      EXPECT_EQ(Move(sent[0]), (std::vector<int>{0, 2, 3 + 22, 0}));
      // The answer removes the inventory item under the saved pointer and fills the vault.
      Inventory()->StorageOnMoveResult(0, VaultBytes(c.type).data());
      EXPECT_EQ(Inventory()->FindItem(3), nullptr);
      EXPECT_EQ(VaultCount(0), 1);
    } else {
      EXPECT_TRUE(sent.empty());
      // Nothing was sent, so no answer will take the item away.
      Inventory()->DeleteItem(3);
    }
    network::g_bItemMoveWait = 0;
  }
}

TEST_F(VaultWindowTest, AFailedMoveDropsEveryWaitingAction) {
  // A locked vault leaves the quick move waiting with its target, cell 0 + 22, and that gives the
  // cancelling step two things to clear.
  Open(true);
  Put(0, kPotion);
  PointAtVaultCell(0, 0);
  RightPress();
  EXPECT_TRUE(Sent().empty()) << "locked: the keypad asks first";
  EXPECT_TRUE(Vault()->HasPendingAutoMove());
  EXPECT_EQ(Vault()->PendingTargetPos(), 22);
  Inventory()->StorageCancelPendingMove();
  EXPECT_FALSE(Vault()->HasPendingAutoMove());
  EXPECT_EQ(Vault()->PendingTargetPos(), -1);
  // Code 12 now has nothing to send.
  services_.StorageOnLockState(12);
  // If the target had survived the cancelling, the accepted code would send a move that had
  // already failed.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(VaultWindowTest, TheFullMainPageWithoutExpansionSaysSo) {
  Open();
  Log().Clear();
  // Fills both grids with 1 × 1 items, one to a cell. Adding kVaultPageCells turns a cell of the
  // second grid into its storage position.
  for (int cell = 0; cell < kVaultPageCells; ++cell) Put(cell, kPotion);
  for (int cell = 0; cell < kVaultPageCells; ++cell) Put(kVaultPageCells + cell, kPotion);
  assets::ITEM potion;
  potion.Type = kPotion;
  // -1 is the answer for no room, and both notices appear in the chat in this order.
  EXPECT_EQ(Vault()->FindEmptySlot(potion), -1);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"t3343|" + std::to_string(TYPE_SYSTEM_MESSAGE),
                                                   "t3342|" + std::to_string(TYPE_SYSTEM_MESSAGE)}));
}

TEST_F(VaultWindowTest, ThePageArrowsStopAtTheFirstAndTheLastPage) {
  struct Case {
    int current, count;
    bool next;
    std::vector<int> pages;
  };
  // Pages count from 0, so with three pages the last is 2: next from 1 asks for 2, next from 2
  // asks for nothing, and previous from 0 asks for nothing.
  const Case cases[] = {
      {1, 3, true, {2}},  {2, 3, true, {}},  {0, 3, false, {}},
      {2, 3, false, {1}}, {0, 1, true, {}},  {0, 2, true, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.count) + (c.next ? " next" : " previous"));
    pages_.clear();
    Vault()->SetPageInfo(c.current, c.count);
    if (c.next) Vault()->PressNextPage();
    else Vault()->PressPreviousPage();
    EXPECT_EQ(pages_, c.pages);
    EXPECT_EQ(Vault()->CurrentPage(), c.current) << "the page changes only when the server sends it";
  }
}

// The page command is entry 10 of the server's command list, sent as a chat
// line with the page; an entry that is empty or missing sends nothing.
TEST_F(VaultWindowTest, TheListedPageCommandGoesOutAsAChatLine) {
  // The sample list: entries 0..9 empty, entry 10 the page command.
  client::RawRecordTable list(244);
  for (int entry = 0; entry <= kVaultPageCommandIndex; ++entry) {
    const std::vector<uint8_t> record = entry == kVaultPageCommandIndex
                                            ? test::CommandRecordBytes(entry, test::kSampleVaultPageCommand)
                                            : test::CommandRecordBytes(-1, {});
    list.bytes.insert(list.bytes.end(), record.begin(), record.end());
  }
  // The chat text of a sent chat request (after the 10-byte name).
  const auto chatText = [](const ChatRequest& r) {
    // Skips the name field and reads up to the first zero byte, or to the end of the data if there
    // is none.
    const auto start = r.data.begin() + 10;
    return std::string(start, std::find(start, r.data.end(), uint8_t{0}));
  };
  struct Case {
    const char* name;
    int index;
    const char* arguments;
    const char* line;  // null: nothing sent
  };
  // The line is the command, then a blank and the arguments if there are any. The list has eleven
  // entries, 0 to 10, so index 11 is just past it and index 3 is one of the empty ones.
  const Case cases[] = {
      {"the page command with its page", kVaultPageCommandIndex, "2", "/bau 2"},
      {"no arguments, no blank", kVaultPageCommandIndex, "", "/bau"},
      {"an empty entry", 3, "2", nullptr},
      {"past the list", 11, "2", nullptr},
      {"before the list", -1, "2", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network::ResetChatRequestState();  // the chat line's flood guard would hold the next line back
    // The return value says whether a line went out, so it has to agree with the request log
    // checked after it.
    EXPECT_EQ(SendListedCommand(list, c.index, c.arguments), c.line != nullptr);
    const std::vector<ChatRequest> sent = Sent();
    if (c.line == nullptr) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{0x00});
    EXPECT_EQ(chatText(sent[0]), c.line);
  }
}

TEST_F(VaultWindowTest, ClosingWaitsForAnAnsweredMoveThenEmptiesAndTellsTheServer) {
  Open();
  Put(0, kPotion);
  // Position 130 is cell 10 of the expansion page, so the closing has to empty both pages.
  Put(130, kPotion);
  network::g_bItemMoveWait = 1;
  // With an answer outstanding the hide request is refused: the window stays visible and no
  // closing request goes out.
  System().Hide(kStorageWindowId);
  EXPECT_TRUE(System().IsVisible(kStorageWindowId));
  EXPECT_TRUE(Sent().empty());
  // Stands for the arrival of the answer; the same hide call then succeeds.
  network::g_bItemMoveWait = 0;
  System().Hide(kStorageWindowId);
  EXPECT_FALSE(System().IsVisible(kStorageWindowId));
  EXPECT_FALSE(System().IsVisible(kInventoryWindowId)) << "the inventory closes with it";
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kVaultClose});
  EXPECT_EQ(VaultCount(0) + VaultCount(1), 0);
}

TEST_F(VaultWindowTest, TheMoneyBoxesSendOnlyWhatTheHeroAndTheVaultHold) {
  struct Case {
    const char* name;
    bool deposit;
    const char* entry;
    uint64_t heroMoney, vaultMoney;
    bool locked;
    bool closes;
    uint8_t sentDirection;  // 0xFF: nothing sent
    const char* notice;     // the box's text; null: no box
  };
  // An entry that is no positive amount keeps the box open without a notice, while a valid one
  // that cannot be carried out closes it and raises a notice. 9,999,999,700 + 301 = 10,000,000,001
  // is refused for the hero's sake with t3148, although the vault holds enough.
  const Case cases[] = {
      {"deposit of all the hero holds", true, "1000", 1000, 0, false, true, 0, nullptr},
      {"deposit of one more", true, "1001", 1000, 0, false, true, 0xFF, "t423"},
      {"a negative deposit", true, "-5", 1000, 0, false, false, 0xFF, nullptr},
      {"a deposit with letters", true, "12a", 1000, 0, false, false, 0xFF, nullptr},
      {"an empty deposit", true, "", 1000, 0, false, false, 0xFF, nullptr},
      {"a zero deposit", true, "0", 1000, 0, false, false, 0xFF, nullptr},
      {"withdrawal within the vault", false, "300", 0, 300, false, true, 1, nullptr},
      {"withdrawal beyond the vault", false, "301", 0, 300, false, true, 0xFF, "t423"},
      {"withdrawal past the hero's limit", false, "301", 9'999'999'700ull, 1000, false, true, 0xFF, "t3148"},
      {"withdrawal at the hero's limit", false, "1", 10'000'000'000ull, 300, false, true, 0xFF, "t3148"},
      {"withdrawal from a locked vault", false, "300", 0, 300, true, true, 0xFF, "t690"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.locked);
    hero_.gold = c.heroMoney;
    hero_.storage_gold = c.vaultMoney;
    // The functions answer whether the entry box may close, not whether a request was sent: 1001
    // out of 1000 closes the box and sends nothing.
    EXPECT_EQ(c.deposit ? ActOnVaultDeposit(c.entry) : ActOnVaultWithdrawal(c.entry), c.closes);
    ExpectMoneyRequest(c.sentDirection);
    if (c.notice == nullptr) {
      EXPECT_EQ(OpenBoxCount(), 0u);
    } else {
      ASSERT_EQ(OpenBoxCount(), 1u);
      // A notice is a common box; the code check a key pad.
      CNewUIMessageBoxBase* open = CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
      std::string first;
      if (auto* notice = dynamic_cast<CNewUICommonMessageBox*>(open); notice != nullptr && !notice->Lines().empty())
        first = notice->Lines()[0].text;
      if (auto* keypad = dynamic_cast<CNewUIKeyPadMsgBox*>(open); keypad != nullptr && !keypad->Lines().empty())
        first = keypad->Lines()[0].text;
      EXPECT_EQ(first, c.notice);
    }
    if (c.locked) {
      // The locked case asked for 300, which is kept until the code is accepted and is not in the
      // request log.
      EXPECT_EQ(Vault()->PendingWithdrawal(), 300u) << "the amount waits for the code";
    }
    DiscardBoxes();
    // The box is gone by now, and hiding the vault sends its own closing request, which the next
    // line drops so that it does not count for the next case.
    System().Hide(kStorageWindowId);
    Sent();
  }
}

// The money boxes are entries: what is typed reaches their actions, and an
// entry that is no amount keeps the box open.
TEST_F(VaultWindowTest, TheMoneyBoxesTakeTheTypedAmount) {
  struct Case {
    const char* name;
    bool deposit;
    const char* typed;
    int result;
    uint8_t sentDirection;  // 0xFF: nothing sent
  };
  const Case cases[] = {
      {"a deposit", true, "700", kMsgBoxHandled, 0},
      {"an empty deposit", true, "", kMsgBoxGoOn, 0xFF},
      {"a withdrawal", false, "300", kMsgBoxHandled, 1},
      {"a zero withdrawal", false, "0", kMsgBoxGoOn, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    hero_.gold = 1000;
    hero_.storage_gold = 300;
    // Goes through the real box, where the previous test calls the actions directly.
    ASSERT_TRUE(c.deposit ? RaiseVaultDepositBox() : RaiseVaultWithdrawalBox());
    auto* box = dynamic_cast<CNewUITextInputMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Input(), nullptr);
    EXPECT_EQ(box->Input()->GetOptionFlags(), 9u);
    ASSERT_EQ(box->Lines().size(), 1u);
    EXPECT_EQ(box->Lines()[0].text, c.deposit ? "t420" : "t421");
    // The text is set in the input field and Enter's callback is called by hand, so no key events
    // are needed.
    box->Input()->SetText(c.typed);
    EXPECT_EQ(box->FindCallback(kMsgBoxEventEnter)(box, nullptr), c.result);
    EXPECT_EQ(OpenBoxCount(), c.result == kMsgBoxGoOn ? 1u : 0u) << "a taken entry closes its box";
    ExpectMoneyRequest(c.sentDirection);
    DiscardBoxes();
    System().Hide(kStorageWindowId);
    Sent();
  }
}

TEST_F(VaultWindowTest, TheLockFlowRefusesPlainAndMismatchedCodesAndSendsTheText) {
  Open();
  // Fewer than four digits keep the keypad open.
  EXPECT_FALSE(ActOnVaultNewCode("123"));
  EXPECT_FALSE(ActOnVaultNewCode("12a4"));
  // Four equal digits: refused before anything is sent.
  EXPECT_TRUE(ActOnVaultNewCode("7777"));
  EXPECT_EQ(OpenBoxCount(), 1u);
  DiscardBoxes();
  // A different repetition: refused.
  EXPECT_TRUE(ActOnVaultNewCode("1234"));
  EXPECT_TRUE(ActOnVaultRepeatedCode("1243"));
  // The actions are called without clicking a pad, so nothing closes the repetition pad that the
  // first code opened, and it is counted along with the notice.
  EXPECT_EQ(OpenBoxCount(), 2u) << "the repeat keypad and the mismatch notice";
  DiscardBoxes();
  EXPECT_TRUE(Sent().empty());
  // The match opens the text box; an empty text keeps it, a text locks.
  EXPECT_TRUE(ActOnVaultNewCode("1234"));
  EXPECT_TRUE(ActOnVaultRepeatedCode("1234"));
  EXPECT_FALSE(ActOnVaultLockText(""));
  // Only this last step sends: the code has been kept through the repetition and goes out together
  // with the text.
  EXPECT_TRUE(ActOnVaultLockText("pass"));
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kVaultLock});
  // One byte for the operation, two for the code and at least the four letters of the text.
  ASSERT_GE(sent[0].data.size(), 7u);
  // The first byte is the operation: 1 locks with a code and a text, 2 unlocks with the text, 0
  // checks the code.
  EXPECT_EQ(sent[0].data[0], 1);
  // The code travels as a number with the low byte first: 1234 is 0x04D2 and goes out as 0xD2,
  // 0x04.
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 1234);
  EXPECT_EQ(std::string(sent[0].data.begin() + 3, sent[0].data.begin() + 7), "pass");
  DiscardBoxes();
  // Unlocking and the code check.
  EXPECT_FALSE(ActOnVaultUnlockText(""));
  EXPECT_TRUE(ActOnVaultUnlockText("pass"));
  EXPECT_FALSE(ActOnVaultCodeCheck("12"));
  EXPECT_TRUE(ActOnVaultCodeCheck("0042"));
  sent = Sent();
  ASSERT_EQ(Heads(sent), (std::vector<uint8_t>{kVaultLock, kVaultLock}));
  EXPECT_EQ(sent[0].data[0], 2);
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 0);
  EXPECT_EQ(sent[1].data[0], 0);
  // "0042" becomes the number 42. The leading zeros matter for the four-digit rule and are not
  // part of what is sent.
  EXPECT_EQ(sent[1].data[1] | sent[1].data[2] << 8, 42);
  EXPECT_EQ(sent[1].data[3], 0) << "the code check carries no text";
}

// The code boxes are key pads: a digit goes in only by a click on its key,
// whose place changes from pad to pad; the lock text box takes a hidden text.
class VaultKeyPadTest : public VaultWindowTest {
 protected:
  // Null when no box is open or when the front one is no key pad, so a test can also use it to
  // check that the pad has gone.
  static CNewUIKeyPadMsgBox* Pad() {
    const auto& open = CNewUIMessageBoxMng::GetInstance().OpenBoxes();
    return open.empty() ? nullptr : dynamic_cast<CNewUIKeyPadMsgBox*>(open.front());
  }
  static std::vector<std::string> LinesOf(CNewUIKeyPadMsgBox* pad) {
    std::vector<std::string> shown;
    for (const MsgBoxTextLine& line : pad->Lines()) shown.push_back(line.text);
    return shown;
  }
  // Clicks the keys that show the code's digits on the top pad.
  static void ClickCode(const std::string& code) {
    for (char c : code) {
      // Fetches the pad and its key order for each digit, so no pointer is kept across a click.
      CNewUIKeyPadMsgBox* pad = Pad();
      ASSERT_NE(pad, nullptr);
      const auto& digits = pad->KeyDigits();
      // Turns a digit into the key that shows it: if the digits begin 4, 7, 1, the character '7'
      // is found at index 1 and key 1 is clicked.
      const auto at = std::find(digits.begin(), digits.end(), c - '0');
      ASSERT_NE(at, digits.end());
      ClickBoxButton(pad->Key(static_cast<int>(at - digits.begin())));
    }
  }
  static void ClickOk() {
    ASSERT_NE(Pad(), nullptr);
    ClickBoxButton(Pad()->OkButton());
  }
  // The lock text box on top: the text typed, then Enter's callback.
  static int AnswerTextBox(const std::vector<std::string>& lines, const std::string& typed) {
    const auto& open = CNewUIMessageBoxMng::GetInstance().OpenBoxes();
    auto* box = open.empty() ? nullptr : dynamic_cast<CNewUITextInputMsgBox*>(open.front());
    EXPECT_NE(box, nullptr);
    // ASSERT_NE works only in functions that return void, so the missing box is reported above and
    // the early return is written out.
    if (box == nullptr || box->Input() == nullptr) return -1;
    std::vector<std::string> shown;
    for (const MsgBoxTextLine& line : box->Lines()) shown.push_back(line.text);
    EXPECT_EQ(shown, lines);
    box->Input()->SetText(typed.c_str());
    return box->FindCallback(kMsgBoxEventEnter)(box, nullptr);
  }
  // An empty string means that the front box is no common box or has no line.
  static std::string TopCommonText() {
    const auto& open = CNewUIMessageBoxMng::GetInstance().OpenBoxes();
    auto* box = open.empty() ? nullptr : dynamic_cast<CNewUICommonMessageBox*>(open.front());
    return box != nullptr && !box->Lines().empty() ? box->Lines()[0].text : std::string();
  }
};

TEST_F(VaultKeyPadTest, EachKeyShowsOneDigitAndAClickTypesTheDigitItShows) {
  Open();
  // A fixed seed makes the digit orders repeatable, so the comparison of two pads further down
  // cannot fail now and then by two equal orders.
  client::SeedRandom(77);
  ASSERT_TRUE(RaiseVaultNewCodeKeypad());
  CNewUIKeyPadMsgBox* pad = Pad();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(LinesOf(pad), (std::vector<std::string>{"t693", "t695"}));
  EXPECT_EQ(pad->GetType(), kKeyPadNewCode);
  EXPECT_EQ(pad->Width(), kKeyPadWidth);
  EXPECT_EQ(pad->Height(), kKeyPadHeight);
  // Sorts a copy. If the result is 0 to 9, each digit stands on exactly one key.
  std::array<int, 10> sorted = pad->KeyDigits();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Kept by value, because the pad is cancelled before its order is compared with that of the next
  // one.
  const std::array<int, 10> first = pad->KeyDigits();

  // Key 3, key 0, key 9, key 5 and a fifth that the four-digit code ignores.
  for (int key : {3, 0, 9, 5, 7}) ClickBoxButton(pad->Key(key));
  std::string expected;
  // Reads the expected digits from the pad itself, since the key numbers say nothing about the
  // digits on them.
  for (int key : {3, 0, 9, 5}) expected += static_cast<char>('0' + pad->KeyDigits()[static_cast<size_t>(key)]);
  EXPECT_EQ(pad->Entry(), expected);
  ClickBoxButton(pad->DeleteKey());
  EXPECT_EQ(pad->Entry().size(), 3u);
  // Three digits are left, so the fourth delete meets an empty entry.
  for (int i = 0; i < 4; ++i) ClickBoxButton(pad->DeleteKey());
  EXPECT_TRUE(pad->Entry().empty()) << "delete on an empty entry does nothing";
  // OK with the code incomplete keeps the pad open.
  ClickOk();
  EXPECT_EQ(Pad(), pad);

  // The next pad starts empty with an order of its own.
  ClickBoxButton(pad->CancelButton());
  ASSERT_EQ(OpenBoxCount(), 0u);
  ASSERT_TRUE(RaiseVaultNewCodeKeypad());
  ASSERT_NE(Pad(), nullptr);
  EXPECT_TRUE(Pad()->Entry().empty());
  EXPECT_NE(Pad()->KeyDigits(), first);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(VaultKeyPadTest, TheLockDialogueSendsOneLockRequestWithTheCodeAndTheText) {
  Open();
  ASSERT_TRUE(RaiseVaultNewCodeKeypad());
  ASSERT_NO_FATAL_FAILURE(ClickCode("1357"));
  ASSERT_NO_FATAL_FAILURE(ClickOk());
  ASSERT_NE(Pad(), nullptr) << "the repetition pad";
  EXPECT_EQ(LinesOf(Pad()), (std::vector<std::string>{"t694", "t696"}));
  EXPECT_EQ(Pad()->GetType(), kKeyPadRepeatCode);
  ASSERT_NO_FATAL_FAILURE(ClickCode("1357"));
  ASSERT_NO_FATAL_FAILURE(ClickOk());
  // Two matching codes send nothing by themselves; the request waits for the lock text.
  EXPECT_TRUE(Sent().empty());
  // A text the 20-byte field cannot hold is refused and the box stays.
  EXPECT_EQ(AnswerTextBox({"t691", "t697"}, std::string(21, 'x')), kMsgBoxGoOn);
  EXPECT_EQ(AnswerTextBox({"t691", "t697"}, ""), kMsgBoxGoOn);
  EXPECT_TRUE(Sent().empty());
  // Twenty characters fill the field completely, the longest text that is taken.
  EXPECT_EQ(AnswerTextBox({"t691", "t697"}, std::string(20, 'p')), kMsgBoxHandled);
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kVaultLock});
  // One byte for the operation, two for the code and twenty for the text make 23.
  ASSERT_GE(sent[0].data.size(), 23u);
  EXPECT_EQ(sent[0].data[0], 1);
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 1357);
  EXPECT_EQ(std::string(sent[0].data.begin() + 3, sent[0].data.begin() + 23), std::string(20, 'p'));
}

TEST_F(VaultKeyPadTest, APlainOrMismatchedNewCodeRaisesItsRefusal) {
  struct Case {
    const char* name;
    const char* first;
    const char* repeated;  // null: refused at the first pad
    const char* refusal;
  };
  for (const Case& c : {Case{"four equal digits", "4444", nullptr, "t442"},
                        Case{"a different repetition", "1234", "1243", "t445"}}) {
    SCOPED_TRACE(c.name);
    Open();
    ASSERT_TRUE(RaiseVaultNewCodeKeypad());
    ASSERT_NO_FATAL_FAILURE(ClickCode(c.first));
    ASSERT_NO_FATAL_FAILURE(ClickOk());
    // Four equal digits are refused at the first pad, so that case has no second pad to fill in.
    if (c.repeated != nullptr) {
      ASSERT_NO_FATAL_FAILURE(ClickCode(c.repeated));
      ASSERT_NO_FATAL_FAILURE(ClickOk());
    }
    // The refusal is now the front box, and the count of one shows that no pad is left behind it.
    EXPECT_EQ(Pad(), nullptr);
    EXPECT_EQ(OpenBoxCount(), 1u);
    EXPECT_EQ(TopCommonText(), c.refusal);
    EXPECT_TRUE(Sent().empty());
    DiscardBoxes();
  }
}

TEST_F(VaultKeyPadTest, TheCodeCheckSendsTheCodeAndCancelGivesUp) {
  Open(true);
  ASSERT_TRUE(RaiseVaultCodeKeypad());
  ASSERT_NE(Pad(), nullptr);
  EXPECT_EQ(LinesOf(Pad()), (std::vector<std::string>{"t690", "t695"}));
  // Escape is not bound on a pad; cancel gives up with nothing sent.
  EXPECT_FALSE(Pad()->HasCallback(kMsgBoxEventEscape));
  ClickBoxButton(Pad()->CancelButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  ASSERT_TRUE(RaiseVaultCodeKeypad());
  ASSERT_NO_FATAL_FAILURE(ClickCode("004"));
  ASSERT_NO_FATAL_FAILURE(ClickOk());
  EXPECT_NE(Pad(), nullptr) << "three digits keep the pad";
  // The refused OK kept the three digits, so one more completes the code 0042, sent as 42.
  ASSERT_NO_FATAL_FAILURE(ClickCode("2"));
  ASSERT_NO_FATAL_FAILURE(ClickOk());
  EXPECT_EQ(OpenBoxCount(), 0u);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kVaultLock});
  EXPECT_EQ(sent[0].data[0], 0);
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 42);

  // The unlock box sends the text; Escape and cancel give up.
  for (uint32_t event : {kMsgBoxEventEscape, kMsgBoxEventCancel}) {
    ASSERT_TRUE(RaiseVaultUnlockBox());
    auto* box = dynamic_cast<CNewUITextInputMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().front());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FindCallback(event)(box, nullptr), kMsgBoxHandled);
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
  }
  ASSERT_TRUE(RaiseVaultUnlockBox());
  EXPECT_EQ(AnswerTextBox({"t242", "t697"}, "pass"), kMsgBoxHandled);
  const std::vector<ChatRequest> unlock = Sent();
  ASSERT_EQ(Heads(unlock), std::vector<uint8_t>{kVaultLock});
  EXPECT_EQ(unlock[0].data[0], 2);
  // The text starts after the operation byte and the two code bytes, so it fills bytes 3 to 6.
  EXPECT_EQ(std::string(unlock[0].data.begin() + 3, unlock[0].data.begin() + 7), "pass");
}

TEST_F(VaultWindowTest, GivingUpTheCodeShowsTheCursorItemAndDropsTheQuickMove) {
  Open(true);
  Put(4, kPotion);
  ASSERT_NO_FATAL_FAILURE(HoldVaultItem(4));
  PointAtInventoryCell(7);
  MouseFrame(true);
  MouseFrame(false);
  ASSERT_NE(GetPickedItem(), nullptr);
  EXPECT_FALSE(GetPickedItem()->IsVisible3D());
  // Set by hand, because the drop above leaves a target waiting but is not a quick move; giving up
  // has to clear this flag too.
  Vault()->SetPendingAutoMove(true);
  CancelVaultCodeCheck();
  // The item was hidden, not removed, so giving up brings it back on the cursor.
  EXPECT_TRUE(GetPickedItem()->IsVisible3D());
  EXPECT_FALSE(Vault()->HasPendingAutoMove());
  EXPECT_TRUE(Sent().empty());
}

// The title names the lock state of the server's last answer, in red while locked.
TEST_F(VaultWindowTest, TheTitleFollowsTheLockStateTheServerAnswered) {
  text::SetGlobalText(234, "Ba\xC3\xBA");
  text::SetGlobalText(240, "aberto");
  text::SetGlobalText(241, "trancado");
  Open();
  struct Case {
    int code;
    const char* title;
    uint32_t colour;
  };
  // The order matters, since the vault is not opened again between cases: 12 follows the lock of
  // 1, and 11 leaves the title as 0 set it. In the colours the lowest byte is red, so 0xFF2020F0
  // has red at 0xF0 and the other two at 0x20.
  const Case cases[] = {{1, "Ba\xC3\xBA (trancado)", 0xFF2020F0u},
                        {12, "Ba\xC3\xBA (trancado)", 0xFF2020F0u},
                        {0, "Ba\xC3\xBA (aberto)", 0xFFD8D8D8u},
                        {11, "Ba\xC3\xBA (aberto)", 0xFFD8D8D8u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    services_.StorageOnLockState(c.code);
    // Code 11 raises a message box, which must not stay open into the next case.
    DiscardBoxes();
    text.calls.clear();
    Vault()->Render();
    // Finds the title by its beginning, because rendering the vault draws other texts as well.
    const auto title = std::find_if(text.calls.begin(), text.calls.end(),
                                    [](const TextCall& call) { return call.text.rfind("Ba\xC3\xBA (", 0) == 0; });
    ASSERT_NE(title, text.calls.end());
    EXPECT_EQ(title->text, c.title);
    EXPECT_EQ(title->textColor, c.colour);
  }
}

// With more than one page the arrows stand at the top's ends and the title
// keeps to the room between them, wide enough for the locked vault's title
// in the bold face; with one page it has the whole top.
TEST_F(VaultWindowTest, TheTitleKeepsClearOfThePageArrows) {
  text::SetGlobalText(234, "Ba\xC3\xBA");
  text::SetGlobalText(241, "trancado");
  Open();
  services_.StorageOnLockState(1);
  DiscardBoxes();
  struct Case {
    int pages;
    float minWidth;
  };
  for (const Case& c : {Case{1, 190}, Case{3, 104}}) {
    SCOPED_TRACE(std::to_string(c.pages) + " pages");
    // Sets the page count, which decides whether the arrows are drawn, before the render that is
    // measured.
    Vault()->SetPageInfo(0, c.pages);
    draw.calls.clear();
    text.calls.clear();
    Vault()->Render();
    const auto title = std::find_if(text.calls.begin(), text.calls.end(),
                                    [](const TextCall& call) { return call.text.rfind("Ba\xC3\xBA (", 0) == 0; });
    ASSERT_NE(title, text.calls.end());
    EXPECT_GE(title->x, Vault()->X());
    EXPECT_LE(title->x + title->w, Vault()->X() + kStorageWidth);
    EXPECT_GE(static_cast<float>(title->w), c.minWidth);
    int arrows = 0;
    for (const DrawCall& quad : draw.Quads()) {
      // These two textures are the page arrows; other quads of the window are passed over.
      if (quad.texture != 31682 && quad.texture != 31683) continue;
      ++arrows;
      // Apart means that the arrow ends at or before the title's left edge, or starts at or after
      // its right edge. Touching edges are allowed.
      const bool apart = quad.x + quad.w <= static_cast<float>(title->x) || static_cast<float>(title->x + title->w) <= quad.x;
      EXPECT_TRUE(apart) << "an arrow at " << quad.x << " under the title's box " << title->x << "+" << title->w;
      EXPECT_GE(quad.x, static_cast<float>(Vault()->X() + 21)) << "inside the left band";
      EXPECT_LE(quad.x + quad.w, static_cast<float>(Vault()->X() + 169)) << "inside the right band";
    }
    EXPECT_EQ(arrows, c.pages > 1 ? 2 : 0);
  }
}

TEST_F(VaultWindowTest, TheExpansionPageFollowsItsSwitchAndItsWindow) {
  client::ClientCustomData& custom = client::GetClientCustomData();
  // The custom data is shared by the whole program, so the block is copied here and put back once
  // the cases are done.
  const auto kept = custom.FeatureBlock();
  struct Case {
    bool switchOn, flag, available;
  };
  // The page is available only with both the switch and the flag on; either one alone is not
  // enough.
  for (const Case& c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(std::string(c.switchOn ? "switch on" : "switch off") + (c.flag ? ", flag on" : ", flag off"));
    auto block = kept;
    // Each case changes this one byte in a fresh copy, so nothing else in the block differs
    // between the cases.
    block[client::ClientCustomData::kFeatureByteOffset + 23] = c.switchOn ? 1 : 0;
    custom.SetFeatureBlock(block);
    SetVaultExpansionFlag(false);
    ApplyVaultExpansionAvailable(c.flag);
    ASSERT_NE(GetStorageExpansionWindow(), nullptr);
    EXPECT_EQ(GetStorageExpansionWindow()->IsAvailable(), c.available);
  }
  custom.SetFeatureBlock(kept);
  SetVaultExpansionFlag(false);

  // Showing window 78 opens the page; hiding it leaves the vault open and its items in grid 1.
  Open();
  Put(125, kPotion);
  // Position 125 is cell 5 of the second grid. The item goes in although that grid is locked,
  // since the lock follows the page being shown and does not stop the server's list.
  EXPECT_TRUE(Vault()->GetInventoryCtrl(1)->IsLocked());
  System().Show(kStorageExpansionWindowId);
  EXPECT_TRUE(Vault()->IsExpansionPageOpen());
  EXPECT_FALSE(Vault()->GetInventoryCtrl(1)->IsLocked());
  EXPECT_EQ(Vault()->GetPointedStoragePos(), -1);
  PointAtVaultCell(1, 5);
  // The pointed cell is given as a storage position, 120 + 5.
  EXPECT_EQ(Vault()->GetPointedStoragePos(), 125);
  System().Hide(kStorageExpansionWindowId);
  EXPECT_TRUE(System().IsVisible(kStorageWindowId));
  EXPECT_FALSE(Vault()->IsExpansionPageOpen());
  EXPECT_TRUE(Vault()->GetInventoryCtrl(1)->IsLocked());
  // Closing the page hides and locks its grid and keeps the item in it.
  EXPECT_EQ(VaultCount(1), 1);
}

TEST(VaultFeeTest, TheFeeFollowsLevelMasterLevelAndLock) {
  struct Case {
    int level, master;
    bool locked;
    int fee;
  };
  // The expected fees fit 0.04 times the square of level plus master level, plus twice the level
  // alone when locked, cut down to tens from 100 and to hundreds from 1000, with 1 as the least.
  // 55 gives 121 and so 120; 159 gives 1011 and so 1000; 400 + 200 locked gives 14400 + 800 =
  // 15200.
  const Case cases[] = {
      {1, 0, false, 1},      {0, 0, false, 1},        {55, 0, false, 120},  {150, 0, false, 900},
      {150, 0, true, 1200},  {400, 200, true, 15200}, {49, 0, false, 96},   {50, 0, false, 100},
      {158, 0, false, 990},  {159, 0, false, 1000},   {160, 0, false, 1000}, {10, 0, true, 24},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComputeVaultFee(c.level, c.master, c.locked), c.fee)
        << c.level << " + " << c.master << (c.locked ? " locked" : "");
}

TEST(VaultMoneyEntryTest, OnlyAPositiveDecimalOfElevenDigitsIsRead) {
  struct Case {
    const char* entry;
    bool read;
    uint64_t amount;
  };
  // The whole entry has to be digits, so signs, blanks, exponents and separators are refused.
  // Leading zeros are taken, and twelve digits are one too many even though the number would fit
  // into 64 bits.
  const Case cases[] = {
      {"1", true, 1},          {"00042", true, 42},   {"99999999999", true, 99999999999ull},
      {"999999999999", false, 0}, {"", false, 0},     {"0", false, 0},
      {"-1", false, 0},        {"+1", false, 0},      {" 1", false, 0},
      {"1 ", false, 0},        {"1e3", false, 0},     {"12,5", false, 0},
  };
  for (const Case& c : cases) {
    // 7 is none of the expected amounts, so a call that reports success without writing the amount
    // is noticed.
    uint64_t amount = 7;
    EXPECT_EQ(ParseVaultMoneyEntry(c.entry, amount), c.read) << '"' << c.entry << '"';
    if (c.read) {
      EXPECT_EQ(amount, c.amount) << c.entry;
    }
  }
}

}  // namespace vault_window_test
}  // namespace qx::ui::kittest
