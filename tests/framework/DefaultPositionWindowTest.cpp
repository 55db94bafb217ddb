// The item position editor (window 94): its registration, the group and
// item lists over an item-table fixture, the cells and the preview it draws,
// the placement the item drawing sees only during that preview, its mouse
// rule, and the window system making it in place of the stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/DefaultPositionWindow.h"
#include "platform/VirtualKeys.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/world/items/ItemRuleFakes.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::framework::test {
namespace {

// Runs the editor against five item rows and item drawing hooks that write each call to a log
// instead of drawing. Open registers the window with a manager at (100, 50), shows it and runs one
// Update; the tests then pick a group, set the inputs and call Update before Render, so that the
// new values reach the preview. The expected coordinates follow from that window position. The
// hooks, the item table and the window system are shared by the process, so each is reset once its
// test is over.
constexpr int kGroup3 = 3 * 512;

class DefaultPositionWindowTest : public FrameworkFixture {
 protected:
  DefaultPositionWindowTest() {
    std::vector<qx::test::ItemTableRow> rows;
    const auto add = [&rows](int type, const char* name, uint8_t w, uint8_t h) {
      qx::test::ItemTableRow row;
      row.type = type;
      row.name = name;
      row.cellWidth = w;
      row.cellHeight = h;
      rows.push_back(row);
    };
    // Each group covers 512 item types, so group 3 runs from 1536 to 2047. Offset 511 is its last
    // type, and offset 512 already belongs to group 4 and must not be listed.
    add(kGroup3, "Tall Staff", 2, 4);
    add(kGroup3 + 40, "Thin Wand", 1, 3);
    add(kGroup3 + 511, "Last Rod", 1, 1);
    add(kGroup3 + 512, "Next Group", 1, 1);
    // The first type of group 5 has no row on purpose: the group has an item to list but none at
    // its start.
    add(5 * 512 + 2, "Odd Shield", 2, 2);
    qx::test::LoadItemRows(rows);
    ui::Item3DHooks& hooks = ui::GetItem3DHooks();
    hooks.beginPass = [this](int, int) { log.push_back("begin"); };
    hooks.endPass = [this] { log.push_back("end"); };
    // Gives one size for every type, so the boxes in the log depend on the cell counts alone.
    hooks.itemPixelSize = [](int, int& w, int& h) {
      w = h = 20;
      return true;
    };
    hooks.renderItemClipped = [this](float x, float y, float w, float h, int type, int, int, int, bool) {
      ui::ItemPreviewPlacement p;
      // Asked at the moment of drawing, which lets the log tell an item drawn inside the preview
      // from one drawn outside it.
      const bool placed = ui::CurrentItemPreviewPlacement(p);
      char line[160];
      // Of the placement, the line holds position x, rotation z and the scale. A plain item prints
      // the zeros p starts with.
      std::snprintf(line, sizeof line, "item %d at %d,%d %dx%d %s %.2f %.2f %.2f", type, static_cast<int>(x),
                    static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), placed ? "placed" : "plain",
                    p.position[0], p.rotation[2], p.scale);
      log.push_back(line);
    };
  }
  ~DefaultPositionWindowTest() override {
    // The hooks capture this fixture and write to its log, so they have to go before the members
    // are destroyed.
    ui::ResetItem3DHooks();
    world::CGMItemMng::GetInstance().Clear();
  }

  // Opens the editor at (100, 50) and runs a frame.
  void Open() {
    // A failed assertion here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(editor.Create(&manager, 100, 50));
    editor.Show(true);
    editor.Update();
  }
  std::vector<std::string> ItemTexts() {
    std::vector<std::string> out;
    for (int i = 0; i < editor.ItemCombo().ItemCount(); ++i) out.push_back(editor.ItemCombo().DropDown().GetItem(i).text);
    return out;
  }
  // Returns the 20 by 20 rectangles in the order drawn, looking from the second recorded call on.
  // The condition i + 1 < size also holds up with no calls, where size - 1 would wrap round.
  std::vector<ui::kittest::DrawCall> CellSquares() const {
    std::vector<ui::kittest::DrawCall> out;
    for (size_t i = 0; i + 1 < draw.calls.size(); ++i)
      if (draw.calls[i + 1].kind == "rect" && draw.calls[i + 1].w == 20 && draw.calls[i + 1].h == 20)
        out.push_back(draw.calls[i + 1]);
    return out;
  }

  ui::CNewUIObjManager manager;
  // Declared after the manager, so it is destroyed first, while the manager it registered with
  // still exists.
  CNewUIDefaultPosition editor;
  std::vector<std::string> log;
};

TEST_F(DefaultPositionWindowTest, CreateRegistersWindow94Hidden) {
  CNewUIDefaultPosition lone;
  // Without a manager there is nothing to register with, and Create reports failure.
  EXPECT_FALSE(lone.Create(nullptr, 0, 0));
  ASSERT_TRUE(editor.Create(&manager, 100, 50));
  EXPECT_EQ(manager.FindUIObj(94), &editor);
  EXPECT_FALSE(editor.IsVisible());
  EXPECT_EQ(editor.GroupCombo().ItemCount(), 16);
  // A hidden editor lets the keys go on to the others.
  EXPECT_TRUE(editor.UpdateKeyEvent());
  EXPECT_FLOAT_EQ(editor.GetLayerDepth(), 10.0f);
  editor.Release();
  EXPECT_EQ(manager.FindUIObj(94), nullptr);
}

TEST_F(DefaultPositionWindowTest, BeforeAnyGroupTheInputsReadOneAndNothingIsPreviewed) {
  Open();
  EXPECT_EQ(editor.ItemType(), -1);
  EXPECT_FLOAT_EQ(editor.Position()[2], 1.0f);
  EXPECT_FLOAT_EQ(editor.Scale(), 1.0f);
  editor.Render();
  EXPECT_TRUE(CellSquares().empty());
  // Not even the begin hook is called while no item is selected.
  EXPECT_TRUE(log.empty());
  const std::vector<std::string> texts = DrawnTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Altura do Corpo:"), 1);
  // Three position values, three rotation values and the scale.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1.000"), 7);
}

TEST_F(DefaultPositionWindowTest, PickingAGroupListsItsNamedItemsAndZeroesTheInputs) {
  Open();
  // Calls the combo's own handler with row 3, which stands for group 3, without opening the list
  // by mouse.
  editor.GroupCombo().OnItemChosen(3);
  EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"Tall Staff", "Thin Wand", "Last Rod"}));
  // The first type of the group is selected at once, with no choice made in the item list.
  EXPECT_EQ(editor.ItemType(), kGroup3);
  editor.Update();
  EXPECT_FLOAT_EQ(editor.Position()[0], 0.0f);
  EXPECT_FLOAT_EQ(editor.Rotation()[1], 0.0f);
  EXPECT_FLOAT_EQ(editor.Scale(), 0.0f);
  // A group whose first type has no name selects nothing.
  editor.GroupCombo().OnItemChosen(5);
  EXPECT_EQ(ItemTexts(), std::vector<std::string>{"Odd Shield"});
  // Type 2560, the first of the group, has no name, so nothing is selected although the list has a
  // row.
  EXPECT_EQ(editor.ItemType(), -1);
  // Row 0 stands for type 2562 here: rows count the listed items, not the offsets within the
  // group.
  editor.ItemCombo().OnItemChosen(0);
  EXPECT_EQ(editor.ItemType(), 5 * 512 + 2);
}

// Every caption and printed value stands free of the others and of every
// control, or wholly inside the one control that draws it (a field's own
// text), and all of it inside the window: with the first values and with
// the widest ones the ranges allow.
TEST_F(DefaultPositionWindowTest, CaptionsValuesAndControlsDoNotOverlap) {
  struct Box {
    std::string what;
    int left, top, right, bottom;
  };
  // Boxes that just touch do not overlap. The air widens the test sideways only, so lines of text
  // may stand directly above each other.
  const auto overlap = [](const Box& a, const Box& b, int air) {
    return a.left < b.right + air && b.left < a.right + air && a.top < b.bottom && b.top < a.bottom;
  };
  const auto inside = [](const Box& a, const Box& outer) {
    return a.left >= outer.left && a.right <= outer.right && a.top >= outer.top && a.bottom <= outer.bottom;
  };
  // The bold face's widths: "Altura do Corpo:" spans 80 units and a line 14.
  text.advance = 5;
  // With 5 units a character, the 16 characters of that caption make the 80 units.
  text.lineHeight = 14;
  Open();
  std::vector<Box> controls;
  const auto addControl = [&controls](const char* what, const SFControl& control) {
    int x = 0, y = 0;
    // The absolute position is used because the controls sit inside the window and the text calls
    // are in screen units.
    control.GetAbsolutePosition(x, y);
    controls.push_back({what, x, y, x + control.GetWidth(), y + control.GetHeight()});
  };
  for (int i = 0; i < 3; ++i) {
    addControl("position input", editor.PositionInput(i));
    addControl("rotation input", editor.RotationInput(i));
  }
  addControl("scale input", editor.ScaleInput());
  addControl("item list", editor.ItemCombo());
  addControl("group list", editor.GroupCombo());
  const Box window{"window", 100, 50, 100 + kDefaultPositionWidth, 50 + kDefaultPositionHeight};
  // Five cells across and three down, starting 10 units right of and 35 below the window's corner.
  const Box grid{"cell grid", 110, 85, 110 + 5 * 20 + 1, 85 + 3 * 20 + 1};

  // The sign and the four digits before the point make -1000 much wider than the first value.
  for (const float value : {1.0f, -1000.0f}) {
    SCOPED_TRACE(value);
    for (int i = 0; i < 3; ++i) {
      editor.PositionInput(i).SetDecimalValue(value);
      editor.RotationInput(i).SetDecimalValue(value);
    }
    editor.ScaleInput().SetDecimalValue(value);
    // Brings the typed values into the editor before they are drawn; the recorder is then emptied
    // so that only this pass is measured.
    editor.Update();
    text.calls.clear();
    editor.Render();
    std::vector<Box> texts;
    for (const ui::kittest::TextCall& call : text.calls)
      texts.push_back({call.text, call.x, call.y, call.x + text.advance * static_cast<int>(call.text.size()),
                       call.y + text.lineHeight});
    std::vector<Box> all = controls;
    all.push_back(grid);
    for (const Box& box : all) EXPECT_TRUE(inside(box, window)) << box.what;
    // Starting b after a compares each pair once and no box with itself.
    for (size_t a = 0; a < all.size(); ++a)
      for (size_t b = a + 1; b < all.size(); ++b)
        EXPECT_FALSE(overlap(all[a], all[b], 0)) << all[a].what << " / " << all[b].what;
    for (size_t a = 0; a < texts.size(); ++a) {
      EXPECT_TRUE(inside(texts[a], window)) << texts[a].what;
      for (const Box& box : all) {
        // Text wholly inside a control or the grid is taken as belonging to it; text that merely
        // crosses an edge goes on to the check below and fails.
        if (inside(texts[a], box)) continue;
        EXPECT_FALSE(overlap(texts[a], box, 0)) << texts[a].what << " / " << box.what;
      }
      // Two texts on the same line need at least 2 units between them, or they would read as one.
      for (size_t b = a + 1; b < texts.size(); ++b)
        EXPECT_FALSE(overlap(texts[a], texts[b], 2)) << texts[a].what << " / " << texts[b].what;
    }
  }
}

TEST_F(DefaultPositionWindowTest, TheItemFillsItsCellsAndIsDrawnInItsBox) {
  Open();
  editor.GroupCombo().OnItemChosen(3);
  editor.Update();
  editor.Render();
  // Two cells wide and four high: eight squares, although the grid shows three rows.
  const std::vector<ui::kittest::DrawCall> squares = CellSquares();
  ASSERT_EQ(squares.size(), 8u);
  EXPECT_FLOAT_EQ(squares[0].x, 110);
  EXPECT_FLOAT_EQ(squares[0].y, 85);
  // The last square is in the second column and the fourth row: 110 + 20 = 130 and 85 + 3 * 20 =
  // 145.
  EXPECT_FLOAT_EQ(squares.back().x, 130);
  EXPECT_FLOAT_EQ(squares.back().y, 145);
  int cells = 0;
  for (const ui::kittest::DrawCall& quad : draw.Quads()) cells += quad.texture == kPreviewCellTexture ? 1 : 0;
  // The grid itself stays at 5 * 3 cells and does not grow with the taller item.
  EXPECT_EQ(cells, 15);
  // Two by four cells of 20 units give the 40x80 box, and the placement is all zeros because
  // picking the group cleared the inputs.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "item 1536 at 110,85 40x80 placed 0.00 0.00 0.00", "end"}));
}

TEST_F(DefaultPositionWindowTest, TheItemDrawingSeesThePlacementOnlyDuringThePreview) {
  Open();
  editor.GroupCombo().OnItemChosen(3);
  // The values are set after the group is picked, since picking one zeroes the inputs.
  editor.PositionInput(0).SetDecimalValue(2.5f);
  editor.RotationInput(2).SetDecimalValue(-45.0f);
  editor.ScaleInput().SetDecimalValue(1.5f);
  editor.Update();
  editor.Render();
  // Another window's item drawn after the editor's preview.
  ui::RenderItem3D(0, 0, 20, 20, kGroup3 + 40, 0, 0, 0, false);
  ui::ItemPreviewPlacement outside;
  EXPECT_FALSE(ui::CurrentItemPreviewPlacement(outside));
  // Item 1576 is drawn without a placement right after the preview, which shows that the values
  // set for one item do not reach the next.
  const std::vector<std::string> want = {"begin", "item 1536 at 110,85 40x80 placed 2.50 -45.00 1.50", "end",
                                         "begin", "item 1576 at 0,0 20x20 plain 0.00 0.00 0.00", "end"};
  EXPECT_EQ(log, want);
  // Releasing the editor must leave no placement behind either, even for the same type that was in
  // the preview.
  editor.Release();
  log.clear();
  ui::RenderItem3D(0, 0, 20, 20, kGroup3, 0, 0, 0, false);
  // Entry 0 is the begin hook, so the item's own line is entry 1.
  EXPECT_EQ(log[1], "item 1536 at 0,0 20x20 plain 0.00 0.00 0.00");
}

// Stands in for the hot keys under every window (Escape there opens the
// game menu): it counts the Escapes that reach it.
class EscapeFloor final : public ui::CNewUIObj {
 public:
  bool Render() override { return true; }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  // Answers false for Escape, which stops the key here, and true for all else.
  bool UpdateKeyEvent() override {
    if (!ui::IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
    ++escapes;
    return false;
  }
  float GetLayerDepth() override { return 1.0f; }
  // A low order, so that the editor is asked for the key first.
  float GetKeyEventOrder() override { return 1.0f; }
  int escapes = 0;
};

TEST_F(DefaultPositionWindowTest, EscapeClosesTheEditorBeforeAnythingUnderItHearsTheKey) {
  EscapeFloor floor;
  // Registered before the editor, so being first in the manager does not help the editor win.
  manager.AddUIObj(1000, &floor);
  Open();
  // Its group list is open when Escape comes: the list closes with the window.
  Mouse({230, 95, true});
  // The press and the release on the group combo each need their own mouse event before the list
  // is open.
  editor.UpdateMouseEvent();
  Mouse({230, 95, false});
  editor.UpdateMouseEvent();
  ASSERT_TRUE(editor.GroupCombo().IsOpen());
  // Holds the key for one key frame, lets the manager pass it round, then releases it for another.
  // Without the release frame the second call would be a key still held and not a new press.
  const auto escape = [this] {
    HoldKey(client::platform::VK_ESCAPE, true);
    KeyFrame();
    manager.UpdateKeyEvent();
    HoldKey(client::platform::VK_ESCAPE, false);
    KeyFrame();
  };
  escape();
  EXPECT_FALSE(editor.IsVisible());
  EXPECT_FALSE(editor.GroupCombo().IsOpen());
  // The editor took the key, so one Escape does not close it and open the menu as well.
  EXPECT_EQ(floor.escapes, 0);
  // With nothing left open the next Escape goes on down.
  escape();
  EXPECT_EQ(floor.escapes, 1);
  // The floor is a local object and the manager outlives the test body, so it has to be taken out
  // before it goes.
  manager.RemoveUIObj(&floor);
}

TEST_F(DefaultPositionWindowTest, MouseRuleTable) {
  struct Case {
    const char* name;
    int x, y;
    bool left;
    bool passes;  // UpdateMouseEvent's answer: true lets the mouse go on
  };
  // The first two cases use the same point inside the window and differ only in the button: the
  // editor takes the mouse for a press, not for the cursor passing over.
  const Case cases[] = {
      {"PressOnTheBackgroundIsTaken", 120, 250, true, false},
      {"NoButtonPasses", 120, 250, false, true},
      {"PressOutsidePasses", 400, 400, true, true},
      {"PressOnAComboIsTheControlsTurn", 230, 95, true, false},
  };
  Open();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Mouse({test.x, test.y, test.left});
    EXPECT_EQ(editor.UpdateMouseEvent(), test.passes);
    // The release ends the press, so that the next case starts with the button up.
    Mouse({test.x, test.y, false});
    editor.UpdateMouseEvent();
    // The press on the combo opens its list. Choosing row -1 ends that without picking a group, so
    // no open list is left over.
    if (editor.GroupCombo().IsOpen()) editor.GroupCombo().OnItemChosen(-1);
  }
}

TEST_F(DefaultPositionWindowTest, TheWindowSystemMakesTheEditorInPlaceOfTheStandIn) {
  struct MakerScope {
    MakerScope() { RegisterDefaultPositionWindow(); }
    // The system is destroyed while the maker is still registered, and only then is the maker
    // taken away. As a destructor this also runs when an assertion leaves the test early.
    ~MakerScope() {
      ui::CNewUISystem::Destroy();
      ui::SetWindowMaker(kDefaultPositionWindowId, nullptr);
    }
  };
  // Removes a system that an earlier test may have left, so that the windows are made anew with
  // this maker in place.
  ui::CNewUISystem::Destroy();
  const MakerScope maker;
  ui::CNewUISystem::Create();
  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  ASSERT_TRUE(system.LoadMainSceneInterface());
  EXPECT_EQ(system.GetStubWindow(94), nullptr);
  // The cast checks the type as well: it gives null if the window under 94 is something else.
  auto* made = dynamic_cast<CNewUIDefaultPosition*>(system.GetWindow(94));
  ASSERT_NE(made, nullptr);
  // The editor starts hidden and appears at the first Toggle.
  EXPECT_FALSE(system.IsVisible(94));
  system.Toggle(94);
  EXPECT_TRUE(system.IsVisible(94));
}

}  // namespace
}  // namespace qx::framework::test
