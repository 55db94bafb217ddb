// The built-in Lua prelude of the script windows.
#pragma once

namespace qx::script {

// The prelude's Lua text (plain ASCII).
const char* ScriptPreludeText();

}  // namespace qx::script
