// Page requests from arbitrary bytes: a request name and a payload handed to
// the script window manager's request handler while an HTML window owns the
// page (its events naming a recording action), and the payload read as JSON
// into Lua and written back. The input is the name, a NUL, then the payload;
// a name that starts with '~' runs under a client language of code page 1251,
// so page texts are brought back to it and its texts sent as UTF-8.
// Nothing may crash, hang, run an action the window did not name or leave the
// Lua stack unbalanced.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "script/LuaState.h"
#include "script/ScriptJsonText.h"
#include "script/ScriptWindowManager.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "text/LanguageService.h"
#include "ui/NewUIManager.h"

namespace {

namespace script = qx::script;

constexpr size_t kFuzzMemoryLimit = size_t{32} << 20;
constexpr int64_t kFuzzInstructionLimit = 200000;

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzHtmlPageRequests)(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = qx::fuzz::EnterFuzzFolder();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string name = input.substr(0, split);
  const std::string payload = split == std::string::npos ? std::string() : input.substr(split + 1);
  std::unique_ptr<qx::text::CLanguageService> language;
  if (!name.empty() && name[0] == '~') {
    static const bool written = [&folder] {
      const std::string config = "[Config]\nLanguageId=2\nCodePage=1251\n";
      qx::fuzz::WriteFuzzFile(folder / "Data" / "Local" / "Rus" / "config.ini",
                              reinterpret_cast<const uint8_t*>(config.data()), config.size());
      return true;
    }();
    (void)written;
    language = std::make_unique<qx::text::CLanguageService>("Rus");
    if (language->GetCodePage() != 1251) Fail("the fuzz language's code page was not read");
  }

  qx::ui::CNewUIObjManager windows;
  script::CNewUIScriptWindowManager manager;
  if (!manager.Create(&windows)) Fail("the manager was not created");
  manager.SetScriptLimits(kFuzzMemoryLimit, kFuzzInstructionLimit);
  lua_State* L = manager.Lua();
  const int top = lua_gettop(L);
  std::string error;
  script::RunTextChunk(L,
                       "imports('package.actions') ran = 0 "
                       "actions.register('fuzz.named', function(p) ran = ran + 1 end) "
                       "actions.register('fuzz.unnamed', function(p) error('an unnamed action ran') end) "
                       "createwinhtml('fuzz/index.html', {id = 'fuzz', events = {'fuzz.named'}, start_open = true})",
                       "=fuzz-setup", error);
  manager.HandleHtmlRequest(name, payload);
  manager.HandleHtmlMoveRequest(name, payload);
  if (manager.HandleHtmlRequest("fuzz.unnamed", payload)) Fail("an action the window did not name ran");
  if (script::ParseJsonToLua(L, payload)) {
    const std::string again = script::LuaToJsonText(L, -1);
    lua_pop(L, 1);
    if (!script::ParseJsonToLua(L, again)) Fail("written JSON does not read back");
    lua_pop(L, 1);
  }
  std::string member;
  script::ReadJsonStringField(payload, name.c_str(), member);
  for (int frame = 0; frame < 2; ++frame) {
    manager.Update();
    manager.UpdateMouseEvent();
  }
  if (lua_gettop(L) != top) Fail("the Lua stack is unbalanced");
  return 0;
}
