// The requirement table of one character reset as scripts read it: the
// server's requirements beside the hero's level, resets, money and the
// inventory's count of every required item, with a met flag for each and
// whether the reset can run now.
#pragma once

#include <string>

#include "script/LuaState.h"

namespace qx::framework {
struct ResetRecord;
}

namespace qx::script {

// The colours of a required item's text: owned in full, or not.
inline constexpr lua_Integer kResetItemMetColor = 0xFF59FF7A;
inline constexpr lua_Integer kResetItemMissingColor = 0xFF9A9A9A;

// Pushes a new table for the record under its display name. The master
// switch makes the minimum resets a requirement (and shows it in the
// summary). Without a hero record the hero's values read 0; without the
// inventory window no item counts as owned.
void MakeResetRequirementTable(lua_State* L, const framework::ResetRecord& record, const std::string& name,
                               bool master);

}  // namespace qx::script
