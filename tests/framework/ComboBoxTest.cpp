// The popup layer and the combo box over scripted multi-frame mouse input
// through a host that serves the layer, with the recording draw layer and
// the fixed-advance text renderer: opening, picking an entry, outside
// clicks that close the list and still reach the control below, drags that
// began on the list, the last-drawn of two open boxes owning the layer,
// scrolling to a selected value, right clicks and the empty caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "framework/ComboBox.h"
#include "framework/CompositeControl.h"
#include "framework/DropDownLayer.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

// The combo box sits at (10, 10), 84 x 18; its list starts at y = 30.
constexpr int kBoxX = 20;
constexpr int kBoxY = 15;
constexpr int kListTop = 30;

class ComboBoxTest : public FrameworkFixture {
 protected:
  ComboBoxTest() : host(windows) {
    windows.AddChild(&under);
    windows.AddChild(&side);
    windows.AddChild(&combo);
    combo.SetPosition(10, 10);
    for (int i = 0; i < 3; ++i) combo.AddItem(100 + i, ("item" + std::to_string(i)).c_str());
    combo.SetOnSelectionChanged([this] { ++changes; });
  }
  ~ComboBoxTest() override { CloseOpenDropDown(); }

  // One frame of the host: the mouse, its mouse step, its draw step.
  bool Frame(const MouseStep& step) {
    Mouse(step);
    const bool taken = host.Update();
    host.Render();
    return taken;
  }
  void Click(int x, int y) {
    Frame({x, y, true});
    Frame({x, y});
  }
  // The row y of an entry of the open list.
  static int RowY(int row) { return kListTop + row * SFComboBox::kRowHeight + 5; }
  bool Logged(const std::string& line) const {
    for (const std::string& entry : log)
      if (entry == line) return true;
    return false;
  }

  std::vector<std::string> log;
  SFContainer windows;
  // A control the list lies over (drawn below the combo box) and one beside.
  LoggingControl under{"under", log, 10, 30, 84, 60};
  LoggingControl side{"side", log, 120, 10, 40, 40};
  SFComboBox combo;
  PopupHost host;
  int changes = 0;
};

TEST_F(ComboBoxTest, ConstructionDefaults) {
  SFComboBox fresh;
  EXPECT_EQ(fresh.GetWidth(), 84);
  EXPECT_EQ(fresh.GetHeight(), 18);
  EXPECT_FALSE(fresh.IsOpen());
  EXPECT_EQ(fresh.GetSelectedValue(), -1);
  EXPECT_EQ(fresh.GetSelectedText(), "");
  EXPECT_EQ(fresh.GetTextColor(), 0xFF1CC221u);
  EXPECT_EQ(fresh.ItemRenderer().row_height, 15);
  EXPECT_EQ(fresh.ItemRenderer().text_inset, 4);
  EXPECT_EQ(fresh.DropDown().listBackgroundColor, 0xF00B0D12u);
  EXPECT_EQ(fresh.DropDown().RowHeight(), 15);
}

TEST_F(ComboBoxTest, ClickOpensTheListAboveEveryWindowAndAnEntryPicksAndCloses) {
  Frame({kBoxX, kBoxY, true});
  draw.calls.clear();
  text.calls.clear();
  Frame({kBoxX, kBoxY});
  ASSERT_TRUE(combo.IsOpen());
  EXPECT_EQ(GetDropDownOwner(), &combo);
  EXPECT_EQ(GetDropDownHost(), &combo.DropDown());
  // The list's frame and body are the last rectangles of the frame.
  const std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_GE(rects.size(), 2u);
  EXPECT_EQ(rects[0].x, 9);
  EXPECT_EQ(rects[0].y, 29);
  EXPECT_EQ(rects[0].w, 86);
  EXPECT_EQ(rects[0].h, 47);
  EXPECT_EQ(rects[1].y, 30);
  EXPECT_EQ(rects[1].h, 45);
  // The rows' texts follow the caption.
  ASSERT_EQ(text.calls.size(), 4u);
  EXPECT_EQ(text.calls[0].text, "NENHUM");
  EXPECT_EQ(text.calls[3].text, "item2");
  EXPECT_EQ(text.calls[3].y, kListTop + 2 * 15 + 2);

  log.clear();
  EXPECT_TRUE(Frame({kBoxX, RowY(1), true}));
  EXPECT_TRUE(Frame({kBoxX, RowY(1)}));
  EXPECT_EQ(combo.GetSelectedValue(), 101);
  EXPECT_EQ(combo.GetSelectedText(), "item1");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(combo.IsOpen());
  EXPECT_EQ(GetDropDownOwner(), nullptr);
  // The layer had the mouse: the control under the list saw no click.
  EXPECT_FALSE(Logged("leftdown under"));
  EXPECT_FALSE(Logged("click under"));
}

TEST_F(ComboBoxTest, OutsideClickClosesTheListAndStillReachesTheControlBelow) {
  Click(kBoxX, kBoxY);
  ASSERT_TRUE(combo.IsOpen());
  log.clear();
  EXPECT_TRUE(Frame({130, 20, true}));  // the side control takes the press
  EXPECT_FALSE(combo.IsOpen());
  EXPECT_EQ(GetDropDownOwner(), nullptr);
  EXPECT_TRUE(Logged("leftdown side"));
  Frame({130, 20});
  EXPECT_TRUE(Logged("click side"));
  EXPECT_EQ(changes, 0);
}

TEST_F(ComboBoxTest, ClickOnTheBoxWhileOpenIsLeftToTheBoxAndClosesIt) {
  Click(kBoxX, kBoxY);
  ASSERT_TRUE(combo.IsOpen());
  Mouse({kBoxX, kBoxY, true});
  EXPECT_FALSE(UpdateOpenDropDown());
  host.Render();
  EXPECT_TRUE(combo.IsOpen());
  Frame({kBoxX, kBoxY});
  EXPECT_FALSE(combo.IsOpen());
  EXPECT_EQ(GetDropDownOwner(), nullptr);
}

TEST_F(ComboBoxTest, APressOnTheListDraggedOffKeepsTheMouseUntilTheRelease) {
  Click(kBoxX, kBoxY);
  log.clear();
  EXPECT_TRUE(Frame({kBoxX, RowY(0), true}));
  EXPECT_TRUE(Frame({130, 20, true}));  // held off the list: still the layer's
  EXPECT_TRUE(Frame({130, 20}));        // the release too
  EXPECT_TRUE(combo.IsOpen());
  EXPECT_EQ(combo.GetSelectedValue(), -1);
  EXPECT_FALSE(Logged("leftdown side"));
  EXPECT_FALSE(Logged("leftup side"));
  // With the buttons up the next frame's mouse goes below again.
  Mouse({130, 20});
  EXPECT_FALSE(UpdateOpenDropDown());
}

TEST_F(ComboBoxTest, AClosedWindowTakesItsListOutAtTheNextFrame) {
  Click(kBoxX, kBoxY);
  ASSERT_EQ(GetDropDownOwner(), &combo);
  combo.SetVisible(false);
  host.Render();
  EXPECT_EQ(GetDropDownOwner(), nullptr);
  host.shown = false;
  combo.SetVisible(true);
  host.Render();
  Mouse({kBoxX, RowY(0)});
  EXPECT_FALSE(host.Update());
  EXPECT_EQ(GetDropDownOwner(), nullptr);
}

TEST_F(ComboBoxTest, TheLastDrawnOfTwoOpenBoxesOwnsTheLayer) {
  SFComboBox lower;
  lower.SetPosition(10, 100);
  lower.AddItem(7, "seven");
  windows.AddChild(&lower);
  // Both open while no draw step runs in between (the host is not drawn).
  Mouse({kBoxX, kBoxY, true});
  host.Update();
  Mouse({kBoxX, kBoxY});
  host.Update();
  Mouse({kBoxX, 105, true});
  host.Update();
  Mouse({kBoxX, 105});
  host.Update();
  ASSERT_TRUE(combo.IsOpen());
  ASSERT_TRUE(lower.IsOpen());
  draw.calls.clear();
  host.Render();
  EXPECT_EQ(GetDropDownOwner(), &lower);
  // Only the lower box's list is drawn: its body lies at y = 120.
  const std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[1].y, 120);
  EXPECT_EQ(rects[1].h, 15);
}

TEST_F(ComboBoxTest, ListHeightsAndSelectValueScrolling) {
  EXPECT_EQ(combo.DropDownHeight(), 45.0f);
  combo.Clear();
  for (int i = 0; i < 12; ++i) combo.AddItem(10 * i, "x");
  EXPECT_EQ(combo.DropDownHeight(), 75.0f);
  combo.SelectValue(80);  // the ninth item
  EXPECT_EQ(combo.GetSelectedIndex(), 8);
  EXPECT_EQ(combo.DropDown().SelectedIndex(), 8);
  EXPECT_EQ(combo.DropDown().Scroll().Position(), 4);
  combo.SelectValue(30);
  EXPECT_EQ(combo.DropDown().Scroll().Position(), 0);
  combo.SelectValue(55);  // no such id: nothing changes
  EXPECT_EQ(combo.GetSelectedValue(), 30);
  EXPECT_EQ(changes, 0);
  combo.Clear();
  EXPECT_EQ(combo.GetSelectedValue(), -1);
  EXPECT_EQ(combo.DropDownHeight(), 0.0f);
}

TEST_F(ComboBoxTest, RightReleaseClearsTheSelectionFiresTheCallbackAndLeavesTheListOpen) {
  combo.SelectValue(102);
  Click(kBoxX, kBoxY);
  ASSERT_TRUE(combo.IsOpen());
  Frame({kBoxX, kBoxY, false, true});
  Mouse({kBoxX, kBoxY});
  host.Update();
  EXPECT_EQ(combo.GetSelectedValue(), -1);
  EXPECT_EQ(combo.DropDown().SelectedIndex(), -1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(combo.IsOpen());
  EXPECT_EQ(GetDropDownOwner(), nullptr);  // withdrawn until the next draw
  host.Render();
  EXPECT_EQ(GetDropDownOwner(), &combo);
  // With nothing selected the right click still reports.
  Frame({kBoxX, kBoxY, false, true});
  Frame({kBoxX, kBoxY});
  EXPECT_EQ(changes, 2);
}

TEST_F(ComboBoxTest, NothingSelectedShowsNenhumInTheBoldFontBesideTheArrow) {
  int boldFont = 0;
  client::UiFont* const savedBold = client::UiFontBold;
  client::UiFontBold = reinterpret_cast<client::UiFont*>(&boldFont);
  combo.Render();
  client::UiFontBold = savedBold;
  ASSERT_EQ(text.calls.size(), 1u);
  const ui::kittest::TextCall& caption = text.calls[0];
  EXPECT_EQ(caption.text, "NENHUM");
  EXPECT_EQ(caption.x, 14);
  EXPECT_EQ(caption.y, 10);
  EXPECT_EQ(caption.w, 84 - 16 - 4);
  EXPECT_EQ(caption.h, 18);
  EXPECT_EQ(caption.alignment, 1);
  EXPECT_EQ(caption.textColor, 0xFF21C21Cu);  // 0xFF1CC221 as the renderer takes it
  EXPECT_EQ(text.fontHandle, &boldFont);
  // The classic edit box, then the closed arrow.
  const std::vector<ui::kittest::DrawCall> quads = draw.Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture, kComboEditBoxTexture);
  EXPECT_EQ(quads[0].w, 84);
  EXPECT_EQ(quads[1].texture, kComboArrowClosedTexture);
  EXPECT_EQ(quads[1].x, 10 + 84 - 5 - 11);
  EXPECT_EQ(quads[1].y, 10 + 4 - 1);
  EXPECT_EQ(quads[1].w, 11);
  EXPECT_EQ(quads[1].h, 10);

  combo.SetEnabled(false);
  combo.SelectValue(101);
  text.calls.clear();
  combo.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "item1");
  EXPECT_EQ(text.calls[0].textColor, 0xFF808080u);
}

TEST_F(ComboBoxTest, ChoosingOutsideTheItemsOnlyClosesAndAnEmptyBoxShowsNoList) {
  Click(kBoxX, kBoxY);
  combo.OnItemChosen(3);
  EXPECT_FALSE(combo.IsOpen());
  EXPECT_EQ(combo.GetSelectedValue(), -1);
  EXPECT_EQ(changes, 0);

  combo.Clear();
  Click(kBoxX, kBoxY);
  EXPECT_TRUE(combo.IsOpen());  // the open look stays
  EXPECT_EQ(GetDropDownOwner(), nullptr);
  EXPECT_FALSE(combo.DropDown().IsVisible());
}

TEST_F(ComboBoxTest, AHiddenBoxTakesNoClick) {
  combo.SetVisible(false);
  Mouse({kBoxX, kBoxY, true});
  EXPECT_FALSE(combo.Update());
  Mouse({kBoxX, kBoxY});
  EXPECT_FALSE(combo.Update());
  EXPECT_FALSE(combo.IsOpen());
}

TEST_F(ComboBoxTest, DestroyingAnOpenBoxEmptiesTheLayer) {
  auto* doomed = new SFComboBox;
  doomed->AddItem(1, "one");
  windows.AddChild(doomed);
  doomed->SetPosition(200, 200);
  Click(210, 205);
  ASSERT_EQ(GetDropDownOwner(), doomed);
  delete doomed;
  EXPECT_EQ(GetDropDownOwner(), nullptr);
  Mouse({210, 225, true});
  EXPECT_FALSE(host.Update());
}

TEST_F(ComboBoxTest, AnOwnerMayDestroyTheBoxInItsSelectionCallback) {
  auto* doomed = new SFComboBox;
  doomed->AddItem(1, "one");
  doomed->AddItem(2, "two");
  windows.AddChild(doomed);
  doomed->SetPosition(200, 200);
  bool destroyed = false;
  doomed->SetOnSelectionChanged([&] {
    delete doomed;
    destroyed = true;
  });
  Click(210, 205);
  ASSERT_EQ(GetDropDownOwner(), doomed);
  const int row = 200 + (kListTop - kBoxY) + SFComboBox::kRowHeight + 5;
  Click(210, row);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(GetDropDownOwner(), nullptr);
  Mouse({210, 225, true});
  EXPECT_FALSE(host.Update());
}

TEST_F(ComboBoxTest, HitTestGrowsByTheListWhileOpen) {
  EXPECT_TRUE(combo.HitTest(10, 27));
  EXPECT_FALSE(combo.HitTest(10, 28));
  Click(kBoxX, kBoxY);
  EXPECT_TRUE(combo.HitTest(10, 28 + 46));
  EXPECT_FALSE(combo.HitTest(10, 28 + 47));
}

}  // namespace
}  // namespace qx::framework::test
