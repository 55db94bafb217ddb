// The trade window over the window system, fed as the trade answers feed it
// (through the registered shop window services) and read back from the fake
// game link: the partner's items and their cells, the acceptance and its
// 150-tick wait on the injected clock, the money offer, the remembered items
// and the worse-item mark, and the trade request box.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "ui/shop/ShopWindowServices.h"
#include "ui/TextInputBox.h"
#include "ui/shop/TradeCoinMsgBox.h"
#include "ui/shop/TradeWindow.h"
#include "world/session/GuildCache.h"

namespace qx::ui::kittest {
namespace trade_window_test {

constexpr int kPotion = 14 * 512 + 3;  // 1 × 1, remembered (a type from 6686 up)
constexpr int kSword = 0 * 512 + 1;    // 1 × 3, remembered from level 5
constexpr int kWing = 12 * 512 + 0;    // 6144, always remembered
constexpr uint8_t kTradeAnswer = 0x37, kTradeMoney = 0x3A, kTradeOk = 0x3C, kTradeCancel = 0x3D, kItemMove = 0x24;

// Items of one type compare by their level.
class LevelComparingServices final : public IShopItemServices {
 public:
  int CompareItems(const assets::ITEM& a, const assets::ITEM& b) override {
    if (a.Type != b.Type) return 2;
    return a.ItemLevel() < b.ItemLevel() ? -1 : a.ItemLevel() > b.ItemLevel() ? 1 : 0;
  }
  bool IsTradeRestrictedItem(const assets::ITEM& item) override { return item.Type == restricted; }
  int restricted = -2;
};

test::ItemBytes12 Bytes(int type, int level) {
  return test::MakeItemBytes(type, static_cast<uint8_t>(level << 3), 10);
}

class TradeWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    SetSize(kSword, 1, 3);
    SetSize(kWing, 2, 2);
    SetShopItemServices(&tests_);
    ASSERT_NE(Trade(), nullptr);
    text::SetGlobalText(494, "not tradeable");
  }
  void TearDown() override { TearDownShopWindows(); }
  static CNewUITrade* Trade() { return GetTradeWindow(); }
  // The start answer with result 1.
  void Open(const std::string& partner, int level = 120) {
    System().Show(kTradeWindowId);
    services_.TradeOpen(partner, static_cast<uint16_t>(level), 0xFFFFFFFFu);
    Sent();
  }
  void PartnerAdds(int cell, int type, int level = 0) {
    const test::ItemBytes12 bytes = Bytes(type, level);
    services_.TradePartnerItemAdd(cell, bytes.data());
  }
  std::vector<int> PartnerTypes() {
    std::vector<int> types;
    for (int i = 0; i < Trade()->GetPartnerInventoryCtrl()->GetNumberOfItems(); ++i)
      types.push_back(Trade()->GetPartnerInventoryCtrl()->GetItem(i)->Type);
    return types;
  }
  int RememberedCount() const {
    int n = 0;
    for (const assets::ITEM& record : Trade()->RememberedItems()) n += record.Type >= 0 ? 1 : 0;
    return n;
  }
  float AcceptX() const { return static_cast<float>(Trade()->X() + 144 + 18); }
  float AcceptY() const { return static_cast<float>(Trade()->Y() + 390 + 14); }

  ShopWindowServices services_;
  LevelComparingServices tests_;
};

TEST_F(TradeWindowTest, PartnerItemsLandOnlyInsideTheGridAndOpenKeepsTheName) {
  Open("Brisa", 230);
  EXPECT_TRUE(System().IsVisible(kTradeWindowId));
  EXPECT_TRUE(System().IsVisible(kInventoryWindowId));
  EXPECT_EQ(Trade()->PartnerName(), "Brisa");
  EXPECT_EQ(Trade()->PartnerLevel(), 230);
  struct Case {
    int cell;
    bool placed;
  };
  const Case cases[] = {{0, true}, {31, true}, {32, false}, {255, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const int before = Trade()->GetPartnerInventoryCtrl()->GetNumberOfItems();
    PartnerAdds(c.cell, kPotion);
    EXPECT_EQ(Trade()->GetPartnerInventoryCtrl()->GetNumberOfItems() - before, c.placed ? 1 : 0);
  }
  services_.TradePartnerItemDelete(31);
  services_.TradePartnerItemDelete(200);  // no such cell: nothing happens
  EXPECT_EQ(PartnerTypes(), std::vector<int>{kPotion});
  // Closing empties both grids.
  System().Hide(kTradeWindowId);
  EXPECT_EQ(Trade()->GetPartnerInventoryCtrl()->GetNumberOfItems(), 0);
}

TEST_F(TradeWindowTest, ThePartnersResetBlocksTheAcceptButtonFor150Ticks) {
  test::FakeClockSource clock(10000.0);
  Open("Brisa");
  ClickAt(AcceptX(), AcceptY());
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kTradeOk});
  EXPECT_EQ(sent[0].data, std::vector<uint8_t>{1});
  EXPECT_TRUE(Trade()->MyAccepted());

  // The server's code 2 clears both marks and starts the wait.
  services_.TradePartnerOk(1);
  EXPECT_TRUE(Trade()->PartnerAccepted());
  services_.TradePartnerOk(2);
  EXPECT_FALSE(Trade()->PartnerAccepted());
  EXPECT_FALSE(Trade()->MyAccepted());
  EXPECT_EQ(Trade()->AcceptWait(), kAcceptWaitTicks);
  struct Step {
    double advanceMs;
    bool accepts;
  };
  // 150 ticks of 40 ms: a click just before the sixth second does nothing.
  for (const Step& s : {Step{5999, false}, Step{1, true}}) {
    SCOPED_TRACE(s.advanceMs);
    Frame();  // the wait counts from the first frame after it started
    clock.Advance(s.advanceMs);
    ClickAt(AcceptX(), AcceptY());
    sent = Sent();
    if (s.accepts) {
      // Accepted once already, the hero confirms first; the box's OK accepts.
      EXPECT_EQ(Trade()->AcceptWait(), 0);
      EXPECT_TRUE(sent.empty());
      ASSERT_EQ(OpenBoxCount(), 1u);
      CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
      box->FindCallback(kMsgBoxEventOk)(box, nullptr);
      sent = Sent();
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kTradeOk});
      EXPECT_EQ(sent[0].data, std::vector<uint8_t>{1});
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

TEST_F(TradeWindowTest, TheMoneyOfferWithdrawsTheAcceptanceAndTheSecondOfferStartsTheWait) {
  hero_.gold = 5000;
  Open("Brisa");
  Trade()->ToggleAccept();
  Sent();
  Trade()->SetZen(3000);
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), (std::vector<uint8_t>{kTradeOk, kTradeMoney}));
  EXPECT_EQ(sent[0].data, std::vector<uint8_t>{0}) << "the acceptance goes first";
  ASSERT_GE(sent[1].data.size(), 5u);
  EXPECT_EQ(std::vector<uint8_t>(sent[1].data.begin() + 1, sent[1].data.begin() + 5),
            (std::vector<uint8_t>{0xB8, 0x0B, 0, 0}));
  EXPECT_EQ(Trade()->AcceptWait(), 0) << "nothing was offered before";
  services_.TradeMoneyResult(true);
  EXPECT_EQ(Trade()->MyZen(), 3000u);
  // A second offer may use the money already offered and starts the wait.
  Trade()->SetZen(8000);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kTradeMoney});
  EXPECT_EQ(Trade()->AcceptWait(), kAcceptWaitTicks);
  // More than the hero has and offers: a notice, nothing sent.
  Trade()->SetZen(8001);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(OpenBoxCount(), 1u);
  services_.TradeMoneyResult(false);
  EXPECT_EQ(Trade()->MyZen(), 0u);
}

TEST(TradeMoneyEntryTest, OnlyAPositiveDecimalIsOfferedAndTheLimitCapsIt) {
  struct Case {
    const char* entry;
    bool accepted;
    uint32_t amount;
  };
  const Case cases[] = {
      {"1500", true, 1500},         {"000123", true, 123},
      {"3000000000", true, 2000000000u}, {"99999999999999999999999", true, 2000000000u},
      {"", false, 0},               {"0", false, 0},
      {"000", false, 0},            {"-5", false, 0},
      {"+5", false, 0},             {"12a", false, 0},
      {" 5", false, 0},             {"1e3", false, 0},
  };
  for (const Case& c : cases) {
    uint32_t amount = 7;
    EXPECT_EQ(ParseTradeMoneyEntry(c.entry, amount), c.accepted) << '"' << c.entry << '"';
    if (c.accepted) {
      EXPECT_EQ(amount, c.amount) << c.entry;
    }
  }
}

// The money box: the typed amount is offered through the trade window, and
// an entry that is no amount leaves the box open with nothing sent.
TEST_F(TradeWindowTest, TheMoneyBoxOffersTheTypedAmount) {
  hero_.gold = 5000;
  text::SetGlobalText(kTradeZenPromptText, "how much?");
  struct Case {
    const char* typed;
    bool taken;
    uint32_t offered;  // 0: nothing sent (too much shows the notice)
  };
  const Case cases[] = {
      {"", false, 0},     {"0", false, 0},     {"12a", false, 0},
      {"4000", true, 4000}, {"3000000000", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DiscardBoxes();
    Open("Brisa");
    ASSERT_TRUE(RaiseTradeZenBox());
    auto* box = dynamic_cast<CNewUITextInputMsgBox*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Input(), nullptr);
    EXPECT_EQ(box->Input()->GetOptionFlags(), 9u);
    ASSERT_EQ(box->Lines().size(), 1u);
    EXPECT_EQ(box->Lines()[0].text, "how much?");
    EXPECT_EQ(box->FindCallback(kMsgBoxEventEscape), nullptr) << "Esc does nothing in the entry";
    box->Input()->SetText(c.typed);
    EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), c.taken ? kMsgBoxHandled : kMsgBoxGoOn);
    const std::vector<ChatRequest> sent = Sent();
    if (c.offered == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(OpenBoxCount(), c.taken ? 2u : 1u) << "too much money shows the notice";
      continue;
    }
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kTradeMoney});
    EXPECT_EQ(std::vector<uint8_t>(sent[0].data.begin() + 1, sent[0].data.begin() + 5),
              (std::vector<uint8_t>{0xA0, 0x0F, 0, 0}));
    services_.TradeMoneyResult(false);
  }
  DiscardBoxes();
}

// The coin box: four entries at "0" chained by Tab; amounts above what the
// hero holds raise the not-enough box and send nothing, others are offered.
TEST_F(TradeWindowTest, TheCoinBoxOffersFourAmountsWithinTheHoldings) {
  hero_.gold = 5000;
  hero_.coin1 = 7;
  hero_.coin2 = 0;
  hero_.coin3 = 2;
  struct Case {
    const char* name;
    std::array<const char*, 4> typed;
    bool sent;
    size_t boxesAfter;  // the not-enough box stays
  };
  const Case cases[] = {
      {"within the holdings", {"4000", "7", "0", "2"}, true, 0},
      {"one coin too many", {"0", "8", "0", "0"}, false, 1},
      {"money beyond the holdings", {"5001", "0", "0", "0"}, false, 1},
      {"all zero", {"0", "0", "0", "0"}, false, 0},
      {"letters count as zero", {"abc", "-3", "", "0"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiscardBoxes();
    Open("Brisa");
    ASSERT_TRUE(RaiseTradeCoinBox());
    auto* box = dynamic_cast<CTradeCoinMsgBoxLayout*>(CNewUIMessageBoxMng::GetInstance().OpenBoxes().back());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Width(), 230);
    EXPECT_EQ(box->Height(), 223);
    for (int i = 0; i < kTradeCoinEntries; ++i) {
      ASSERT_NE(box->Input(i), nullptr);
      char shown[16] = {};
      box->Input(i)->GetText(shown, sizeof shown);
      EXPECT_STREQ(shown, "0");
      EXPECT_EQ(box->Input(i)->GetTabTarget(), box->Input((i + 1) % kTradeCoinEntries));
      box->Input(i)->SetText(c.typed[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(box->Input(0)->HaveFocus());
    ClickBoxButton(box->OkButton());
    const std::vector<ChatRequest> sent = Sent();
    EXPECT_EQ(OpenBoxCount(), c.boxesAfter);
    if (!c.sent) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kTradeMoney});
    EXPECT_EQ(std::vector<uint8_t>(sent[0].data.begin() + 1, sent[0].data.begin() + 5),
              (std::vector<uint8_t>{0xA0, 0x0F, 0, 0}));
    services_.TradeMoneyResult(false);
  }
  DiscardBoxes();
}

TEST_F(TradeWindowTest, RemovedValuableItemsAreRememberedAndAWorseOneIsMarked) {
  Open("Brisa");
  PartnerAdds(0, kWing, 7);
  PartnerAdds(4, kSword, 1);
  // Taken back by the partner: the wing is remembered, a level 1 sword is not worth it.
  services_.TradePartnerItemDelete(0);
  services_.TradePartnerItemDelete(4);
  EXPECT_EQ(RememberedCount(), 1);
  // A worse wing of the same type is marked and asks for a confirmation.
  PartnerAdds(0, kWing, 3);
  ASSERT_EQ(Trade()->GetPartnerInventoryCtrl()->GetNumberOfItems(), 1);
  EXPECT_EQ(Trade()->GetPartnerInventoryCtrl()->GetItem(0)->ColorState, kWorseItemMark);
  EXPECT_TRUE(Trade()->ReconfirmAlert());
  ClickAt(AcceptX(), AcceptY());
  EXPECT_TRUE(Sent().empty()) << "the confirmation box asks first";
  EXPECT_EQ(OpenBoxCount(), 1u);
  DiscardBoxes();
  // An equal one beside it clears the mark of every wing.
  PartnerAdds(2, kWing, 7);
  for (int i = 0; i < Trade()->GetPartnerInventoryCtrl()->GetNumberOfItems(); ++i)
    EXPECT_EQ(Trade()->GetPartnerInventoryCtrl()->GetItem(i)->ColorState, 0);
  // A new partner forgets what the old one offered.
  System().Hide(kTradeWindowId);
  Open("Outro");
  EXPECT_EQ(RememberedCount(), 0);
}

TEST_F(TradeWindowTest, TheRememberedTableHoldsThirtyTwoAndABetterItemIsNotAdded) {
  Open("Brisa");
  // Thirty-three items of different types, each worth remembering.
  for (int i = 0; i < kRememberedItemCount + 1; ++i) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(6686 + i);
    Trade()->RememberItem(item);
  }
  EXPECT_EQ(RememberedCount(), kRememberedItemCount) << "the 33rd is dropped";
  Trade()->ForgetRememberedItems();
  assets::ITEM sword;
  sword.Type = kSword;
  sword.Level = 6 << 3;
  Trade()->RememberItem(sword);
  sword.Level = 9 << 3;
  Trade()->RememberItem(sword);  // better than the record: not added
  sword.Level = 5 << 3;
  Trade()->RememberItem(sword);  // worse: replaces it
  EXPECT_EQ(RememberedCount(), 1);
  EXPECT_EQ(Trade()->RememberedItems()[0].ItemLevel(), 5);
  sword.Level = 2 << 3;
  Trade()->RememberItem(sword);  // level 2 swords are not worth remembering
  EXPECT_EQ(Trade()->RememberedItems()[0].ItemLevel(), 5);
}

TEST_F(TradeWindowTest, OfferingAnItemWithdrawsTheAcceptanceAndARestrictedOneIsRefused) {
  Open("Brisa");
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(5, kPotion));
  const CNewUIInventoryCtrl& grid = *Trade()->GetMyInventoryCtrl();
  ClickAt(static_cast<float>(grid.X() + 10), static_cast<float>(grid.Y() + 10));
  EXPECT_EQ(Heads(Sent()), (std::vector<uint8_t>{kTradeOk, kItemMove}));
  // The move's answer puts it into the hero's grid and empties the cursor.
  const test::ItemBytes12 potion = Bytes(kPotion, 0);
  Inventory()->TradeOnMoveResult(0, potion.data());
  EXPECT_EQ(GetPickedItem(), nullptr);
  EXPECT_EQ(Trade()->GetMyInventoryCtrl()->GetNumberOfItems(), 1);

  tests_.restricted = kSword;
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(6, kSword));
  // The 1 × 3 sword hangs centred on the pointer: its top cell is one row up.
  ClickAt(static_cast<float>(grid.X() + 50), static_cast<float>(grid.Y() + 30));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"not tradeable|4"});
}

TEST_F(TradeWindowTest, ARightPressOnAnInventoryItemOffersItAndTheAnswerMovesIt) {
  struct Case {
    const char* name;
    int type;
    bool restricted;
  };
  const Case cases[] = {
      {"a potion goes to the offer's first room", kPotion, false},
      {"a restricted sword is refused", kSword, true},
  };
  for (const Case& c : cases) {
    Open("Brisa");
    Log().Clear();
    tests_.restricted = c.restricted ? c.type : -2;
    const test::ItemBytes12 bytes = Bytes(c.type, 0);
    Inventory()->InsertItem(5, bytes.data());
    ASSERT_NE(Inventory()->FindItem(5), nullptr) << c.name;
    const CNewUIInventoryCtrl& grid = *Inventory()->GetInventoryCtrl(0);
    MoveMouse(static_cast<float>(grid.X() + 5 * 20 + 10), static_cast<float>(grid.Y() + 10));
    qx::test::HoldMouseKey(client::platform::VK_RBUTTON, true);
    Frame();
    qx::test::HoldMouseKey(client::platform::VK_RBUTTON, false);
    Frame();
    const std::vector<ChatRequest> sent = Sent();
    if (c.restricted) {
      EXPECT_TRUE(sent.empty()) << c.name;
      EXPECT_EQ(ChatTexts(), std::vector<std::string>{"not tradeable|4"}) << c.name;
      EXPECT_NE(Inventory()->FindItem(5), nullptr) << c.name;
    } else {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove}) << c.name;
      // Inventory to trade, the main-grid cell's wire position, the offer's cell 0.
      EXPECT_EQ(sent[0].data[0], 0);
      EXPECT_EQ(sent[0].data[1], 1);
      EXPECT_EQ(sent[0].data[3], 5 + 22);
      EXPECT_EQ(sent[0].data[5], 0);
      // The accepted move takes the item out of the inventory and into the offer.
      Inventory()->CommitInventoryMove();
      Inventory()->TradeOnMoveResult(0, bytes.data());
      EXPECT_EQ(Inventory()->FindItem(5), nullptr) << c.name;
      EXPECT_EQ(Trade()->GetMyInventoryCtrl()->GetNumberOfItems(), 1) << c.name;
    }
    Inventory()->DeleteItem(5);
    System().Hide(kTradeWindowId);
    (void)Sent();
    network::g_bItemMoveWait = 0;
  }
}

TEST_F(TradeWindowTest, AnOfferedItemLetGoOverTheInventoryIsAskedBack) {
  Open("Brisa");
  const test::ItemBytes12 potion = Bytes(kPotion, 0);
  Inventory()->TradeOnMoveResult(2, potion.data());
  assets::ITEM* offered = Trade()->GetMyInventoryCtrl()->FindItemAtIndex(2);
  ASSERT_NE(offered, nullptr);
  ASSERT_TRUE(CreatePickedItem(System().GetItemMng(), nullptr, Trade()->GetMyInventoryCtrl(), offered));
  Trade()->GetMyInventoryCtrl()->RemoveItem(offered);
  const CNewUIInventoryCtrl& grid = *Inventory()->GetInventoryCtrl(0);
  MoveMouse(static_cast<float>(grid.X() + 7 * 20 + 10), static_cast<float>(grid.Y() + 10));
  MouseFrame(true);
  MouseFrame(false);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
  // Trade to inventory: the offer's cell 2 to the main grid's cell 7.
  EXPECT_EQ(sent[0].data[0], 1);
  EXPECT_EQ(sent[0].data[1], 0);
  EXPECT_EQ(sent[0].data[3], 2);
  EXPECT_EQ(sent[0].data[5], 7 + 22);
}

TEST_F(TradeWindowTest, TheCloseButtonAndEscapeCancelTheTrade) {
  Open("Brisa");
  ClickAt(static_cast<float>(Trade()->X() + 172), static_cast<float>(Trade()->Y() + 10));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kTradeCancel});
  EXPECT_TRUE(System().IsVisible(kTradeWindowId)) << "the server's trade end closes it";
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  Frame();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  Frame();
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kTradeCancel});
  EXPECT_FALSE(System().IsVisible(kTradeWindowId));
}

TEST_F(TradeWindowTest, TheRequestBoxAnswersTheServer) {
  struct Case {
    uint32_t event;
    uint8_t answer;
  };
  for (const Case& c : {Case{kMsgBoxEventOk, 1}, Case{kMsgBoxEventCancel, 0}}) {
    SCOPED_TRACE(c.event);
    ASSERT_TRUE(RaiseTradeRequestBox("Brisa"));
    CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
    ASSERT_NE(box->FindCallback(c.event), nullptr);
    box->FindCallback(c.event)(box, nullptr);
    const std::vector<ChatRequest> sent = Sent();
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kTradeAnswer});
    EXPECT_EQ(sent[0].data, std::vector<uint8_t>{c.answer});
    DiscardBoxes();
  }
}

// The partner's guild in the guild cache shows its mark and name, and the
// partner's name moves right of the mark; a key the cache does not hold, or
// none, leaves the name where it was.
TEST_F(TradeWindowTest, ThePartnersCachedGuildShowsItsMarkAndNameBeforeThePartner) {
  constexpr int kGuildKey = 4242;
  world::CGuildCache& cache = world::CGuildCache::Instance();
  cache.Clear();
  ASSERT_GE(cache.AddGuild(kGuildKey), 0);
  const uint8_t guildName[world::kGuildNameLength + 1] = "Aurora", unionName[world::kGuildNameLength + 1] = {};
  const uint8_t mark[32] = {0x12, 0x34};
  ASSERT_GE(cache.SetGuildInfo(kGuildKey, guildName, unionName, mark), 0);
  struct Case {
    const char* name;
    uint32_t key;
    bool mark;
  };
  for (const Case& c : {Case{"cached guild", kGuildKey, true}, Case{"unknown guild", 77, false},
                        Case{"no guild", 0xFFFFFFFFu, false}}) {
    SCOPED_TRACE(c.name);
    System().Show(kTradeWindowId);
    services_.TradeOpen("Brisa", 120, c.key);
    draw.calls.clear();
    text.calls.clear();
    ASSERT_TRUE(Trade()->Render());
    const int x = Trade()->X(), y = Trade()->Y();
    const auto marks = std::count_if(draw.calls.begin(), draw.calls.end(), [&](const DrawCall& d) {
      return d.kind == "bitmap" && d.texture == assets::BITMAP_GUILD && d.x == x + 15 && d.y == y + 42 && d.w == 16 &&
             d.h == 16;
    });
    EXPECT_EQ(marks, c.mark ? 1 : 0);
    const auto named = [&](const std::string& shown) {
      return std::find_if(text.calls.begin(), text.calls.end(), [&](const TextCall& t) { return t.text == shown; });
    };
    EXPECT_EQ(named("Aurora") != text.calls.end(), c.mark);
    if (c.mark) {
      EXPECT_EQ(named("Aurora")->x, x + 16);
    }
    const auto partner = named("Brisa");
    ASSERT_NE(partner, text.calls.end());
    EXPECT_EQ(partner->x, x + (c.mark ? 34 : 18));
    EXPECT_EQ(partner->w, c.mark ? 78 : 94);
    System().Hide(kTradeWindowId);
  }
  cache.Clear();
}

}  // namespace trade_window_test
}  // namespace qx::ui::kittest
