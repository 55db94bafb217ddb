// Window scripts and binding calls from arbitrary bytes, run in the script
// window manager's sandboxed state with small limits. The first byte picks
// the road: 0 a window script file found in the first script folder and
// loaded, 1 a chunk run against the binding, actions, objects, tables,
// windows, items, htmlui and system modules, 2 a descriptor expression
// compiled as a window. Each road
// ends with frames of the manager (data pages, fades, input). Nothing may
// crash, hang or leave the Lua stack unbalanced.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/GamePathResolver.h"
#include "script/LuaState.h"
#include "script/ScriptWindowManager.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/NewUIManager.h"

namespace {

namespace script = qx::script;

constexpr size_t kWindowsMemoryLimit = size_t{32} << 20;
constexpr int64_t kWindowsInstructionLimit = 200000;

using qx::fuzz::Fail;

void WriteScript(const std::string& text) {
  std::filesystem::create_directories("Data/Lua/Windows");
  std::ofstream("Data/Lua/Windows/fuzz.lua", std::ios::binary | std::ios::trunc) << text;
  qx::client::data::ClearPathCache();
}

}  // namespace

QX_FUZZ_TARGET(FuzzScriptWindows)(const uint8_t* data, size_t size) {
  qx::fuzz::EnterFuzzFolder();
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  qx::ui::CNewUIObjManager windows;
  script::CNewUIScriptWindowManager manager;
  if (!manager.Create(&windows)) Fail("the manager was not created");
  manager.Show(true);
  manager.Enable(true);
  manager.SetScriptLimits(kWindowsMemoryLimit, kWindowsInstructionLimit);
  lua_State* L = manager.Lua();
  const int top = lua_gettop(L);
  switch (data[0] % 3) {
    case 0:
      WriteScript(text);
      manager.ReloadScripts();
      break;
    case 1: {
      std::string error;
      script::RunTextChunk(L,
                           "imports('package.binding') imports('package.actions') "
                           "imports('package.controls.objects') imports('package.systems.jewelbank') "
                           "imports('package.systems.rankings') imports('package.systems.events') "
                           "imports('package.systems.invasion') imports('package.systems.guild') "
                           "imports('package.systems.postprocess') imports('package.client.party') "
                           "imports('package.systems.soulpoints') "
                           "imports('package.systems.seasonpass') imports('package.systems.master') "
                           "imports('package.client.attributes') imports('package.client.player') "
                           "imports('package.windows') imports('package.controls.tables') "
                           "imports('package.data.items') imports('package.htmlui')",
                           "=fuzz-imports", error);
      script::RunTextChunk(L, text, "=fuzz", error);
      manager.RunAction("fuzz");
      break;
    }
    default:
      WriteScript("return " + text);
      manager.LoadWindowScriptByName("fuzz.lua");
      break;
  }
  for (int frame = 0; frame < 3; ++frame) {
    manager.Update();
    manager.UpdateMouseEvent();
    manager.UpdateKeyEvent();
    for (const auto& window : manager.Windows())
      if (window) window->Open();
  }
  if (lua_gettop(L) != top) Fail("the Lua stack is unbalanced");
  std::remove("Data/Lua/Windows/fuzz.lua");
  return 0;
}
