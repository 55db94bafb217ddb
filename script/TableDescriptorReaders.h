// Columns and rows of script tables read from Lua values: plain table
// columns, the rows of a plain table, meta columns, and the rows a meta
// table builds from a data-store value through field names and templates.
// Every routine leaves the Lua stack as it found it.
#pragma once

#include <lua.hpp>

#include <string>
#include <vector>

#include "framework/MetaTable.h"
#include "framework/Table.h"

namespace qx::script {

// The value's "columns" when that is a table, else the value; the default
// list when that gives no column.
std::vector<framework::SFTable::Column> ReadTableColumns(lua_State* L, int index,
                                                         const std::vector<framework::SFTable::Column>& fallback);
// No rows unless the value is a table; the value's "rows" when that is a
// table, else the value. A table element gives one cell per column (by key,
// or by position for a column without one) or, without columns, one per
// position; any other element one cell.
std::vector<framework::SFTable::Row> ReadTableRows(lua_State* L, int index,
                                                   const std::vector<framework::SFTable::Column>& columns);
std::vector<framework::SFMetaTable::MetaColumn> ReadMetaColumns(
    lua_State* L, int index, const std::vector<framework::SFMetaTable::MetaColumn>& fallback);
// A column's template when it has one, else its field.
const std::string& MetaCellSpec(const framework::SFMetaTable::MetaColumn& column);
// The row's field named by the reference (one leading "$" dropped) as text;
// empty for nil; a row that is not a table is itself the text.
std::string ResolveRowField(lua_State* L, int row, const std::string& reference);
// The rows of a meta table over a data-store value at the index: nil gives
// none, a non-table one cell, a list one row per position.
std::vector<framework::SFTable::Row> BuildStoreMetaRows(
    lua_State* L, int value, const std::vector<framework::SFMetaTable::MetaColumn>& columns);

}  // namespace qx::script
