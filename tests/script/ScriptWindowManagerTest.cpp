// The script window manager as the window system drives it: registration,
// the frame update, mouse and key routing, hot keys, reloads and key names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/InputText.h"
#include "script/ScriptKeyNames.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/script/ScriptTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/ScriptWindowManager.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::script::test {
namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kCtrl = 17;
constexpr unsigned kShift = 16;

class ScriptWindowManagerTest : public framework::test::FrameworkFixture {
 protected:
  // One frame with exactly these keys held (pressed on their first frame).
  void Keys(std::vector<unsigned> held) {
    for (unsigned key : {kEscape, kCtrl, kShift, 80u}) {
      bool down = false;
      for (unsigned h : held) down = down || h == key;
      HoldKey(key, down);
    }
    KeyFrame();
  }
  // Lets every key go for one frame, so the next hold is a fresh press.
  void Release() { Keys({}); }

  ManagerFixture f;
};

TEST_F(ScriptWindowManagerTest, EmptyManagerIsRegisteredShownAndTakesNothing) {
  EXPECT_EQ(f.windows.FindUIObj(kScriptWindowManagerId), &f.manager);
  EXPECT_EQ(GetScriptWindowManager(), &f.manager);
  EXPECT_EQ(f.manager.GetLayerDepth(), 11.5f);
  EXPECT_EQ(f.manager.GetKeyEventOrder(), 11.0f);
  Mouse({10, 10, true});
  EXPECT_TRUE(f.manager.UpdateMouseEvent());
  Keys({kEscape});
  EXPECT_TRUE(f.manager.UpdateKeyEvent());
  EXPECT_FALSE(f.manager.CheckHotkeys());
  EXPECT_TRUE(f.manager.Update());
  EXPECT_TRUE(f.manager.Render());
  EXPECT_TRUE(f.log.empty());
  EXPECT_FALSE(f.manager.ForwardChar('a'));
}

TEST(ScriptWindowManagerCreateTest, CreateNeedsAWindowManagerAndHidesTheManager) {
  CNewUIScriptWindowManager alone;
  EXPECT_FALSE(alone.Create(nullptr));
  EXPECT_EQ(GetScriptWindowManager(), nullptr);
  ui::CNewUIObjManager windows;
  {
    CNewUIScriptWindowManager manager;
    int loads = 0;
    manager.SetScriptLoader([&loads](CNewUIScriptWindowManager&) { ++loads; });
    ASSERT_TRUE(manager.Create(&windows));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(manager.IsVisible());
    manager.ReloadScripts();
    EXPECT_EQ(loads, 2);
  }
  // Going away leaves the window list.
  EXPECT_EQ(windows.FindUIObj(kScriptWindowManagerId), nullptr);
  EXPECT_EQ(GetScriptWindowManager(), nullptr);
}

TEST_F(ScriptWindowManagerTest, FrameDrawsInOrderAndTheTopWindowGetsTheMouseFirst) {
  StubScriptWindow* back = f.AddWindow("back");
  StubScriptWindow* front = f.AddWindow("front");
  back->takesMouse = true;
  f.manager.Render();
  f.manager.Update();
  EXPECT_EQ(f.log, (std::vector<std::string>{"render back", "render front", "fade back", "fade front"}));
  // Hovering over the back window does not reorder.
  f.log.clear();
  Mouse({5, 5, false});
  EXPECT_FALSE(f.manager.UpdateMouseEvent());
  EXPECT_EQ(f.log, (std::vector<std::string>{"input front", "input back"}));
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"back", "front"}));
  // A press on it brings it to the front.
  Mouse({5, 5, true});
  EXPECT_FALSE(f.manager.UpdateMouseEvent());
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"front", "back"}));
  // Hidden, the manager routes nothing.
  f.log.clear();
  f.manager.Show(false);
  EXPECT_TRUE(f.manager.UpdateMouseEvent());
  f.manager.Render();
  EXPECT_TRUE(f.log.empty());
  (void)front;
}

// What the notice board asks before it draws: the topmost shown script
// window over a rectangle, and its top and bottom edges.
TEST_F(ScriptWindowManagerTest, TheShownWindowOverARectangleIsTheTopOpenOne) {
  StubScriptWindow* back = f.AddWindow("back");
  StubScriptWindow* front = f.AddWindow("front");
  back->open = front->open = true;
  std::copy_n(std::data({100, 50, 200, 100}), 4, back->area);
  std::copy_n(std::data({150, 120, 100, 60}), 4, front->area);
  float top = 0, bottom = 0;
  ASSERT_TRUE(f.manager.ShownWindowOver(160, 130, 10, 10, top, bottom));
  EXPECT_EQ(std::make_pair(top, bottom), std::make_pair(120.0f, 180.0f));
  ASSERT_TRUE(f.manager.ShownWindowOver(0, 60, 120, 5, top, bottom));
  EXPECT_EQ(std::make_pair(top, bottom), std::make_pair(50.0f, 150.0f));
  // Beside both, and over the front one once it is closed.
  EXPECT_FALSE(f.manager.ShownWindowOver(0, 0, 99, 300, top, bottom));
  front->open = false;
  ASSERT_TRUE(f.manager.ShownWindowOver(160, 130, 10, 10, top, bottom));
  EXPECT_EQ(top, 50.0f);
  back->open = false;
  EXPECT_FALSE(f.manager.ShownWindowOver(160, 130, 10, 10, top, bottom));
}

TEST_F(ScriptWindowManagerTest, EscapeClosesOnlyTheLastOpenWindow) {
  f.AddWindow("a");
  f.AddWindow("b");
  f.AddWindow("c");
  for (const char* expected : {"close c", "close b", "close a"}) {
    Release();
    Keys({kEscape});
    f.log.clear();
    EXPECT_FALSE(f.manager.UpdateKeyEvent());
    EXPECT_EQ(f.log, (std::vector<std::string>{expected}));
  }
  // Nothing open: the key passes on.
  Release();
  Keys({kEscape});
  EXPECT_TRUE(f.manager.UpdateKeyEvent());
}

TEST_F(ScriptWindowManagerTest, HotKeysNeedExactlyTheirModifiersAndPlayTheirSound) {
  sounds.Clear();  // the kit fixture's recorder at the audio facade
  f.AddWindow("bag", false);
  f.AddWindow("top", true);
  f.manager.AddHotKey("bag", ParseKeyNameText("p"), true, false, false);
  f.manager.AddHotKey("gone", 'P', false, false, false);  // its window does not exist
  struct Case {
    const char* name;
    std::vector<unsigned> held;
    bool fires;
  };
  const Case cases[] = {
      {"without Ctrl", {80}, false},
      {"Ctrl and Shift", {kCtrl, kShift, 80}, false},
      {"Ctrl alone", {kCtrl}, false},
      {"Ctrl and P", {kCtrl, 80}, true},
  };
  for (const Case& c : cases) {
    Release();
    Keys(c.held);
    EXPECT_EQ(!f.manager.UpdateKeyEvent(), c.fires) << c.name;
  }
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kScriptHotKeySound});
  EXPECT_TRUE(f.manager.FindScriptWindow("bag")->IsOpen());
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"top", "bag"}));  // opened windows come to the front
  // The same key again through the hot-key window's check closes it.
  Release();
  Keys({kCtrl, 80});
  EXPECT_TRUE(f.manager.CheckHotkeys());
  EXPECT_FALSE(f.manager.FindScriptWindow("bag")->IsOpen());
  // A destroyed window takes its hot key along.
  f.manager.DestroyWindow("bag");
  EXPECT_EQ(f.manager.HotKeyCount(), 1u);
}

TEST_F(ScriptWindowManagerTest, WindowsDestroyedOrReloadedInTheirCallbackLiveUntilTheFrameEnds) {
  StubScriptWindow* self = f.AddWindow("self");
  self->takesMouse = true;
  self->onInput = [this] { f.manager.ReloadScripts(); };
  Mouse({1, 1, true});
  EXPECT_FALSE(f.manager.UpdateMouseEvent());
  // Still alive: its callback ran inside its own input handling.
  EXPECT_EQ(f.manager.PendingDeleteCount(), 1u);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "delete self"), 0);
  f.manager.Update();
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "delete self"), 1);
  EXPECT_EQ(f.manager.PendingDeleteCount(), 0u);

  f.AddWindow("x");
  f.AddWindow("y");
  f.manager.DestroyWindow("x");
  f.log.clear();
  f.manager.Render();
  EXPECT_EQ(f.log, (std::vector<std::string>{"render y"}));  // the empty slot is skipped
  EXPECT_EQ(f.manager.FindScriptWindow("x"), nullptr);
  f.manager.Update();
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"y"}));
  EXPECT_EQ(f.manager.Windows().size(), 1u);
}

TEST_F(ScriptWindowManagerTest, NamedWindowsOpenAndToggleForTheOtherWindows) {
  f.AddWindow("master_panel", false);
  f.AddWindow("other", true);
  EXPECT_FALSE(f.manager.ToggleWindowNamed("missing", 57));
  EXPECT_TRUE(f.manager.ToggleWindowNamed("master_panel", 57));
  EXPECT_TRUE(f.manager.FindScriptWindow("master_panel")->IsOpen());
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"other", "master_panel"}));
  EXPECT_TRUE(f.manager.OpenWindowNamed("other"));
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"master_panel", "other"}));
  EXPECT_FALSE(f.manager.OpenWindowNamed("Other"));  // ids are case-sensitive
}

TEST_F(ScriptWindowManagerTest, WindowsThatCloseOnMoveCloseWhenTheHeroStepsOrStartsWalking) {
  world::CHARACTER hero;
  world::CHARACTER* const kept = world::Hero;
  world::Hero = &hero;
  f.AddWindow("shop");
  f.AddWindow("map");
  f.manager.SetCloseOnMove("shop", true);
  const auto frame = [&](int x, int y, bool moving) {
    hero.PositionX = x;
    hero.PositionY = y;
    hero.Movement = moving ? 1 : 0;
    f.log.clear();
    f.manager.Update();
    return std::count(f.log.begin(), f.log.end(), "close shop") == 1;
  };
  EXPECT_FALSE(frame(10, 10, false)) << "the first frame only records the cell";
  EXPECT_FALSE(frame(10, 10, false)) << "standing still";
  EXPECT_TRUE(frame(11, 10, false)) << "a step to another cell";
  f.manager.FindScriptWindow("shop")->Open();
  EXPECT_TRUE(frame(11, 10, true)) << "walking along a path in the same cell";
  EXPECT_TRUE(f.manager.FindScriptWindow("map")->IsOpen()) << "a window outside the set stays open";
  world::Hero = kept;
}

TEST_F(ScriptWindowManagerTest, TypedCharactersReachTheFocusedFieldOnlyWhileTheManagerIsShown) {
  framework::SFInputText field;
  field.Focus();
  EXPECT_TRUE(f.manager.ForwardChar('a'));
  EXPECT_EQ(field.GetText(), "a");
  f.manager.Show(false);
  EXPECT_FALSE(f.manager.ForwardChar('b'));
  // The face the main window calls is gated the same way.
  ui::CNewUIScriptWindowManager face;
  face.SetFocusedField(&field);
  EXPECT_FALSE(face.HandleChar('c'));
  f.manager.Show(true);
  EXPECT_TRUE(face.HandleChar('c'));
  EXPECT_EQ(field.GetText(), "ac");
  field.Blur();
}

TEST(ScriptKeyNamesTest, NamesNumbersAndTables) {
  struct Case {
    const char* expression;
    int key;
  };
  const Case cases[] = {
      {"'esc'", 27},      {"'Esc'", 27},    {"'ESCAPE'", 27},  {"'F12'", 123},     {"'f1'", 112},
      {"'F24'", 135},     {"'F25'", 0},     {"'F0'", 0},       {"'0'", 48},        {"'q'", 81},
      {"'tab'", 9},       {"'space'", 32},  {"'Ins'", 45},     {"'del'", 46},      {"'home'", 36},
      {"'end'", 35},      {"'PgUp'", 33},   {"'pagedown'", 34}, {"'enter'", 0},    {"''", 0},
      {"'\\200'", 0},     {"300", 0},       {"65", 65},        {"0", 0},           {"{key = 'F5'}", 116},
      {"{key = 5}", 0},   {"true", 0},      {"0/0", 0},
  };
  ScriptLuaState lua;
  for (const Case& c : cases) {
    PushExpression(lua.L(), c.expression);
    EXPECT_EQ(ParseKeyName(lua.L(), -1), c.key) << c.expression;
    lua_pop(lua.L(), 1);
  }
}

}  // namespace
}  // namespace qx::script::test
