// The window manager's part of the layout check: windows drawn through the
// manager with one quad each, and the message box a window's pass raised,
// against the "[LAYOUT] panels overlap" lines of the client log; and a
// window's text drawn outside what the window drew.
#include "ui/PanelOverlapCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "text/LayoutCheck.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/hud/TopBar.h"

namespace qx::ui {
namespace panel_overlap_check_test {

using windowtest::FakeWindow;

// Movable windows (layer below 10) under the ids of the inventory (13) and
// the character sheet (16).
class PanelOverlapFixture : public windowtest::WindowFixture {
 public:
  PanelOverlapFixture() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    text::SetLayoutCheckForTest(1);
    text::ResetLayoutCheck();
    Boxes().Release();
    manager_.AddUIObj(13, &inventory_);
    manager_.AddUIObj(16, &sheet_);
  }
  ~PanelOverlapFixture() override {
    Boxes().Release();
    SetUIPanelOwner(&sheet_, nullptr);
    text::SetLayoutCheckForTest(-1);
    text::ResetLayoutCheck();
    ClientLogClose();
  }
  static CNewUIMessageBoxMng& Boxes() { return CNewUIMessageBoxMng::GetInstance(); }
  // Each window draws one quad at its rectangle (UI units are pixels here).
  void Place(FakeWindow& window, float x, float y, float w, float h) {
    window.onRender = [x, y, w, h] { AddUIDrawnRect(x, y, w, h); };
  }
  // A window drawn only as an HTML document at the rectangle.
  void PlaceDocument(FakeWindow& window, float x, float y, float w, float h) {
    window.onRender = [x, y, w, h] { AddUIDrawnDocumentRect(x, y, w, h); };
  }
  // A box raised by the window's update pass, at the rectangle.
  void RaiseBoxFrom(FakeWindow& window, int x, int y, int w, int h) {
    window.onUpdate = [this, &window, x, y, w, h] {
      TContainer<msgboxtest::RecordingBox> container;
      msgboxtest::RecordingBox* box = Boxes().AddMsgBox(container);
      ASSERT_NE(box, nullptr);
      box->SetPos(x, y);
      box->SetSize(w, h);
      window.onUpdate = nullptr;
    };
  }
  void Frame() {
    manager_.Update();
    if (hudPanel_.rect.width > 0) NoteShownPanel(hudPanel_);
    manager_.Render();
  }
  std::vector<std::string> LayoutLines() const {
    std::vector<std::string> lines;
    const std::string logText = folder_.ReadText("QxError.log");
    for (size_t at = logText.find("[LAYOUT]"); at != std::string::npos; at = logText.find("[LAYOUT]", at + 1))
      lines.push_back(logText.substr(at, logText.find("\r\n", at) - at));
    return lines;
  }

  test::TempGameFolder folder_;
  FakeWindow inventory_{log, "inventory", 5.0f};
  FakeWindow sheet_{log, "sheet", 5.1f};
  FakeWindow hud_{log, "hud", 10.2f};
  FakeWindow options_{log, "options", 12.0f};
  FakeWindow chatLog_{log, "chat log", 5.1f};
  FakeWindow friends_{log, "friend window", 6.0f};
  FakeWindow duelRooms_{log, "duel room list", 5.0f};
  FakeWindow siegeHud_{log, "siege HUD", 5.0f};
  CNewUIObjManager manager_;
  // A HUD document drawn in a fixed window's pass, noted each frame.
  PanelArea hudPanel_;
};

struct OverlapCase {
  const char* name;
  std::function<void(PanelOverlapFixture&)> arrange;
  std::vector<std::string> lines;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// Groups of 40-unit cells 12 units apart (too far to be one piece), a
// square of `side` by `side` cells at each corner given: more pieces than a
// window keeps apart before it joins them.
void DrawCellsApart(std::initializer_list<std::array<float, 2>> corners, int side) {
  for (const auto& [x, y] : corners)
    for (int row = 0; row < side; ++row)
      for (int column = 0; column < side; ++column)
        AddUIDrawnRect(x + static_cast<float>(column) * 52.0f, y + static_cast<float>(row) * 52.0f, 40, 40);
}

// A window's frame as its four border strips, each a piece of its own.
void DrawFrameStrips(float x, float y, float w, float h) {
  AddUIDrawnRect(x, y, w, 4);
  AddUIDrawnRect(x, y + h - 4, w, 4);
  AddUIDrawnRect(x, y + 4, 4, h - 8);
  AddUIDrawnRect(x + w - 4, y + 4, 4, h - 8);
}

class PanelOverlapCheckTest : public PanelOverlapFixture, public ::testing::WithParamInterface<OverlapCase> {
 public:
  // The fixture's pieces for the cases.
  void PlaceInventory(float x, float w) { Place(inventory_, x, 50, w, 300); }
  void PlaceSheet(float x, float w) { Place(sheet_, x, 50, w, 300); }
  void SheetIsChildOfInventory() { SetUIPanelOwner(&sheet_, &inventory_); }
  void BoxFromInventory(int x) { RaiseBoxFrom(inventory_, x, 100, 230, 117); }
  void AddHud() { manager_.AddUIObj(53, &hud_); }
  // The options window, of the layer over every movable window.
  void PlaceOptions(float x, float y) {
    manager_.AddUIObj(35, &options_);
    Place(options_, x, y, 384, 306);
  }
  // The chat log, a HUD piece of a fixed place.
  void PlaceChatLog(float x, float y) {
    manager_.AddUIObj(41, &chatLog_);
    Place(chatLog_, x, y, 280, 120);
  }
  FakeWindow& Hud() { return hud_; }
  // The duel keeper's room list from the top edge, and the friend window
  // the old windows draw in their manager's pass.
  void PlaceDuelRooms() {
    manager_.AddUIObj(62, &duelRooms_);
    Place(duelRooms_, 500, 0, 190, 429);
  }
  // The siege world's battle HUD (its map, clock and score), which stays on the screen.
  void PlaceSiegeHud(float x, float y) {
    manager_.AddUIObj(52, &siegeHud_);
    Place(siegeHud_, x, y, 154, 215);
  }
  void PlaceFriendWindow(float x, float y) {
    manager_.AddUIObj(1, &friends_);
    Place(friends_, x, y, 370, 238);
  }
  void InventoryDocument(float x, float w) { PlaceDocument(inventory_, x, 50, w, 300); }
  void SheetDocument(float x, float w) { PlaceDocument(sheet_, x, 50, w, 300); }
  // The party list: its leader mark and X drawn the classic way, its rows as a document.
  void SheetClassicMarksAndDocumentRows(float x) {
    sheet_.onRender = [x] {
      AddUIDrawnRect(x - 25, 56, 9, 10);
      AddUIDrawnRect(x + 63, 53, 11, 11);
      AddUIDrawnDocumentRect(x, 50, 77, 47);
    };
  }
  void NoteHudPanel(int x, int y, int w, int h) {
    hudPanel_.name = "QuestTracker";
    hudPanel_.panel = &hudPanel_;
    hudPanel_.rect = {x, y, w, h};
  }
  void ArrangeMovedSheet() {
    PlaceSheet(260, 190);
    UIWindowPlacement& moved = *FindUIWindowPlacement(&sheet_);
    moved.offsetX = 100.0f;
    moved.movedByPlayer = 1;
  }
};

TEST_P(PanelOverlapCheckTest, OverlapsAreLoggedOnceUnlessOnePanelOwnsTheOther) {
  GetParam().arrange(*this);
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_EQ(LayoutLines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelOverlapCheckTest,
    ::testing::Values(
        OverlapCase{"SideBySide",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(450, 190);
                      c.PlaceSheet(260, 190);
                    },
                    {}},
        OverlapCase{"TwoOverlappingPanels",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(450, 190);
                      c.PlaceSheet(270, 190);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 450,50 190x300 and INTERFACE_CHARACTER at "
                     "270,50 190x300"}},
        OverlapCase{"AChildOverItsParent",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(450, 190);
                      c.PlaceSheet(470, 100);
                      c.SheetIsChildOfInventory();
                    },
                    {}},
        // The player dragged the sheet there: it stands where it was put.
        OverlapCase{"APanelDraggedOverAnother",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(450, 190);
                      c.Frame();
                      c.ArrangeMovedSheet();
                    },
                    {}},
        OverlapCase{"ABoxOverTheWindowThatRaisedIt",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.PlaceInventory(450, 190);
                      c.BoxFromInventory(400);
                    },
                    {}},
        OverlapCase{"ABoxOverAnotherWindow",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.PlaceInventory(450, 190);
                      c.PlaceSheet(200, 190);
                      c.BoxFromInventory(300);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_CHARACTER at 200,50 190x300 and message box of "
                     "INTERFACE_INVENTORY at 300,100 230x117"}},
        // The castle's buy question over the corner of the siege HUD.
        OverlapCase{"ABoxOverAPanelOfTheWorldsHud",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.PlaceInventory(450, 190);
                      c.PlaceSiegeHud(200, 180);
                      c.BoxFromInventory(300);
                    },
                    {}},
        OverlapCase{"ABoxTheWindowsBoxRaised",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.PlaceInventory(450, 190);
                      c.BoxFromInventory(400);
                      c.Frame();
                      // The first box's answer (in the manager's own pass) raises the second.
                      BeginUIWindowScope(&PanelOverlapFixture::Boxes(), false);
                      TContainer<msgboxtest::RecordingBox> container;
                      msgboxtest::RecordingBox* second = PanelOverlapFixture::Boxes().AddMsgBox(container);
                      EndUIWindowScope(false);
                      ASSERT_NE(second, nullptr);
                      PanelOverlapFixture::Boxes().PopMsgBox();
                      second->SetPos(400, 100);
                      second->SetSize(230, 160);
                    },
                    {}},
        OverlapCase{"ABoxNoWindowRaised",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.PlaceInventory(450, 190);
                      TContainer<msgboxtest::RecordingBox> container;
                      msgboxtest::RecordingBox* box = PanelOverlapFixture::Boxes().AddMsgBox(container);
                      ASSERT_NE(box, nullptr);
                      box->SetPos(400, 100);
                      box->SetSize(230, 117);
                    },
                    {}},
        OverlapCase{"TwoOverlappingHtmlPanels",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.InventoryDocument(450, 190);
                      c.SheetDocument(270, 190);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 450,50 190x300 and INTERFACE_CHARACTER at "
                     "270,50 190x300"}},
        OverlapCase{"HtmlPanelsSideBySide",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.InventoryDocument(450, 190);
                      c.SheetDocument(260, 190);
                    },
                    {}},
        OverlapCase{"AnHtmlPanelAndTheBoxItRaised",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.InventoryDocument(450, 190);
                      c.BoxFromInventory(400);
                    },
                    {}},
        OverlapCase{"AnHtmlPanelUnderAnotherWindowsBox",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      ASSERT_TRUE(PanelOverlapFixture::Boxes().Create(&c.manager_));
                      c.PlaceInventory(450, 190);
                      c.SheetDocument(200, 190);
                      c.BoxFromInventory(300);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_CHARACTER at 200,50 190x300 and message box of "
                     "INTERFACE_INVENTORY at 300,100 230x117"}},
        // The rows and the marks are two areas of one window: the rows reach
        // over the inventory where the marks do not.
        OverlapCase{"ClassicMarksBesideTheirOwnHtmlRows",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(450, 190);
                      c.SheetClassicMarksAndDocumentRows(380);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 450,50 190x300 and INTERFACE_CHARACTER at "
                     "380,50 77x47"}},
        // A window of the old family at the left, the window's document at the right.
        OverlapCase{"AClassicFrameAndADocumentApartAreNoBoxAroundBoth",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(250, 100);
                      c.sheet_.onRender = [] {
                        AddUIDrawnRect(20, 50, 200, 150);
                        AddUIDrawnDocumentRect(400, 250, 200, 200);
                      };
                    },
                    {}},
        // The old social family draws its windows in one pass: a letter at the left, the list at the right.
        OverlapCase{"TwoPiecesOfOneWindowsDrawingApartAreNoBoxAroundBoth",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(250, 100);
                      c.sheet_.onRender = [] {
                        AddUIDrawnRect(20, 50, 200, 150);
                        AddUIDrawnRect(20, 196, 200, 30);
                        AddUIDrawnRect(400, 250, 200, 200);
                      };
                    },
                    {}},
        // The letter over the friend list at its corner: the inventory beside both, in the corner's box.
        OverlapCase{"TwoPiecesOfOneWindowCrossingAtACorner",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.Place(c.inventory_, 700, 60, 77, 47);
                      c.sheet_.onRender = [] {
                        AddUIDrawnRect(100, 100, 540, 260);
                        AddUIDrawnRect(422, 245, 370, 238);
                      };
                    },
                    {}},
        // A read letter, the friend list and a write window over both: the
        // three nearly fill the box around them, and the inventory stands in
        // its free corner.
        OverlapCase{"ThreePiecesOfOneWindowOverEachOtherLeaveTheirCornerFree",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.Place(c.inventory_, 721, 60, 77, 47);
                      c.sheet_.onRender = [] {
                        AddUIDrawnRect(100, 100, 520, 260);
                        AddUIDrawnRect(422, 245, 370, 238);
                        AddUIDrawnRect(330, 135, 370, 240);
                        AddUIDrawnRect(330, 135, 370, 240);
                      };
                    },
                    {}},
        // Past counting the pieces, the old social family's friend list,
        // letter and write window (buttons, boxes, rows) stay two groups
        // apart: no box spans the inventory between them.
        OverlapCase{"ManyPiecesOfOneWindowInTwoGroupsApartAreNoBoxAroundBoth",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(250, 100);
                      c.sheet_.onRender = [] { DrawCellsApart({{20, 50}, {400, 250}}, 3); };
                    },
                    {}},
        // The letter over the friend list at its corner, each drawn in many
        // pieces: the inventory in the corner's box is beside both.
        OverlapCase{"ManyPiecesOfTwoWindowsCrossingAtACorner",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.Place(c.inventory_, 721, 60, 77, 47);
                      c.sheet_.onRender = [] {
                        DrawFrameStrips(100, 100, 540, 260);
                        DrawFrameStrips(422, 245, 370, 238);
                        DrawCellsApart({{110, 110}, {432, 255}}, 3);
                      };
                    },
                    {}},
        // The pieces kept apart still meet a window one of them is drawn over.
        OverlapCase{"ManyPiecesOfOneWindowOneOfThemOverAnother",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(250, 100);
                      c.sheet_.onRender = [] {
                        DrawCellsApart({{20, 50}, {400, 250}}, 3);
                        AddUIDrawnRect(240, 300, 30, 30);
                      };
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 250,50 100x300 and INTERFACE_CHARACTER at "
                     "240,300 30x30"}},
        OverlapCase{"APieceOfAWindowOverAnother",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(250, 100);
                      c.sheet_.onRender = [] {
                        AddUIDrawnRect(20, 50, 200, 150);
                        AddUIDrawnRect(226, 60, 30, 30);
                        AddUIDrawnRect(400, 250, 200, 200);
                      };
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 250,50 100x300 and INTERFACE_CHARACTER at "
                     "226,60 30x30"}},
        OverlapCase{"TwoDocumentsOfOneWindowApartAreNoBoxAroundBoth",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(250, 100);
                      c.sheet_.onRender = [] {
                        AddUIDrawnDocumentRect(20, 50, 200, 150);
                        AddUIDrawnDocumentRect(400, 250, 200, 200);
                      };
                    },
                    {}},
        OverlapCase{"AHudDocumentUnderAWindow",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.InventoryDocument(450, 190);
                      c.NoteHudPanel(422, 30, 214, 96);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 450,50 190x300 and QuestTracker at 422,30 "
                     "214x96"}},
        // The tracker hides the frame after a window opened over it drew.
        OverlapCase{"AHudDocumentThatHidesUnderAWindowOpenedOverIt",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.NoteHudPanel(422, 30, 214, 96);
                      c.Frame();
                      c.InventoryDocument(450, 190);
                      c.Frame();
                      c.NoteHudPanel(0, 0, 0, 0);
                    },
                    {}},
        // The room list opened at entry; seconds later the friend window
        // opens with a friend's question, drawn over the list.
        OverlapCase{"AWindowThatOpensOverOneShownSinceTheEntry",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceDuelRooms();
                      c.Frame();
                      c.Frame();
                      c.PlaceFriendWindow(422, 245);
                    },
                    // The screen clamp keeps the list two units off the top edge.
                    {"[LAYOUT] panels overlap: INTERFACE_DUELWATCH at 500,2 190x429 and INTERFACE_FRIEND at "
                     "422,245 370x238"}},
        OverlapCase{"AWindowThatOpensBesideOneShownSinceTheEntry",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceDuelRooms();
                      c.Frame();
                      c.PlaceFriendWindow(120, 245);
                    },
                    {}},
        OverlapCase{"AWindowOfAnUpperLayerOverAnother",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceInventory(450, 190);
                      c.PlaceOptions(128, 87);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 450,50 190x300 and INTERFACE_OPTION at "
                     "128,87 384x306"}},
        OverlapCase{"AWindowOfAnUpperLayerOverAHudDocument",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceOptions(128, 87);
                      c.NoteHudPanel(422, 30, 214, 96);
                    },
                    {"[LAYOUT] panels overlap: INTERFACE_OPTION at 128,87 384x306 and QuestTracker at 422,30 "
                     "214x96"}},
        OverlapCase{"AWindowOfAnUpperLayerOverTheChatLog",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.PlaceOptions(128, 87);
                      c.PlaceChatLog(0, 300);
                    },
                    {}},
        OverlapCase{"TheFixedHudIsNoPanel",
                    [](PanelOverlapFixture& f) {
                      auto& c = static_cast<PanelOverlapCheckTest&>(f);
                      c.AddHud();
                      c.Place(c.Hud(), 0, 0, 640, 480);
                      c.PlaceInventory(450, 190);
                    },
                    {}}),
    test::CaseName());

class TopBarPanelTest : public PanelOverlapFixture {
 protected:
  // A frame of the look-6 HUD: the windows, and the top bar its main frame draws.
  void FrameWithTopBar() {
    manager_.Update();
    hud::NoteTopBarPanel(&hud_);
    manager_.Render();
  }
};

// The top bar ("Menu Principal (F10)" and the room button) joins the check: a
// window that starts under the bar is no line, one drawn at the corner over it is.
TEST_F(TopBarPanelTest, AWindowOverTheTopBarIsALineOneUnderItIsNone) {
  const int barWidth = static_cast<int>(std::lround(hud::GetMenuButtonWidth() + 4 + hud::GetServerNameButtonWidth()));
  Place(inventory_, 1, static_cast<float>(hud::kBelowTopBarY), 300, 200);
  FrameWithTopBar();
  FrameWithTopBar();
  EXPECT_TRUE(LayoutLines().empty()) << LayoutLines().front();
  // A unit over the bar's bottom is too much: side by side windows may share a few, the bar none.
  Place(inventory_, 1, 14, 300, 200);
  FrameWithTopBar();
  FrameWithTopBar();
  EXPECT_EQ(LayoutLines(), std::vector<std::string>{"[LAYOUT] panels overlap: INTERFACE_INVENTORY at 2,14 300x200 and "
                                                    "top bar at 2,2 " + std::to_string(barWidth) + "x13"});
}

// A fixed window (an item's table) is no panel against the other windows,
// even over one, but it keeps off the top bar too; the HUD that draws the bar
// is never over it.
TEST_F(TopBarPanelTest, AFixedWindowOverTheTopBarIsALineTheHudIsNone) {
  FakeWindow table{log, "item table", 6.5f};
  manager_.AddUIObj(37, &table);
  manager_.AddUIObj(53, &hud_);
  Place(hud_, 0, 0, 640, 480);
  Place(table, 1, static_cast<float>(hud::kBelowTopBarY), 300, 200);
  Place(inventory_, 250, 50, 190, 300);
  FrameWithTopBar();
  FrameWithTopBar();
  EXPECT_TRUE(LayoutLines().empty()) << LayoutLines().front();
  Place(table, 1, 1, 300, 200);
  FrameWithTopBar();
  FrameWithTopBar();
  ASSERT_EQ(LayoutLines().size(), 1u);
  EXPECT_NE(LayoutLines()[0].find(" at 1,1 300x200 and top bar at 2,2 "), std::string::npos) << LayoutLines()[0];
  manager_.RemoveUIObj(&table);
  // A face over the whole screen (the in-game shop) covers the bar on purpose.
  Place(inventory_, 0, 0, client::GetScreenWidth(), 440);
  FrameWithTopBar();
  FrameWithTopBar();
  EXPECT_EQ(LayoutLines().size(), 1u) << LayoutLines().back();
}

// The manager frames each window's pass by what the window drew in it: a
// text line the window draws below its quads is named with the window, and
// one inside them, or in a window that drew no frame, is not.
TEST_F(PanelOverlapFixture, AWindowsTextBelowItsFrameIsALine) {
  inventory_.onRender = [] {
    AddUIDrawnRect(250, 50, 190, 300);
    text::CheckTextCell("Nivel 3", {260, 60, 70, 16});
    text::CheckTextCell("Pontos restantes: 12", {260, 360, 170, 16});
  };
  sheet_.onRender = [] { text::CheckTextCell("Nivel 4", {20, 60, 70, 16}); };
  Frame();
  Frame();
  EXPECT_EQ(LayoutLines(), std::vector<std::string>{"[LAYOUT] text outside its window in INTERFACE_INVENTORY: "
                                                    "\"Pontos restantes: 12\" (at 260,360 170x16, the window "
                                                    "250,50 190x300)"});
}

TEST(PanelsOverlapTest, PanelsSideBySideMayReachAFewUnitsOverEachOther) {
  const text::LayoutRect a{0, 0, 100, 100};
  EXPECT_TRUE(PanelsOverlap(a, {95, 95, 10, 10}));
  EXPECT_FALSE(PanelsOverlap(a, {100, 0, 10, 10})) << "edges that touch";
  EXPECT_FALSE(PanelsOverlap(a, {98, 0, 190, 100})) << "the outer column kept 2 units inside the screen";
  EXPECT_FALSE(PanelsOverlap(a, {0, 96, 10, 10}));
  EXPECT_FALSE(PanelsOverlap(a, {50, 50, 0, 10})) << "an empty panel";
}

}  // namespace panel_overlap_check_test
}  // namespace qx::ui
