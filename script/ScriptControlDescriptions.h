// The simple controls of script windows built from their Lua descriptions:
// buttons, labels, labels bound to a data-store key, images and selectors.
// Keys of the wrong Lua type fall back to their defaults; a description that
// is not a table builds the control from the defaults.
#pragma once

#include <lua.hpp>

namespace qx::framework {
class SFControl;
}

namespace qx::script {

class CNewUIScriptWindowManager;
class SFLuaWindow;

enum class ScriptControlKind { kButton, kLabel, kBoundLabel, kImage, kSelector };

// Builds the control of the description at the index into the window; the
// control, or null when the window refused it.
framework::SFControl* AddDescribedControl(CNewUIScriptWindowManager& manager, SFLuaWindow& window,
                                          ScriptControlKind kind, int description);

}  // namespace qx::script
