#include "script/LuaState.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/ClientLogWrite.h"
#include "script/ScriptBoundedLibraries.h"

namespace qx::script {

namespace {

// How often the count hook runs, in instructions.
constexpr int kHookInterval = 1000;

ScriptLuaState::Budget* BudgetOf(lua_State* L) {
  return *static_cast<ScriptLuaState::Budget**>(lua_getextraspace(L));
}

int PanicLine(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  ClientLogWrite("[SFLuaWindow] Lua panic: %s\r\n", message != nullptr ? message : "(no message)");
  return 0;
}

void CountHook(lua_State* L, lua_Debug*) {
  ScriptLuaState::Budget* budget = BudgetOf(L);
  if (budget == nullptr || budget->depth == 0) return;
  budget->instructions += budget->stopped ? 1 : kHookInterval;
  if (budget->instructions <= budget->instructionLimit) return;
  if (!budget->stopped) {
    // From now on every instruction fails, so a pcall of the script's own
    // cannot catch the stop and go on: the first instruction after it fails too.
    budget->stopped = true;
    lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  }
  // A hook runs in no frame of its own: level 0 is the script's line.
  luaL_where(L, 0);
  lua_pushfstring(L, "script stopped: %s ran past %d instructions", budget->spentBy != nullptr ? budget->spentBy : "it",
                  static_cast<int>(budget->instructionLimit));
  lua_concat(L, 2);
  lua_error(L);
}

// Charges what a call makes the state allocate (kAllocatedBytesPerInstruction).
// An allocator may not raise an error, so a charge past the budget turns the
// count hook to every instruction: the first one after the C work that asked
// for the memory stops the script.
void ChargeAllocation(ScriptLuaState::Budget* budget, size_t bytes) {
  if (budget->stopped || budget->state == nullptr) return;
  const int64_t cost = static_cast<int64_t>(bytes / kAllocatedBytesPerInstruction);
  if (cost <= budget->instructionLimit - budget->instructions) {
    budget->instructions += cost;
    return;
  }
  budget->instructions = budget->instructionLimit + 1;
  budget->stopped = true;
  budget->spentBy = "the bytes it allocated";
  lua_sethook(budget->state, CountHook, LUA_MASKCOUNT, 1);
}

void* LimitedAlloc(void* ud, void* block, size_t oldSize, size_t newSize) {
  auto* budget = static_cast<ScriptLuaState::Budget*>(ud);
  const size_t old = block != nullptr ? oldSize : 0;
  if (newSize == 0) {
    std::free(block);
    budget->memoryUsed -= old;
    return nullptr;
  }
  // Only a script's own run is refused memory; see kScriptMemoryLimit.
  if (newSize > old && budget->depth > 0 && budget->memoryUsed - old + newSize > budget->memoryLimit) return nullptr;
  // A grown block is charged whole: realloc may copy the old bytes.
  if (newSize > old && budget->depth > 0) ChargeAllocation(budget, newSize);
  void* grown = std::realloc(block, newSize);
  if (grown != nullptr) budget->memoryUsed = budget->memoryUsed - old + newSize;
  return grown;
}

}  // namespace

void ChargeScriptWork(lua_State* L, int64_t work, int64_t callTotal, const char* what) {
  ScriptLuaState::Budget* budget = BudgetOf(L);
  if (budget == nullptr || budget->depth == 0) {
    if (callTotal > kScriptInstructionLimit)
      luaL_error(L, "script stopped: %s ran past %d steps", what, static_cast<int>(kScriptInstructionLimit));
    return;
  }
  if (work <= budget->instructionLimit - budget->instructions) {
    budget->instructions += work;
    return;
  }
  budget->instructions = budget->instructionLimit + 1;
  if (!budget->stopped) {
    budget->stopped = true;
    lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  }
  luaL_error(L, "script stopped: %s ran past %d instructions", what, static_cast<int>(budget->instructionLimit));
}

ScriptLuaState::ScriptLuaState(size_t memoryLimit, int64_t instructionLimit) {
  budget_.memoryLimit = memoryLimit;
  budget_.instructionLimit = instructionLimit;
  state_ = lua_newstate(LimitedAlloc, &budget_);
  if (state_ == nullptr) return;
  lua_atpanic(state_, PanicLine);
  *static_cast<Budget**>(lua_getextraspace(state_)) = &budget_;
  budget_.state = state_;
  lua_sethook(state_, CountHook, LUA_MASKCOUNT, kHookInterval);
}

ScriptLuaState::~ScriptLuaState() {
  if (state_ != nullptr) lua_close(state_);
}

namespace {

// load(chunk [, name [, mode [, env]]]) with the mode forced to text.
int TextOnlyLoad(lua_State* L) {
  const int top = lua_gettop(L);
  size_t size = 0;
  const char* text = nullptr;
  if (lua_type(L, 1) == LUA_TSTRING) text = lua_tolstring(L, 1, &size);
  if (text == nullptr) {
    luaL_pushfail(L);
    lua_pushliteral(L, "load accepts a text chunk only");
    return 2;
  }
  const char* name = luaL_optstring(L, 2, text);
  // The parser runs no count hook: the text's size is charged before, and
  // what compiling it allocated is looked at after.
  const int64_t compiling = static_cast<int64_t>(size) * kInstructionsPerCompiledByte;
  ChargeScriptWork(L, compiling, compiling, "load");
  if (luaL_loadbufferx(L, text, size, name, "t") != LUA_OK) {
    ChargeScriptWork(L, 0, 0, "load");
    luaL_pushfail(L);
    lua_insert(L, -2);
    return 2;
  }
  ChargeScriptWork(L, 0, 0, "load");
  if (top >= 4) {
    // The environment replaces the chunk's first upvalue (_ENV).
    lua_pushvalue(L, 4);
    if (lua_setupvalue(L, -2, 1) == nullptr) lua_pop(L, 1);
  }
  return 1;
}

int Traceback(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (message == nullptr) message = luaL_typename(L, 1);
  luaL_traceback(L, L, message, 1);
  return 1;
}

}  // namespace

void OpenSandboxedLibraries(lua_State* L) {
  static const luaL_Reg kLibraries[] = {
      {LUA_GNAME, luaopen_base},
      {LUA_MATHLIBNAME, luaopen_math},
      {LUA_TABLIBNAME, luaopen_table},
      {LUA_STRLIBNAME, luaopen_string},
  };
  for (const luaL_Reg& library : kLibraries) {
    luaL_requiref(L, library.name, library.func, 1);
    lua_pop(L, 1);
  }
  for (const char* removed : {"dofile", "loadfile"}) {
    lua_pushnil(L);
    lua_setglobal(L, removed);
  }
  lua_pushcfunction(L, TextOnlyLoad);
  lua_setglobal(L, "load");
  BoundLibraryWork(L);
  OpenBudgetedPatternMatching(L);
  // The string library's metatable would hand string.dump to every string;
  // byte code cannot be loaded back, but there is no reason to make it.
  lua_getglobal(L, LUA_STRLIBNAME);
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
  }
  lua_pop(L, 1);
}

namespace {

// The registry's weak table from a callable to the outermost calls of it
// stopped in a row; made at the first stop.
const char kStopsKey = 0;

// The stops in a row of the callable at the index.
lua_Integer StopsInARow(lua_State* L, int callable) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kStopsKey) != LUA_TTABLE) {
    lua_pop(L, 1);
    return 0;
  }
  lua_pushvalue(L, callable);
  lua_rawget(L, -2);
  const lua_Integer stops = lua_tointeger(L, -1);
  lua_pop(L, 2);
  return stops;
}

// The text a switched-off line names the callable by: where it was defined.
std::string CallableName(lua_State* L, int callable) {
  if (!lua_isfunction(L, callable)) return "a callable " + std::string(luaL_typename(L, callable));
  lua_Debug ar;
  lua_pushvalue(L, callable);
  if (lua_getinfo(L, ">S", &ar) == 0) return "a function";
  return std::string(ar.short_src) + ":" + std::to_string(ar.linedefined);
}

// Counts one more outermost call of the callable at the index: its stops in
// a row grow by one, or start again when it ended without being stopped.
void RecordStop(lua_State* L, int callable, bool stopped) {
  if (!stopped) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kStopsKey) == LUA_TTABLE) {
      lua_pushvalue(L, callable);
      lua_pushnil(L);
      lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    return;
  }
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kStopsKey) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kStopsKey);
  }
  const lua_Integer stops = StopsInARow(L, callable) + 1;
  lua_pushvalue(L, callable);
  lua_pushinteger(L, stops);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  if (stops == kStopsBeforeSwitchOff)
    ClientLogWrite("[SFLuaWindow] Switched off a callback stopped %d times in a row: %s\r\n", kStopsBeforeSwitchOff,
                   CallableName(L, callable).c_str());
}

}  // namespace

bool ProtectedCall(lua_State* L, int nargs, int nresults, std::string& error) {
  int base = lua_gettop(L) - nargs;
  lua_checkstack(L, 4);  // the callable's copy, the traceback and what recording a stop pushes
  ScriptLuaState::Budget* budget = BudgetOf(L);
  // An outermost call keeps its callable below it, to count its stops. The
  // client's own C functions are not counted: one of them (the descriptor
  // compiler) runs for every script, and a runaway in it is a script's.
  const bool outermost = budget != nullptr && budget->depth == 0;
  const bool counted = outermost && !lua_iscfunction(L, base);
  if (counted) {
    if (StopsInARow(L, base) >= kStopsBeforeSwitchOff) {
      lua_settop(L, base - 1);
      for (int i = 0; i < nresults; ++i) lua_pushnil(L);
      error.clear();
      return false;
    }
    lua_pushvalue(L, base);
    lua_insert(L, base++);
  }
  lua_pushcfunction(L, Traceback);
  lua_insert(L, base);
  if (outermost) {
    budget->instructions = 0;
    budget->stopped = false;
    budget->spentBy = nullptr;
  }
  if (budget != nullptr) ++budget->depth;
  const int status = lua_pcall(L, nargs, nresults, base);
  if (budget != nullptr) --budget->depth;
  lua_remove(L, base);
  if (outermost) {
    const bool stopped = budget->stopped;
    if (stopped) {
      budget->stopped = false;
      lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookInterval);
      ClientLogWrite("[SFLuaWindow] Stopped a script that ran past %lld instructions\r\n",
                     static_cast<long long>(budget->instructionLimit));
    }
    if (counted) {
      RecordStop(L, base - 1, stopped);
      lua_remove(L, base - 1);
    }
  }
  if (status == LUA_OK) return true;
  const char* message = lua_tostring(L, -1);
  error = message != nullptr ? message : "(error object is not a string)";
  lua_pop(L, 1);
  for (int i = 0; i < nresults; ++i) lua_pushnil(L);
  return false;
}

bool RunTextChunk(lua_State* L, std::string_view text, const char* chunkName, std::string& error) {
  if (luaL_loadbufferx(L, text.data(), text.size(), chunkName, "t") != LUA_OK) {
    const char* message = lua_tostring(L, -1);
    error = message != nullptr ? message : "chunk refused";
    lua_pop(L, 1);
    return false;
  }
  return ProtectedCall(L, 0, 0, error);
}

LuaRef LuaRef::FromTop(lua_State* L) {
  LuaRef ref;
  ref.state_ = L;
  ref.ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
  return ref;
}

LuaRef::LuaRef(LuaRef&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)), ref_(std::exchange(other.ref_, LUA_NOREF)) {}

LuaRef& LuaRef::operator=(LuaRef&& other) noexcept {
  if (this != &other) {
    Reset();
    state_ = std::exchange(other.state_, nullptr);
    ref_ = std::exchange(other.ref_, LUA_NOREF);
  }
  return *this;
}

void LuaRef::Push(lua_State* L) const {
  if (state_ == nullptr || ref_ == LUA_NOREF || ref_ == LUA_REFNIL)
    lua_pushnil(L);
  else
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
}

void LuaRef::Reset() {
  if (state_ != nullptr) luaL_unref(state_, LUA_REGISTRYINDEX, ref_);
  state_ = nullptr;
  ref_ = LUA_NOREF;
}

std::string ArgumentText(lua_State* L, int index) {
  const int type = lua_type(L, index);
  if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
  lua_pushvalue(L, index);  // lua_tolstring converts a number in place
  size_t size = 0;
  const char* text = lua_tolstring(L, -1, &size);
  std::string out(text, size);
  lua_pop(L, 1);
  return out;
}

}  // namespace qx::script
