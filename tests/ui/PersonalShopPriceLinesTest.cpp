// The price lines of an item in a personal shop over the window system: the
// open shop's list is read by the item's cell, the price is coloured by its
// size and written in its currency, a buyer who cannot pay is warned, the
// jewel counts follow, the own shop names an unpriced item, and the pet
// tooltip shows the same lines while no merchant is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/PersonalShopPrices.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/tooltip/PersonalShopPriceLines.h"
#include "ui/tooltip/PetItemTooltip.h"
#include "world/pets/PetStatus.h"

namespace qx::ui::kittest {
namespace personal_shop_price_lines_test {

// Prices are put straight into two price lists, a shop window is shown, and the tooltip lines
// built for one item are compared with the expected text, colour and weight. The fixture owns both
// lists and registers them by pointer, so the code under test reads what a test has just set. The
// item's cell gives the key into the list, and the view number together with the open window
// decides which shop's price applies. The remaining tests cover the view each grid asks for, the
// cases without a price, and the pet tooltip that carries the same lines.
constexpr int kPotion = 14 * 512 + 3;

struct Line {
  std::string text;
  int color;
  bool bold;
  bool operator==(const Line&) const = default;
};

// Reduces the tooltip lines to the three compared fields and keeps their order, so EXPECT_EQ on
// the vectors also catches a missing, extra or misplaced line.
std::vector<Line> Plain(const std::vector<TooltipLine>& lines) {
  std::vector<Line> plain;
  for (const TooltipLine& l : lines) plain.push_back({l.text, l.colorCode, l.bold});
  return plain;
}

class PersonalShopPriceLinesTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside the helper returns from SetUp here, before the lists are registered;
    // gtest still runs TearDown, which then just clears the pointers.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    network::SetPersonalShopPriceList(network::kOwnShopPriceList, &own_);
    network::SetPersonalShopPriceList(network::kBrowsedShopPriceList, &browsed_);
    // Each text carries its own id, so an expected "g49 99.999" proves both which text was chosen
    // and how the number was grouped.
    for (int id : {49, 55, 56, 57, 61, 62, 63})
      text::GlobalTextTable().Replace(id, "g" + std::to_string(id) + " %s");
    text::SetGlobalText(423, "sem dinheiro");
    text::SetGlobalText(1101, "sem preco");
    item_.Type = kPotion;
    item_.X = 2;
    item_.Y = 1;  // the shop key 214 + 2 + 8
  }
  void TearDown() override {
    // The lists are members of the fixture, so the registered pointers must be cleared before the
    // object is destroyed, or they would dangle into the next test.
    network::SetPersonalShopPriceList(network::kOwnShopPriceList, nullptr);
    network::SetPersonalShopPriceList(network::kBrowsedShopPriceList, nullptr);
    world::ResetViewedPetStatus();
    TearDownShopWindows();
  }
  // Builds a price with the middle jewel count left at its default; the jewel row uses the first
  // and third counts, which come out under texts 61 and 63.
  static network::PersonalShopPrice Price(int32_t zen, uint8_t kind = 0, uint16_t first = 0, uint16_t third = 0) {
    network::PersonalShopPrice price;
    price.zen = zen;
    price.kind = kind;
    price.jewels[0] = first;
    price.jewels[2] = third;
    return price;
  }

  network::PersonalShopPriceList own_, browsed_;
  assets::ITEM item_;
};

TEST_F(PersonalShopPriceLinesTest, TheOpenShopsPriceOfTheItemsCellIsWrittenInItsCurrencyAndColour) {
  constexpr int kKey = 224;
  // The spacer line that closes a price block; the rows in which the buyer cannot pay expect two
  // of them after the warning.
  const Line half{"\n", 0, false};
  struct Case {
    const char* name;
    unsigned window;  // the shop window that is open
    int view;
    bool priced;
    network::PersonalShopPrice price;
    uint64_t heroZen;
    uint32_t heroCoin2;
    // The own-shop rows sit on the colour limits: 99,999 is still colour 0, 100,000 turns to 4,
    // 1,000,000 to 3 and 10,000,000 to 2. In the browsed shop a purse of 5,000 covers a price of
    // 5,000 but not 5,001, and a price of 40 in the second coin is refused at 39 coins although
    // the hero holds a million zen.
    std::vector<Line> expected;
  } cases[] = {
      {"own shop, small price", kMyShopWindowId, 4, true, Price(99'999), 0, 0, {{"g49 99.999", 0, true}, half}},
      {"own shop, green", kMyShopWindowId, 4, true, Price(100'000), 0, 0, {{"g49 100.000", 4, true}, half}},
      {"own shop, yellow", kMyShopWindowId, 4, true, Price(1'000'000), 0, 0, {{"g49 1.000.000", 3, true}, half}},
      {"own shop, red", kMyShopWindowId, 4, true, Price(10'000'000), 0, 0, {{"g49 10.000.000", 2, true}, half}},
      {"own shop, no price yet", kMyShopWindowId, 4, false, {}, 0, 0, {{"sem preco", 2, true}, half}},
      {"own shop, jewels only", kMyShopWindowId, 4, true, Price(0, 0, 3, 1'500), 0, 0,
       {{"g61 3", 18, true}, {"g63 1.500", 18, true}, half}},
      {"browsed shop, affordable", kPurchaseShopWindowId, 5, true, Price(5'000), 5'000, 0, {{"g49 5.000", 0, true}, half}},
      {"browsed shop, too dear", kPurchaseShopWindowId, 5, true, Price(5'001), 5'000, 0,
       {{"g49 5.001", 0, true}, {"sem dinheiro", 2, true}, half, half}},
      {"browsed shop, second coin", kPurchaseShopWindowId, 5, true, Price(40, 2), 1'000'000, 39,
       {{"g56 40", 0, true}, {"sem dinheiro", 2, true}, half, half}},
      {"browsed shop, no entry", kPurchaseShopWindowId, 5, false, {}, 0, 0, {}},
      {"not a shop view", kPurchaseShopWindowId, 0, true, Price(5'000), 0, 0, {}},
  };
  for (const Case& c : cases) {
    // Both lists are emptied for each row, so an unpriced row cannot find the entry an earlier row
    // stored under the same key.
    own_.Clear();
    browsed_.Clear();
    // The conditional yields a reference to one of the two lists, so Set writes into the fixture's
    // own object and not into a copy.
    if (c.priced) (c.window == kMyShopWindowId ? own_ : browsed_).Set(kKey, c.price);
    hero_.gold = c.heroZen;
    hero_.coin2 = c.heroCoin2;
    System().Show(c.window);
    EXPECT_EQ(Plain(PersonalShopPriceLines(item_, c.view)), c.expected) << c.name;
    // Closing the window before the next row keeps the two shops from being open together, which
    // would blur whose price is read.
    System().Hide(c.window);
  }
}

TEST_F(PersonalShopPriceLinesTest, EachShopGridAsksForItsOwnTooltipView) {
  const struct {
    const char* grid;
    const CNewUIInventoryCtrl* ctrl;
    int mode;
  } grids[] = {
      {"the merchant's goods", GetNpcShopWindow()->GetInventoryCtrl(), CNewUIInventoryCtrl::kShopBuyTooltip},
      {"the own shop", GetMyShopWindow()->GetInventoryCtrl(), CNewUIInventoryCtrl::kOwnShopTooltip},
      {"another player's shop", GetPurchaseShopWindow()->GetInventoryCtrl(), CNewUIInventoryCtrl::kBrowsedShopTooltip},
      {"the inventory", Inventory()->GetInventoryCtrl(0), CNewUIInventoryCtrl::kPlainTooltip},
  };
  for (const auto& g : grids) EXPECT_EQ(g.ctrl->GetToolTipMode(), g.mode) << g.grid;
  // The repair view belongs to a mode and not to the grid itself: the same control must switch to
  // it and fall back to the plain view when the mode ends.
  Inventory()->SetRepairMode(true);
  EXPECT_EQ(Inventory()->GetInventoryCtrl(0)->GetToolTipMode(), CNewUIInventoryCtrl::kRepairTooltip);
  Inventory()->SetRepairMode(false);
  EXPECT_EQ(Inventory()->GetInventoryCtrl(0)->GetToolTipMode(), CNewUIInventoryCtrl::kPlainTooltip);
}

TEST_F(PersonalShopPriceLinesTest, AnItemAtAnotherCellOrOneTheShopsRefuseHasNoPrice) {
  class RefusingShops final : public IShopItemServices {
   public:
    bool IsPersonalShopForbiddenItem(const assets::ITEM&) override { return true; }
  } refusing;
  browsed_.Set(224, Price(5'000));
  System().Show(kPurchaseShopWindowId);
  // One cell to the right makes the key 214 + 3 + 8 = 225, which has no entry.
  item_.X = 3;
  EXPECT_TRUE(PersonalShopPriceLines(item_, 5).empty()) << "the list is read by the item's own cell";
  // Back at key 224 the price can be found again, so the empty result below can come from nothing
  // but the refusal.
  item_.X = 2;
  SetShopItemServices(&refusing);
  EXPECT_TRUE(PersonalShopPriceLines(item_, 5).empty());
  // The refusing object is local to this test, so the pointer to it has to be taken back before
  // the test returns.
  SetShopItemServices(nullptr);
}

TEST_F(PersonalShopPriceLinesTest, APetItemInAShopOpensItsTooltipWithThePrice) {
  world::PetStatus& viewed = world::ViewedPetStatus();
  viewed.PetKind = 1;
  viewed.Level = 5;
  // The copy keeps cell (2, 1), so the horse is looked up under key 224 like the potion.
  assets::ITEM horse = item_;
  horse.Type = world::kDarkHorseItemType;
  browsed_.Set(224, Price(2'500'000));
  // Enough to cover the price; otherwise the warning would stand in second place, where the spacer
  // is expected.
  hero_.gold = 10'000'000;
  System().Show(kPurchaseShopWindowId);
  const std::vector<TooltipLine> lines = PetItemTooltipLines(horse, 5);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "g49 2.500.000");
  EXPECT_EQ(lines[0].colorCode, 3);
  EXPECT_EQ(lines[1].text, "\n");
  EXPECT_NE(PetItemTooltipLines(horse, 0)[0].text, "g49 2.500.000") << "outside the shop views";
}

}  // namespace personal_shop_price_lines_test
}  // namespace qx::ui::kittest
