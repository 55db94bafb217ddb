// The script windows' own Lua state and the few helpers every script-facing
// routine shares: the sandboxed library set, text-only chunk loading, calls
// in protected mode with a traceback, and registry references that release
// themselves.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::script {

// What one state may spend: the bytes scripts may make it hold, and the
// instructions one call from the client into Lua (with every call it makes)
// may run. The client's own allocations between calls are not refused, so
// a script that filled the state cannot make the client's code fail.
inline constexpr size_t kScriptMemoryLimit = size_t{256} << 20;
inline constexpr int64_t kScriptInstructionLimit = 50'000'000;
// What the library's C work costs in instructions of the budget: the bytes
// a call makes the state allocate (strings built, tables grown: the
// concatenation operator too, which is one instruction whatever it copies)
// and the bytes of source text load compiles. Measured here, an instruction
// takes about 3 ns; building a string 0.1 to 3 ns a byte (copying, padding,
// upper-casing), compiling 10 ns a byte.
inline constexpr int64_t kAllocatedBytesPerInstruction = 4;
inline constexpr int64_t kInstructionsPerCompiledByte = 4;
// A callable stopped this many calls in a row is not called again.
inline constexpr int kStopsBeforeSwitchOff = 3;

// Owns one Lua state; closes it when it goes. The state's memory is capped,
// and ProtectedCall stops a call that runs past the instruction limit, the
// bytes it allocates counted with its instructions.
class ScriptLuaState {
 public:
  explicit ScriptLuaState(size_t memoryLimit = kScriptMemoryLimit, int64_t instructionLimit = kScriptInstructionLimit);
  ~ScriptLuaState();
  ScriptLuaState(const ScriptLuaState&) = delete;
  ScriptLuaState& operator=(const ScriptLuaState&) = delete;

  lua_State* L() const { return state_; }
  // Other limits (fuzzing keeps them small).
  void SetLimits(size_t memoryLimit, int64_t instructionLimit) {
    budget_.memoryLimit = memoryLimit;
    budget_.instructionLimit = instructionLimit;
  }

  struct Budget {
    size_t memoryUsed = 0;
    size_t memoryLimit = 0;
    int64_t instructions = 0;
    int64_t instructionLimit = 0;
    int depth = 0;  // nested protected calls now running
    bool stopped = false;
    const char* spentBy = nullptr;  // what spent the budget, when not instructions
    lua_State* state = nullptr;  // the allocator stops a call through its hook
  };

 private:
  Budget budget_;
  lua_State* state_ = nullptr;
};

// Opens base, math, table and string and nothing else: no file, process,
// debug or module access. dofile and loadfile are removed; load takes text
// chunks only, so precompiled byte code never reaches the interpreter.
void OpenSandboxedLibraries(lua_State* L);

// Compiles a text chunk (binary chunks are refused) and calls it in
// protected mode with no arguments and no results; false with the Lua
// message in error when compiling or running failed.
bool RunTextChunk(lua_State* L, std::string_view text, const char* chunkName, std::string& error);

// Calls the function under nargs arguments on the stack in protected mode
// with a traceback handler; on failure the error text is in error and the
// stack holds nresults nils, so callers pop the same count either way. In a
// ScriptLuaState the outermost call starts a fresh instruction budget; a call
// that spends it fails with a Lua error and one client-log line. A callable
// whose outermost calls were stopped kStopsBeforeSwitchOff times in a row is
// switched off, with one client-log line: it is not called again, and its
// calls fail with an empty error (no line to write; see ScriptCallFailureWrite).
bool ProtectedCall(lua_State* L, int nargs, int nresults, std::string& error);

// Charges work a library function does in C, where the count hook never
// runs (slots it moves, copies it makes, pattern steps), to the running
// call's instruction budget; past the budget the script is stopped as the
// hook stops it, with a Lua error naming what. Outside a budgeted call (or
// in a plain state) callTotal, the work of this one library call so far, may
// not pass kScriptInstructionLimit. A charge of 0 raises that error when the
// budget is already spent (by the bytes the library call allocated).
void ChargeScriptWork(lua_State* L, int64_t work, int64_t callTotal, const char* what);

// A reference in the registry to one Lua value; released when it goes or
// is reset. An empty reference pushes nil.
class LuaRef {
 public:
  LuaRef() = default;
  // Takes the value on top of the stack (popping it).
  static LuaRef FromTop(lua_State* L);
  ~LuaRef() { Reset(); }
  LuaRef(LuaRef&& other) noexcept;
  LuaRef& operator=(LuaRef&& other) noexcept;
  LuaRef(const LuaRef&) = delete;
  LuaRef& operator=(const LuaRef&) = delete;

  void Push(lua_State* L) const;
  bool Empty() const { return state_ == nullptr; }
  void Reset();

 private:
  lua_State* state_ = nullptr;
  int ref_ = LUA_NOREF;
};

// The text of a string or number at the index (Lua's own conversion), else
// empty; never raises an error.
std::string ArgumentText(lua_State* L, int index);

}  // namespace qx::script
