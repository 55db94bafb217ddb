// How values cross between Lua and the client: the argument conversions of
// every bound function, the conversions of data-store values, and the guard
// that turns a native failure into an ordinary Lua error of the caller.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qx::script {

// ---- Arguments (stack index, missing arguments included) ----
// A string as given, a number in Lua's own text form, anything else empty.
std::string ArgString(lua_State* L, int index);
// An integer unchanged, a float or a numeric string rounded half away from
// zero (NaN and infinities 0), anything else 0. The value is checked as the
// script gave it (64 bits, or the float) before it is narrowed: one outside
// the 32-bit range throws a ScriptError naming the argument, so a bound
// function (run through Guarded) fails with a Lua error instead of taking
// its low bits.
int32_t ArgInt(lua_State* L, int index, const char* name);
// False for nil, false and a missing argument; true for anything else.
bool ArgBool(lua_State* L, int index);

// ---- Data-store values (value at index, default) ----
// Numbers rounded half away from zero (held at the int range's ends, an
// integer as a float), booleans 1/0, texts their leading decimal integer, a
// table's numeric field "value"; else the default.
int32_t ScriptValueToInt(lua_State* L, int index, int32_t fallback);
// True texts are "true" (any case) and "1"; numbers by their rounded value.
bool ScriptValueToBool(lua_State* L, int index, bool fallback);
// Numbers as their rounded integer; a table's "text", else its position,
// name and score ("1. Ana 500").
std::string ScriptValueToString(lua_State* L, int index, const std::string& fallback);

// A double rounded half away from zero into 32 bits; 0 for NaN and
// infinities, the int range's end beyond it.
int32_t RoundScriptNumber(double value);

// A failure a bound function reports to its Lua caller.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs a bound function body; a thrown failure becomes a Lua error with its
// text ("caught (...) exception" for anything that is not a text or a
// standard exception). Bodies report their own errors by throwing, never
// with lua_error, so no Lua error jumps over their destructors.
template <int (*Body)(lua_State*)>
int Guarded(lua_State* L) {
  try {
    return Body(L);
  } catch (const std::exception& failure) {
    lua_pushstring(L, failure.what());
  } catch (const char* text) {
    lua_pushstring(L, text != nullptr ? text : "");
  } catch (const std::string& text) {
    lua_pushlstring(L, text.data(), text.size());
  } catch (...) {
    lua_pushliteral(L, "caught (...) exception");
  }
  return lua_error(L);
}

}  // namespace qx::script
