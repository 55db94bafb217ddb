// The built-in prelude: the Lua library every window script relies on (module
// access under short names, value helpers, the copy and merge rules,
// automatic ids, the default-skin registry, and the window and control
// builders with their views, the data systems scripts publish rows through),
// exported through the globals RUDE, ui and sfdata. Run once per state, before the first script.
#include "script/ScriptPrelude.h"

// The text of script/ScriptPrelude.lua, which the build writes as an array.
#include "script/ScriptPreludeText.inc"

namespace qx::script {

const char* ScriptPreludeText() { return reinterpret_cast<const char*>(kScriptPreludeLua); }

}  // namespace qx::script
