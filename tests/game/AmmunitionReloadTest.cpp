// The bow class's reload over the real inventory: a bow or crossbow hero
// whose second hand is empty takes the first matching stack of the bag onto
// the cursor and asks the server to move it into the hand; without one the
// chat log says that none is left, once among its recent lines.
#include "game/AmmunitionReload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/HeroControlServices.h"
#include "tests/ui/ShopTestSupport.h"

namespace qx::game {
namespace {

constexpr int kBow = 4 * 512 + 1, kCrossbow = 4 * 512 + 8, kArrows = 4 * 512 + 15, kBolts = 4 * 512 + 7,
              kQuiver = 4 * 512 + 30;
constexpr uint8_t kItemMoveHead = 0x24;

class AmmunitionReloadTest : public ui::kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    world::CGMItemMng& items = world::CGMItemMng::GetInstance();
    for (const auto& [type, kind] : {std::pair{kBow, 8}, {kCrossbow, 9}, {kArrows, 10}, {kBolts, 11}, {kQuiver, 75}}) {
      items.GetItemAttribute(type).Kind = static_cast<uint8_t>(kind);
      SetSize(type, 1, 1);
    }
    text::SetGlobalText(250, "Reloaded");
    text::SetGlobalText(251, "No ammunition left");
    world::Hero->Class = 2;
    hero_.equipment[0].Type = kBow;
    hero_.equipment[1].Type = -1;
    Sent();
  }
  void TearDown() override { TearDownShopWindows(); }

  std::vector<std::string> ChatLines() const { return ChatTexts(); }
};

TEST_F(AmmunitionReloadTest, TheFirstMatchingStackGoesIntoTheSecondHandOrTheLogSaysNoneIsLeft) {
  struct Case {
    const char* name;
    int weapon, baseClass;
    std::vector<std::pair<int, int>> bag;  // (position, type)
    int secondHand;                        // the type there (-1 empty), with durability 0
    int moved;                             // the position whose stack moves (-1 none)
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {"ArrowsForABow", kBow, 2, {{9, kBolts}, {12, kArrows}}, -1, 12, {"Reloaded|3"}},
      {"TheSharedQuiverWhenNoArrows", kBow, 2, {{4, kQuiver}, {9, kBolts}}, -1, 4, {"Reloaded|3"}},
      {"BoltsForACrossbow", kCrossbow, 2, {{3, kArrows}, {7, kBolts}}, -1, 7, {"Reloaded|3"}},
      {"BoltsDoNotFitABow", kBow, 2, {{9, kBolts}}, -1, -1, {"No ammunition left|4"}},
      {"ASpentStackHoldsTheHand", kBow, 2, {{12, kArrows}}, kArrows, -1, {"No ammunition left|4"}},
      {"AnotherClassDoesNotReload", kBow, 1, {{12, kArrows}}, -1, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log().Clear();
    ui::DeletePickedItem();
    network::g_bItemMoveWait = 0;
    for (int position = 0; position < 64; ++position) Inventory()->DeleteItem(position);
    for (const auto& [position, type] : c.bag) {
      const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, 20);
      Inventory()->InsertItem(position, bytes.data());
    }
    world::Hero->Class = static_cast<uint8_t>(c.baseClass);
    hero_.equipment[0].Type = static_cast<int16_t>(c.weapon);
    hero_.equipment[1] = assets::ITEM{};
    hero_.equipment[1].Type = static_cast<int16_t>(c.secondHand);
    Sent();

    EXPECT_FALSE(HeroControlServices().HasRequiredAmmunition());
    const std::vector<ui::kittest::ChatRequest> sent = Sent();
    if (c.moved < 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(ui::GetPickedItem(), nullptr);
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].head, kItemMoveHead);
      // Source and target kinds 0 (the inventory, the equipment), then the wire positions.
      ASSERT_GE(sent[0].data.size(), 6u);
      EXPECT_EQ(sent[0].data[0], 0);
      EXPECT_EQ(sent[0].data[1], 0);
      EXPECT_EQ(sent[0].data[2] | sent[0].data[3] << 8, network::SwapPositionBytes(c.moved + 22));
      EXPECT_EQ(sent[0].data[4] | sent[0].data[5] << 8, network::SwapPositionBytes(1));
      ASSERT_NE(ui::GetPickedItem(), nullptr) << "the stack rides the cursor until the answer";
      EXPECT_EQ(Inventory()->FindItemAt(c.moved), nullptr);
    }
    EXPECT_EQ(ChatLines(), c.chat);
  }
}

TEST_F(AmmunitionReloadTest, TheOutOfAmmunitionLineIsNotRepeatedWhileItIsRecent) {
  ReloadAmmunition();
  ReloadAmmunition();
  EXPECT_EQ(ChatLines(), std::vector<std::string>{"No ammunition left|4"});
  for (int i = 0; i < 6; ++i) Log().AddText("", "line " + std::to_string(i), ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  ReloadAmmunition();
  EXPECT_EQ(ChatLines().back(), "No ammunition left|4") << "once the line scrolled out of the recent ones";
}

}  // namespace
}  // namespace qx::game
