// Library functions of the sandbox whose work in C a script chooses (the
// slots table.move walks, the copies string.rep makes, the steps of a
// pattern match, the bytes a result takes): each is charged to the running
// call's instruction budget before or while it runs, so no single call from
// a script can hold the client; and finalizers, which Lua runs with the
// count hook off, are refused.
#pragma once

#include <lua.hpp>

namespace qx::script {

// Wraps table.move, insert, remove, concat and sort and string.rep so their
// element counts are charged before the call; these and string.upper, lower,
// reverse, format and pack, whose bytes built the state's allocator charges,
// end a call that spent the budget with an error naming them. Makes
// setmetatable refuse a metatable with a __gc field. Call after the table and
// string libraries are open.
void BoundLibraryWork(lua_State* L);

// Replaces string.find, match, gmatch and gsub (and the string metatable's
// view of them) with a matcher that behaves as Lua's own and charges every
// step it takes to the budget, so a pattern that backtracks ends as a script
// error.
void OpenBudgetedPatternMatching(lua_State* L);

}  // namespace qx::script
