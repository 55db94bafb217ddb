#include "script/ScriptBoundedLibraries.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "script/LuaState.h"

namespace qx::script {

namespace {

// The slots between first and last (both included), 0 when none; never
// overflows.
int64_t SlotCount(lua_Integer first, lua_Integer last) {
  if (last < first) return 0;
  const lua_Unsigned count = static_cast<lua_Unsigned>(last) - static_cast<lua_Unsigned>(first) + 1u;
  return count == 0 || count > static_cast<lua_Unsigned>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(count);
}

void Charge(lua_State* L, int64_t work, const char* what) { ChargeScriptWork(L, work, work, what); }

// Calls the library's own function (upvalue 1) with the arguments as given.
// Called from here, its errors would name no function and no line: they are
// raised again as the script's call would have raised them.
int CallOriginal(lua_State* L, const char* name) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  if (lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0) == LUA_OK) return lua_gettop(L);
  if (lua_type(L, -1) == LUA_TSTRING) {
    // In a block of its own: the text is freed before lua_error leaves.
    std::string message = lua_tostring(L, -1);
    const size_t at = message.find("'?'");
    if (at != std::string::npos) message.replace(at, 3, std::string("'") + name + "'");
    lua_pop(L, 1);
    luaL_where(L, 1);
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
  }
  return lua_error(L);
}

// table.move(a1, f, e, t [, a2]) walks e - f + 1 slots.
int BoundedMove(lua_State* L) {
  Charge(L, SlotCount(luaL_checkinteger(L, 2), luaL_checkinteger(L, 3)), "table.move");
  return CallOriginal(L, "move");
}

// table.insert(t, pos, v) shifts the slots from pos to the length.
int BoundedInsert(lua_State* L) {
  if (lua_gettop(L) == 3 && lua_isinteger(L, 2)) {
    const lua_Integer length = luaL_len(L, 1);
    Charge(L, SlotCount(lua_tointeger(L, 2), length), "table.insert");
  }
  return CallOriginal(L, "insert");
}

// table.remove(t [, pos]) shifts the slots from pos to the length.
int BoundedRemove(lua_State* L) {
  if (lua_isinteger(L, 2)) {
    const lua_Integer length = luaL_len(L, 1);
    Charge(L, SlotCount(lua_tointeger(L, 2), length), "table.remove");
  }
  return CallOriginal(L, "remove");
}

// table.concat(list [, sep [, i [, j]]]) reads the slots i to j; j is read
// once here and handed on, so a __len runs once.
int BoundedConcat(lua_State* L) {
  const lua_Integer first = luaL_optinteger(L, 3, 1);
  const lua_Integer last = lua_isnoneornil(L, 4) ? luaL_len(L, 1) : luaL_checkinteger(L, 4);
  Charge(L, SlotCount(first, last), "table.concat");
  lua_settop(L, 2);
  lua_pushinteger(L, first);
  lua_pushinteger(L, last);
  const int results = CallOriginal(L, "concat");
  ChargeScriptWork(L, 0, 0, "table.concat");  // the bytes it built
  return results;
}

// table.sort(list [, comp]) compares about n log n times.
int BoundedSort(lua_State* L) {
  const lua_Integer length = luaL_len(L, 1);
  if (length > 1) {
    int64_t log = 1;
    for (lua_Integer n = length; n > 1; n >>= 1) ++log;
    const int64_t n = static_cast<int64_t>(length);
    Charge(L, n > INT64_MAX / log ? INT64_MAX : n * log, "table.sort");
  }
  return CallOriginal(L, "sort");
}

// string.rep(s, n [, sep]) makes n copies, even of an empty text.
int BoundedRep(lua_State* L) {
  const lua_Integer count = luaL_checkinteger(L, 2);
  if (count > 0) Charge(L, static_cast<int64_t>(count), "string.rep");
  const int results = CallOriginal(L, "rep");
  ChargeScriptWork(L, 0, 0, "string.rep");  // the bytes it built
  return results;
}

// A function that builds its result in C (upvalue 2 its name, as
// "string.upper"): what it allocates is charged as it goes, by the state's
// allocator, and a call that spent the budget so is stopped here, by name.
int NamedBuilder(lua_State* L) {
  const char* name = lua_tostring(L, lua_upvalueindex(2));  // the closure keeps it
  const int results = CallOriginal(L, std::strchr(name, '.') + 1);
  ChargeScriptWork(L, 0, 0, name);
  return results;
}

// Lua runs a finalizer with the count hook off, so one that never ends would
// hold the client wherever the collector reaches it: no script may set one.
int RefusingSetMetatable(lua_State* L) {
  if (lua_istable(L, 2)) {
    lua_pushliteral(L, "__gc");
    const bool finalizer = lua_rawget(L, 2) != LUA_TNIL;
    lua_pop(L, 1);
    if (finalizer) return luaL_error(L, "setmetatable: window scripts may not set a finalizer (__gc)");
  }
  return CallOriginal(L, "setmetatable");
}

void Wrap(lua_State* L, const char* library, const char* name, lua_CFunction wrapper, bool named = false) {
  if (library != nullptr)
    lua_getglobal(L, library);
  else
    lua_pushglobaltable(L);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  lua_getfield(L, -1, name);
  if (lua_isfunction(L, -1)) {
    if (named) lua_pushstring(L, (std::string(library) + "." + name).c_str());
    lua_pushcclosure(L, wrapper, named ? 2 : 1);
    lua_setfield(L, -2, name);
  } else {
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

}  // namespace

void BoundLibraryWork(lua_State* L) {
  Wrap(L, LUA_TABLIBNAME, "move", BoundedMove);
  Wrap(L, LUA_TABLIBNAME, "insert", BoundedInsert);
  Wrap(L, LUA_TABLIBNAME, "remove", BoundedRemove);
  Wrap(L, LUA_TABLIBNAME, "concat", BoundedConcat);
  Wrap(L, LUA_TABLIBNAME, "sort", BoundedSort);
  Wrap(L, LUA_STRLIBNAME, "rep", BoundedRep);
  Wrap(L, nullptr, "setmetatable", RefusingSetMetatable);
  for (const char* builder : {"upper", "lower", "reverse", "format", "pack"})
    Wrap(L, LUA_STRLIBNAME, builder, NamedBuilder, true);
}

}  // namespace qx::script
