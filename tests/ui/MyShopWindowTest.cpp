// The hero's own shop over the window system: the title field the open
// request carries, an inventory item dropped on the grid asking for its price
// (and going back on the box's answer), a forbidden item refused with a
// notice, a move inside the shop sent as a shop-to-shop move that keeps the
// price, the open button's refusals and its confirmation, the feature-chosen
// mode buttons, the button locked by the window system, and the answers'
// calls reaching the window.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "net/requests/PersonalShopPrices.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "platform/VirtualKeys.h"
#include "ui/TextInputBox.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/PersonalShopChecks.h"
#include "assets/GameDataTables.h"
#include "world/CharacterLookup.h"
#include <cstring>
#include "ui/shop/ShopConfirmBoxes.h"
#include "ui/shop/ShopWindowServices.h"

namespace qx::ui::kittest {
namespace my_shop_window_test {

// This works out to 7171, the one item type these tests use. SetUp sizes it 1 by 1, so it takes a
// single cell and a drop on any free cell can fit.
constexpr int kPotion = 14 * 512 + 3;
// Compared with the heads of the captured requests. The shop head is shared by three requests told
// apart by their first data byte: 0x01 sets a price, 0x02 opens the shop with its title, 0x03
// closes it.
constexpr uint8_t kPersonalShopHead = 0x3F, kItemMoveHead = 0x24, kCharacterStateHead = 0xF3;
// Shop cell n is position 214 + n in the price list and in the requests, so cell 12 is 226. Prices
// are keyed by this position, never by the bare cell number.
constexpr int kFirstShopPosition = 214;

// Stands in for the item rules. The flag is read at each question, so a test can turn refusal on
// after SetUp has installed the object.
class SwitchedShopItems final : public IShopItemServices {
 public:
  bool IsPersonalShopForbiddenItem(const assets::ITEM&) override { return forbidden; }
  bool forbidden = false;
};

// Each test gets its own price list and item rules, but the feature block, the global texts and
// the box manager outlive the test. What a test changes there has to be put back, or it leaks into
// the next one.
class MyShopWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // Taken before anything can change the block, because SetFeature writes to the shared client
    // data and TearDown restores from this copy.
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    // A fatal assertion inside a helper only leaves the helper. The macro ends SetUp as well, so
    // the lines below do not run on half-made windows.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    SetShopItemServices(&items_);
    // The shop code reads and writes this very member, which is why tests can both plant prices in
    // it and look up what a commit stored.
    network::SetPersonalShopPriceList(network::kOwnShopPriceList, &prices_);
    text::SetGlobalText(1119, "cannot open");
    text::SetGlobalText(2226, "forbidden");
    ASSERT_NE(Shop(), nullptr);
  }
  void TearDown() override {
    DiscardBoxes();
    // The registered list is a member of the fixture and dies with it, so the pointer is withdrawn
    // here before it can dangle.
    network::SetPersonalShopPriceList(network::kOwnShopPriceList, nullptr);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    TearDownShopWindows();
  }
  // Copies the block, changes one byte and writes it all back, so the other features keep their
  // values. The number n counts from kFeatureByteOffset and must stay inside the block, as the
  // index is not checked.
  static void SetFeature(int n, uint8_t value) {
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(n)] = value;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  static CNewUIMyShopInventory* Shop() { return GetMyShopWindow(); }
  // The middle of a cell in a grid of 8 columns with cells of 20 units. Cell 9 is column 1, row 1,
  // so its point is 30 units right of and 30 below the grid's corner.
  float CellX(int cell) const {
    return static_cast<float>(Shop()->GetInventoryCtrl()->X() + (cell % 8) * 20 + 10);
  }
  float CellY(int cell) const {
    return static_cast<float>(Shop()->GetInventoryCtrl()->Y() + (cell / 8) * 20 + 10);
  }
  // The cursor item let go over a shop cell.
  void DropAt(int cell) {
    // Needs an item already on the cursor. The press and the release take a frame each, so the
    // window sees both edges of the button over the same cell.
    MoveMouse(CellX(cell), CellY(cell));
    MouseFrame(true);
    MouseFrame(false);
  }
  void PressOpenButton() { ClickAt(static_cast<float>(Shop()->X() + 53 + 18), static_cast<float>(Shop()->Y() + 391 + 14)); }
  // The item and its price live in two separate stores. Clearing prices_ afterwards therefore
  // leaves an unpriced item in the grid, which the open button's test relies on.
  void PutPricedPotion(int cell) {
    const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
    Inventory()->ShopInsertItem(cell, potion.data());
    network::PersonalShopPrice price;
    price.zen = 1000;
    prices_.Set(kFirstShopPosition + cell, price);
  }

  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
  SwitchedShopItems items_;
  network::PersonalShopPriceList prices_;
  ShopWindowServices services_;
};

// The field has a fixed size and is cut on whole UTF-8 characters. 35 letters and a two-byte one
// make 37 bytes, so 35 are kept; 34 letters and a two-byte one make exactly 36 and all stay.
TEST(ShopTitleFieldTest, TheTitleIsCutAtThirtySixBytesBeforeACharacterThatWouldNotFitWhole) {
  struct Case {
    const char* name;
    std::string title;
    size_t kept;
  };
  const std::string ascii35(35, 'a');
  const Case cases[] = {
      {"short", "Armas", 5},
      {"exactly full", std::string(36, 'b'), 36},
      {"too long", std::string(40, 'c'), 36},
      {"two-byte letter across the end", ascii35 + "\xC3\xA9", 35},
      {"two-byte letter that fits", std::string(34, 'd') + "\xC3\xA9", 36},
      {"three-byte letter across the end", std::string(34, 'e') + "\xE2\x82\xAC", 34},
  };
  for (const Case& c : cases) {
    const std::array<uint8_t, kShopTitleBytes> field = ShopTitleField(c.title);
    const std::string kept(field.begin(), field.begin() + static_cast<long>(c.kept));
    EXPECT_EQ(kept, c.title.substr(0, c.kept)) << c.name;
    // The rest of the field must be zeros, which also shows that no lead byte of a dropped
    // character stays behind at the cut.
    for (size_t i = c.kept; i < field.size(); ++i) EXPECT_EQ(field[i], 0) << c.name << " byte " << i;
  }
}

TEST_F(MyShopWindowTest, AnInventoryItemDroppedOnTheGridAsksItsPriceAndGoesBackOnTheAnswer) {
  System().Show(kMyShopWindowId);
  ASSERT_TRUE(System().IsVisible(kInventoryWindowId)) << "the inventory opens beside the shop";
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
  DropAt(9);
  EXPECT_TRUE(Shop()->IsPriceBoxOpen());
  EXPECT_EQ(Shop()->PriceTargetCell(), 9);
  // Main-grid cells are offset by 22 on the wire, so cell 3 is sent as 25.
  EXPECT_EQ(Shop()->PriceSourcePos(), 3 + 22) << "the wire position of the main-grid cell";
  EXPECT_TRUE(Sent().empty()) << "nothing moves before the price";
  ASSERT_EQ(OpenBoxCount(), 1u);
  CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
  // The callback is called directly, as the box's cancel would, so the test does not depend on
  // where the box draws its buttons.
  box->FindCallback(kMsgBoxEventCancel)(box, nullptr);
  EXPECT_FALSE(Shop()->IsPriceBoxOpen());
  EXPECT_EQ(GetPickedItem(), nullptr);
  EXPECT_NE(Inventory()->FindItem(3), nullptr) << "the item is back in its cell";
  EXPECT_EQ(Shop()->GetInventoryCtrl()->GetNumberOfItems(), 0);
}

TEST_F(MyShopWindowTest, AForbiddenItemIsRefusedWithANotice) {
  items_.forbidden = true;
  System().Show(kMyShopWindowId);
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
  DropAt(0);
  EXPECT_FALSE(Shop()->IsPriceBoxOpen());
  EXPECT_EQ(OpenBoxCount(), 0u);
  // A log entry reads as its text, a bar and its message type. The refusal has to be exactly one
  // line of the error type, with no price box behind it.
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"forbidden|" + std::to_string(TYPE_ERROR_MESSAGE)});
}

TEST_F(MyShopWindowTest, AMoveInsideTheShopIsAShopToShopMoveAndItsPriceFollowsTheAnsweredItem) {
  System().Show(kMyShopWindowId);
  PutPricedPotion(2);
  ASSERT_NE(Shop()->FindItem(2), nullptr);
  assets::ITEM* item = Shop()->FindItem(2);
  // The pick is made from the grid's item, so it comes before the removal. The item pointer is not
  // used again after RemoveItem.
  ASSERT_TRUE(CreatePickedItem(System().GetItemMng(), nullptr, Shop()->GetInventoryCtrl(), item));
  Shop()->GetInventoryCtrl()->RemoveItem(item);
  EXPECT_EQ(Inventory()->PickedItem().origin, network::PickedItemOrigin::kOwnShopGrid);
  // The source cell is remembered from the pick. The drop needs it, since the item has left the
  // grid by then.
  EXPECT_EQ(Inventory()->ShopPendingSourceCell(), 2);
  EXPECT_EQ(Inventory()->OpenPersonalShopWindow(), 1);
  EXPECT_EQ(GetOpenPersonalShopWindow(), 1);
  DropAt(12);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMoveHead});
  // Source kind, target kind, both positions high byte first.
  ASSERT_GE(sent[0].data.size(), 6u);
  // Kind 4 stands on both sides because the item leaves and enters the own shop. A move from the
  // main inventory grid has 0 as its source kind.
  EXPECT_EQ(sent[0].data[0], 4);
  EXPECT_EQ(sent[0].data[1], 4);
  // The low byte of the source position, 214 + 2 = 216. The target's low byte is two further on,
  // 214 + 12 = 226.
  EXPECT_EQ(sent[0].data[3], kFirstShopPosition + 2);
  EXPECT_EQ(sent[0].data[5], kFirstShopPosition + 12);
  EXPECT_FALSE(Shop()->IsPriceBoxOpen()) << "a priced item keeps its price";
  // The answer's move of the price entry.
  EXPECT_TRUE(Inventory()->MovePersonalShopPrice(network::kOwnShopPriceList, kFirstShopPosition + 2,
                                                 kFirstShopPosition + 12));
  // The entry is moved, not copied: the old position is empty and the new one holds the same 1000.
  EXPECT_EQ(prices_.Find(kFirstShopPosition + 2), nullptr);
  ASSERT_NE(prices_.Find(kFirstShopPosition + 12), nullptr);
  EXPECT_EQ(prices_.Find(kFirstShopPosition + 12)->zen, 1000u);
  // Nothing is left at the source by now and -1 is no shop position, so the move reports false.
  EXPECT_FALSE(Inventory()->MovePersonalShopPrice(network::kOwnShopPriceList, kFirstShopPosition + 2, -1));
}

TEST_F(MyShopWindowTest, TheOpenButtonRefusesAnEmptyUnpricedOrUntitledShopAndOtherwiseConfirms) {
  struct Case {
    const char* name;
    bool potion;
    bool priced;
    std::string title;
    bool refused;
  };
  const Case cases[] = {
      {"empty shop", false, false, "Loja", true},
      {"unpriced item", true, false, "Loja", true},
      {"no title", true, true, "", true},
      {"ready", true, true, "Loja do heroi", false},
  };
  // Every pass shows the window and empties the grid, the prices and the log again, because the
  // accepted case hides the windows and a refusal leaves a line in the log.
  for (const Case& c : cases) {
    System().Show(kMyShopWindowId);
    Inventory()->ShopClearItems();
    prices_.Clear();
    Log().Clear();
    if (c.potion) {
      PutPricedPotion(0);
      // The potion goes in with its price and the price is then dropped, leaving an item in the
      // grid that has no record.
      if (!c.priced) prices_.Clear();
    }
    Shop()->SetTitle(c.title);
    PressOpenButton();
    EXPECT_EQ(ChatTexts().size(), c.refused ? 1u : 0u) << c.name;
    EXPECT_EQ(OpenBoxCount(), c.refused ? 0u : 1u) << c.name;
    // Holds for the accepted case too: the press only raises the confirmation, and the request
    // waits for its OK.
    EXPECT_TRUE(Sent().empty()) << c.name;
    if (!c.refused) {
      CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
      box->FindCallback(kMsgBoxEventOk)(box, nullptr);
      const std::vector<ChatRequest> sent = Sent();
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kPersonalShopHead}) << c.name;
      // One byte for the kind of request and the whole 36-byte title field, however short the
      // title is.
      ASSERT_EQ(sent[0].data.size(), 1u + kShopTitleBytes);
      EXPECT_EQ(sent[0].data[0], 0x02);
      // "Loja do heroi" is 13 bytes long, so this compares just the filled part of the field.
      EXPECT_EQ(std::string(sent[0].data.begin() + 1, sent[0].data.begin() + 1 + 13), c.title);
      EXPECT_FALSE(System().IsVisible(kMyShopWindowId));
      EXPECT_FALSE(System().IsVisible(kInventoryWindowId));
    }
    DiscardBoxes();
  }
}

TEST_F(MyShopWindowTest, AnOpenShopSendsItsNewTitleAtOnceAndTheCloseButtonClosesIt) {
  System().Show(kMyShopWindowId);
  PutPricedPotion(0);
  services_.MyShopSetOpen(true);
  services_.MyShopSetTitle("Novo titulo");
  EXPECT_EQ(services_.MyShopTitle(), "Novo titulo");
  // With the shop already open, the same button sends the title straight away and raises no
  // confirmation box.
  PressOpenButton();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kPersonalShopHead});
  System().Show(kMyShopWindowId);
  ClickAt(static_cast<float>(Shop()->X() + 93 + 18), static_cast<float>(Shop()->Y() + 391 + 14));
  // Sent() hands over what was captured since its last call, so only the close request is expected
  // here although a title request went out earlier.
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kPersonalShopHead});
  EXPECT_EQ(sent[0].data, std::vector<uint8_t>{0x03});
  EXPECT_FALSE(System().IsVisible(kMyShopWindowId));
}

TEST_F(MyShopWindowTest, OnlyTheModeButtonsTheirFeatureBytesTurnOnAnswerAPress) {
  struct Case {
    const char* name;
    int featureOn;   // -1: none
    int pressed;
    bool sent;
  };
  const Case cases[] = {
      {"first button on and pressed", 0, 0, true},
      {"fifth button on and pressed", 4, 4, true},
      {"another button pressed", 0, 1, false},
      {"no button on", -1, 0, false},
  };
  for (const Case& c : cases) {
    // Writes the bytes of all the mode buttons on each pass, features 71 and up, so a button
    // turned on by an earlier case is off again.
    for (int kind = 0; kind < kShopModeButtons; ++kind) SetFeature(71 + kind, kind == c.featureOn ? 1 : 0);
    System().Show(kMyShopWindowId);
    // The buttons stand three to a row, 56 units apart, with rows 21 apart. Button 4 is column 1,
    // row 1, and is clicked at 96 units across and 371 down from the window's corner.
    ClickAt(static_cast<float>(Shop()->X() + 20 + 56 * (c.pressed % 3) + 20),
            static_cast<float>(Shop()->Y() + 341 + 21 * (c.pressed / 3) + 9));
    const std::vector<ChatRequest> sent = Sent();
    if (c.sent) {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kCharacterStateHead}) << c.name;
      // The button's number follows the 0x61 byte, and the last three bytes stay zero.
      EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{0x61, static_cast<uint8_t>(c.pressed), 0, 0, 0})) << c.name;
      EXPECT_FALSE(System().IsVisible(kMyShopWindowId)) << c.name;
    } else {
      EXPECT_TRUE(sent.empty()) << c.name;
      // A press on a button that is off must change nothing, so the window stays open as well as
      // silent.
      EXPECT_TRUE(System().IsVisible(kMyShopWindowId)) << c.name;
    }
  }
}

TEST_F(MyShopWindowTest, ALockedOpenButtonIgnoresAPress) {
  System().Show(kMyShopWindowId);
  IWindowSystemNeighbours neighbours;
  neighbours.SetShopOpenButtonLocked(true);
  EXPECT_TRUE(Shop()->IsOpenButtonLocked());
  PressOpenButton();
  // The shop is empty, so an unlocked button would have written its refusal. No line means the
  // press never got as far as the checks.
  EXPECT_TRUE(ChatTexts().empty());
  EXPECT_EQ(OpenBoxCount(), 0u);
  neighbours.SetShopOpenButtonLocked(false);
  PressOpenButton();
  EXPECT_EQ(ChatTexts().size(), 1u) << "the empty shop is refused once the button answers";
}

TEST_F(MyShopWindowTest, TheAnswersItemsReachTheShopGridThroughTheInventory) {
  const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
  Inventory()->ShopInsertItem(5, potion.data());
  // The grid takes cells 0 to 31. Cell 32 would begin a fifth row and is ignored, which is why the
  // count below is 1.
  Inventory()->ShopInsertItem(32, potion.data());
  EXPECT_NE(Shop()->FindItem(5), nullptr);
  EXPECT_EQ(Shop()->GetInventoryCtrl()->GetNumberOfItems(), 1);
  Inventory()->ShopDeleteItem(5);
  EXPECT_EQ(Shop()->FindItem(5), nullptr);
  Inventory()->ShopInsertItem(1, potion.data());
  Inventory()->ShopClearItems();
  EXPECT_EQ(Shop()->GetInventoryCtrl()->GetNumberOfItems(), 0);
  EXPECT_EQ(Inventory()->OpenPersonalShopWindow(), 0) << "no shop window is open";
}

// Leading blanks and one sign are taken, then digits up to the first other character; no digits at
// all gives 0. A number too large stops at INT32_MAX instead of wrapping, and a negative one comes
// back negative.
TEST(PriceEntryTest, ATypedPriceReadsLikeASignedDecimal) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"1500", 1500}, {"  42", 42}, {"+7", 7}, {"-3", -3}, {"12abc", 12}, {"abc", 0}, {"", 0},
      {"99999999999", INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePriceEntry(c.text), c.value) << c.text;
}

TEST_F(MyShopWindowTest, APriceCommitClosesAnOpenShopSendsThePriceBeforeTheMoveAndKeepsThePrice) {
  struct Case {
    const char* name;
    bool shopOpen;
  };
  const Case cases[] = {
      {"inventory item into a closed shop", false},
      {"inventory item into an open shop", true},
  };
  for (const Case& c : cases) {
    System().Show(kMyShopWindowId);
    Inventory()->ShopClearItems();
    prices_.Clear();
    DiscardBoxes();
    Shop()->SetShopOpen(c.shopOpen);
    const int expectedSource = 3 + 22, expectedKind = 0;
    ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
    DropAt(6);
    ASSERT_TRUE(Shop()->IsPriceBoxOpen()) << c.name;
    CommitPersonalShopPrice(1500, 0, 0, 0, 0);
    const std::vector<ChatRequest> sent = Sent();
    // An open shop is closed first, and closing shares its head with the price request. The open
    // case thus expects two shop heads and then the move, the closed case one and the move.
    std::vector<uint8_t> heads = c.shopOpen ? std::vector<uint8_t>{kPersonalShopHead} : std::vector<uint8_t>{};
    heads.push_back(kPersonalShopHead);
    heads.push_back(kItemMoveHead);
    ASSERT_EQ(Heads(sent), heads) << c.name;
    // Counted from the end, so the price request is found whether or not a close request went
    // first.
    const ChatRequest& price = sent[sent.size() - 2];
    // Byte 2 is the item's position, 25. Bytes 9 to 12 hold the zen, high byte first: 1500 is
    // 0x05DC, hence 0x05 and 0xDC in the last two of them.
    EXPECT_EQ(price.data, (std::vector<uint8_t>{0x01, 0, static_cast<uint8_t>(expectedSource), 0, 0, 0, 0, 0, 0, 0, 0,
                                                0x05, 0xDC, 0}))
        << c.name;
    const ChatRequest& move = sent.back();
    EXPECT_EQ(move.data[0], expectedKind) << c.name;
    EXPECT_EQ(move.data[1], 4) << c.name;
    EXPECT_EQ(move.data[3], expectedSource) << c.name;
    EXPECT_EQ(move.data[5], kFirstShopPosition + 6) << c.name;
    // The price is stored at the commit under the position the item is going to, 214 + 6 = 220,
    // without waiting for an answer to the move.
    ASSERT_NE(prices_.Find(kFirstShopPosition + 6), nullptr) << c.name;
    EXPECT_EQ(prices_.Find(kFirstShopPosition + 6)->zen, 1500) << c.name;
    DeletePickedItem();
    DiscardBoxes();
    // No server answers the move here, so the wait flag is cleared by hand. Left set, it could
    // hold up the next pass.
    network::g_bItemMoveWait = 0;
  }
}

TEST_F(MyShopWindowTest, ARightClickedShopItemIsRepricedUnderItsOwnPosition) {
  System().Show(kMyShopWindowId);
  PutPricedPotion(4);
  MoveMouse(CellX(4), CellY(4));
  qx::test::HoldMouseKey(client::platform::VK_RBUTTON, true);
  Frame();
  qx::test::HoldMouseKey(client::platform::VK_RBUTTON, false);
  Frame();
  ASSERT_TRUE(Shop()->IsPriceBoxOpen());
  // No target cell means the item stays where it is, so the commit below sends a price and no
  // move.
  EXPECT_EQ(Shop()->PriceTargetCell(), -1);
  CommitPersonalShopPrice(250, 0, 0, 0, 0);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kPersonalShopHead});
  EXPECT_EQ(sent[0].data[2], kFirstShopPosition + 4);
  EXPECT_EQ(prices_.Find(kFirstShopPosition + 4)->zen, 250);
}

TEST_F(MyShopWindowTest, WithTheExtendedPriceTheFourEntryBoxCommitsItsTypedValues) {
  // This feature decides which price box a drop raises, so it is set before the drop.
  SetFeature(69, 1);
  System().Show(kMyShopWindowId);
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
  DropAt(0);
  ASSERT_EQ(OpenBoxCount(), 1u);
  auto* box = dynamic_cast<CNewUIItem3DInputMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Item().Type, kPotion) << "the box shows the cursor item";
  EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), 0) << "empty entries keep the box open";
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(box->Input(0), nullptr);
  // Entry 0 becomes the zen and entry 1 the first jewel count, while the label chosen below ends
  // up as the price's kind.
  box->Input(0)->SetText("300");
  box->Input(1)->SetText("2");
  box->SetLabel(1);
  box->FindCallback(kMsgBoxEventOk)(box, nullptr);
  EXPECT_EQ(Heads(Sent()), (std::vector<uint8_t>{kPersonalShopHead, kItemMoveHead}));
  EXPECT_FALSE(Shop()->IsPriceBoxOpen());
  const network::PersonalShopPrice* price = prices_.Find(kFirstShopPosition + 0);
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->zen, 300);
  EXPECT_EQ(price->jewels[0], 2);
  EXPECT_EQ(price->kind, 1);
}

// The typed price of the one-number box, against the potion's sell price
// of 1000 (a fixed value of 3000): below it a second box shows the item and
// asks again, and only its OK prices the item.
TEST_F(MyShopWindowTest, TheOneNumberBoxPricesTheItemAndAsksAgainBelowItsSellPrice) {
  world::CGMItemMng::GetInstance().GetItemAttribute(kPotion).Zen = 3000;
  text::SetGlobalText(1132, "only %s?");
  text::SetGlobalText(1133, "sure?");
  struct Case {
    const char* name;
    const char* typed;
    bool staysOpen;      // the entry is not taken
    bool asksAgain;      // the check box follows
    // Left 0 in the cases that raise no check box, where it is never read.
    uint32_t checkEvent;  // the answer given to the check box
    int32_t priced;      // the price kept, 0 for none
  };
  // The comparison is strict: 1000 equals the sell price and is taken at once, while 999 asks
  // again. An entry that reads as 0 is not taken at all.
  const Case cases[] = {
      {"empty entry", "", true, false, 0, 0},
      {"a zero", "0", true, false, 0, 0},
      {"letters read as nothing", "abc", true, false, 0, 0},
      {"the sell price itself", "1000", false, false, 0, 1000},
      {"digits up to the first other character", "  2500zen", false, false, 0, 2500},
      {"below the sell price, kept", "999", false, true, kMsgBoxEventOk, 999},
      {"below the sell price, taken back", "999", false, true, kMsgBoxEventCancel, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    System().Show(kMyShopWindowId);
    Inventory()->ShopClearItems();
    prices_.Clear();
    DiscardBoxes();
    ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
    DropAt(6);
    ASSERT_EQ(OpenBoxCount(), 1u);
    auto* box = dynamic_cast<CNewUITextInputMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
    ASSERT_NE(box, nullptr) << "the entry box over the one input";
    ASSERT_NE(box->Input(), nullptr);
    EXPECT_EQ(box->Input()->GetOptionFlags(), 9u) << "digits on a filled back";
    ASSERT_EQ(box->Lines().size(), 1u);
    EXPECT_EQ(box->Lines()[0].text, text::GetGlobalText(kPersonalShopPriceText));
    box->Input()->SetText(c.typed);
    const int result = box->FindCallback(kMsgBoxEventEnter)(box, nullptr);
    if (c.staysOpen) {
      EXPECT_EQ(result, kMsgBoxGoOn);
      EXPECT_TRUE(Shop()->IsPriceBoxOpen());
      EXPECT_EQ(OpenBoxCount(), 1u);
      EXPECT_TRUE(Sent().empty());
      // The item is still on the cursor because the entry was not taken. It is removed here, and
      // the open box goes at the start of the next pass.
      DeletePickedItem();
      continue;
    }
    EXPECT_FALSE(Shop()->IsPriceBoxOpen()) << "the price wait ends with the entry";
    if (c.asksAgain) {
      EXPECT_TRUE(Sent().empty()) << "nothing goes out before the second answer";
      // The entry box still counts, since the test called its callback itself and kept the result.
      // The check box is the newer one, at the back of the list.
      ASSERT_EQ(OpenBoxCount(), 2u);
      auto* check = dynamic_cast<CNewUI3DItemCommonMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
      ASSERT_NE(check, nullptr);
      EXPECT_EQ(check->Item().Type, kPotion) << "it shows the cursor item";
      EXPECT_EQ(check->GetValue(), 999);
      ASSERT_EQ(check->Lines().size(), 2u);
      EXPECT_EQ(check->Lines()[0].text, "only 999?");
      EXPECT_EQ(check->Lines()[0].color, 0xFF0000FFu);
      EXPECT_EQ(check->Lines()[1].text, "sure?");
      ASSERT_NE(check->FindCallback(c.checkEvent), nullptr);
      check->FindCallback(c.checkEvent)(check, nullptr);
    }
    const std::vector<ChatRequest> sent = Sent();
    if (c.priced == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(GetPickedItem(), nullptr);
      EXPECT_NE(Inventory()->FindItem(3), nullptr) << "the item is back in its cell";
      EXPECT_EQ(prices_.Find(kFirstShopPosition + 6), nullptr);
    } else {
      ASSERT_EQ(Heads(sent), (std::vector<uint8_t>{kPersonalShopHead, kItemMoveHead}));
      const uint32_t zen = static_cast<uint32_t>(c.priced);
      // The four zen bytes, high byte first. For 2500, which is 0x09C4, they are 0, 0, 0x09 and
      // 0xC4.
      const std::vector<uint8_t> zenBytes = {static_cast<uint8_t>(zen >> 24), static_cast<uint8_t>(zen >> 16),
                                             static_cast<uint8_t>(zen >> 8), static_cast<uint8_t>(zen)};
      EXPECT_EQ(std::vector<uint8_t>(sent[0].data.begin() + 9, sent[0].data.begin() + 13), zenBytes);
      ASSERT_NE(prices_.Find(kFirstShopPosition + 6), nullptr);
      EXPECT_EQ(prices_.Find(kFirstShopPosition + 6)->zen, c.priced);
    }
    DeletePickedItem();
    DiscardBoxes();
    network::g_bItemMoveWait = 0;
  }
}

TEST_F(MyShopWindowTest, AClickOnTheTitleRaisesTheTitleBoxWhoseCheckedTitleIsStored) {
  text::SetGlobalText(kPersonalShopNameText, "shop name?");
  text::SetGlobalText(kPersonalShopNameRefusedText, "bad name");
  assets::FilterList& filter = assets::FilterWordList();
  const int keptCount = filter.Count;
  char keptWord[assets::kFilterWordSize] = {};
  // The filter list is shared by the whole program, so its first word and its count are kept here
  // and put back at the end.
  std::memcpy(keptWord, filter.Words[0], sizeof keptWord);
  std::strncpy(filter.Words[0], "ofensa", assets::kFilterWordSize - 1);
  // With a count of 1 only the planted word is in force, so the outcome does not depend on what
  // the list held before.
  filter.Count = 1;
  struct Case {
    const char* name;
    std::string typed;
    bool staysOpen;
    std::string title;  // the title afterwards (it starts as "Antes")
    bool refusedLine;
  };
  const Case cases[] = {
      {"an empty entry leaves the box open", "", true, "Antes", false},
      {"a plain title is stored", "Loja da Ana", false, "Loja da Ana", false},
      {"a filtered word spelt with blanks", "o f e n s a", false, "Antes", true},
      {"two leading blanks", "  Loja", false, "Antes", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    System().Show(kMyShopWindowId);
    Shop()->SetTitle("Antes");
    Log().Clear();
    DiscardBoxes();
    ClickAt(static_cast<float>(Shop()->X() + 60), static_cast<float>(Shop()->Y() + 60));
    ASSERT_EQ(OpenBoxCount(), 1u);
    auto* box = dynamic_cast<CNewUITextInputMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Input(), nullptr);
    EXPECT_EQ(box->Input()->GetOptionFlags(), 8u);
    ASSERT_EQ(box->Lines().size(), 1u);
    EXPECT_EQ(box->Lines()[0].text, "shop name?");
    box->Input()->SetText(c.typed.c_str());
    const int result = box->FindCallback(kMsgBoxEventOk)(box, nullptr);
    // Only an empty entry keeps the box open. A refused title closes it too, leaving the old title
    // and one notice.
    EXPECT_EQ(result == kMsgBoxGoOn, c.staysOpen);
    EXPECT_EQ(Shop()->GetTitle(), c.title);
    EXPECT_EQ(ChatTexts(), c.refusedLine ? std::vector<std::string>{"bad name|" + std::to_string(TYPE_SYSTEM_MESSAGE)}
                                         : std::vector<std::string>{});
    EXPECT_TRUE(Sent().empty());
  }
  DiscardBoxes();
  std::memcpy(filter.Words[0], keptWord, sizeof keptWord);
  filter.Count = keptCount;
}

TEST_F(MyShopWindowTest, AStoredTitleKeepsSixtyThreeBytes) {
  // 62 letters and a two-byte one would make 64 bytes, one too many, so that character is dropped
  // whole. The "zz" behind it is not pulled forward to fill the gap.
  Shop()->SetTitle(std::string(62, 'a') + "\xC3\xA9" + "zz");
  EXPECT_EQ(Shop()->GetTitle(), std::string(62, 'a'));
}

TEST_F(MyShopWindowTest, PricingIsCompleteOnlyWhenEveryItemHasAPricedField) {
  struct Case {
    const char* name;
    bool item;
    network::PersonalShopPrice price;
    bool priceRecord;
    bool incomplete;
  };
  network::PersonalShopPrice zen, kindOnly, jewel, none;
  zen.zen = 10;
  // The kind alone is no price: without zen or a jewel count the item still counts as unpriced.
  kindOnly.kind = 3;
  jewel.jewels[2] = 1;
  const Case cases[] = {
      {"an empty shop", false, none, false, true},
      {"an item without a record", true, none, false, true},
      {"a record of zeros", true, none, true, true},
      {"only the kind set", true, kindOnly, true, true},
      {"a zen price", true, zen, true, false},
      {"a jewel price", true, jewel, true, false},
  };
  // Needed for the two complete cases, because a hidden shop window always reads as incomplete, as
  // the end of the test shows.
  System().Show(kMyShopWindowId);
  for (const Case& c : cases) {
    Inventory()->ShopClearItems();
    prices_.Clear();
    if (c.item) Inventory()->ShopInsertItem(2, test::MakeItemBytes(kPotion, 0, 1).data());
    if (c.priceRecord) prices_.Set(kFirstShopPosition + 2, c.price);
    EXPECT_EQ(IsShopPricingIncomplete(), c.incomplete) << c.name;
  }
  // A fully priced shop, so the answer after hiding can only come from the window being closed.
  PutPricedPotion(0);
  System().Hide(kMyShopWindowId);
  EXPECT_TRUE(IsShopPricingIncomplete()) << "no shop window open";
}

TEST_F(MyShopWindowTest, TheResetClosesTheShopAndDropsItsTitleAndTheBubbles) {
  Shop()->SetShopOpen(true);
  Shop()->SetShopStatus(3);
  Shop()->SetTitle("Loja");
  world::CHARACTER* c = world::GetCharacter(7);
  const auto keptKind = c->Object.Kind;
  // The character is made a player just for AddShopTitle and then gets its own kind back, as the
  // character table is shared with other tests.
  c->Object.Kind = 1;  // a player
  overhead::CPersonalShopTitleMap::GetInstance()->AddShopTitle(1, c, "bolha");
  c->Object.Kind = keptKind;
  // Makes sure a bubble exists first; otherwise the count of 0 after the reset would prove
  // nothing.
  ASSERT_EQ(overhead::CPersonalShopTitleMap::GetInstance()->Count(), 1u);
  ResetPersonalShopState();
  EXPECT_FALSE(Shop()->IsShopOpen());
  EXPECT_EQ(Shop()->ShopStatus(), -1);
  EXPECT_EQ(Shop()->GetTitle(), "");
  EXPECT_EQ(overhead::CPersonalShopTitleMap::GetInstance()->Count(), 0u);
}

}  // namespace my_shop_window_test
}  // namespace qx::ui::kittest
