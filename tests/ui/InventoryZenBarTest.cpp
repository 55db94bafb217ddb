// The inventory's zen over the window system: the hero's money grouped by
// threes with full stops, in the colour the price table gives its amount,
// over the classic money bar or, in the wide looks, over their framed field
// beside the "Zen" label, where the title also stands on a dark strip.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/ClientCustomData.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"

namespace qx::ui::kittest {
namespace inventory_zen_bar_test {

// Prices of a million or more are drawn in another colour.
struct ColouringPrices final : IShopItemServices {
  uint32_t GetPriceColor(int64_t amount) override { return amount >= 1000000 ? 0xFF0080FFu : 0xFFE0E0E0u; }
};

class InventoryZenBarTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetShopItemServices(&prices_);
    System().Show(kInventoryWindowId);
  }
  void TearDown() override {
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    TearDownShopWindows();
  }
  void UseLook(int look) {
    auto features = savedFeatures_;
    features[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(features);
  }

  ColouringPrices prices_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
};

TEST_F(InventoryZenBarTest, TheZenIsGroupedAndColouredByItsAmount) {
  const struct {
    uint64_t gold;
    const char* shown;
    uint32_t colour;
  } cases[] = {
      {0, "0", 0xFFE0E0E0u},
      {999, "999", 0xFFE0E0E0u},
      {125500, "125.500", 0xFFE0E0E0u},
      {2000000000, "2.000.000.000", 0xFF0080FFu},
      {12345678901234ull, "12.345.678.901.234", 0xFF0080FFu},
  };
  const struct {
    int look;
    int textX, textY;
    int32_t field;
  } looks[] = {{0, 50, 371, 31377}, {1, 60, 368, 31065}};
  for (const auto& l : looks) {
    UseLook(l.look);
    for (const auto& c : cases) {
      hero_.gold = c.gold;
      text.calls.clear();
      draw.calls.clear();
      Inventory()->Render();
      const int x = Inventory()->GetPosX(), y = Inventory()->GetPosY();
      const TextCall* zen = nullptr;
      bool labelled = false;
      for (const TextCall& call : text.calls) {
        if (call.text == c.shown) zen = &call;
        labelled = labelled || (call.text == "Zen" && call.x == x + 30 && call.y == y + 373);
      }
      ASSERT_NE(zen, nullptr) << "look " << l.look << ": " << c.gold << " is not drawn as " << c.shown;
      EXPECT_EQ(zen->textColor, c.colour) << c.shown;
      EXPECT_EQ(zen->x, x + l.textX) << c.shown;
      EXPECT_EQ(zen->y, y + l.textY) << c.shown;
      EXPECT_EQ(labelled, l.look == 1) << "only the wide looks label the field";
      bool field = false;
      for (const DrawCall& call : draw.calls) field = field || call.texture == l.field;
      EXPECT_TRUE(field) << "look " << l.look << " draws its money field " << l.field;
    }
  }
}

// The wide looks set the title on a dark (20, 20, 20) strip 120 wide, 35 in.
TEST_F(InventoryZenBarTest, TheWideLooksSetTheTitleOnADarkStrip) {
  text::SetGlobalText(223, "Inventario");
  for (const int look : {0, 1}) {
    UseLook(look);
    text.calls.clear();
    Inventory()->Render();
    const TextCall* title = nullptr;
    for (const TextCall& call : text.calls)
      if (call.text == "Inventario") title = &call;
    ASSERT_NE(title, nullptr) << "look " << look;
    const int x = Inventory()->GetPosX();
    EXPECT_EQ(title->x, look == 1 ? x + 35 : x) << "look " << look;
    EXPECT_EQ(title->w, look == 1 ? 120 : 190) << "look " << look;
    EXPECT_EQ(title->bgColor, look == 1 ? 0xFF141414u : 0u) << "look " << look;
    EXPECT_EQ(title->alignment, 3);
  }
}

}  // namespace inventory_zen_bar_test
}  // namespace qx::ui::kittest
