/*
 * Drives the socket, window and gem bundle lists directly, without opening a mix window, and
 * compares what they leave behind: texts and shapes drawn, rows kept, messages sent and hooks
 * called. Display lines count from 0 at the bottom, while the selected line counts from 1 and 0
 * means no selection. Clicks reach a list through the shared mouse state and DoMouseAction, and
 * its messages come back through a sink window registered with the old manager, which the fixture
 * creates and destroys around each test.
 */
#include "ui/kit/MixListBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/ListBoxTestSupport.h"
#include "text/GlobalText.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ClassicListNeighbours.h"

namespace qx::ui {
namespace mix_list_boxes_test {

// A window of the old manager that keeps the messages the lists send it.
class MessageSink final : public CUIBaseWindow {
 public:
  // Empties the queue, so a second call returns only what arrived since. PopMessage makes the next
  // record current, which is why it comes before CurrentMessage.
  std::vector<UIMessageRecord> Taken() {
    std::vector<UIMessageRecord> out;
    while (HasMessages()) {
      PopMessage();
      out.push_back(CurrentMessage());
    }
    return out;
  }
};

class MixListBoxesTest : public kittest::ListFixture {
 protected:
  // The manager has to exist before the sink can register; the registered sink is then found by
  // the id a list gets through SetParentID.
  MixListBoxesTest() {
    CUIWindowMgr::Create();
    CUIWindowMgr::GetInstance()->RegisterTabWindow(&sink_);
  }
  // The body runs before sink_ is destroyed, so the manager goes while its registered window still
  // exists. The hooks are reset because tests install lambdas that hold references to their own
  // locals.
  ~MixListBoxesTest() override {
    CUIWindowMgr::Destroy();
    ResetClassicListHooks();
    text::MainTextTable().Clear();
  }
  // Moves the mouse onto a display line of a list and clicks it.
  template <typename List>
  void ClickLine(List& list, int line) {
    // Converts a line counted from 0 at the bottom into a point 10 units in from the list's left
    // side. The button is down only around the direct DoMouseAction call, so no frame has to run.
    MoveMouse(static_cast<float>(list.GetX() + 10), static_cast<float>(list.LinePosY(line)));
    Press(true);
    list.DoMouseAction();
    Press(false);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const kittest::TextCall& call : text.calls) out.push_back(call.text);
    return out;
  }
  kittest::DrawCall LastColour() const {
    const auto colours = draw.OfKind("setcolor");
    return colours.empty() ? kittest::DrawCall{} : colours.back();
  }

  MessageSink sink_;
};

TEST_F(MixListBoxesTest, SocketSlotsShowTheNewestLowestAndSelected) {
  CUISocketListBox list;
  EXPECT_EQ(list.GetVisibleLines(), 6);
  EXPECT_EQ(list.GetX(), 275);
  EXPECT_EQ(list.GetY(), 360);
  EXPECT_EQ(list.GetWidth(), 160);
  EXPECT_EQ(list.GetHeight(), 65);
  // Row ids run 0 to 3 under the captions 1 to 4, so the newest row, "Slot 4", carries slotIndex
  // 3.
  for (int slot = 0; slot < 4; ++slot) list.AddText(slot, ("Slot " + std::to_string(slot + 1)).c_str());
  EXPECT_EQ(list.GetSelectedLine(), 1) << "the newest row, on the lowest line";
  ASSERT_NE(list.GetSelectedRow(), nullptr);
  EXPECT_EQ(list.GetSelectedRow()->slotIndex, 3);
  // An 80-character caption is cut to 63. Removing the row by its slot index afterwards puts "Slot
  // 4" back on the selected lowest line for the drawing below.
  list.AddText(9, std::string(80, 's').c_str());
  EXPECT_EQ(std::string(list.GetSelectedRow()->text), std::string(63, 's'));
  list.RemoveText(9);

  list.Render();
  // Line 0 first, the lowest: slot 4 at the bottom, slot 1 at the top.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Slot 4", "Slot 3", "Slot 2", "Slot 1"}));
  EXPECT_EQ(text.calls[0].x, 275 + 8);
  EXPECT_EQ(text.calls[0].y, list.LinePosY(0));
  // Colours are packed with red in the lowest byte: 0xFFB9EBFF is alpha 255, blue 185, green 235,
  // red 255.
  EXPECT_EQ(text.calls[0].textColor, 0xFFB9EBFFu) << "selected: (255, 235, 185)";
  EXPECT_EQ(text.calls[1].textColor, 0xFFC8DCE6u) << "(230, 220, 200)";
}

TEST_F(MixListBoxesTest, SocketFrameDarkBoxFramedBoxAndAlwaysItsBar) {
  int framed = 0;
  int tracks = 0;
  std::vector<int> frame;
  GetClassicListHooks().framedBox = [&](int x, int y, int w, int h, int style) {
    ++framed;
    frame = {x, y, w, h, style};
  };
  GetListScrollBarHooks().track = [&](int, int, int) { ++tracks; };
  GetKitNeighbourHooks().hudLook = [] { return 0; };
  CUISocketListBox list;
  list.AddText(0, "one");
  list.Render();
  const auto rects = draw.OfKind("rect");
  ASSERT_GE(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].x, 274);
  // The list's Y is its bottom edge: the box starts at 360 - 65 - 1 = 294 and is 67 high, one unit
  // beyond the list above and below.
  EXPECT_FLOAT_EQ(rects[0].y, 360 - 65 - 1);
  EXPECT_FLOAT_EQ(rects[0].w, 161);
  EXPECT_FLOAT_EQ(rects[0].h, 67);
  EXPECT_EQ(framed, 0) << "HUD look 0 draws no frame";
  EXPECT_EQ(tracks, 1) << "the bar even with a single row";

  GetKitNeighbourHooks().hudLook = [] { return 2; };
  list.Render();
  EXPECT_EQ(framed, 1);
  // The frame takes the same rectangle as the dark box, and the HUD look is passed on as its
  // style.
  EXPECT_EQ(frame, (std::vector<int>{274, 294, 161, 67, 2}));
}

TEST_F(MixListBoxesTest, SelectionBarIsBrighterWhileTheListHasTheFocus) {
  CUIWindowListBox list;
  list.SetPosition(40, 200);
  list.SetSize(150, 90);
  list.AddText(101, "Sala 1", 0);
  list.Render();
  const auto unfocused = draw.OfKind("setcolor");
  // Focus is only a matter of the shared id matching the list's own. The recorded calls are
  // cleared so that the second drawing is judged alone.
  FocusedControlId = list.GetID();
  draw.calls.clear();
  list.Render();
  const auto focused = draw.OfKind("setcolor");
  const auto hasColour = [](const std::vector<kittest::DrawCall>& calls, float r, float g, float b, float a) {
    for (const auto& c : calls)
      if (std::abs(c.r - r) < 1e-6 && std::abs(c.g - g) < 1e-6 && std::abs(c.b - b) < 1e-6 && std::abs(c.a - a) < 1e-6)
        return true;
    return false;
  };
  EXPECT_TRUE(hasColour(unfocused, 0.1f, 0.25f, 0.38f, 0.9f));
  EXPECT_FALSE(hasColour(unfocused, 0.12f, 0.32f, 0.48f, 0.95f));
  EXPECT_TRUE(hasColour(focused, 0.12f, 0.32f, 0.48f, 0.95f));
}

TEST_F(MixListBoxesTest, WindowListClicksSendMessage13AndClosedWindowsLeave) {
  CUIWindowListBox list;
  list.SetPosition(40, 200);
  list.SetSize(150, 90);
  list.SetParentID(sink_.GetID());
  list.AddText(101, "Sala 1", 0);
  list.AddText(102, "Sala 2", 0);
  list.AddText(103, "Sala 3", 0);
  ASSERT_EQ(list.GetSelectedLine(), 1);

  ClickLine(list, 1);
  EXPECT_EQ(list.GetSelectedLine(), 2);
  EXPECT_EQ(list.GetSelectedRow()->windowId, 102);
  EXPECT_EQ(list.GetSelectedRow()->selected, 1);
  ClickLine(list, 1);
  EXPECT_EQ(list.GetSelectedRow()->selected, 0) << "a second click toggles the flag back";
  const std::vector<UIMessageRecord> sent = sink_.Taken();
  ASSERT_EQ(sent.size(), 2u) << "also when the row was already selected";
  EXPECT_EQ(sent[0].id, 13);
  EXPECT_EQ(sent[0].param1, static_cast<int>(list.GetID()));
  EXPECT_FALSE(client::LeftButtonDown) << "the click is consumed";

  // The selection is a line number and not tied to a row. With 101 gone it drops from 2 to 1, now
  // window 103; removing 103 leaves it at 1, where 102 has moved down.
  list.RemoveText(101);
  list.Scroll(0);
  EXPECT_EQ(list.GetSelectedLine(), 1) << "one line less";
  list.RemoveText(103);
  EXPECT_EQ(list.GetSelectedLine(), 1) << "line 1 stays";
  list.RemoveText(102);
  EXPECT_EQ(list.GetSelectedLine(), 0) << "the only row gone: nothing selected";
  EXPECT_TRUE(list.Rows().empty());
}

TEST_F(MixListBoxesTest, SocketListWithoutParentSendsToNoWindow) {
  CUISocketListBox list;
  list.AddText(0, "one");
  ClickLine(list, 0);
  EXPECT_TRUE(sink_.Taken().empty());
  EXPECT_EQ(list.GetSelectedLine(), 1);
}

// Positions arrive as 40, 12, 70 but are kept sorted, highest first. The repeated 12 and position
// 193 are ignored, while 192 is still accepted. Unlike the other two lists, adding a row here
// selects nothing.
TEST_F(MixListBoxesTest, GemBundlesReadUpwardByPositionOncePerPosition) {
  CUIUnmixgemList list;
  EXPECT_EQ(list.GetVisibleLines(), 8);
  EXPECT_EQ(list.GetWidth(), 180);
  EXPECT_EQ(list.GetHeight(), 109);
  list.AddText(40, 0);
  list.AddText(12, 1);
  list.AddText(70, 2);
  list.AddText(12, 5);
  list.AddText(193, 0);
  ASSERT_EQ(list.Rows().size(), 3u);
  EXPECT_EQ(list.Rows()[0].position, 70) << "line 0, the lowest, is the highest position";
  EXPECT_EQ(list.Rows()[2].position, 12);
  EXPECT_EQ(list.Rows()[2].level, 1) << "the second 12 changed nothing";
  EXPECT_EQ(list.GetSelectedLine(), 0);
  list.AddText(192, 0);
  EXPECT_EQ(list.Rows().size(), 4u);
}

TEST_F(MixListBoxesTest, GemRowsNameTheJewelAndItsCount) {
  text::MainTextTable().Replace(3500, "Joia da Alma");
  ClassicListHooks& hooks = GetClassicListHooks();
  // The name is looked up in steps: position 40 gives type 7040, then bundle 2, then text 3500.
  // The count is (level + 1) x 10, so level 2 reads 30 and level 0 reads 10. Position 30 has no
  // item but still draws an empty text.
  hooks.inventoryItemType = [](int position) { return position == 30 ? -1 : 7000 + position; };
  hooks.gemBundleIndex = [](int type) { return type == 7012 || type == 7040 ? 2 : -1; };
  hooks.jewelNameText = [](int bundle) { return bundle == 2 ? 3500 : 0; };
  CUIUnmixgemList list;
  list.SetPosition(100, 300);
  list.AddText(40, 2);
  list.AddText(12, 0);
  list.AddText(30, 1);
  list.Render();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Joia da Alma,  30", "", "Joia da Alma,  10"}))
      << "positions 40, 30 (no item) and 12 from the lowest line";
  EXPECT_EQ(text.calls[0].x, 106);
  EXPECT_TRUE(draw.OfKind("rect").size() >= 1u) << "the dark box";
}

TEST_F(MixListBoxesTest, GemClicksSelectAndDoubleClicksUnmixInsideTheGrid) {
  std::vector<std::pair<int, int>> unmixed;
  GetClassicListHooks().selectGemBundleForUnmix = [&](int position, int level) {
    unmixed.emplace_back(position, level);
  };
  CUIUnmixgemList list;
  list.SetPosition(100, 300);
  list.AddText(0, 1);
  list.AddText(25, 3);
  list.AddText(50, -1);
  // Lines from the lowest: 50, 25, 0.
  ClickLine(list, 1);
  EXPECT_EQ(list.GetSelectedRow()->position, 25);
  EXPECT_EQ(list.GetSelectedRow()->selected, 1);
  EXPECT_TRUE(unmixed.empty()) << "a single click only selects";

  // Each line is double-clicked through the flag alone, and the list must clear it each time.
  // Position 50 has level -1 and position 0 is refused for its position, leaving 25 with level 3
  // as the one unmix.
  for (int line : {0, 1, 2}) {
    MoveMouse(110, static_cast<float>(list.LinePosY(line)));
    client::LeftButtonDoubleClick = 1;
    list.DoMouseAction();
    EXPECT_EQ(client::LeftButtonDoubleClick, 0);
  }
  EXPECT_EQ(unmixed, (std::vector<std::pair<int, int>>{{25, 3}}))
      << "no level and position 0 start no unmix";
  EXPECT_EQ(list.GetSelectedRow()->position, 0) << "the double click still selects";
}

}  // namespace mix_list_boxes_test
}  // namespace qx::ui
