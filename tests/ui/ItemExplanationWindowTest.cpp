// The item explanation (window 37): the layout of each window width (the
// nearest listed one for any other), the table kind and first column of each
// type range, the per-level table and its columns, the "/<item name>"
// command that opens it, and Escape and F1, which close it and take the key.
#include "ui/itemwindows/ItemExplanationWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "platform/VirtualKeys.h"
#include "tests/ui/ShopTestSupport.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::kittest {
namespace item_explanation_window_test {

constexpr int kSword = 0 * 512 + 5, kWing = 7680 + 3;

TEST(ItemExplanationLayoutTest, EachWidthTakesItsLayoutAndOtherWidthsTheNearestOne) {
  const struct {
    int width, unit, header, value;
  } cases[] = {{640, 90, 38, 52},  {800, 90, 33, 47},  {1024, 103, 28, 40}, {1280, 123, 22, 32},
               {0, 90, 38, 52},    {719, 90, 38, 52},  {721, 90, 33, 47},   {1366, 123, 22, 32},
               {1920, 123, 22, 32}, {1100, 103, 28, 40}, {-5, 90, 38, 52}};
  for (const auto& c : cases) {
    const ExplanationLayout layout = ExplanationLayoutFor(c.width);
    EXPECT_EQ(layout.unit, c.unit) << c.width;
    EXPECT_EQ(layout.headerOffset, c.header) << c.width;
    EXPECT_EQ(layout.valueOffset, c.value) << c.width;
  }
}

TEST(ItemExplanationLayoutTest, TheTypeChoosesTheKindAndTheFirstColumn) {
  const ExplanationLayout at1024 = ExplanationLayoutFor(1024), at640 = ExplanationLayoutFor(640),
                          at800 = ExplanationLayoutFor(800);
  const struct {
    int type;
    const ExplanationLayout* layout;
    int kind, x;
  } cases[] = {
      {5, &at1024, 1, 20},       // a sword: 2160 / 103
      {2559, &at640, 1, 24},     {2560, &at640, 2, 20},   {3072, &at640, 3, 20},
      {3584, &at1024, 4, 17},    {6143, &at640, 4, 20},
      {2581, &at640, 6, 28},     {2589, &at1024, 6, 24},  // 1800 / b + 800 / b
      {7680, &at640, 5, 66},     {7680, &at800, 5, 57},   {8191, &at1024, 5, 50},
      {2055, &at640, 0, 0},      {2063, &at640, 0, 0},    {6144, &at640, 0, 0},
      {7679, &at640, 0, 0},      {-1, &at640, 0, 0},      {8192, &at640, 0, 0},
  };
  for (const auto& c : cases) {
    const ExplanationKind kind = ExplanationKindOf(c.type, *c.layout);
    EXPECT_EQ(kind.kind, c.kind) << c.type;
    EXPECT_EQ(kind.firstX, c.x) << c.type;
  }
}

class ItemExplanationWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    world::ITEM_ATTRIBUTE& sword = world::CGMItemMng::GetInstance().GetItemAttribute(kSword);
    std::strcpy(sword.Name, "Espada Curta");
    sword.CellWidth = 1;
    sword.CellHeight = 3;
    sword.DamageMin = 10;
    sword.DamageMax = 18;
    sword.RequireStrength = 40;
    sword.Level = 10;
    sword.RequireLevel = 20;
  }
  void TearDown() override {
    world::CGMItemMng::GetInstance().GetItemAttribute(kSword) = world::ITEM_ATTRIBUTE{};
    world::CGMItemMng::GetInstance().GetItemAttribute(kWing) = world::ITEM_ATTRIBUTE{};
    TearDownShopWindows();
  }
  CNewUIItemExplanationWindow* Window() {
    return dynamic_cast<CNewUIItemExplanationWindow*>(System().GetWindow(kItemExplanationWindowId));
  }
};

TEST_F(ItemExplanationWindowTest, TheItemsNameOpensItsTableWithTheColumnsItHas) {
  EXPECT_FALSE(OpenItemExplanationByName("/Espada"));
  EXPECT_FALSE(OpenItemExplanationByName("Espada Curta"));
  EXPECT_FALSE(System().IsVisible(kItemExplanationWindowId));
  ASSERT_TRUE(OpenItemExplanationByName("/espada curta")) << "any case";
  EXPECT_EQ(ExplainedItemType, kSword);
  EXPECT_TRUE(System().IsVisible(kItemExplanationWindowId));
  ASSERT_NE(Window(), nullptr);
  Window()->Render();
  const ItemExplanationTable& table = Window()->Table();
  EXPECT_EQ(table.Type(), kSword);
  EXPECT_EQ(table.Value(15, 0), 15);
  EXPECT_TRUE(table.HasValues(2));
  EXPECT_GT(table.Value(9, 2), table.Value(0, 2)) << "damage grows with the level";
  EXPECT_FALSE(table.HasValues(5)) << "a sword has no defence";
  EXPECT_EQ(Window()->ShownColumns(), (std::vector<int>{0, 16, 2, 3, 9, 10}))
      << "level, required level, damage, and strength; dexterity shows for every type below the wings";
  EXPECT_TRUE(System().IsVisible(kItemExplanationWindowId));

  ExplainedItemType = 2055;
  Window()->Render();
  EXPECT_FALSE(System().IsVisible(kItemExplanationWindowId)) << "a type that is not explained closes it";
}

TEST_F(ItemExplanationWindowTest, EscapeOrF1ClosesItAndTakesTheKey) {
  for (unsigned key : {client::platform::VK_ESCAPE, client::platform::VK_F1}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
    client::GetInputState().SetKey(static_cast<int>(key), true);
    Frame();
    EXPECT_FALSE(System().IsVisible(kItemExplanationWindowId));
    client::GetInputState().SetKey(static_cast<int>(key), false);
    Frame();
  }
  ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  Frame();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  EXPECT_TRUE(Window()->UpdateKeyEvent()) << "hidden, it leaves the key to others";
}

}  // namespace item_explanation_window_test
}  // namespace qx::ui::kittest
