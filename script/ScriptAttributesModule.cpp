// "package.client.attributes": the numbered texts of the language folder by
// number, for script windows. A text is handed over as it is stored, as a
// plain Lua string: whatever it holds ("%s", "%d") stays text and is never
// read as a format.
#include <string>

#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"
#include "text/GlobalText.h"

namespace qx::script {

namespace {

int AttributesMainTextBody(lua_State* L) {
  const std::string text = text::GetGlobalText(ArgInt(L, 1, "index"));
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int AttributesGlobalTextBody(lua_State* L) {
  const std::string text = text::GetGlobalText(text::GlobalTextTable(), ArgInt(L, 1, "index"));
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterAttributesModule() {
  RegisterModule("package.client.attributes", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_global_text", Guarded<AttributesMainTextBody>, this);
    SetManagerFunction(L, table, "global_text", Guarded<AttributesMainTextBody>, this);
    SetManagerFunction(L, table, "get_text_global", Guarded<AttributesGlobalTextBody>, this);
    SetManagerFunction(L, table, "text_global", Guarded<AttributesGlobalTextBody>, this);
  });
}

}  // namespace qx::script
