// The item list's row layouts over an item-table fixture, with the 3D item
// pass recorded through the kit's item hooks: one-line count and badge,
// two-line header and footer, swatches, free parts, the current provider
// and the projection switched for each preview row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ItemList.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/world/items/ItemRuleFakes.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::framework::test {
namespace {

constexpr int kSwordType = 7;
// The renderer's packed 0xAABBGGRR of the default count colour 0xFFFFE4A0.
constexpr uint32_t kCountColorPacked = 0xFFA0E4FFu;

// Fixture with two rows in the item table, types 7 and 1537, and item hooks that write strings to
// passes instead of drawing. A test can then compare the order of the 3D passes as well as the
// places the items were drawn at.
class ItemListTest : public FrameworkFixture {
 protected:
  ItemListTest() {
    qx::test::ItemTableRow sword;
    sword.type = kSwordType;
    sword.name = "Short Blade";
    qx::test::ItemTableRow shield;
    shield.type = 3 * 512 + 1;
    shield.name = "Round Guard";
    qx::test::LoadItemRows({sword, shield});
    ui::Item3DHooks& hooks = ui::GetItem3DHooks();
    hooks.beginPass = [this](int, int) { passes.push_back("begin"); };
    hooks.endPass = [this] { passes.push_back("end"); };
    // Reports 20 x 20 whatever the item. Centred in the default 22 x 22 preview box this leaves
    // one unit on either side, so an item lands at its box's corner plus 1.
    hooks.itemPixelSize = [](int, int& w, int& h) {
      w = 20;
      h = 20;
      return true;
    };
    // Keeps the type and the position cut to whole units and drops the remaining arguments, which
    // makes the records plain strings to compare.
    hooks.renderItemClipped = [this](float x, float y, float, float, int type, int, int, int, bool) {
      passes.push_back("item " + std::to_string(type) + " at " + std::to_string(static_cast<int>(x)) + "," +
                       std::to_string(static_cast<int>(y)));
    };
  }
  ~ItemListTest() override {
    // The hooks captured this, so they are reset before passes is destroyed. The item table is a
    // singleton and would otherwise carry the rows into the next test.
    ui::ResetItem3DHooks();
    world::CGMItemMng::GetInstance().Clear();
  }

  // A list at (10, 20), 200 x 100, showing the entries.
  static void Place(SFItemList& list, std::vector<SFItemListEntry> entries) {
    list.SetPosition(10, 20);
    list.SetSize(200, 100);
    // The lambda owns a copy of the entries: a later change to the caller's entry does not reach
    // the list until Place is called again.
    list.SetItemsProvider([entries] { return entries; });
  }
  static SFItemListEntry Item(int type, int count = 1) {
    SFItemListEntry entry;
    entry.item_index = type;
    entry.count = count;
    return entry;
  }

  std::vector<std::string> passes;
};

TEST_F(ItemListTest, OneLineCountTakesTheNameFromTheItemTable) {
  SFItemList list;
  Place(list, {Item(kSwordType)});
  list.Render();
  ASSERT_EQ(DrawnTexts(), (std::vector<std::string>{"Short Blade", "x1"}));
  // Padding 6, box 22, gap 8: the text starts at 46.
  EXPECT_EQ(text.calls[0].x, 46);
  EXPECT_EQ(text.calls[0].y, 23);
  // The name runs from 46 to 138, where the right-hand text begins. That one is 70 wide and ends
  // at 208, two units before the list's right edge at 210.
  EXPECT_EQ(text.calls[0].w, 92);
  EXPECT_EQ(text.calls[1].x, 138);
  EXPECT_EQ(text.calls[1].w, 70);
  EXPECT_EQ(text.calls[1].alignment, 4);
  EXPECT_EQ(text.calls[1].textColor, kCountColorPacked);
}

TEST_F(ItemListTest, LayoutTable) {
  struct Case {
    const char* name;
    SFItemListEntry entry;
    // The strings in drawing order: header, right-hand text, name, footer, with absent ones left
    // out. ys holds the top of the string at the same position; with a header or footer the lines
    // step by 14, as in 22, 36, 50.
    std::vector<std::string> texts;
    std::vector<int> ys;
  };
  SFItemListEntry badge = Item(kSwordType);
  badge.badge = "NEW";
  SFItemListEntry footer = Item(kSwordType, 3);
  footer.footer = "Drops at dusk";
  SFItemListEntry header = Item(kSwordType, 0);
  header.header = "Reward";
  // The fixture loads no row for type 123, so the table has no name to give.
  SFItemListEntry unknown = Item(123);
  SFItemListEntry named = Item(kSwordType, 2);
  named.name = "Given Name";
  const Case cases[] = {
      // Row 20..44: the 14-unit line centred at 25.
      {"BadgeReplacesTheCount", badge, {"Short Blade", "NEW"}, {25, 25}},
      {"FooterWithoutHeaderReadsEvento", footer, {"Evento", "x3", "Short Blade", "Drops at dusk"}, {22, 22, 36, 50}},
      {"HeaderWithCountZeroHasNoRightText", header, {"Reward", "Short Blade"}, {22, 36}},
      {"AnItemWithoutRecordFallsBackToItsNumber", unknown, {"Item 123", "x1"}, {23, 23}},
      {"TheEntryNameWins", named, {"Given Name", "x2"}, {23, 23}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The recorder belongs to the fixture and would still hold the previous case's calls.
    text.calls.clear();
    SFItemList list;
    Place(list, {test.entry});
    list.Render();
    EXPECT_EQ(DrawnTexts(), test.texts);
    std::vector<int> ys;
    for (const ui::kittest::TextCall& call : text.calls) ys.push_back(call.y);
    EXPECT_EQ(ys, test.ys);
  }
}

TEST_F(ItemListTest, BadgeAndFooterTakeTheCountColourWithoutOwnColour) {
  SFItemListEntry badge = Item(kSwordType);
  badge.badge = "NEW";
  SFItemList list;
  Place(list, {badge});
  list.Render();
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[1].textColor, kCountColorPacked);
  EXPECT_EQ(text.calls[1].x, 138);
  EXPECT_EQ(text.calls[1].w, 70);
  // Red and blue are both zero here, so the value reads the same in the entry's order and in the
  // renderer's packed order.
  badge.badge_color = 0xFF00FF00u;
  text.calls.clear();
  Place(list, {badge});
  list.Render();
  EXPECT_EQ(text.calls[1].textColor, 0xFF00FF00u);
}

TEST_F(ItemListTest, EveryPreviewRowRunsItsOwnItemPass) {
  SFItemListEntry swatch;
  swatch.icon_color = 0xFF6496C8u;
  SFItemList list;
  // The swatch in the middle adds nothing to passes but still takes a row: the third row starts at
  // 20 + 2 x 24 = 68 and its box at 69.
  Place(list, {Item(kSwordType), swatch, Item(3 * 512 + 1)});
  list.Render();
  // The 22 x 22 boxes at (16, 21) and (16, 69); the pixel size 20 centred.
  const std::vector<std::string> want = {"begin", "item 7 at 17,22", "end", "begin", "item 1537 at 17,70", "end"};
  EXPECT_EQ(passes, want);
}

TEST_F(ItemListTest, SwatchIsADarkBoxWithTheColourInset) {
  SFItemListEntry swatch;
  swatch.icon_color = 0xFF6496C8u;
  SFItemList list;
  Place(list, {swatch});
  list.SetOpacity(0.5f);  // a swatch ignores the row opacity
  list.Render();
  std::vector<ui::kittest::DrawCall> colours;
  std::vector<ui::kittest::DrawCall> rects;
  // A fill is recorded as a setcolor directly followed by a rect. The bound is written i + 1 <
  // size because size() - 1 would wrap around on an empty recording.
  for (size_t i = 0; i + 1 < draw.calls.size(); ++i) {
    if (draw.calls[i].kind == "setcolor" && draw.calls[i + 1].kind == "rect") {
      colours.push_back(draw.calls[i]);
      rects.push_back(draw.calls[i + 1]);
    }
  }
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_FLOAT_EQ(rects[0].x, 16);
  EXPECT_FLOAT_EQ(rects[0].y, 21);
  EXPECT_FLOAT_EQ(rects[0].w, 22);
  EXPECT_NEAR(colours[0].r, 28 / 255.0f, 1e-4);
  EXPECT_NEAR(colours[0].b, 56 / 255.0f, 1e-4);
  EXPECT_FLOAT_EQ(colours[0].a, 1.0f);
  // The colour is inset by 3 on the left and right: 16 + 3 = 19 and 22 - 6 = 16. Its red byte,
  // 0x64, is the 100 expected below.
  EXPECT_FLOAT_EQ(rects[1].x, 19);
  EXPECT_FLOAT_EQ(rects[1].w, 16);
  EXPECT_NEAR(colours[1].r, 100 / 255.0f, 1e-4);
  EXPECT_TRUE(passes.empty());
}

TEST_F(ItemListTest, PartsReplaceTheStandardLayout) {
  SFItemListEntry entry = Item(kSwordType);
  SFItemListPart fromRight;
  fromRight.kind = SFItemListPart::kRect;
  // A negative offset counts from the far edge: 200 - 30 = 170 across. The label's y of -12 works
  // the same way in the 24-unit row and gives 12.
  fromRight.x = -30;
  fromRight.y = 2;
  fromRight.width = 20;
  fromRight.height = 10;
  fromRight.color = 0xFF102030u;
  SFItemListPart label;
  label.text = "Tier 2";
  label.x = 4;
  label.y = -12;
  label.width = 60;
  label.height = 12;
  label.align = 3;
  // A part without width draws nothing, which is why a single rect is expected below.
  SFItemListPart tooSmall = fromRight;
  tooSmall.width = 0;
  entry.parts = {fromRight, label, tooSmall};
  SFItemList list;
  list.SetPosition(0, 0);
  list.SetSize(200, 100);
  list.SetItemsProvider([entry] { return std::vector<SFItemListEntry>{entry}; });
  list.Render();
  const std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].x, 170);
  EXPECT_FLOAT_EQ(rects[0].y, 2);
  ASSERT_EQ(DrawnTexts(), std::vector<std::string>{"Tier 2"});
  EXPECT_EQ(text.calls[0].x, 4);
  EXPECT_EQ(text.calls[0].y, 12);
  EXPECT_EQ(text.calls[0].alignment, 3);
  EXPECT_TRUE(passes.empty());
}

TEST_F(ItemListTest, CurrentProviderOverridesTheClickedRow) {
  SFItemList list;
  Place(list, {Item(1), Item(2), Item(3), Item(4), Item(5)});
  // An index past the five entries, so the list reports no selection (-1) until the provider
  // returns a valid one.
  int current = 7;
  list.SetCurrentProvider([&] { return current; });
  std::vector<int> clicked;
  list.SetOnItemSelected([&](int index) { clicked.push_back(index); });
  list.Render();
  EXPECT_EQ(list.SelectedIndex(), -1);
  current = 2;
  // Row 4 starts at 116; the list ends at 120.
  Mouse({50, 118, true});
  // A click takes two updates, one that sees the button down and one that sees it up again.
  list.Update();
  Mouse({50, 118, false});
  list.Update();
  EXPECT_EQ(clicked, std::vector<int>{4});
  list.Render();
  // The click reported row 4 to the callback, but the selection follows the provider's 2.
  EXPECT_EQ(list.SelectedIndex(), 2);
}

TEST_F(ItemListTest, NoPreviewBoxPutsTheTextAtThePadding) {
  SFItemList list;
  Place(list, {Item(kSwordType)});
  list.SetModelSize(0, 0);
  list.Render();
  EXPECT_TRUE(passes.empty());
  ASSERT_FALSE(text.calls.empty());
  // Without a box the gap goes too: 10 + 6 = 16. The row keeps its height of 24.
  EXPECT_EQ(text.calls[0].x, 16);
  EXPECT_EQ(list.RowHeight(), 24);
  list.SetModelSize(-4, 40);
  // A negative width is clamped to 0, while the height of 40 still counts and makes the row 40 + 2
  // = 42 high.
  EXPECT_EQ(list.PreviewRenderer()->model_width, 0);
  EXPECT_EQ(list.RowHeight(), 42);
}

TEST_F(ItemListTest, ModelRecordsPointAtTheEntries) {
  SFItemList::ItemListModel model;
  SFItemListEntry entry = Item(kSwordType);
  entry.name = "n";
  entry.badge = "b";
  model.entries = {entry};
  const SFListItemRecord record = model.Item(0);
  EXPECT_EQ(record.text, "n");
  EXPECT_EQ(record.badge, "b");
  // The record points into the model's own vector, not at the local entry, so the pointer holds
  // only as long as that vector is left unchanged. An index outside it gives a null pointer
  // instead.
  EXPECT_EQ(record.user_data, &model.entries[0]);
  EXPECT_EQ(model.Item(1).user_data, nullptr);
  EXPECT_EQ(model.Item(-1).user_data, nullptr);
}

}  // namespace
}  // namespace qx::framework::test
