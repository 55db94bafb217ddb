// Window scripts: discovery in the two script folders, their load order,
// failures that skip one script only, runaway scripts, names from outside,
// and the window descriptors they return compiled into windows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/InputState.h"
#include "platform/DataFileSystem.h"
#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/RunawayWindowScripts.h"

namespace qx::script::test {
namespace {

// Both paths are relative to the working directory, which the fixture makes a temporary game
// folder.
constexpr const char* kFirstFolder = "Data/Lua/Windows/";
constexpr const char* kSecondFolder = "FILES/Client/Data/Lua/Windows/";

// A script that appends its name to the store's "order" key.
std::string RecordingScript(const std::string& name) {
  // After a.lua and B.lua have run, the key holds "a.lua,B.lua,", so one string shows which
  // scripts ran, how often and in what order. The fallback to '' covers the first script, when the
  // key has no value yet.
  return "imports('package.binding')\nbinding.set('order', (binding.get('order') or '') .. '" + name + ",')\n";
}

// The members are built in the order they are declared and destroyed in reverse. The manager
// therefore starts when the game folder is already the working directory, and is gone before that
// folder is.
class ScriptFoldersTest : public ::testing::Test {
 protected:
  // The cache is cleared after each write so that a lookup made earlier cannot hide the new file.
  void Write(const std::string& relative, const std::string& text) {
    folder.WriteText(relative, text);
    client::data::ClearPathCache();
  }
  std::string Order() { return f.manager.GetDataString("order", ""); }
  // The result is null both when no window has the id and when the window found is not a script
  // window.
  SFLuaWindow* Window(const std::string& id) { return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id)); }

  ScriptDiagnosticsCapture diagnostics;  // its own folder, entered first
  qx::test::TempGameFolder folder;       // the game folder: the working directory
  ManagerFixture f;
};

TEST_F(ScriptFoldersTest, SkinsRunFirstThenNamesInByteOrderAndTheFirstFolderWins) {
  // The names are chosen so that case matters: by raw bytes B.lua would come before a.lua, but the
  // expected order compares them lower-cased. my_skin.lua contains the word and still runs in its
  // place among the ordinary names.
  for (const char* name : {"Skin.lua", "a.lua", "B.lua", "my_skin.lua", "Guild.lua"})
    Write(std::string(kFirstFolder) + name, RecordingScript(name));
  // In name order this script falls between B.lua and Guild.lua, so the scripts after it show that
  // its syntax error ends nothing but itself.
  Write(std::string(kFirstFolder) + "broken.lua", "this is not lua (");
  Write(std::string(kFirstFolder) + "notes.txt", RecordingScript("notes.txt"));
  Write(std::string(kSecondFolder) + "guild.lua", RecordingScript("second guild.lua"));
  // It comes before Skin.lua although its folder is the second one, so the skins of both folders
  // are ordered together. Lower-cased, '_' (0x5F) sorts before 's' (0x73).
  Write(std::string(kSecondFolder) + "_skins.lua", RecordingScript("second _skins.lua"));
  f.manager.ReloadScripts();
  // The second folder's guild.lua never runs: Guild.lua of the first has its name.
  EXPECT_EQ(Order(), "second _skins.lua,Skin.lua,a.lua,B.lua,Guild.lua,my_skin.lua,");
  const std::string log = diagnostics.Text();
  EXPECT_NE(log.find("[SFLuaWindow] Script error in .\\Data\\Lua\\Windows\\broken.lua: "), std::string::npos) << log;
  EXPECT_NE(log.find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\my_skin.lua"), std::string::npos) << log;
  // The error line has a colon after the file name, so the name followed directly by a line break
  // could only come from a line that reports it as loaded.
  EXPECT_EQ(log.find("broken.lua\r\n"), std::string::npos) << "a failed script is not logged as loaded";
}

TEST_F(ScriptFoldersTest, ARunawayScriptIsStoppedAndTheNextOneStillLoads) {
  Write(std::string(kFirstFolder) + "a.lua", "while true do end");
  // The inner pcall catches the error that stops the inner loop, and the outer loop would then
  // start it again. Stopping this script needs an error that the script cannot go on swallowing.
  Write(std::string(kFirstFolder) + "b.lua", "while true do pcall(function() while true do end end) end");
  Write(std::string(kFirstFolder) + "c.lua", RecordingScript("c.lua"));
  f.manager.ReloadScripts();
  EXPECT_EQ(Order(), "c.lua,");
  const std::string log = diagnostics.Text();
  EXPECT_NE(log.find("[SFLuaWindow] Stopped a script that ran past"), std::string::npos) << log;
  EXPECT_NE(log.find("Script error in .\\Data\\Lua\\Windows\\b.lua"), std::string::npos) << log;
}

// The huge numbers stand for work that a library call does without running Lua instructions: a
// length of 1 << 40 asks table.insert for about a million million moves. hang_gc_late.lua first
// sets __gc to true because Lua marks an object for finalization when the metatable is set, and
// puts the real function in afterwards.
TEST_F(ScriptFoldersTest, ScriptsThatWouldHoldTheClientInOneLibraryCallEndWithAScriptError) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Each spends its time inside one C call (or a finalizer, where Lua turns
  // the count hook off), except the two plain loops the hook always stopped.
  const Case cases[] = {
      {"hang_gc.lua",
       "KEEP = setmetatable({}, {__gc = function() while true do end end})\n"
       "for i = 1, 2000 do setmetatable({}, {__gc = function() while true do end end}) end\n"},
      {"hang_gc_late.lua", "local mt = {__gc = true}; setmetatable({}, mt); mt.__gc = function() while true do end end\n"},
      {"hang_loop.lua", "while true do end\n"},
      {"hang_close.lua",
       "local x <close> = setmetatable({}, {__close = function() while true do end end})\nwhile true do end\n"},
      {"hang_move.lua", "table.move({}, 1, 1 << 40, 2)\n"},
      {"hang_pattern.lua", "local s = string.rep('a', 20000)\nprint(string.find(s, '.-.-.-.-.-.-.-.-b'))\n"},
      {"hang_pcall.lua", "while true do pcall(function() while true do end end) end\n"},
      {"hang_rep.lua", "local s = string.rep('', 1 << 62)\n"},
      {"hang_shift.lua", "table.insert(setmetatable({}, {__len = function() return 1 << 40 end}), 1, 0)\n"},
      {"hang_remove.lua", "table.remove(setmetatable({}, {__len = function() return 1 << 40 end}), 1)\n"},
      {"hang_sort.lua", "table.sort(setmetatable({}, {__len = function() return 1 << 30 end, __index = rawlen}))\n"},
      {"hang_gmatch.lua", "for w in string.rep('a', 20000):gmatch('.-.-.-.-.-.-b') do end\n"},
  };
  for (const Case& c : cases) Write(std::string(kFirstFolder) + c.name, c.text);
  // It sorts after all the hang_ names, so it runs only if each of them has ended.
  Write(std::string(kFirstFolder) + "z.lua", RecordingScript("z.lua"));
  f.manager.ReloadScripts();
  // None of the scripts above writes the key, so this also shows that the store came through the
  // whole series.
  EXPECT_EQ(Order(), "z.lua,");
  const std::string log = diagnostics.Text();
  // The log must name each script, since one that ended quietly without an error would otherwise
  // pass unnoticed.
  for (const Case& c : cases)
    EXPECT_NE(log.find(std::string("Script error in .\\Data\\Lua\\Windows\\") + c.name), std::string::npos)
        << c.name << "\n" << log;
  EXPECT_NE(log.find("may not set a finalizer (__gc)"), std::string::npos) << log;
  EXPECT_NE(log.find("script stopped: pattern matching ran past"), std::string::npos) << log;
  EXPECT_NE(log.find("script stopped: string.rep ran past"), std::string::npos) << log;
  // The state still runs scripts, with a fresh budget each call.
  EXPECT_EQ(RunScript(f.manager, "assert(string.rep('ab', 3) == 'ababab')"), "");
}

TEST_F(ScriptFoldersTest, ScriptsThatSpendTheirTimeInTheLibrarysCCodeEndInANamedErrorWithinTwoSeconds) {
  // Each held the client from 3 to over 90 seconds while only instructions counted.
  for (const qx::test::RunawayWindowScript& script : qx::test::kRunawayWindowScripts) {
    // The scripts are written and loaded one at a time, so that the time measured belongs to a
    // single script.
    Write(std::string(kFirstFolder) + script.name, script.text);
    // A steady clock is used because a change of the system time during the run would spoil the
    // measurement.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(f.manager.LoadWindowScriptByName(script.name)) << script.name;
    const auto spent = std::chrono::steady_clock::now() - started;
    // The limit of two seconds holds for each script and not for the sum of them.
    EXPECT_LT(spent, std::chrono::seconds(2))
        << script.name << ": " << std::chrono::duration_cast<std::chrono::milliseconds>(spent).count() << " ms";
  }
  // The log is read once after all the loads. Each script has its own expected stoppedBy name, so
  // the message must say which call was running when the budget ran out.
  const std::string log = diagnostics.Text();
  for (const qx::test::RunawayWindowScript& script : qx::test::kRunawayWindowScripts)
    EXPECT_NE(log.find(std::string("script stopped: ") + script.stoppedBy + " ran past 50000000 instructions"),
              std::string::npos)
        << script.name << "\n" << log;
}

// The returned tables are empty, so reading any field calls __index, which never returns. The
// script itself finishes at once, and the loop starts only in the compiler.
TEST_F(ScriptFoldersTest, DescriptorsThatRunAwayInTheCompilerLeaveItOnForTheNextScripts) {
  // Each descriptor runs away when the compiler reads a field of it: the
  // compiler, the client's own, is stopped for each of them in a row.
  for (const char* name : {"a.lua", "b.lua", "c.lua", "d.lua"})
    Write(std::string(kFirstFolder) + name,
          "return setmetatable({}, {__index = function() while true do end end})\n");
  // Being last, it is compiled after four stops in a row. If those counted against the compiler,
  // this window would be missing.
  Write(std::string(kFirstFolder) + "z.lua", "return {kind = 'window', id = 'last'}\n");
  f.manager.ReloadScripts();
  EXPECT_NE(Window("last"), nullptr) << diagnostics.Text();
  // The window alone does not rule out that something else was disabled along the way, so the log
  // is checked as well.
  EXPECT_EQ(diagnostics.Text().find("Switched off"), std::string::npos) << diagnostics.Text();
}

TEST_F(ScriptFoldersTest, NamesFromOutsideReadOnlyTheScriptFolders) {
  // bank.lua exists only in the second folder, so loading it by name also shows that the search
  // goes on past the first.
  Write(std::string(kSecondFolder) + "bank.lua", RecordingScript("bank"));
  // This file and inner.lua below really exist where the refused paths point. A false result for
  // them therefore means that the name was refused and not that no file was found.
  Write("Data/Lua/outside.lua", RecordingScript("outside"));
  Write("Data/Lua/Windows/sub/inner.lua", RecordingScript("inner"));
  struct Case {
    const char* name;
    bool loads;
  };
  const Case cases[] = {
      {"bank.lua", true},        {"#bank.lua", false},        {"../outside.lua", false},
      {"..\\outside.lua", false}, {"sub/inner.lua", false},    {"sub\\inner.lua", false},
      {"/etc/passwd", false},    {"bank.lua\n", false},       {"", false},
      {"ba nk.lua", false},
  };
  for (const Case& c : cases) EXPECT_EQ(f.manager.LoadWindowScriptByName(c.name), c.loads) << c.name;
  // The key shows that the accepted name ran exactly once and that no refused name ran a script
  // before false was returned.
  EXPECT_EQ(Order(), "bank,");
}

// The label is created while the script's body runs, before the descriptor is returned, yet it has
// to belong to the window that the descriptor makes.
TEST_F(ScriptFoldersTest, AReloadDropsTheObjectsTheOldWindowsScriptMade) {
  Write(std::string(kFirstFolder) + "panel.lua",
        "imports('package.controls.objects')\n"
        "local h = objects.create('label', {text = 'x'})\n"
        "imports('package.binding'); binding.set('handle', h.handle)\n"
        "return {kind = 'window', id = 'panel'}\n");
  f.manager.ReloadScripts();
  // The handle travels through the store as text. If the script did not run, the default "0" is
  // read and the lookup below fails the test.
  const int32_t first = static_cast<int32_t>(std::stoi(f.manager.GetDataString("handle", "0")));
  ASSERT_NE(f.manager.FindObject(first), nullptr);
  f.manager.ReloadScripts();
  // The second run has overwritten the key, so the first handle must be kept in its own variable.
  // The checks also need the new object to have a different handle: with a reused one, the lookup
  // of the first would find the new label.
  const int32_t second = static_cast<int32_t>(std::stoi(f.manager.GetDataString("handle", "0")));
  EXPECT_EQ(f.manager.FindObject(first), nullptr);
  EXPECT_NE(f.manager.FindObject(second), nullptr);
  // Destroying the window must release its objects in the same way as a reload does.
  f.manager.DestroyWindow("panel");
  EXPECT_EQ(f.manager.FindObject(second), nullptr);
}

// ---- Descriptors --------------------------------------------------------------------------

class WindowDescriptorTest : public ::testing::Test {
 protected:
  // Compiles the descriptor expression; the window of that id, or null.
  SFLuaWindow* Compile(const std::string& descriptor, const std::string& id = "w") {
    lua_State* L = f.manager.Lua();
    // The descriptor is pushed on the stack, read there by the compiler at -1 and popped
    // afterwards, so the stack is balanced whether or not a window was made.
    PushExpression(L, descriptor);
    f.manager.CompileRootDescriptor(-1, "test.lua");
    lua_pop(L, 1);
    // The window is looked up by id, so one left by an earlier call with the same id would be
    // returned even if this descriptor was refused. Tests that expect null have to destroy it
    // first.
    return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id));
  }
  SFLuaWindow* Window(const std::string& id) { return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id)); }
  ManagerFixture f;
};

TEST_F(WindowDescriptorTest, RootKindsAndIds) {
  struct Case {
    const char* name;
    const char* descriptor;
    bool created;
  };
  const Case cases[] = {
      {"kind is lower-cased", "{kind = 'Window', id = 'w'}", true},
      {"type stands in for kind", "{type = 'window', id = 'w'}", true},
      {"another kind", "{kind = 'panel', id = 'w'}", false},
      {"no kind", "{id = 'w'}", false},
      {"no id", "{kind = 'window'}", false},
      {"not a table", "'window'", false},
  };
  for (const Case& c : cases) {
    // Without this the window of an earlier case would be found again, and the refused descriptors
    // would seem to have created one.
    f.manager.DestroyWindow("w");
    EXPECT_EQ(Compile(c.descriptor) != nullptr, c.created) << c.name;
  }
}

TEST_F(WindowDescriptorTest, GeometryFormsLaterWinOverEarlier) {
  struct Case {
    const char* name;
    const char* keys;
    int x, y, w, h;
  };
  // The forms are applied one over the other and each changes only what it names. With rect = {10,
  // 20, 30, 40} and position = {1, 2} the corner becomes 1, 2 while the size stays 30 by 40;
  // position = {x = 7} leaves y at its default of 100.
  const Case cases[] = {
      {"defaults", "", 100, 100, 240, 160},
      {"plain keys", "x = 5, y = 6, width = 70, height = 80", 5, 6, 70, 80},
      {"a short rect changes x and y", "rect = {10, 20}", 10, 20, 240, 160},
      {"position wins over rect", "rect = {10, 20, 30, 40}, position = {1, 2}", 1, 2, 30, 40},
      {"named position and size", "position = {x = 7}, size = {height = 9}", 7, 100, 240, 9},
      {"size by index", "size = {300, 200}", 100, 100, 300, 200},
  };
  for (const Case& c : cases) {
    // All cases use the same id, so each also shows that nothing carries over from the window
    // before it: the short rect expects 240 by 160 after a case of 70 by 80. With no keys the
    // table ends in a comma, which Lua allows.
    SFLuaWindow* window = Compile(std::string("{kind = 'window', id = 'w', ") + c.keys + "}");
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(window->GetX(), c.x) << c.name;
    EXPECT_EQ(window->GetY(), c.y) << c.name;
    EXPECT_EQ(window->GetWidth(), c.w) << c.name;
    EXPECT_EQ(window->GetHeight(), c.h) << c.name;
  }
}

TEST_F(WindowDescriptorTest, ColoursFlagsAndTheStyleTable) {
  SFLuaWindow* window = Compile(
      "{kind = 'window', id = 'w', title = 'Guia', movable = false, fade = 1, bg = 0x11223344,"
      " title_color = {r = 255, g = 0, b = 0}, show_border = false, header_height = 30}");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Guia");
  EXPECT_FALSE(window->Draggable());
  // The descriptor gives the fade in seconds and the window keeps it in milliseconds, so 1 becomes
  // 1000.
  EXPECT_EQ(window->FadeDuration(), 1000u);
  EXPECT_EQ(window->BackgroundColor(), 0x11223344u);
  EXPECT_EQ(window->TitleColor(), 0xF5FF0000u);  // alpha from the default
  EXPECT_FALSE(window->BorderVisible());
  EXPECT_EQ(window->HeaderHeight(), 30);
  // An empty style puts every colour and flag back, but keeps the header height.
  window = Compile("{kind = 'window', id = 'w', bg = 0x11223344, show_border = false, header_height = 30, style = {}}");
  ASSERT_NE(window, nullptr);
  // The descriptor's own bg was 0x11223344, so this default can only come from the style table
  // being applied after the plain keys.
  EXPECT_EQ(window->BackgroundColor(), 0xD60A0A0Au);
  EXPECT_TRUE(window->BorderVisible());
  EXPECT_EQ(window->HeaderHeight(), 30);
  EXPECT_EQ(window->Title(), "w");  // the id stands in for a missing title
  // Without start_open a new window begins hidden, and with it the window is open at once, without
  // passing through a fade.
  EXPECT_EQ(window->FadeState(), kFadeHidden);
  window = Compile("{kind = 'window', id = 'w', start_open = true}");
  EXPECT_EQ(window->FadeState(), kFadeOpen);
}

// Compiling the same id twice is what a reload does. The second window must take the place of the
// first, and its hot key must replace the old entry and not add another.
TEST_F(WindowDescriptorTest, OneHotKeyPerWindowAndReloadReplacesTheWindow) {
  const char* descriptor = "{kind = 'window', id = 'guia', hotkey = 'L', ctrl = true}";
  Compile(descriptor, "guia");
  Compile(descriptor, "guia");
  EXPECT_EQ(f.manager.HotKeyCount(), 1u);
  size_t windows = 0;
  for (const auto& window : f.manager.Windows())
    if (window) ++windows;
  EXPECT_EQ(windows, 1u);
  // A hot key of 0 means none: the second window is made, but the count stays at 1.
  Compile("{kind = 'window', id = 'other', hotkey = 0}", "other");
  EXPECT_EQ(f.manager.HotKeyCount(), 1u);
}

TEST_F(WindowDescriptorTest, MovesStartFromATruncatedPointerAndRaiseTheWindow) {
  // These three windows start closed. Opening only "a" afterwards leaves "b" as the example of a
  // window that cannot be moved for that reason.
  for (const char* id : {"a", "b", "c"}) Compile(std::string("{kind = 'window', id = '") + id + "', x = 60, y = 40}", id);
  Compile("{kind = 'window', id = 'fixed', movable = false, start_open = true}", "fixed");
  Window("a")->ShowNow();
  // The result lists the ids in the manager's order, and raising a window moves its id to the end.
  const auto order = [this] {
    std::string ids;
    for (const auto& window : f.manager.Windows())
      if (window) ids += window->Id();
    return ids;
  };
  // The fractions show whether the pointer is truncated: rounded, 100.7 would become 101 and the
  // window would end up one pixel off.
  client::PointerX = 100.7f;
  client::PointerY = 50.2f;
  EXPECT_FALSE(f.manager.BeginWindowMove("b"));  // closed
  EXPECT_FALSE(f.manager.BeginWindowMove("fixed"));
  EXPECT_FALSE(f.manager.BeginWindowMove(""));
  EXPECT_FALSE(f.manager.BeginWindowMove("nobody"));
  // The refused calls must not raise a window either, so the order is still the one in which they
  // were made.
  EXPECT_EQ(order(), "abcfixed");
  EXPECT_TRUE(f.manager.BeginWindowMove("a"));
  EXPECT_EQ(order(), "bcfixeda");
  EXPECT_TRUE(f.manager.WindowMoving());
  EXPECT_EQ(f.manager.MovingWindowId(), "a");
  // The grab offset: (100, 50) - (60, 40); the next frame follows the pointer.
  client::LeftButtonDown = 1;
  client::PointerX = 200.0f;
  client::PointerY = 100.0f;
  // The offset held from the start of the move is 40 and 10, so the pointer at (200, 100) puts the
  // corner at 200 - 40 = 160 and 100 - 10 = 90. The button has to be down during the update for
  // the move to continue.
  EXPECT_TRUE(Window("a")->Update());
  EXPECT_EQ(Window("a")->GetX(), 160);
  EXPECT_EQ(Window("a")->GetY(), 90);
  // The pointer and the button are globals of the client, so they are put back for the tests that
  // follow.
  client::LeftButtonDown = 0;
  client::PointerX = client::PointerY = 0;
}

TEST_F(WindowDescriptorTest, CallbacksAndTheDefaultSkinRunProtected) {
  ScriptDiagnosticsCapture diagnostics;
  // The skin function gets the descriptor's table and returns the one to use. It sets its title
  // before it copies the fields, so a title in the descriptor would win, and 'Skinned' appears
  // only because the descriptors below have none. The binding import serves the on_open callback
  // later.
  ASSERT_EQ(RunScript(f.manager, R"(
    imports('package.binding')
    RUDE = {ui = {apply_default_skin = function(kind, t)
      if t.broken_skin then error('skin failed') end
      local out = {title = 'Skinned'}
      for k, v in pairs(t) do out[k] = v end
      return out
    end}}
  )"),
            "");
  SFLuaWindow* window = Compile(
      "{kind = 'window', id = 'w', on_open = function(id) binding.set('opened', id) end,"
      " on_close = function() error('close failed') end}");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Skinned");
  // The callback runs inside ShowNow and receives the window's id, which the store then holds.
  window->ShowNow();
  EXPECT_EQ(f.manager.GetDataString("opened", ""), "w");
  window->Close();
  EXPECT_EQ(window->FadeState(), kFadeClosing);  // the failed callback changed nothing
  // When the skin function raises an error the descriptor is compiled as it was given. The title
  // is then the id and not 'Skinned', and the window is still made.
  window = Compile("{kind = 'window', id = 'w', broken_skin = true}");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "w");
  // Both errors must reach the log, each with its own prefix, since neither of them shows in the
  // state of the windows.
  const std::string log = diagnostics.Text();
  EXPECT_NE(log.find("[RUDE.dsl] Window on_close callback error: "), std::string::npos) << log;
  EXPECT_NE(log.find("[SFLuaWindow] Default skin resolver error: "), std::string::npos) << log;
}

}  // namespace
}  // namespace qx::script::test
