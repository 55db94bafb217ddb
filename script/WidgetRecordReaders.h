// The list records of script widgets (combo boxes, lists) read from Lua
// values. Leaves the Lua stack as it found it.
#pragma once

#include <lua.hpp>

#include <string>
#include <vector>

#include "framework/ListModel.h"

namespace qx::script {

// The value's "items" when that is a table, else the value; nil positions
// are skipped; the default list when the value is not a table or gives no
// record.
std::vector<framework::SFListItemRecord> ReadListItemRecords(lua_State* L, int index,
                                                             const std::vector<framework::SFListItemRecord>& fallback);
// The record count, then "|id:enabled:header:text:description:footer:badge"
// per record: equal lists give equal signatures.
std::string ListRecordSignature(const std::vector<framework::SFListItemRecord>& records);

}  // namespace qx::script
