// The window menu: its frame pieces and place, the labels by the reset-panel
// option and the editor, the hover highlight, and the row actions.
#include "ui/WindowMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/MessageBoxPictureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/WindowSizeScale.h"
#include "text/GlobalText.h"
#include "ui/GMResetManager.h"
#include "ui/HelpWindow.h"
#include "ui/MakeRenderMessageBox.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/PanelFrames.h"
#include "tests/ui/WindowStepLog.h"

namespace qx::ui::msgboxtest {
namespace window_menu_test {

// Shares one loaded interface per test: the constructor builds a fresh CNewUISystem and finds the
// menu in it, the tests click rows through the system's update passes, and the destructor tears it
// down. What the menu asks of the rest of the client goes through the process-wide hooks, which
// each test sets for itself.
class WindowMenuTest : public MessageBoxFixture {
 protected:
  WindowMenuTest() {
    GetWindowMenuHooks() = WindowMenuHooks{};
    StubWindowStepLog().clear();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    // A constructor cannot use ASSERT macros, so a failed load only records a failure here; the
    // tests check the menu pointer for null before they use it.
    EXPECT_TRUE(System().LoadMainSceneInterface());
    menu = dynamic_cast<CNewUIWindowMenu*>(System().GetWindow(kWindowMenuId));
  }
  ~WindowMenuTest() override {
    CNewUISystem::Destroy();
    // Tests install lambdas that capture their own locals by reference, so the hooks go back to
    // their defaults before another test can call them.
    GetWindowMenuHooks() = WindowMenuHooks{};
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  // Aims inside the row's 20 unit band: row 2 gives Y + 65, five units below the arrow the hover
  // test finds at Y + 60, and row 5 gives Y + 125, still clear of the frame's bottom edge.
  void MoveToRow(int row) { MoveMouse(static_cast<float>(menu->X() + 50), static_cast<float>(menu->Y() + 25 + 20 * row)); }
  // A press and release over the row, through the window manager's passes.
  void ClickRow(int row) {
    // The pointer stays put between the two frames, so press and release meet the same row. The
    // menu must be visible first, and since a click closes it, callers show it again before the
    // next one.
    MoveToRow(row);
    LeftFrame(true);
    System().Update();
    LeftFrame(false);
    System().Update();
  }
  // Belongs to the current CNewUISystem; a test that recreates the system has to fetch it again.
  CNewUIWindowMenu* menu = nullptr;
};

TEST_F(WindowMenuTest, SixRowsSitAboveTheBarInTheBottomRightCorner) {
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(System().IsVisible(kWindowMenuId));
  EXPECT_EQ(menu->X(), 1024 - 112);
  // The bottom edge rests on the 51 unit bar, at 717, so with a height of 145 the menu starts at
  // 572.
  EXPECT_EQ(menu->Y() + menu->Height(), 768 - 51);
  EXPECT_EQ(menu->Height(), 145);
  draw.calls.clear();
  menu->Render();
  std::vector<int32_t> textures;
  for (const kittest::DrawCall& q : draw.Quads()) textures.push_back(q.texture);
  // Draw order matters to the indices below: the back is quad 0, the top 1, the four middles 2 to
  // 5, the bottom 6, and the five lines between six rows start at 7.
  EXPECT_EQ(textures, (std::vector<int32_t>{kMsgBoxBackTexture, kWindowMenuTop, kWindowMenuMiddle, kWindowMenuMiddle,
                                            kWindowMenuMiddle, kWindowMenuMiddle, kWindowMenuBottom, kWindowMenuLine,
                                            kWindowMenuLine, kWindowMenuLine, kWindowMenuLine, kWindowMenuLine}));
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  // The back is cut to the menu's height, so v ends at 145 / 512, about 0.283, and not at 1.
  EXPECT_FLOAT_EQ(quads[0].vh, 145.0f / 512.0f);
  EXPECT_FLOAT_EQ(quads[6].y, static_cast<float>(menu->Y() + 100));
  // The bottom piece starts at 100 and must close the frame exactly, which makes it 45 high.
  EXPECT_FLOAT_EQ(quads[6].y + quads[6].h, static_cast<float>(menu->Y() + menu->Height()));
  EXPECT_FLOAT_EQ(quads[7].x, static_cast<float>(menu->X() + 15));
  EXPECT_FLOAT_EQ(quads[7].y, static_cast<float>(menu->Y() + 33));
}

// Opened over the look-6 HUD, whose main frame's art spans the bottom of
// the screen up to the menu's corner, the menu keeps the corner's column
// and stands right above the art at both window sizes: no part of the HUD
// lies under its rows, as the other windows opened over the HUD keep clear.
TEST_F(WindowMenuTest, TheMenuOpensAboveTheHudsMainFrameAtBothWindowSizes) {
  const float keptX = client::UiScaleX, keptY = client::UiScaleY;
  const auto keptWidth = client::WindowPixelWidth, keptHeight = client::WindowPixelHeight;
  GetKitNeighbourHooks().hudLook = [] { return 6; };
  // Declared outside the loop because its address is registered; it has to stay alive until the
  // unregistering at the end.
  client::UiMetrics screen;
  for (const auto& [width, height] : {std::pair{800u, 600u}, std::pair{1024u, 768u}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    kittest::SetWindowSizeScale(width, height);
    // Turns pixels into interface units, so the scale must already be set for this size.
    screen = {static_cast<float>(width) / client::UiScaleX, static_cast<float>(height) / client::UiScaleY};
    client::RegisterUiMetrics(&screen);
    hud::RefreshHudMetrics();
    // The system is built again so that the windows are laid out under the new metrics. This ends
    // the life of the fixture's menu, hence the new lookup.
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    ASSERT_TRUE(System().LoadMainSceneInterface());
    menu = dynamic_cast<CNewUIWindowMenu*>(System().GetWindow(kWindowMenuId));
    ASSERT_NE(menu, nullptr);
    INewUIBase* frame = System().GetWindowManager()->FindUIObj(hud::kMainFrameWindowId);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsVisible());
    const hud::HudMetrics& m = hud::CurrentHudMetrics();
    // Edges in the order left, top, right, bottom, as the fixed areas below are also unpacked.
    const std::array<float, 4> art{m.left, m.top, m.left + m.width, m.top + m.height};
    // Guards the test itself: if the art ended left of the menu's column, there would be nothing
    // for the menu to avoid.
    ASSERT_GT(art[2], screen.width - kWindowMenuWidth) << "the art reaches the menu's column";
    NoteUIWindowOpeningPieces(frame, {art});
    System().Show(kWindowMenuId);
    ASSERT_TRUE(System().IsVisible(kWindowMenuId));
    const float left = static_cast<float>(menu->X()), top = static_cast<float>(menu->Y());
    const float right = left + kWindowMenuWidth, bottom = top + static_cast<float>(menu->Height());
    EXPECT_FLOAT_EQ(right, screen.width) << "the corner's column";
    EXPECT_GE(top, 0.0f);
    // Two rectangles are apart when they are separated along at least one axis. Touching edges
    // count as apart: a menu ending at 600 over a part starting at 600 passes.
    for (const auto& [partLeft, partTop, partRight, partBottom] : System().GetWindowManager()->HudFixedAreas())
      EXPECT_TRUE(bottom <= partTop || partBottom <= top || right <= partLeft || partRight <= left)
          << "the menu (" << left << "," << top << " - " << right << "," << bottom << ") lies over the HUD's part ("
          << partLeft << "," << partTop << " - " << partRight << "," << partBottom << ")";
    // The overlap check alone would also accept a menu floating far higher up; this bounds the gap
    // to the art at one unit.
    EXPECT_GE(bottom, art[1] - 1.0f) << "right above the art";
  }
  // The metrics point at a local, so they are unregistered before it goes out of scope, and the
  // HUD metrics are then computed anew without it.
  client::UnregisterUiMetrics(&screen);
  hud::RefreshHudMetrics();
  client::UiScaleX = keptX;
  client::UiScaleY = keptY;
  client::WindowPixelWidth = keptWidth;
  client::WindowPixelHeight = keptHeight;
}

TEST(WindowMenuPictures, TheSampleFolderHoldsEveryPieceAndTheMenuGivesItsOwnBack) {
  test::TempGameFolder folder;
  test::WriteKitPictures(folder.Path());
  test::WriteMessageBoxPictures(folder.Path());
  // Paths looked up before the pictures were written may still be cached.
  client::data::ClearPathCache();
  // The log goes into the temporary folder so that the end of the test can search it for failed
  // picture loads.
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  // Pictures another window of the process still holds (the inventory keeps
  // the arrows it shares) are not the menu's to give back.
  std::vector<int32_t> heldBefore;
  // The loops rely on the picture numbers running without a gap from the top piece to the right
  // arrow.
  for (int32_t n = kWindowMenuTop; n <= kWindowMenuArrowRight; ++n)
    if (table.FindTexture(n) != nullptr) heldBefore.push_back(n);
  {
    // The manager is declared first so that the menu, destroyed in reverse order, goes while its
    // manager still exists. Leaving this block is what gives the pictures back.
    CNewUIObjManager windows;
    CNewUIWindowMenu menu;
    ASSERT_TRUE(menu.Create(&windows, 0, 200));
    EXPECT_EQ(windows.FindUIObj(kWindowMenuId), &menu);
    for (int32_t n = kWindowMenuTop; n <= kWindowMenuArrowRight; ++n) EXPECT_NE(table.FindTexture(n), nullptr) << n;
    ASSERT_NE(table.FindTexture(kWindowMenuTop), nullptr);
    EXPECT_EQ(table.FindTexture(kWindowMenuTop)->ImageWidth, 112);
  }
  for (int32_t n = kWindowMenuTop; n <= kWindowMenuArrowRight; ++n)
    if (std::find(heldBefore.begin(), heldBefore.end(), n) == heldBefore.end()) {
      EXPECT_EQ(table.FindTexture(n), nullptr) << n;
    }
  ClientLogClose();
  EXPECT_EQ(folder.ReadText("QxError.log").find("LoadBitmap Failed"), std::string::npos);
}

// One state of the three hooks and the text ids expected for rows 0 to 5, in that order.
struct LabelCase {
  std::string name;
  bool option, loaded, editor;
  std::vector<int> texts;
};

class WindowMenuLabelTest : public WindowMenuTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(WindowMenuLabelTest, LabelsFollowTheOptionTheResetInfoAndTheEditor) {
  ASSERT_NE(menu, nullptr);
  const LabelCase c = GetParam();
  WindowMenuHooks& hooks = GetWindowMenuHooks();
  // The lambdas copy the case, because the hooks stay installed after the test body's locals are
  // gone.
  hooks.resetPanelOption = [c] { return c.option; };
  hooks.hasResetInfo = [c] { return c.loaded; };
  hooks.editorAllowed = [c] { return c.editor; };
  std::vector<int> texts;
  for (int row = 0; row < kWindowMenuRows; ++row) texts.push_back(menu->RowTextId(row));
  EXPECT_EQ(texts, c.texts);
}

// Without the option, the editor takes row 0 (1741 becomes 3241). With it, rows 0 and 1 belong to
// the reset panel, 3239 and 3240 until its info is loaded and 3237 and 3238 after, so the editor
// moves to row 2 in place of 364.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMenuLabelTest,
    ::testing::Values(LabelCase{"Plain", false, false, false, {1741, 1742, 364, 1743, 3055, 3103}},
                      LabelCase{"Editor", false, false, true, {3241, 1742, 364, 1743, 3055, 3103}},
                      LabelCase{"ResetNotLoaded", true, false, false, {3239, 3240, 364, 1743, 3055, 3103}},
                      LabelCase{"ResetLoadedEditor", true, true, true, {3237, 3238, 3241, 1743, 3055, 3103}}),
    test::CaseName());

TEST_F(WindowMenuTest, TheHoveredRowIsYellowWithArrowsAndTheFrameEdgesLetPressesThrough) {
  ASSERT_NE(menu, nullptr);
  System().Show(kWindowMenuId);
  MoveToRow(2);
  // False means the menu took the mouse; true lets the event go on to what lies behind.
  EXPECT_FALSE(menu->UpdateMouseEvent());
  EXPECT_EQ(menu->GetSelectedRow(), 2);
  draw.calls.clear();
  menu->Render();
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  ASSERT_GE(quads.size(), 2u);
  // The arrows are drawn last, left then right, so they are read from the end of the list. Row 2
  // puts them at 20 + 2 * 20 = 60.
  EXPECT_EQ(quads[quads.size() - 2].texture, kWindowMenuArrowLeft);
  EXPECT_FLOAT_EQ(quads.back().x, static_cast<float>(menu->X() + 90));
  EXPECT_FLOAT_EQ(quads.back().y, static_cast<float>(menu->Y() + 60));
  MoveMouse(static_cast<float>(menu->X() + 50), static_cast<float>(menu->Y() + 5));
  EXPECT_TRUE(menu->UpdateMouseEvent()) << "the top 20 units are not taken";
  // Leaving the rows must also clear the highlight: -1 stands for no row.
  EXPECT_EQ(menu->GetSelectedRow(), -1);
  MoveMouse(static_cast<float>(menu->X() + 50), static_cast<float>(menu->Y() + 140));
  EXPECT_TRUE(menu->UpdateMouseEvent()) << "nor the bottom 10";
}

TEST_F(WindowMenuTest, RowsCloseTheMenuAndRunTheirAction) {
  ASSERT_NE(menu, nullptr);
  int resets = 0;
  GetWindowMenuHooks().toggleResetPanel = [&resets] { ++resets; };
  // Row 0: the system menu.
  System().Show(kWindowMenuId);
  ClickRow(0);
  EXPECT_FALSE(System().IsVisible(kWindowMenuId));
  EXPECT_NE(dynamic_cast<CSystemMenuMsgBox*>(Manager().GetTopBox()), nullptr);
  // Removed so that the box is not still up during the next clicks.
  Manager().DeleteAllMsgBoxes();
  // Row 1 twice with the help window: open, then its second page.
  System().Show(kWindowMenuId);
  ClickRow(1);
  EXPECT_TRUE(System().IsVisible(36));
  System().Show(kWindowMenuId);
  ClickRow(1);
  // Pages count from 0, so the second click on an open help window lands on page 1.
  EXPECT_EQ(System().GetHelpWindow()->GetPage(), 1);
  // Row 4 hides the mini map without a map image, toggles it with one.
  System().Show(72);
  // The map is shown beforehand so that hiding it is a visible change.
  System().Show(kWindowMenuId);
  ClickRow(4);
  EXPECT_FALSE(System().IsVisible(72));
  GetWindowMenuHooks().hasMiniMapImage = [] { return true; };
  System().Show(kWindowMenuId);
  ClickRow(4);
  EXPECT_TRUE(System().IsVisible(72));
  // Row 5 only closes.
  System().Show(kWindowMenuId);
  ClickRow(5);
  EXPECT_FALSE(System().IsVisible(kWindowMenuId));
  // The option on: row 0 drives the reset panel.
  GetWindowMenuHooks().resetPanelOption = [] { return true; };
  System().Show(kWindowMenuId);
  ClickRow(0);
  EXPECT_EQ(resets, 1);
  // With the option on, the same row must no longer raise the system menu.
  EXPECT_TRUE(Manager().IsEmpty());
}

TEST_F(WindowMenuTest, TheEditorRowsRaiseTheRenderEffectEditorBox) {
  ASSERT_NE(menu, nullptr);
  GetWindowMenuHooks().editorAllowed = [] { return true; };
  for (int row : {0, 2}) {
    // The editor sits in row 0 without the option and in row 2 with it, so each pass sets the
    // option to match its row.
    GetWindowMenuHooks().resetPanelOption = [row] { return row == 2; };
    System().Show(kWindowMenuId);
    ClickRow(row);
    auto* box = dynamic_cast<CNewUIMakeRenderMessageBox*>(Manager().GetTopBox());
    ASSERT_NE(box, nullptr) << "row " << row;
    EXPECT_EQ(box->Width(), world::kEditorWidth);
    EXPECT_EQ(box->Height(), world::kEditorHeight);
    EXPECT_TRUE(HostedRenderEffectEditor().IsOpen()) << "the item preview follows the working record";
    EXPECT_EQ(HostedRenderEffectEditor().X(), (1024 - world::kEditorWidth) / 2);
    // Centred in the height left above the bar, 768 - 51 = 717, not in the full screen.
    EXPECT_EQ(HostedRenderEffectEditor().Y(), (768 - 51 - world::kEditorHeight) / 2);
    EXPECT_TRUE(box->HasCallback(kMsgBoxEventEscape));
    EXPECT_TRUE(box->HasCallback(kMsgBoxEventKeyY));
    EXPECT_FALSE(box->HasCallback(kMsgBoxEventEnter)) << "Enter does nothing";
    EXPECT_FALSE(box->HasCallback(kMsgBoxEventOk));
    Manager().DeleteAllMsgBoxes();
    EXPECT_FALSE(HostedRenderEffectEditor().IsOpen()) << "the box took the preview with it";
  }
}

TEST_F(WindowMenuTest, EscAndYCloseTheEditorBoxWithTheClickSound) {
  for (unsigned key : {27u, static_cast<unsigned>('Y')}) {
    ASSERT_TRUE(RaiseMakeRenderMessageBox());
    ASSERT_NE(dynamic_cast<CNewUIMakeRenderMessageBox*>(Manager().GetTopBox()), nullptr);
    // Drops whatever raising the box played, so the check below sees the closing sound alone,
    // exactly once over the three frames.
    sounds.Clear();
    PressKeys({key});
    ManagerFrame();
    ReleaseKeys({key});
    ManagerFrame();
    ManagerFrame();
    EXPECT_TRUE(Manager().IsEmpty()) << key;
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25}) << key;
  }
  ASSERT_TRUE(RaiseMakeRenderMessageBox());
  PressKeys({13});
  ManagerFrame();
  ReleaseKeys({13});
  ManagerFrame();
  EXPECT_FALSE(Manager().IsEmpty()) << "Enter leaves the editor open";
}

TEST_F(WindowMenuTest, TheEditorBoxDimsTheScreenAndDrawsThePanel) {
  ASSERT_TRUE(RaiseMakeRenderMessageBox());
  auto* box = dynamic_cast<CNewUIMakeRenderMessageBox*>(Manager().GetTopBox());
  ASSERT_NE(box, nullptr);
  // Cleared after the box is raised, so index 0 below is the first thing Render itself draws.
  draw.calls.clear();
  text.calls.clear();
  box->Render();
  const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_FALSE(rects.empty());
  EXPECT_FLOAT_EQ(rects[0].w, 1024.0f) << "the dimming covers the screen";
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].texture, world::kEditorBackground);
  EXPECT_FLOAT_EQ(quads[0].x, static_cast<float>(HostedRenderEffectEditor().X()));
  EXPECT_FLOAT_EQ(quads[0].y, static_cast<float>(HostedRenderEffectEditor().Y()));
  // The values stand relative to the panel: the first is the item group.
  ASSERT_GE(text.calls.size(), 11u);
  EXPECT_EQ(text.calls[0].x, HostedRenderEffectEditor().X() + 76);
  EXPECT_EQ(text.calls[0].y, HostedRenderEffectEditor().Y() + 64);
  EXPECT_EQ(text.calls[0].alignment, 3);
  EXPECT_TRUE(box->Update());
}

TEST_F(WindowMenuTest, TheResetRowsDriveTheResetPanelOnceItsRecordsArrive) {
  ASSERT_NE(menu, nullptr);
  CGMResetManager& resets = CGMResetManager::GetInstance();
  // The manager is a singleton, so its state is reset here and again at the end to keep tests
  // independent.
  resets.Reset();
  bool option = true;
  GetWindowMenuHooks().resetPanelOption = [&option] { return option; };
  // Each text carries its own id, so a drawn label shows which id the row chose.
  for (int id = 3237; id <= 3240; ++id) text::SetGlobalText(id, "text " + std::to_string(id));
  const auto firstTwoLabels = [this] {
    text.calls.clear();
    menu->Render();
    return std::vector<std::string>{text.calls.at(0).text, text.calls.at(1).text};
  };
  EXPECT_EQ(firstTwoLabels(), (std::vector<std::string>{"text 3239", "text 3240"}));
  struct Step {
    const char* what;
    bool resetLoaded, masterLoaded;
    int row;
    bool open;
    int mode;
  };
  // The steps build on each other: step three finds the panel open and leaves it so, step four
  // switches the mode and closes it, and step five opens it in the new mode.
  const Step steps[] = {
      {"nothing arrived: the clicks do nothing", false, false, 0, false, CGMResetManager::kResetMode},
      {"the reset record opens the reset panel", true, false, 0, true, CGMResetManager::kResetMode},
      {"the master record is still missing", true, false, 1, true, CGMResetManager::kResetMode},
      {"the master record turns the panel over", true, true, 1, false, CGMResetManager::kMasterResetMode},
      {"and opens it again", true, true, 1, true, CGMResetManager::kMasterResetMode},
  };
  for (const Step& step : steps) {
    resets.SetResetInfoLoaded(step.resetLoaded);
    resets.SetMasterResetInfoLoaded(step.masterLoaded);
    System().Show(kWindowMenuId);
    ClickRow(step.row);
    EXPECT_EQ(resets.IsPanelOpen(), step.open) << step.what;
    EXPECT_EQ(resets.PanelMode(), step.mode) << step.what;
  }
  EXPECT_EQ(firstTwoLabels(), (std::vector<std::string>{"text 3237", "text 3238"}));
  // The hook reads this local by reference, so changing it here switches the option at once.
  option = false;
  System().HidePanelWindows();
  EXPECT_TRUE(resets.IsPanelOpen()) << "without the option the panel is left alone";
  option = true;
  System().HideSidePanels();
  EXPECT_FALSE(resets.IsPanelOpen()) << "the side panels take the reset panel along";
  resets.Reset();
  text::ClearGlobalTexts();
}

TEST_F(WindowMenuTest, EscapeClosesTheMenuWithTheClickSound) {
  ASSERT_NE(menu, nullptr);
  System().Show(kWindowMenuId);
  PressKeys({27});
  // Called directly, without the manager's pass; false means the menu used up the key.
  EXPECT_FALSE(menu->UpdateKeyEvent());
  ReleaseKeys({27});
  EXPECT_FALSE(System().IsVisible(kWindowMenuId));
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
}

}  // namespace window_menu_test
}  // namespace qx::ui::msgboxtest
