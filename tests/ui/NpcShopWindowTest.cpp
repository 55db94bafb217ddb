// The merchant's window over the window system: the shop list fills the
// grid, a click on an item buys it (the release of a press that began over
// it), a cursor item dropped on the grid is sold after the guards, pages wait
// 1200 ms on the injected clock, the repair keys and the close request, each
// request read back from the fake game link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/RepairPrice.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxManager.h"
#include "world/items/GambleSystem.h"
#include "world/items/ItemPrices.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::kittest {
namespace npc_shop_window_test {

// Drives the merchant's window with simulated mouse, key and clock input and checks which requests
// it sends and what state it keeps. A helper opens the shop, lists a potion and a sword and
// empties the request record, so a later Sent() holds just what the test's own input caused.
// Requests are compared by head byte first, then by data. The buy wait, the gamble flag, the open
// windows and the cursor item outlive a single step, so loops over cases put back what the next
// case depends on. The last two tests check the repair price and digit grouping directly.
constexpr int kPotion = 14 * 512 + 3;  // 1 × 1
// An item number is a multiple of 512 plus a remainder, so the potion is 14 * 512 + 3 = 7171 and
// the sword is 1.
constexpr int kSword = 0 * 512 + 1;    // 1 × 3
constexpr uint8_t kBuy = 0x32, kSell = 0x33, kClose = 0x31, kRepair = 0x34, kPage = 0x38;

// Item tests a case switches on.
class SwitchedItemServices final : public IShopItemServices {
 public:
  // Both answers ignore the item and return the flag, so a case decides the outcome without
  // needing an item that really has the property.
  bool IsNpcSellForbiddenItem(const assets::ITEM&) override { return forbidden; }
  bool IsHighValueItem(const assets::ITEM&) override { return highValue; }
  bool forbidden = false;
  bool highValue = false;
};

class NpcShopWindowTest : public ShopWindowFixture {
 protected:
  // The helper's own fatal assertions would only leave the helper; the wrapper stops SetUp as
  // well. A fatal failure here also keeps the test body from running on a shop that does not
  // exist.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    SetSize(kSword, 1, 3);
    // The gamble flag lives in a singleton and would carry over from one test to the next, so it
    // is cleared both here and in TearDown.
    world::GambleSystem::GetInstance().flag = false;
    // The window is given the address of a fixture member, so a test can change the flags after
    // this call and the next drop sees them.
    SetShopItemServices(&tests_);
    text::SetGlobalText(668, "cannot sell");
    text::SetGlobalText(2211, "harmony");
    text::SetGlobalText(3148, "zen limit");
    ASSERT_NE(Shop(), nullptr);
  }
  void TearDown() override {
    world::GambleSystem::GetInstance().flag = false;
    TearDownShopWindows();
  }
  static CNewUINPCShop* Shop() { return GetNpcShopWindow(); }

  // The shop opened by the talk answer and filled by its list: a potion at
  // cell 0 and a sword at cell 10.
  void OpenShop(int pageCount = 1) {
    // The window is shown before it gets its list, and the list is started before its items are
    // added: SetItemList replaces the wares, so an item added earlier would be lost.
    System().Show(kNpcShopWindowId);
    Shop()->SetItemList(0, pageCount);
    Shop()->ClearCellExtras();
    const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
    const test::ItemBytes12 sword = test::MakeItemBytes(kSword, 0, 20);
    ASSERT_TRUE(Shop()->AddItem(0, potion.data()));
    // Cell 10 is column 2 of row 1 in the grid of 8 columns. The sword is three cells high and so
    // covers cells 10, 18 and 26.
    ASSERT_TRUE(Shop()->AddItem(10, sword.data()));
    // Reading the requests also empties the record, which drops whatever opening the shop or
    // closing it in an earlier case has sent.
    Sent();
  }
  // Gives the centre of a cell: 20 units a cell, 10 to its middle, 15 for the grid's left inset.
  // Cell 26 is column 2, row 3, so it lies at X() + 65 and, with the top inset of 50, at Y() +
  // 120.
  float CellX(int cell) const { return static_cast<float>(Shop()->X() + 15 + (cell % 8) * 20 + 10); }
  float CellY(int cell) const { return static_cast<float>(Shop()->Y() + 50 + (cell / 8) * 20 + 10); }

  SwitchedItemServices tests_;
};

TEST_F(NpcShopWindowTest, TheHeaderFillsItsNumberAndShowsThePercentSign) {
  text::SetGlobalText(1623, "Taxa: %d%%");
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  Shop()->SetHeaderValue(7);
  // Clearing the recorded texts right before Render limits the checks to this one drawing.
  text.calls.clear();
  Shop()->Render();
  std::vector<std::string> drawn;
  for (const TextCall& t : text.calls) drawn.push_back(t.text);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Taxa: 7%"), drawn.end()) << ::testing::PrintToString(drawn);
  // No text may hold two percent signs, which is how an unformatted "%%" would show. For a text
  // without any, npos + 1 wraps to 0, so the outer search starts over and again finds nothing.
  for (const std::string& t : drawn) EXPECT_EQ(t.find('%', t.find('%') + 1), std::string::npos) << t;
}

TEST_F(NpcShopWindowTest, OpeningWithTheButtonHeldBuysOnlyOnTheNextRelease) {
  // The click that talked to the merchant is still held when the shop opens.
  qx::test::HoldMouseKey(1, true);
  UpdateKeyStates();
  // The second update turns the fresh press into a held button, which the assertion below confirms
  // before the shop opens.
  UpdateKeyStates();
  ASSERT_TRUE(IsKeyRepeat(kKeyLeftButton));
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  MoveMouse(CellX(0), CellY(0));
  MouseFrame(true);
  MouseFrame(false);  // its release ends a press that began in the world
  MouseFrame(false);
  EXPECT_TRUE(Sent().empty());

  // A full press and release inside the open shop does buy, which shows that the silence above
  // came from where the press began and not from a shop that refuses clicks.
  ClickAt(CellX(0), CellY(0));
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kBuy});
  EXPECT_EQ(sent[0].data, std::vector<uint8_t>{0});
  // Any cell of the sword names its top-left cell; while the first purchase
  // waits (a priced item keeps the wait) nothing else goes.
  network::g_iBuyWait = 1;
  ClickAt(CellX(18), CellY(18));
  EXPECT_TRUE(Sent().empty());
  // The wait is set and cleared by hand here, as no server answer arrives in the test to end it.
  network::g_iBuyWait = 0;
  ClickAt(CellX(26), CellY(26));
  sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kBuy});
  EXPECT_EQ(sent[0].data, std::vector<uint8_t>{10});
  // An empty cell buys nothing.
  ClickAt(CellX(5), CellY(5));
  EXPECT_TRUE(Sent().empty());
}

// The buy remembers the ware its press began on by cell and key: a list the
// server sends between the press and the release (another page, the same
// page anew) replaces the wares, and the release buys nothing.
TEST_F(NpcShopWindowTest, AReleaseAfterTheListChangedUnderThePressBuysNothing) {
  struct Case {
    const char* name;
    bool newList;
    int cellBought;
  };
  // A cellBought of -1 stands for no purchase. The unchanged list runs first, as proof that this
  // press and release would buy if nothing came between them.
  for (const Case& c : {Case{"the same ware", false, 0}, Case{"a new list", true, -1}}) {
    SCOPED_TRACE(c.name);
    // The first case buys, and a wait left over from it would block the second case for the wrong
    // reason.
    network::g_iBuyWait = 0;
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    MoveMouse(CellX(0), CellY(0));
    // A frame with the button up over the cell comes first, so the next frame is a new press that
    // begins on the ware.
    MouseFrame(false);
    MouseFrame(true);
    if (c.newList) {
      // Two new wares, the one under the pointer perhaps where the potion's record was.
      Shop()->SetItemList(0, 1);
      const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
      const test::ItemBytes12 sword = test::MakeItemBytes(kSword, 0, 20);
      // The wares swap places: the sword now lies at cell 0 under the pointer. A release that
      // looked only at the cell would buy it, although the press began on the potion.
      ASSERT_TRUE(Shop()->AddItem(10, potion.data()));
      ASSERT_TRUE(Shop()->AddItem(0, sword.data()));
    }
    MouseFrame(false);
    MouseFrame(false);
    const std::vector<ChatRequest> sent = Sent();
    if (c.cellBought < 0) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kBuy});
      EXPECT_EQ(sent[0].data, std::vector<uint8_t>{static_cast<uint8_t>(c.cellBought)});
    }
    System().Hide(kNpcShopWindowId);
    // Hiding the shop sends the close request, which must not count towards the next case.
    Sent();
  }
  network::g_iBuyWait = 0;
}

TEST_F(NpcShopWindowTest, AGambleShopAsksBeforeItBuysAtTheGamblePrice) {
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  // The flag is raised only after the shop is open, and from then on a click leads to the question
  // box instead of a buy request.
  world::GambleSystem::GetInstance().flag = true;
  ClickAt(CellX(10), CellY(10));
  EXPECT_TRUE(Sent().empty()) << "the box asks first";
  // The cell and the item are kept while the box is open, since the answer comes later than the
  // click that chose them.
  EXPECT_EQ(world::GambleSystem::GetInstance().cell, 10);
  ASSERT_NE(Shop()->GetGambleItem(), nullptr);
  EXPECT_EQ(Shop()->GetGambleItem()->Type, kSword);
  ASSERT_EQ(OpenBoxCount(), 1u);
  const auto* box = dynamic_cast<CNewUI3DItemCommonMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes()[0]);
  ASSERT_NE(box, nullptr) << "the box shows the item it buys";
  // Item() cannot be called on the const pointer, hence the cast; the box is only read.
  EXPECT_EQ(const_cast<CNewUI3DItemCommonMsgBox*>(box)->Item().Type, kSword);
  ASSERT_FALSE(box->Lines().empty());
  EXPECT_EQ(box->Lines().front().color, 0xFFFFFFFFu) << "the gamble note in white";
  EXPECT_EQ(box->Lines().back().color, 0xFFFFFFFFu) << "and nothing else";
  // Closing the shop ends the gamble shop.
  System().Hide(kNpcShopWindowId);
  EXPECT_FALSE(world::GambleSystem::GetInstance().flag);
}

TEST_F(NpcShopWindowTest, ADropIsSoldOnlyPastItsGuards) {
  struct Case {
    const char* name;
    // With this at 0 the sale brings the hero exactly to the limit, which is still allowed;
    // aboveLimit adds one and the sale is refused. The cases with 5 stay below the limit, so the
    // money guard cannot hide the guard they are about.
    uint64_t moneyBelowLimit;  // the hero's money is the limit minus the sale price minus this
    bool aboveLimit;
    uint8_t harmonyByte;
    bool forbidden, highValue;
    std::vector<uint8_t> sent;
    std::vector<std::string> chat;
    // An accepted sale leaves the item on the cursor, because it is only pending until the answer.
    // A forbidden item is the one case here that leaves the cursor.
    bool stillHeld, boxRaised;
  };
  const std::vector<Case> cases = {
      {"money reaching the limit exactly", 0, false, 0, false, false, {kSell}, {}, true, false},
      {"money one above the limit", 0, true, 0, false, false, {}, {"zen limit|3"}, true, false},
      {"a harmony option", 5, false, 0x30, false, false, {}, {"harmony|4"}, true, false},
      {"an item merchants do not buy", 5, false, 0, true, false, {}, {"cannot sell|4"}, false, false},
      {"a valuable item", 5, false, 0, false, true, {}, {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    Log().Clear();
    tests_.forbidden = c.forbidden;
    tests_.highValue = c.highValue;
    ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kSword, c.harmonyByte));
    // The price is taken from the held item itself, so the sum below meets the limit exactly
    // whatever the sword is worth.
    const uint64_t price = world::CalculateItemPrice(*GetPickedItem()->GetItem(), world::kPriceSell);
    hero_.gold = kHeroMoneyLimit - price - c.moneyBelowLimit + (c.aboveLimit ? 1 : 0);
    // The click that puts it down: its press and its release over the grid.
    MoveMouse(CellX(40), CellY(40));
    MouseFrame(false);
    MouseFrame(true);
    MouseFrame(false);
    const std::vector<ChatRequest> sent = Sent();
    EXPECT_EQ(Heads(sent), c.sent);
    if (!c.sent.empty()) {
      // Main-grid cells follow 22 earlier inventory positions, so grid cell 3 is sent as position
      // 25.
      EXPECT_EQ(sent[0].data, std::vector<uint8_t>{3 + 22}) << "the inventory position of the main-grid cell";
      EXPECT_TRUE(Shop()->IsSellPending());
    }
    EXPECT_EQ(ChatTexts(), c.chat);
    EXPECT_EQ(GetPickedItem() != nullptr, c.stillHeld);
    EXPECT_EQ(OpenBoxCount(), c.boxRaised ? 1u : 0u);
    if (c.boxRaised) {
      EXPECT_FALSE(GetPickedItem()->IsVisible3D()) << "the box shows the item instead";
      auto* box = dynamic_cast<CNewUI3DItemCommonMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes()[0]);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Item().Type, kSword) << "the held item";
      ASSERT_FALSE(box->Lines().empty());
      // The colours hold alpha, blue, green and red from the highest byte down: 0xFF0000FF is full
      // red, and 0xFF00B2FF is full red with green 0xB2, an orange.
      EXPECT_EQ(box->Lines().front().color, 0xFF0000FFu) << "the warning in red";
      EXPECT_EQ(box->Lines().back().color, 0xFF00B2FFu) << "its notes in orange";
      EXPECT_EQ(box->Lines().back().font, 1);
    }
    DiscardBoxes();
    // The item is deleted before the shop is hidden, because closing puts a cursor item back into
    // the inventory, where it would be in the way of the next case's item at cell 3.
    DeletePickedItem();
    Shop()->SetSellPending(false);
    Inventory()->ClearInventoryGrids();
    System().Hide(kNpcShopWindowId);
  }
}

TEST_F(NpcShopWindowTest, AWaitingSaleRefusesTheNextDropAndTheClose) {
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  // The pending state is set directly, so the test needs no earlier sale whose request would have
  // to be removed first.
  Shop()->SetSellPending(true);
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
  MoveMouse(CellX(40), CellY(40));
  MouseFrame(true);
  MouseFrame(false);
  EXPECT_TRUE(Sent().empty());
  // Neither the cross nor Escape closes the shop meanwhile.
  ClickAt(static_cast<float>(Shop()->X() + 172), static_cast<float>(Shop()->Y() + 10));
  // The key is held for one frame and released in the next, so the window sees a complete press of
  // Escape and not a key left down for later steps.
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  Frame();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  Frame();
  EXPECT_TRUE(System().IsVisible(kNpcShopWindowId));
  // Once the answer came, the cross closes it with the close request.
  Shop()->SetSellPending(false);
  // The cursor item goes first, so the click on the cross is not made while an item is being
  // carried.
  DeletePickedItem();
  ClickAt(static_cast<float>(Shop()->X() + 172), static_cast<float>(Shop()->Y() + 10));
  EXPECT_FALSE(System().IsVisible(kNpcShopWindowId));
  EXPECT_FALSE(System().IsVisible(kInventoryWindowId));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kClose});
}

TEST_F(NpcShopWindowTest, ClosingSendsTheCloseRequestAndForgetsTheShop) {
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  Shop()->SetRepairShop(true);
  Shop()->ToggleRepairMode();
  Shop()->SetHeaderValue(7);
  // Each value is moved away from its resting state first, so the checks after closing cannot pass
  // by default. The pending sale that holds back the cross and Escape does not stop a close
  // through the system.
  Shop()->SetSellPending(true);
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
  // Closing the inventory closes the shop too.
  System().Hide(kInventoryWindowId);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kClose});
  EXPECT_FALSE(System().IsVisible(kNpcShopWindowId));
  EXPECT_EQ(Shop()->GetRepairMode(), kRepairModeOff);
  EXPECT_FALSE(Inventory()->IsRepairMode());
  EXPECT_FALSE(Shop()->IsRepairShop());
  EXPECT_FALSE(Shop()->IsSellPending());
  EXPECT_EQ(Shop()->HeaderValue(), 0);
  EXPECT_EQ(Shop()->GetInventoryCtrl()->GetNumberOfItems(), 0);
  EXPECT_EQ(GetPickedItem(), nullptr) << "the cursor item went back";
  // The item was taken from cell 3 and has to be there again, not merely gone from the cursor.
  EXPECT_NE(Inventory()->FindItem(3), nullptr);
}

TEST_F(NpcShopWindowTest, APageRequestWaitsTheDelayAfterOpeningAndAfterEachList) {
  // The fake clock is in place before the shop opens, because the delay is counted from the
  // arrival of the list.
  test::FakeClockSource clock(5000.0);
  ASSERT_NO_FATAL_FAILURE(OpenShop(3));
  const IShopPageControl& pages = Shop()->PageSelector();
  const float rightArrowX = static_cast<float>(pages.X() + ShopPageSelector::kWidth - 8);
  const float arrowY = static_cast<float>(pages.Y() + 8);
  struct Step {
    const char* name;
    double advanceMs;
    bool newList;
    std::vector<uint8_t> sent;
  };
  // The times add up from 5000: the clicks fall at 6199, 6200, 11200, 11210 and 12410. The list at
  // 11210 answers the request and starts a new delay, so the same 1200 ms apply again.
  const std::vector<Step> steps = {
      {"1199 ms after the list", 1199, false, {}},
      {"at 1200 ms", 1, false, {kPage}},
      {"while the page is unanswered", 5000, false, {}},
      {"just after the next list", 10, true, {}},
      {"1200 ms after that list", 1200, false, {kPage}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    clock.Advance(s.advanceMs);
    if (s.newList) {
      Shop()->SetItemList(1, 3);
      Sent();
    }
    ClickAt(rightArrowX, arrowY);
    EXPECT_EQ(Heads(Sent()), s.sent);
  }
  // The last request was never answered by a list, so it is still pending.
  EXPECT_TRUE(Shop()->IsPageRequestPending());
}

TEST_F(NpcShopWindowTest, TheRepairKeysToggleOnlyAtRepairMerchantsAndRepairAllGoesAnywhere) {
  const auto key = [](unsigned vk, bool down) { client::GetInputState().SetKey(static_cast<int>(vk), down); };
  const auto pressL = [&](bool shift) {
    // Shift goes down one frame before L, so it already counts as held when the press of L is
    // read.
    if (shift) key(client::platform::VK_SHIFT, true);
    Frame();
    key('L', true);
    Frame();
    key('L', false);
    key(client::platform::VK_SHIFT, false);
    Frame();
  };
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  pressL(false);
  EXPECT_EQ(Shop()->GetRepairMode(), kRepairModeOff) << "not a repair merchant";
  pressL(true);
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kRepair});
  // Repairing everything goes out although this merchant does not repair, while the plain key
  // above changed nothing.
  EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{255, 0}));

  Shop()->SetRepairShop(true);
  pressL(false);
  EXPECT_EQ(Shop()->GetRepairMode(), kRepairModeOn);
  EXPECT_TRUE(Inventory()->IsRepairMode());
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(3, kPotion));
  pressL(false);
  EXPECT_EQ(Shop()->GetRepairMode(), kRepairModeOn) << "never with an item on the cursor";
  DeletePickedItem();
  pressL(false);
  EXPECT_EQ(Shop()->GetRepairMode(), kRepairModeOff);
  // Switching the mode on and off stays within the client and sends no request.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcShopWindowTest, CellExtrasLandOnTheItemsTopLeftCell) {
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  // Cell 26 belongs to the sword, so the extra is stored for its top-left cell 10, which is read
  // back as column 2, row 1.
  EXPECT_TRUE(Shop()->SetCellExtra(26, 2, 900));  // the sword's bottom cell
  EXPECT_FALSE(Shop()->SetCellExtra(5, 1, 1));
  ShopCellExtra extra;
  ASSERT_TRUE(Shop()->GetCellExtra(2, 1, extra));
  EXPECT_EQ(extra.kind, 2);
  EXPECT_EQ(extra.amount, 900);
  EXPECT_FALSE(Shop()->GetCellExtra(5, 0, extra));
  // Columns run from 0 to 7, so column 8 is outside the grid and must not be taken for the first
  // cell of the next row.
  EXPECT_FALSE(Shop()->GetCellExtra(8, 0, extra));
  Shop()->ClearCellExtras();
  // Clearing resets the amounts but the sword still lies there, so the lookup succeeds, here
  // through its middle cell.
  ASSERT_TRUE(Shop()->GetCellExtra(2, 2, extra));
  EXPECT_EQ(extra.amount, 0);
}

// The repair price of one item: the root curve of its value scaled by wear,
// the broken-item rates, the rounding, and the surcharge for repairing from
// the inventory while no merchant is open.
TEST_F(NpcShopWindowTest, TheRepairPriceFollowsWearBreakageAndTheOpenWindows) {
  enum Windows { kNone, kInventoryOnly, kRepairingShop };
  // The larger prices fit 3 × value^0.75 × the worn share. For 1000000 the full cost is about
  // 94868: half worn gives 47434, rounded to 47400, and broken gives 94868 × 1.4, about 132815,
  // rounded to 132800. The value of 1000000000 is priced as 400000000, giving about 4242640 and so
  // 4242600.
  const struct {
    const char* why;
    int value, durability, maximum, type;
    Windows windows;
    int price;
  } cases[] = {
      {"undamaged costs nothing", 1000000, 100, 100, kSword, kNone, 0},
      {"no maximum costs nothing", 1000000, 50, 0, kSword, kNone, 0},
      {"half worn, rounded down to hundreds", 1000000, 50, 100, kSword, kNone, 47400},
      {"a cost of 100 to 999 is rounded down to tens", 1600, 70, 100, kSword, kNone, 220},
      {"a cost below 100 is kept", 100, 50, 100, kSword, kNone, 48},
      {"a broken item costs 40 % more", 1000000, 0, 100, kSword, kNone, 132800},
      {"a broken pet costs double", 1000000, 0, 100, 13 * 512 + 4, kNone, 189700},
      {"the value is capped at 400 million", 1000000000, 50, 100, kSword, kNone, 4242600},
      {"from the inventory alone 150 % is added", 1000000, 50, 100, kSword, kInventoryOnly, 118500},
      {"at a repairing merchant nothing is added", 1000000, 50, 100, kSword, kRepairingShop, 47400},
  };
  for (const auto& c : cases) {
    // Both windows are closed first, since the surcharge depends on which are open and an earlier
    // case may have left one.
    System().Hide(kNpcShopWindowId);
    System().Hide(kInventoryWindowId);
    if (c.windows == kInventoryOnly) System().Show(kInventoryWindowId);
    if (c.windows == kRepairingShop) {
      System().Show(kNpcShopWindowId);
      Shop()->SetRepairShop(true);
    }
    if (c.windows != kRepairingShop) {
      ASSERT_EQ(System().IsVisible(kInventoryWindowId), c.windows == kInventoryOnly) << c.why;
    }
    ASSERT_EQ(System().IsVisible(kNpcShopWindowId), c.windows == kRepairingShop) << c.why;
    std::string priceText;
    EXPECT_EQ(CalcRepairPrice(c.value, c.durability, c.maximum, c.type, &priceText), c.price) << c.why;
    EXPECT_EQ(priceText, FormatGroupedNumber(c.price)) << c.why;
  }
}

// The sign stays outside the grouping. INT64_MIN is included because its positive counterpart does
// not fit in an int64_t, so simply negating the value would overflow.
TEST(ShopMoneyTextTest, GroupsDigitsByThree) {
  struct Case {
    int64_t value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},           {999, "999"},           {1000, "1.000"},
                        {1234567, "1.234.567"}, {-45000, "-45.000"}, {INT64_MIN, "-9.223.372.036.854.775.808"}};
  for (const Case& c : cases) EXPECT_EQ(FormatGroupedInt64(c.value), c.text) << c.value;
}

}  // namespace npc_shop_window_test
}  // namespace qx::ui::kittest
