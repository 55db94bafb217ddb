#include "ui/NewUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/FrameProfiler.h"
#include "platform/ServiceShortcuts.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/InstantHuntingLogSeam.h"
#include "ui/InterfaceNames.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowIds.h"

namespace qx::ui {
namespace window_manager_test {

using windowtest::FakeWindow;
using Log = std::vector<std::string>;

class WindowManagerTest : public windowtest::WindowFixture {
 protected:
  // Three unmanaged windows (layer 10 and up keep their own depths).
  FakeWindow low{log, "low", 10.1f, 1.0f};
  FakeWindow mid{log, "mid", 10.5f, 5.0f};
  FakeWindow high{log, "high", 11.0f, 3.0f};
  CNewUIObjManager manager;

  void AddThree() {
    manager.AddUIObj(1, &mid);
    manager.AddUIObj(2, &high);
    manager.AddUIObj(3, &low);
  }
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }
};

TEST_F(WindowManagerTest, PassesRunInTheirOrders) {
  AddThree();
  struct {
    const char* name;
    std::function<bool()> pass;
    Log expected;
  } const cases[] = {
      {"MouseHighestLayerFirst", [&] { return manager.UpdateMouseEvent(); },
       {"high.mouse", "mid.mouse", "low.mouse"}},
      {"KeysHighestOrderFirst", [&] { return manager.UpdateKeyEvent(); }, {"mid.key", "high.key", "low.key"}},
      {"UpdateLowestLayerFirst", [&] { return manager.Update(); }, {"low.update", "mid.update", "high.update"}},
      {"DrawBackToFront", [&] { return manager.Render(); }, {"low.render", "mid.render", "high.render"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.pass()) << c.name;
    EXPECT_EQ(Take(), c.expected) << c.name;
  }
}

TEST_F(WindowManagerTest, EqualKeysKeepTheirOrderAcrossFrames) {
  FakeWindow a{log, "a", 10.5f}, b{log, "b", 10.5f}, c{log, "c", 10.5f};
  manager.AddUIObj(7, &c);
  manager.AddUIObj(5, &a);
  manager.AddUIObj(6, &b);
  for (int frame = 0; frame < 3; ++frame) {
    manager.UpdateMouseEvent();
    manager.UpdateKeyEvent();
    manager.Update();
    manager.Render();
  }
  Take();
  manager.Render();
  EXPECT_EQ(Take(), (Log{"c.render", "a.render", "b.render"})) << "creation order";
}

TEST_F(WindowManagerTest, StopsAndTakers) {
  AddThree();
  mid.updateResult = false;
  EXPECT_FALSE(manager.Update());
  EXPECT_EQ(Take(), (Log{"low.update", "mid.update"})) << "high is not updated this frame";
  mid.mouseResult = false;
  EXPECT_FALSE(manager.UpdateMouseEvent());
  EXPECT_EQ(manager.GetActiveMouseUIObj(), &mid);
  high.keyResult = false;
  EXPECT_FALSE(manager.UpdateKeyEvent());
  EXPECT_EQ(manager.GetActiveKeyUIObj(), &high);
  manager.ClearActiveUIObj();
  EXPECT_EQ(manager.GetActiveMouseUIObj(), nullptr);
  // Hidden windows get no mouse and no draw; disabled ones no keys or update
  // but are still drawn.
  Take();
  mid.mouseResult = true;
  high.keyResult = true;
  mid.Show(false);
  low.Enable(false);
  manager.UpdateMouseEvent();
  manager.UpdateKeyEvent();
  manager.Render();
  EXPECT_EQ(Take(), (Log{"high.mouse", "low.mouse", "mid.key", "high.key", "low.render", "high.render"}));
}

TEST_F(WindowManagerTest, APanelRaisedOverTheWindowsHearsEscapeBeforeThem) {
  struct Menu final : FakeWindow, IRaisedWindow {
    using FakeWindow::FakeWindow;
    bool open = false;
    bool IsRaised() const override { return open; }
    bool RaisesPartOnly() const override { return true; }
  } menu{log, "menu", 10.2f, 1.0f};
  AddThree();
  manager.AddUIObj(4, &menu);
  manager.UpdateKeyEvent();
  EXPECT_EQ(Take(), (Log{"mid.key", "high.key", "low.key", "menu.key"})) << "closed: its own order";
  menu.open = true;
  menu.keyResult = false;
  EXPECT_FALSE(manager.UpdateKeyEvent());
  EXPECT_EQ(Take(), (Log{"menu.key"})) << "open: it takes Escape before the windows opened under it";
  EXPECT_EQ(manager.GetActiveKeyUIObj(), &menu);
}

// Escape goes to the window on top: of the shown windows, the one opened or
// pressed last, whatever the layers of the windows and their key orders; a
// window of a higher layer (the options) lies over them all. Other keys keep
// the key orders.
TEST_F(WindowManagerTest, EscapeGoesToTheShownWindowOnTopFirst) {
  FakeWindow inventory{log, "inventory", 4.2f}, sheet{log, "sheet", 5.1f}, options{log, "options", 12.0f, 12.0f},
      hidden{log, "hidden", 6.0f, 4.0f}, hotKeys{log, "keys", 1.0f, 1.0f};
  manager.AddUIObj(13, &inventory);
  manager.AddUIObj(12, &sheet);
  manager.AddUIObj(35, &options);
  manager.AddUIObj(9, &hidden);
  manager.AddUIObj(100, &hotKeys);
  hidden.Show(false);
  const auto open = [&](FakeWindow& w) {
    w.Show(true);
    manager.Render();
  };
  const auto keys = [&](bool escape) {
    GetKeyStateTable()[0x1B] = escape ? kKeyPress : kKeyNone;
    Take();
    manager.UpdateKeyEvent();
    GetKeyStateTable()[0x1B] = kKeyNone;
    return Take();
  };
  inventory.Show(false);
  sheet.Show(false);
  options.Show(false);
  manager.Render();
  open(sheet);
  open(inventory);
  EXPECT_EQ(keys(false), (Log{"options.key", "hidden.key", "sheet.key", "inventory.key", "keys.key"}))
      << "keys go by the key orders";
  EXPECT_EQ(keys(true), (Log{"options.key", "hidden.key", "inventory.key", "sheet.key", "keys.key"}))
      << "the inventory opened after the sheet hears Escape first, the hidden windows keep their places";
  BringUIWindowToFront(&sheet);
  EXPECT_EQ(keys(true), (Log{"options.key", "hidden.key", "sheet.key", "inventory.key", "keys.key"}))
      << "the sheet pressed last lies on top";
  open(options);
  BringUIWindowToFront(&inventory);
  EXPECT_EQ(keys(true), (Log{"options.key", "hidden.key", "inventory.key", "sheet.key", "keys.key"}))
      << "the options lie over the windows";
  inventory.keyResult = false;
  options.Show(false);
  EXPECT_EQ(keys(true), (Log{"options.key", "hidden.key", "inventory.key"}))
      << "the window that closed on Escape ends the pass";
  EXPECT_EQ(manager.GetActiveKeyUIObj(), &inventory);
}

// Whether a shown window lies over a rectangle, from the areas the windows
// drew last, where the player dragged them.
TEST_F(WindowManagerTest, AShownWindowOverARectangleIsTheTopOneThatOverlapsIt) {
  FakeWindow guild{log, "guild", 5.35f}, list{log, "list", 3.4f}, shut{log, "shut", 4.0f};
  manager.AddUIObj(128, &guild);
  manager.AddUIObj(42, &list);
  manager.AddUIObj(16, &shut);
  DrawRect(&guild, 400, 0, 190, 430);
  DrawRect(&list, 520, 60, 80, 40);
  DrawRect(&shut, 580, 0, 60, 60);
  shut.Show(false);
  const struct {
    const char* name;
    float x, y, w, h;
    std::vector<unsigned> except;
    INewUIBase* expected;
  } cases[] = {
      {"over the guild manager and the list: the top one", 560, 30, 200, 110, {}, &guild},
      {"over the list alone", 592, 30, 200, 110, {}, &list},
      {"the list left out", 592, 30, 200, 110, {42}, nullptr},
      {"beside them", 600, 30, 200, 110, {}, nullptr},
      {"edge to edge is beside", 590, 0, 10, 10, {}, nullptr},
      {"under the hidden window only", 600, 10, 30, 30, {}, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(manager.ShownWindowOver(c.x, c.y, c.w, c.h, c.except), c.expected) << c.name;
  FindUIWindowPlacement(&guild)->offsetX = 200;
  EXPECT_EQ(manager.ShownWindowOver(600, 200, 200, 110, {}), &guild) << "dragged over it";
  // A window whose face is an HTML document drawn in its pass.
  FakeWindow html{log, "html", 4.5f};
  manager.AddUIObj(6, &html);
  EXPECT_EQ(manager.ShownWindowOver(100, 500, 50, 50, {}), nullptr);
  BeginUIWindowScope(&html, true);
  AddUIDrawnDocumentRect(80, 480, 300, 200);
  EndUIWindowScope(true);
  EXPECT_EQ(manager.ShownWindowOver(100, 500, 50, 50, {}), &html) << "its document lies over it";
  EXPECT_EQ(FindUIWindowAt(100, 500), nullptr) << "the document is no classic area";
}

// What the screen's own texts keep clear of: a shown window of any layer
// where it drew last (the ranking panel stands at layer 10, outside the
// registry's order), not the HUD's own pieces; the placement's search keeps
// to the windows it orders, and an unmanaged window is never dragged.
TEST_F(WindowManagerTest, APanelOverARectangleIsAShownWindowOfAnyLayerButTheHuds) {
  FakeWindow ranking{log, "ranking", 10.0f}, options{log, "options", 12.0f}, inventory{log, "inventory", 4.2f},
      chat{log, "chat", 5.1f}, frame{log, "frame", 5.19f};
  manager.AddUIObj(89, &ranking);
  manager.AddUIObj(35, &options);
  manager.AddUIObj(13, &inventory);
  manager.AddUIObj(41, &chat);
  manager.AddUIObj(53, &frame);
  DrawRect(&ranking, 140, 120, 360, 230);
  DrawRect(&options, 200, 20, 240, 60);
  DrawRect(&inventory, 450, 20, 180, 400);
  DrawRect(&chat, 0, 300, 280, 120);
  DrawRect(&frame, 0, 430, 640, 50);
  const struct {
    const char* name;
    float x, y, w, h;
    INewUIBase* expected;
    float top, bottom;
  } cases[] = {
      {"over the ranking panel's rows", 220, 170, 200, 13, &ranking, 120, 350},
      {"over the option window", 220, 40, 200, 13, &options, 20, 80},
      {"over the inventory", 510, 200, 100, 13, &inventory, 20, 420},
      {"over the chat log alone: a piece of the HUD", 10, 310, 100, 13, nullptr, 0, 0},
      {"over the main frame alone", 10, 440, 100, 13, nullptr, 0, 0},
      {"beside them all", 10, 100, 100, 13, nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    CNewUIObjManager::PanelOver over;
    EXPECT_EQ(manager.ShownPanelOver(c.x, c.y, c.w, c.h, over), c.expected != nullptr) << c.name;
    EXPECT_EQ(over.window, c.expected) << c.name;
    if (c.expected == nullptr) continue;
    EXPECT_FLOAT_EQ(over.top, c.top) << c.name;
    EXPECT_FLOAT_EQ(over.bottom, c.bottom) << c.name;
  }
  EXPECT_EQ(manager.ShownWindowOver(220, 170, 200, 13, {}), nullptr) << "the placement orders no ranking panel";
  ranking.Show(false);
  CNewUIObjManager::PanelOver over;
  EXPECT_FALSE(manager.ShownPanelOver(220, 170, 200, 13, over)) << "a hidden panel";
  ranking.Show(true);
  // A press on the ranking panel's top strip drags nothing.
  MoveMouse(200, 125);
  LeftFrame(true);
  UpdateUIWindowDrag({&ranking});
  EXPECT_EQ(GetDraggedUIWindow(), nullptr);
  LeftFrame(false);
}

// Where a window that opens goes: its own place when free, else the free
// place nearest to it, clear of every shown window, inside the area.
TEST_F(WindowManagerTest, AWindowThatOpensTakesTheFreePlaceNearestToItsOwn) {
  FakeWindow rooms{log, "rooms", 5.3f}, notice{log, "notice", 5.3f};
  manager.AddUIObj(62, &rooms);
  manager.AddUIObj(22, &notice);
  DrawRect(&rooms, 608, 0, 192, 430);
  DrawRect(&notice, 285, 215, 230, 155);
  const std::array<float, 4> screen{8, 8, 792, 474};
  const struct {
    const char* name;
    float x, y, w, h;
    bool found;
    float wantX, wantY;  // -1: any free place
  } cases[] = {
      {"its place is free", 20, 20, 200, 150, true, 20, 20},
      {"over the room list and the notice: moved clear of both", 422, 245, 300, 200, true, -1, -1},
      {"pushed inside the area first", 760, 440, 100, 30, true, 692, 440},
      {"no free place beside them", 422, 245, 370, 229, false, 422, 245},
      {"no room anywhere", 8, 8, 700, 466, false, 8, 8},
  };
  for (const auto& c : cases) {
    float x = c.x, y = c.y;
    EXPECT_EQ(manager.FreePlaceFor(c.w, c.h, screen, {}, x, y), c.found) << c.name;
    if (c.wantX >= 0) {
      EXPECT_FLOAT_EQ(x, c.wantX) << c.name;
      EXPECT_FLOAT_EQ(y, c.wantY) << c.name;
    }
    if (!c.found) continue;
    EXPECT_EQ(manager.ShownWindowOver(x, y, c.w, c.h, {}), nullptr) << c.name << " at " << x << "," << y;
    EXPECT_GE(x, screen[0]) << c.name;
    EXPECT_LE(x + c.w, screen[2]) << c.name;
    EXPECT_LE(y + c.h, screen[3]) << c.name;
  }
  float x = 422, y = 245;
  EXPECT_TRUE(manager.FreePlaceFor(370, 229, screen, {62, 22}, x, y)) << "the windows left out";
  EXPECT_FLOAT_EQ(y, 245);
  EXPECT_FLOAT_EQ(x, 422);
}

// What covers what lies under it (the quest tracker): a shown window of
// the registry's order or of the layers over it (the options window, the
// window menu), not the HUD's pieces nor the fixed places; the placement's
// search keeps to the windows it orders.
TEST_F(WindowManagerTest, WindowsOfTheUpperLayersCoverWhatLiesUnderThemAndTheHudDoesNot) {
  FakeWindow options{log, "options", 12.0f}, menu{log, "window menu", 10.4f}, frame{log, "main frame", 5.19f},
      tip{log, "tooltip", 10.0f}, inventory{log, "inventory", 4.2f};
  manager.AddUIObj(35, &options);
  manager.AddUIObj(34, &menu);
  manager.AddUIObj(53, &frame);
  manager.AddUIObj(37, &tip);
  manager.AddUIObj(13, &inventory);
  DrawRect(&options, 208, 147, 384, 306);
  DrawRect(&menu, 620, 380, 170, 100);
  DrawRect(&frame, 0, 540, 800, 60);
  DrawRect(&tip, 20, 20, 120, 40);
  DrawRect(&inventory, 610, 0, 190, 330);
  const struct {
    const char* name;
    float x, y, w, h;
    const INewUIBase* over;
    const INewUIBase* ordered;  // what the placement's search finds there
  } cases[] = {
      {"under the options window", 300, 200, 50, 50, &options, nullptr},
      {"under the window menu", 700, 400, 20, 20, &menu, nullptr},
      {"under the inventory", 700, 100, 20, 20, &inventory, &inventory},
      {"on the main frame", 100, 560, 20, 20, nullptr, nullptr},
      {"under a tooltip of a fixed place", 30, 30, 20, 20, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(manager.ShownWindowOver(c.x, c.y, c.w, c.h, {}, true), c.over) << c.name;
    EXPECT_EQ(manager.ShownWindowOver(c.x, c.y, c.w, c.h, {}), c.ordered) << c.name;
  }
  EXPECT_EQ(manager.ShownWindowOver(300, 200, 50, 50, {35}, true), nullptr) << "the options window left out";
}

// Where no place is free of windows, a window that opens may cover windows
// but not the box that waits for an answer: it goes to the nearest place
// clear of the box; where the box leaves none, it stays (the box is drawn
// over it and keeps the input).
TEST_F(WindowManagerTest, AWindowWithNoFreePlaceStaysClearOfTheOpenBox) {
  CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
  boxes.Release();
  ASSERT_TRUE(boxes.Create(&manager));
  ASSERT_TRUE(CreateCommonMessageBox("Bem-vindo", 0xFFFFFFFFu));
  const CNewUIMessageBoxBase* box = boxes.GetTopBox();
  ASSERT_NE(box, nullptr);
  const auto bx = static_cast<float>(box->X()), by = static_cast<float>(box->Y());
  const auto bw = static_cast<float>(box->Width()), bh = static_cast<float>(box->Height());
  FakeWindow rooms{log, "rooms", 5.3f};
  manager.AddUIObj(62, &rooms);
  const std::array<float, 4> screen{8, 8, 1016, 700};
  // Drawn over the whole screen (in two halves, as no overlay): no place is free of it.
  BeginUIWindowScope(&rooms, true);
  AddUIDrawnRect(0, 0, 600, 768);
  AddUIDrawnRect(500, 0, 524, 768);
  EndUIWindowScope(true);
  const auto coversBox = [&](float x, float y, float w, float h) { return bx < x + w && x < bx + bw && by < y + h && y < by + bh; };
  const struct {
    const char* name;
    float x, y, w, h;
    bool found;
  } cases[] = {
      {"over the box: moved beside it, over the room list", bx + 10, by + 10, 200, 150, true},
      {"clear of the box already: it stays there", 8, 8, 200, 150, true},
      {"wider than the screen beside the box and taller than above or below it", bx, by, 1000, 600, false},
  };
  for (const auto& c : cases) {
    float x = c.x, y = c.y;
    EXPECT_FALSE(manager.FreePlaceFor(c.w, c.h, screen, {}, x, y)) << c.name;
    EXPECT_EQ(manager.PlaceClearOfBoxFor(c.w, c.h, screen, x, y), c.found) << c.name;
    if (!c.found) {
      EXPECT_FLOAT_EQ(x, c.x) << c.name << ": unchanged";
      EXPECT_FLOAT_EQ(y, c.y) << c.name;
      continue;
    }
    EXPECT_FALSE(coversBox(x, y, c.w, c.h)) << c.name << " at " << x << "," << y;
    EXPECT_GE(x, screen[0]) << c.name;
    EXPECT_LE(x + c.w, screen[2]) << c.name;
    EXPECT_LE(y + c.h, screen[3]) << c.name;
    if (!coversBox(c.x, c.y, c.w, c.h)) {
      EXPECT_FLOAT_EQ(x, c.x) << c.name;
      EXPECT_FLOAT_EQ(y, c.y) << c.name;
    }
  }
  boxes.Release();
}

// The welcome box in the middle of a small screen leaves no place beside it
// for a wide window, and the room list stands at the right: the window that
// opens then stands clear of the list, under the box, rather than over both.
TEST_F(WindowManagerTest, AWindowTheBoxLeavesNoPlaceBesideStandsClearOfTheWindows) {
  CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
  boxes.Release();
  ASSERT_TRUE(boxes.Create(&manager));
  ASSERT_TRUE(CreateCommonMessageBox("Bem-vindo", 0xFFFFFFFFu));
  const CNewUIMessageBoxBase* box = boxes.GetTopBox();
  ASSERT_NE(box, nullptr);
  const auto bx = static_cast<float>(box->X()), by = static_cast<float>(box->Y());
  const auto bw = static_cast<float>(box->Width()), bh = static_cast<float>(box->Height());
  // Less than the window's width on each side of the box, less than its
  // height above and below it; the room list at the right edge.
  constexpr float kWidth = 370, kHeight = 238;
  const std::array<float, 4> screen{bx - 300, by - 200, bx + bw + 300, by + bh + 200};
  FakeWindow rooms{log, "rooms", 5.3f};
  manager.AddUIObj(62, &rooms);
  DrawRect(&rooms, screen[2] - 190, screen[1], 190, screen[3] - screen[1]);
  float x = bx + 10, y = by + 10;
  EXPECT_FALSE(manager.FreePlaceFor(kWidth, kHeight, screen, {}, x, y));
  EXPECT_FALSE(manager.PlaceClearOfBoxFor(kWidth, kHeight, screen, x, y)) << "no place beside the box";
  x = screen[2] - 190 - 100;  // where it would cover the room list
  ASSERT_TRUE(manager.PlaceClearOfWindowsFor(kWidth, kHeight, screen, {}, x, y));
  EXPECT_EQ(manager.ShownWindowOver(x, y, kWidth, kHeight, {}), nullptr) << "at " << x << "," << y;
  EXPECT_LE(x + kWidth, screen[2] - 190) << "left of the room list";
  EXPECT_NEAR(y, by + 10, 8) << "the nearest such place keeps its height, on the grid";
  boxes.Release();
}

TEST_F(WindowManagerTest, OfTwoRaisedWindowsTheOneWhoseBoxOpenedLastIsOnTop) {
  struct Raised final : FakeWindow, IRaisedWindow {
    using FakeWindow::FakeWindow;
    uint64_t stamp = 0;
    bool IsRaised() const override { return stamp != 0; }
    uint64_t RaisedStamp() const override { return stamp; }
  } notice{log, "notice", 10.7f, 10.0f}, social{log, "social", 6.0f};
  manager.AddUIObj(5, &notice);
  manager.AddUIObj(1, &social);
  notice.stamp = NextOpeningStamp();
  social.stamp = NextOpeningStamp();
  notice.mouseResult = false;
  social.mouseResult = false;
  EXPECT_FALSE(manager.UpdateMouseEvent());
  EXPECT_EQ(manager.GetActiveMouseUIObj(), &social) << "the question opened after the notice takes the click";
  EXPECT_EQ(Take(), (Log{"social.mouse"}));
  manager.Render();
  manager.RenderRaised();
  EXPECT_EQ(Take(), (Log{"notice.render", "social.render"})) << "the notice draws under the question";
  notice.stamp = NextOpeningStamp();
  EXPECT_EQ(manager.RaisedWindow(), &notice) << "a box opened later is on top again";
}

// A window that raises only its boxes (the friend window's question) keeps
// its layer for the rest, under every box; its box lies among the boxes by
// when it opened: over the notice that opened before it, hearing the mouse
// and the keys first, and under a notice that opens after it. A raised part
// without a box (the HUD's menu) stays under every box.
TEST_F(WindowManagerTest, ABoxThatAWindowRaisesLiesAmongTheBoxesByWhenItOpened) {
  struct Raised final : FakeWindow, IRaisedWindow {
    Raised(Log& log, std::string name, float depth, bool part) : FakeWindow(log, name, depth), name_(std::move(name)), part_(part), log_(log) {}
    uint64_t stamp = 0;
    bool raised = true;
    bool partMouse = true;
    bool IsRaised() const override { return raised; }
    uint64_t RaisedStamp() const override { return stamp; }
    bool RaisesPartOnly() const override { return part_; }
    bool UpdateRaisedPartMouse() override {
      log_.push_back(name_ + ".partmouse");
      return partMouse;
    }
    void RenderRaisedPart() override { log_.push_back(name_ + ".partrender"); }
    std::string name_;
    bool part_;
    Log& log_;
  } notice{log, "notice", 10.7f, false}, social{log, "social", 6.0f, true}, menu{log, "menu", 8.0f, true};
  manager.AddUIObj(5, &notice);
  manager.AddUIObj(1, &social);
  manager.AddUIObj(2, &menu);
  notice.stamp = NextOpeningStamp();
  social.stamp = NextOpeningStamp();

  const auto raised = [&] {
    Log names;
    for (const auto& layer : manager.RaisedTopmostFirst()) names.push_back(layer.whole ? "notice (whole)" : layer.window == &social ? "social" : "menu");
    return names;
  };
  EXPECT_EQ(raised(), (Log{"social", "notice (whole)", "menu"})) << "the question opened after the notice";
  social.partMouse = false;
  EXPECT_FALSE(manager.UpdateMouseEvent());
  EXPECT_EQ(manager.GetActiveMouseUIObj(), &social) << "the question takes the click on it";
  EXPECT_EQ(Take(), (Log{"social.partmouse"}));
  social.partMouse = true;
  notice.mouseResult = false;
  EXPECT_FALSE(manager.UpdateMouseEvent());
  EXPECT_EQ(Take(), (Log{"social.partmouse", "notice.mouse"})) << "off the question the notice takes the click";
  notice.keyResult = false;
  manager.UpdateKeyEvent();
  EXPECT_EQ(Take(), (Log{"social.key", "notice.key"})) << "the question hears Enter and Escape first";

  manager.Render();
  const Log drawn = Take();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "social.render"), drawn.end()) << "the friend window draws in its layer";
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "notice.render"), drawn.end());
  manager.RenderRaised();
  EXPECT_EQ(Take(), (Log{"menu.partrender", "notice.render", "social.partrender"}))
      << "the friend window's rest under the notice, its question over it";

  notice.stamp = NextOpeningStamp();
  EXPECT_EQ(raised(), (Log{"notice (whole)", "social", "menu"})) << "a notice opened later lies over the question";
  manager.RenderRaised();
  EXPECT_EQ(Take(), (Log{"menu.partrender", "social.partrender", "notice.render"}));
}

TEST_F(WindowManagerTest, RepeatedIdsAndIdOperations) {
  FakeWindow second{log, "second", 10.2f};
  EXPECT_TRUE(manager.AddUIObj(13, &mid));
  EXPECT_FALSE(manager.AddUIObj(13, &second));
  EXPECT_EQ(FindUIWindowPlacement(&second), nullptr) << "the second is not registered for placement";
  manager.Render();
  EXPECT_EQ(Take(), (Log{"mid.render"}));
  manager.ShowInterface(13, false);
  EXPECT_FALSE(manager.IsVisible(13));
  EXPECT_FALSE(manager.IsVisible(99));
  manager.ShowInterface(99, true);  // nothing happens
  // The master skill tree stays closed while its custom-data flag is off.
  FakeWindow tree{log, "tree", 10.3f};
  manager.AddUIObj(57, &tree);
  tree.Show(false);
  manager.ShowInterface(57, true);
  EXPECT_FALSE(manager.IsVisible(57));
  manager.SetEnabled(13, false);
  EXPECT_FALSE(mid.IsEnabled());
  manager.SetAllVisible(true);
  EXPECT_TRUE(manager.IsVisible(13));
  EXPECT_TRUE(manager.IsVisible(57));
  manager.RemoveUIObj(&mid);
  EXPECT_EQ(manager.FindUIObj(13), nullptr);
  EXPECT_EQ(manager.Count(), 1u);
  manager.RemoveAll();
  EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(WindowManagerTest, KeysFollowTheOwnerWindowsFocus) {
  static bool editFocused;
  static int editHandle = 0;
  editFocused = false;  // a repeat in the same process starts unfocused too
  client::platform::SetKeyboardFocusQuery(
      [](client::platform::NativeWindow* w) { return w == qx::test::TagWindowHandle(editHandle) && editFocused; });
  manager.AddUIObj(1, &mid);
  manager.AddUIObj(2, &high);
  high.SetOwnerHandle(qx::test::TagWindowHandle(editHandle));
  manager.UpdateKeyEvent();
  EXPECT_EQ(Take(), (Log{"mid.key"})) << "the edit box has no focus";
  editFocused = true;
  manager.UpdateKeyEvent();
  EXPECT_EQ(Take(), (Log{"mid.key", "high.key"}));
  Window().focused = false;
  manager.UpdateKeyEvent();
  EXPECT_EQ(Take(), (Log{"high.key"})) << "main window without focus";
  client::platform::SetKeyboardFocusQuery(nullptr);
}

TEST_F(WindowManagerTest, CurrentRenderWindowIsSetExceptForHiddenIds) {
  const std::pair<unsigned, bool> cases[] = {{13, true}, {2, false}, {100, false}, {121, false}, {122, true}};
  for (const auto& [id, seen] : cases) {
    CNewUIObjManager own;
    FakeWindow w{log, "w", 10.5f};
    INewUIBase* during = &w;
    w.onRender = [&] { during = GetCurrentRenderWindow(); };
    own.AddUIObj(id, &w);
    own.Render();
    EXPECT_EQ(during, seen ? &w : nullptr) << id;
    EXPECT_EQ(GetCurrentRenderWindow(), nullptr) << id;
  }
}

// ---- Managed windows and the mouse ----------------------------------------------

class ManagedMouseTest : public WindowManagerTest {
 protected:
  FakeWindow back{log, "back", 4.0f};
  FakeWindow front{log, "front", 4.5f};
  void SetUp() override {
    manager.AddUIObj(13, &back);
    manager.AddUIObj(16, &front);
    manager.AddUIObj(48, &high);  // an unmanaged box above them
    back.onRender = [] { AddUIDrawnRect(100, 100, 200, 200); };
    front.onRender = [] { AddUIDrawnRect(250, 250, 200, 200); };
    manager.Render();
    Take();
  }
};

TEST_F(ManagedMouseTest, PressBringsTheHitWindowAheadOfOtherManagedWindows) {
  MoveMouse(280, 280);  // both rectangles; front is on top
  manager.UpdateMouseEvent();
  EXPECT_EQ(Take(), (Log{"high.mouse", "front.mouse", "back.mouse"}));
  MoveMouse(120, 120);
  manager.UpdateMouseEvent();
  EXPECT_EQ(Take(), (Log{"high.mouse", "back.mouse", "front.mouse"})) << "hover moves it ahead";
  LeftFrame(true);
  manager.UpdateMouseEvent();
  Take();
  LeftFrame(false);
  manager.Render();
  EXPECT_EQ(Take(), (Log{"front.render", "back.render", "high.render"})) << "the press brought back to the front";
}

TEST_F(ManagedMouseTest, HuntingLogTakesTheMouseOnlyWhereNoWindowLies) {
  struct Log2 final : IInstantHuntingLog {
    bool over = true;
    int calls = 0;
    bool IsMouseOver() override { return over; }
    bool UpdateMouseEvent() override { return ++calls, true; }
    bool ShownArea(std::array<float, 4>&) const override { return false; }
  } hunting;
  SetInstantHuntingLog(&hunting);
  MoveMouse(120, 120);  // over back
  LeftFrame(true);
  EXPECT_TRUE(manager.UpdateMouseEvent());
  EXPECT_EQ(hunting.calls, 0) << "a window lies under the cursor";
  Take();
  LeftFrame(false);
  MoveMouse(600, 600);
  LeftFrame(true);
  EXPECT_FALSE(manager.UpdateMouseEvent());
  LeftFrame(true);
  EXPECT_FALSE(manager.UpdateMouseEvent()) << "keeps priority while over it";
  EXPECT_EQ(hunting.calls, 2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(manager.GetActiveMouseUIObj(), nullptr);
  hunting.over = false;
  LeftFrame(false);
  EXPECT_TRUE(manager.UpdateMouseEvent());
  SetInstantHuntingLog(nullptr);
}

TEST_F(ManagedMouseTest, DragTakesTheMouseAndTheDraggedWindowIsActive) {
  MoveMouse(120, 110);
  LeftFrame(true);
  manager.UpdateMouseEvent();
  MoveMouse(160, 130);
  LeftFrame(true);
  Take();
  EXPECT_FALSE(manager.UpdateMouseEvent());
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(manager.GetActiveMouseUIObj(), &back);
  EXPECT_FLOAT_EQ(FindUIWindowPlacement(&back)->offsetX, 40);
}

TEST_F(ManagedMouseTest, AHeldPressStaysTheInterfacesAfterTheWindowUnderItCloses) {
  back.onMouse = [this] {
    if (IsKeyPress(kKeyLeftButton)) back.Show(false);
  };
  MoveMouse(120, 120);
  LeftFrame(true);
  manager.UpdateMouseEvent();
  EXPECT_FALSE(back.IsVisible()) << "the press closed the window";
  for (int frame = 0; frame < 3; ++frame) {
    LeftFrame(true);
    manager.UpdateMouseEvent();
    EXPECT_EQ(manager.GetActiveMouseUIObj(), nullptr) << frame;
    EXPECT_TRUE(manager.InterfaceHoldsPress()) << "held frame " << frame;
  }
  LeftFrame(false);
  manager.UpdateMouseEvent();
  EXPECT_FALSE(manager.InterfaceHoldsPress()) << "released";
  // A press over the world stays the world's while held, over a window or not.
  MoveMouse(600, 600);
  LeftFrame(true);
  manager.UpdateMouseEvent();
  EXPECT_FALSE(manager.InterfaceHoldsPress());
  MoveMouse(280, 280);
  LeftFrame(true);
  manager.UpdateMouseEvent();
  EXPECT_FALSE(manager.InterfaceHoldsPress());
}

// What a window draws outside a managed area claims a press for the
// interface: the HTML face of a window outside the order (the chat panel)
// and a panel a window drew over its own map; the world keeps the rest.
TEST_F(ManagedMouseTest, APressOnADrawnDocumentOrPanelIsTheInterfaces) {
  FakeWindow chat{log, "chat", 5.1f}, map{log, "map", 10.2f};
  manager.AddUIObj(41, &chat);
  manager.AddUIObj(72, &map);
  chat.onRender = [] { AddUIDrawnDocumentRect(0, 300, 280, 120); };
  map.onRender = [] {
    AddUIDrawnRect(100, 50, 440, 300);
    AddUIDrawnPanelRect(450, 300, 90, 50);
  };
  manager.Render();
  const struct {
    const char* name;
    float x, y;
    bool interfaces;
  } cases[] = {
      {"the chat panel's lines", 120, 360, true},
      {"the help box over the map", 500, 320, true},
      {"the map beside the box", 400, 80, false},
      {"the open world", 600, 450, false},
  };
  for (const auto& c : cases) {
    MoveMouse(c.x, c.y);
    LeftFrame(true);
    manager.UpdateMouseEvent();
    EXPECT_EQ(manager.InterfaceHoldsPress(), c.interfaces) << c.name;
    LeftFrame(true);
    manager.UpdateMouseEvent();
    EXPECT_EQ(manager.InterfaceHoldsPress(), c.interfaces) << c.name << ", held";
    LeftFrame(false);
    manager.UpdateMouseEvent();
  }
  chat.Show(false);
  MoveMouse(120, 360);
  LeftFrame(true);
  manager.UpdateMouseEvent();
  EXPECT_FALSE(manager.InterfaceHoldsPress()) << "a hidden window claims nothing";
  LeftFrame(false);
}

// ---- Windows that change the list during a pass --------------------------------

TEST_F(WindowManagerTest, WindowsRemovedDuringAPassAreNotCalledAgain) {
  auto gone = std::make_unique<FakeWindow>(log, "gone", 10.2f);
  FakeWindow* goneRaw = gone.get();
  AddThree();
  manager.AddUIObj(4, goneRaw);
  // The highest-layer window closes a lower one (a camera of an item box).
  high.onRender = [&] {};
  high.onUpdate = [&] {};
  low.onUpdate = [&] {
    manager.RemoveUIObj(goneRaw);
    gone.reset();
  };
  EXPECT_TRUE(manager.Update());
  EXPECT_EQ(Take(), (Log{"low.update", "mid.update", "high.update"}));
  // A window that removes itself while taking the mouse ends the pass.
  mid.onMouse = [&] { manager.RemoveUIObj(&mid); };
  EXPECT_TRUE(manager.UpdateMouseEvent());
  EXPECT_EQ(Take(), (Log{"high.mouse", "mid.mouse"}));
  // Windows added during a draw wait for the next pass.
  FakeWindow late{log, "late", 10.0f};
  low.onRender = [&] { manager.AddUIObj(9, &late); };
  manager.Render();
  EXPECT_EQ(Take(), (Log{"low.render", "high.render"}));
  manager.Render();
  EXPECT_EQ(Take(), (Log{"late.render", "low.render", "high.render"}));
}

// ---- Profiler ---------------------------------------------------------------

TEST(InterfaceNamesTest, NamesOfTheIdRanges) {
  const std::pair<int, const char*> cases[] = {
      {0, "INTERFACE_BEGIN"},   {13, "INTERFACE_INVENTORY"}, {57, "INTERFACE_MASTER_LEVEL"},
      {95, "INTERFACE_SCRIPT_WINDOW_MANAGER"}, {96, "INTERFACE_3DRENDERING_CAMERA"},
      {120, "INTERFACE_3DRENDERING_CAMERA"},   {121, "INTERFACE_ITEM_TOOLTIP"}, {122, "INTERFACE_UNKNOWN"},
      {129, "INTERFACE_END"},   {130, "INTERFACE_ADMIN_TOOL"}, {-1, "INTERFACE_UNKNOWN"},   {500, "INTERFACE_UNKNOWN"}};
  for (const auto& [id, name] : cases) EXPECT_STREQ(GetInterfaceName(id), name) << id;
  // The client's own lines name the windows of ids without a name by their
  // classes, and tell the ids with neither name nor window apart.
  const std::pair<int, const char*> panels[] = {
      {13, "INTERFACE_INVENTORY"},          {122, "CNewUICollections(122)"}, {124, "CNewUISoulPoints(124)"},
      {128, "CNewUIGuildManager(128)"},     {129, "INTERFACE_END"},          {131, "INTERFACE_UNKNOWN(131)"},
      {-1, "INTERFACE_UNKNOWN"}};
  for (const auto& [id, name] : panels) EXPECT_EQ(GetLayoutPanelName(id), name) << id;
  for (size_t i = 0; i < kWindowIdCount; ++i)
    EXPECT_EQ(GetLayoutPanelName(static_cast<int>(kWindowIds[i].id)).find("INTERFACE_UNKNOWN"), std::string::npos)
        << kWindowIds[i].className;
}

class ProfilerTest : public WindowManagerTest {
 protected:
  ProfilerTest() {
    std::remove("FrameProfiler.log");
    client::SetClockSource(&clock);
    setenv("QX_FRAME_PROFILER", "1", 1);
    client::ReloadFrameProfilerConfig();
    ResetUIRenderProfile();
  }
  ~ProfilerTest() override {
    unsetenv("QX_FRAME_PROFILER");
    client::ReloadFrameProfilerConfig();
    ResetUIRenderProfile();
    client::SetClockSource(nullptr);
    std::remove("FrameProfiler.log");
  }
  test::FakeClockSource clock;
};

TEST_F(ProfilerTest, ReportAfterFiveSecondsListsTheSlowestWindows) {
  manager.AddUIObj(13, &low);
  manager.AddUIObj(16, &mid);
  manager.AddUIObj(122, &high);
  low.onRender = [&] { clock.Advance(1.0); };
  mid.onRender = [&] { clock.Advance(3.0); };
  high.onRender = [&] { clock.Advance(2.0); };
  manager.Render();  // the table starts at this frame's first draw
  manager.Render();
  std::ifstream none("FrameProfiler.log");
  EXPECT_FALSE(none.good()) << "less than 5 s";
  clock.Advance(5000.0);
  manager.Render();
  std::ifstream file("FrameProfiler.log");
  ASSERT_TRUE(file.good());
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line.rfind("[UIRenderProfiler] seconds=", 0), 0u) << line;
  EXPECT_NE(line.find(" frames=3 avgManagerMs=6.00 avgVisibleCalls=3.0 top="), std::string::npos) << line;
  EXPECT_NE(line.find("top=INTERFACE_CHARACTER(16):3.00ms/1.0calls,INTERFACE_UNKNOWN(122):2.00ms/1.0calls,"
                      "INTERFACE_INVENTORY(13):1.00ms/1.0calls"),
            std::string::npos)
      << line;
}

}  // namespace window_manager_test
}  // namespace qx::ui
