#include "ui/kit/ShopListBoxes.h"

#include <gtest/gtest.h>

#include <string>

#include "app/InputState.h"
#include "tests/ui/ListBoxTestSupport.h"

namespace qx::ui {
namespace {

class ShopListBoxesTest : public kittest::ListFixture {
 protected:
  ShopListBoxesTest() { CheckBoxSequence = 0; }
  std::vector<kittest::DrawCall> Rects() const { return draw.OfKind("rect"); }
  // Builds a record whose script value is ten times its price code, so a selected row can be
  // traced back to its variant. The box id of 99 is a marker: a row that shows it would have
  // copied the caller's check box.
  static IGS_SelectBuyItem Variant(const std::string& name, int priceCode) {
    IGS_SelectBuyItem item;
    CopyListText(item.itemName, sizeof(item.itemName), name.c_str());
    CopyListText(item.summaryText, sizeof(item.summaryText), ("for " + name).c_str());
    CopyListText(item.priceText, sizeof(item.priceText), "10 coins");
    item.priceCode = priceCode;
    item.scriptValue = static_cast<int16_t>(priceCode * 10);
    item.checkBox.id = 99;
    return item;
  }
};

TEST_F(ShopListBoxesTest, BuyingListShowSelectionAndCutText) {
  CUIBuyingListBox list;
  list.SetPosition(20, 200);
  EXPECT_EQ(list.GetVisibleLines(), 7);
  EXPECT_EQ(list.GetWidth(), 175);
  // Null and empty texts add no row.
  list.AddText(nullptr);
  list.AddText("");
  EXPECT_TRUE(list.Rows().empty());
  list.AddText("first");
  list.AddText("second");
  // The 70 characters are cut to 63. As the newest row this one is drawn first, so it is text call
  // 0 while "first" is call 2.
  list.AddText(std::string(70, 'x').c_str());
  EXPECT_EQ(list.GetSelectedLine(), 3) << "the top line, the first added";

  list.SetShowSelection(false);
  list.Render();
  EXPECT_TRUE(Rects().empty()) << "no highlight with the flag off";
  ASSERT_EQ(text.calls.size(), 3u);
  EXPECT_EQ(text.calls[0].text, std::string(63, 'x'));
  EXPECT_EQ(text.calls[2].text, "first");
  EXPECT_EQ(text.calls[2].x, 23);
  EXPECT_EQ(text.calls[2].y, 200 - 95 + 3);
  EXPECT_EQ(text.calls[2].textColor, 0xFFD2E6FFu);

  text.calls.clear();
  draw.calls.clear();
  list.SetShowSelection(true);
  list.Render();
  const auto rects = Rects();
  ASSERT_EQ(rects.size(), 1u);
  // The view's top is 200 - 95 = 105. Text starts 3 units below it, and the highlight begins at
  // the top itself.
  EXPECT_FLOAT_EQ(rects[0].y, 200 - 95 + 3 - 3);
  EXPECT_FLOAT_EQ(rects[0].w, 175 - 13 + 1);
}

TEST_F(ShopListBoxesTest, ThumbOnlyBarOnlyWithMoreLinesThanShown) {
  int tracks = 0;
  int thumbTop = 0;
  GetListScrollBarHooks().track = [&](int, int, int) { ++tracks; };
  GetListScrollBarHooks().thumb = [&](int, int top, bool) { thumbTop = top; };
  CUIBuyingListBox list;
  list.SetPosition(20, 200);
  // Seven lines just fill the view and draw no bar; the eighth brings it up.
  for (int i = 0; i < 7; ++i) list.AddText("line");
  list.Render();
  EXPECT_EQ(tracks, 0);
  list.AddText("line");
  list.Render();
  EXPECT_EQ(tracks, 1);
  EXPECT_EQ(thumbTop, 200 - 95) << "the view is on the top";
}

TEST_F(ShopListBoxesTest, RowsBeyondTheLimitDropFromTheOldestEnd) {
  CUIBuyingListBox list;
  // Of rows 0 to 159 the 150 newest stay, so 0 to 9 are gone and "10" is the oldest left.
  for (int i = 0; i < 160; ++i) list.AddText(std::to_string(i).c_str());
  ASSERT_EQ(list.Rows().size(), 150u);
  EXPECT_STREQ(list.Rows().front().text, "159");
  EXPECT_STREQ(list.Rows().back().text, "10");
}

TEST_F(ShopListBoxesTest, StorageRowsNameQuantityAndPeriod) {
  CUIInGameShopListBox list;
  EXPECT_EQ(list.GetX(), 490);
  EXPECT_EQ(list.KeepLastLineOnResize(), 1);
  IGS_StorageItem one;
  CopyListText(one.itemName, sizeof(one.itemName), "Potion");
  CopyListText(one.periodText, sizeof(one.periodText), "7 days");
  one.quantity = 1;
  // Both records come in marked as selected, since the second is a copy of the first, yet the
  // stored row starts unselected.
  one.selected = 1;
  IGS_StorageItem five = one;
  five.quantity = 5;
  list.AddText(&one);
  list.AddText(&five);
  EXPECT_EQ(list.Rows().front().selected, 0);
  list.Render();
  EXPECT_TRUE(draw.OfKind("bitmap").empty()) << "the storage list draws no scroll bar";
  // Two calls for each row, name then period. The quantity is added in brackets for 5 but left out
  // for 1.
  ASSERT_EQ(text.calls.size(), 4u);
  // Line 0 (the lowest) is the second row added.
  EXPECT_EQ(text.calls[0].text, "Potion(5)");
  EXPECT_EQ(text.calls[0].w, 98);
  EXPECT_EQ(text.calls[2].text, "Potion");
  EXPECT_EQ(text.calls[3].text, "7 days");
  EXPECT_EQ(text.calls[3].x, 490 + 102);
  EXPECT_EQ(text.calls[3].w, 33);
  EXPECT_EQ(text.calls[3].alignment, 4);
  const auto rects = Rects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].w, 146 - 13 + 4) << "the storage bar is 3 units wider";
}

TEST_F(ShopListBoxesTest, PackCheckRowsAndCheckBoxes) {
  GetListBoxTextures().packCheck = 7001;
  // The 14 x 29 picture is padded to powers of two, 16 x 32, so texture coordinates are fractions
  // of the padded size.
  ASSERT_TRUE(kittest::LoadTestTexture(7001, 14, 29));
  {
    // The scope ends the list's life before the counter is read again at the end; destroying the
    // list is what sets it back to 0.
    CUIPackCheckBuyingListBox list;
    list.SetPosition(50, 400);
    for (int i = 1; i <= 5; ++i) {
      const IGS_SelectBuyItem item = Variant("v" + std::to_string(i), i);
      list.AddText(&item);
    }
    EXPECT_EQ(list.Rows().back().checkBox.id, 1) << "the given record's box is not copied";
    EXPECT_EQ(list.LinePosY(2), 400 - 100 + 3);
    list.Render();
    // Three of the five rows are visible with two texts each. Drawing runs upwards, so the top
    // row, the first variant, has calls 4 and 5 and check box 2.
    ASSERT_EQ(text.calls.size(), 6u);
    EXPECT_EQ(text.calls[4].text, "v1");
    EXPECT_EQ(text.calls[4].font, kKitFontBold);
    EXPECT_EQ(text.calls[4].y, 400 - 100 + 3 + 5);
    EXPECT_EQ(text.calls[5].font, kKitFontNormal);
    const auto boxes = draw.OfKind("bitmap");
    ASSERT_EQ(boxes.size(), 3u);
    // Padded to 16 x 32: the checked cell of the top row starts at texel row 15.
    EXPECT_FLOAT_EQ(boxes[2].v, 15.1f / 32.0f);
    EXPECT_FLOAT_EQ(boxes[0].v, 0.1f / 32.0f);
    // The box's position is cut to whole units: 303 + 6.6 gives 309.
    EXPECT_FLOAT_EQ(boxes[2].y, static_cast<float>(static_cast<int>(303 + 6.6f)));

    // Click the middle row: it becomes the checked one.
    MoveMouse(60, static_cast<float>(list.LinePosY(1)) + 20);
    Press(true);
    list.DoMouseAction();
    EXPECT_EQ(list.GetSelectedLine(), 4) << "renderStart 2 + line 1 + 1";
    draw.calls.clear();
    list.Render();
    const auto after = draw.OfKind("bitmap");
    // The check moves instead of adding up: the middle box now shows the checked cell and the top
    // one the unchecked cell.
    EXPECT_FLOAT_EQ(after[1].v, 15.1f / 32.0f);
    EXPECT_FLOAT_EQ(after[2].v, 0.1f / 32.0f);
  }
  EXPECT_EQ(CheckBoxSequence, 0) << "the next dialog numbers from 1 again";
}

TEST_F(ShopListBoxesTest, CheckSelectionChangedReportsEachChangeOnce) {
  CUIPackCheckBuyingListBox list;
  list.SetPosition(50, 400);
  // Each call compares with the selection last reported and then remembers the new one, so asking
  // twice in a row gives 1, then 0.
  EXPECT_EQ(list.CheckSelectionChanged(), 1) << "the first check reports, even when empty";
  EXPECT_EQ(list.CheckSelectionChanged(), 0);
  for (int i = 1; i <= 3; ++i) {
    const IGS_SelectBuyItem item = Variant("v" + std::to_string(i), i);
    list.AddText(&item);
  }
  EXPECT_EQ(list.CheckSelectionChanged(), 1);
  ASSERT_NE(list.GetSelectedRow(), nullptr);
  EXPECT_EQ(list.GetSelectedRow()->scriptValue, 10) << "the first variant";

  // A click on the selected row is consumed and changes nothing.
  MoveMouse(60, static_cast<float>(list.LinePosY(2)) + 5);
  Press(true);
  list.DoMouseAction();
  EXPECT_EQ(client::LeftButtonDown, 0);
  EXPECT_EQ(list.GetSelectedRow()->selected, 0);
  EXPECT_EQ(list.CheckSelectionChanged(), 0);

  MoveMouse(60, static_cast<float>(list.LinePosY(0)) + 5);
  Press(true);
  list.DoMouseAction();
  EXPECT_EQ(list.GetSelectedLine(), 1);
  EXPECT_EQ(list.CheckSelectionChanged(), 1);
  EXPECT_EQ(list.CheckSelectionChanged(), 0);
}

TEST_F(ShopListBoxesTest, ClassicScrollBarOfAShortListFillsTheTrack) {
  ListScrollBarView bar;
  bar.x = 100;
  bar.y = 300;
  bar.width = 150;
  bar.height = 100;
  bar.trackTop = 212;
  bar.trackBottom = 288;
  // As high as the track, 288 - 212 = 76, because 3 lines fit into a view of 5.
  bar.thumbHeight = 76;
  bar.lineCount = 3;
  bar.visibleLines = 5;
  RenderClassicScrollBar(bar);
  const auto quads = draw.OfKind("bitmap");
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_FLOAT_EQ(quads[2].y, 212);
  EXPECT_FLOAT_EQ(quads[2].h, 76) << "the body covers the whole track";
  EXPECT_FLOAT_EQ(quads[4].y, 212 + 76 - 1);

  draw.calls.clear();
  // The point lies in the bar's top right corner, above the track's top at 212, where the up arrow
  // is. A negative texture width samples the picture backwards.
  MoveMouse(245, 205);
  Press(true);
  RenderClassicScrollBar(bar);
  EXPECT_FLOAT_EQ(draw.OfKind("bitmap")[0].uw, -0.8125f) << "the pressed up arrow is turned";
}

}  // namespace
}  // namespace qx::ui
