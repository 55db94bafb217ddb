/*
 * Converts Lua values to native integers, booleans and strings under two different policies. The
 * Arg functions serve bound functions, and ArgInt throws a ScriptError for a number outside 32
 * bits. The ScriptValueTo functions serve stored data: they never reject a number but hold it at
 * the range's end, and they take a fallback for types they cannot convert. Both round halves away
 * from zero, and integers are tested as 64-bit values before they are narrowed.
 */
#include "script/ScriptValueConversions.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "script/DescriptorReaders.h"
#include "script/LuaState.h"

namespace qx::script {

namespace {

// An integer held at the int range's ends, as a float is: never its low bits.
int32_t HeldInteger(lua_Integer value) {
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  // 4294967296 becomes 2147483647 here; a plain cast would keep the low 32 bits and give 0.
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// The leading base-10 integer of a text: blanks, one sign, digits; 0 when
// there are none; held at the int range.
int32_t LeadingInteger(const char* text, size_t size) {
  size_t i = 0;
  while (i < size && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // The sign is consumed whichever it is, and only '-' sets the flag, so "+5" gives 5 and " -7.9"
  // gives -7.
  if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < size && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping at the first value past the range keeps the 64-bit sum from overflowing on long
    // digit runs. "-2147483648" also stops here, after its last digit, and the negation below
    // still gives exactly the lowest int.
    if (value > std::numeric_limits<int32_t>::max()) break;
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The number at the index rounded as integer parameters are.
int32_t NumberAsInt(lua_State* L, int index) {
  // Lua integers skip the double, which cannot hold every 64-bit value exactly.
  if (lua_isinteger(L, index)) return HeldInteger(lua_tointeger(L, index));
  return RoundScriptNumber(lua_tonumber(L, index));
}

bool IndexableValue(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TTABLE || type == LUA_TUSERDATA;
}

}  // namespace

int32_t RoundScriptNumber(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::round(value);  // halves away from zero
  // The range is tested on the double because casting one that does not fit is undefined
  // behaviour.
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

std::string ArgString(lua_State* L, int index) { return ArgumentText(L, index); }

namespace {

// The number at the index as an integer argument, checked before narrowing.
int32_t CheckedIntArgument(lua_State* L, int index, int argument, const char* name) {
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
  std::string given;
  if (lua_isinteger(L, index)) {
    const lua_Integer value = lua_tointeger(L, index);
    // 4294967301 fails this test and is reported in full; narrowed first, it would have passed as
    // 5.
    if (value >= kLowest && value <= kHighest) return static_cast<int32_t>(value);
    given = std::to_string(value);
  } else {
    const double value = lua_tonumber(L, index);
    if (!std::isfinite(value)) return 0;
    const double rounded = std::round(value);  // halves away from zero
    // The test follows the rounding: 2147483647.4 is accepted as 2147483647, while 2147483647.5
    // rounds up to 2147483648 and is an error.
    if (rounded >= static_cast<double>(kLowest) && rounded <= static_cast<double>(kHighest))
      return static_cast<int32_t>(rounded);
    given = ArgumentText(L, index);
  }
  throw ScriptError("bad argument #" + std::to_string(argument) + " '" + name + "' (" + given +
                    " is outside the 32-bit integer range)");
}

}  // namespace

int32_t ArgInt(lua_State* L, int index, const char* name) {
  // A negative index is turned into the argument's position for the message: with three values on
  // the stack, -1 is argument 3. This must happen before a parsed string pushes a number and
  // shifts the top.
  const int argument = index > 0 ? index : lua_gettop(L) + index + 1;
  switch (lua_type(L, index)) {
    case LUA_TNUMBER: return CheckedIntArgument(L, index, argument, name);
    case LUA_TSTRING: {
      // lua_stringtonumber pushes the number only when the whole text is one.
      if (lua_stringtonumber(L, lua_tostring(L, index)) == 0) return 0;
      // The destructor pops the parsed number on both ways out, the return and the throw from
      // CheckedIntArgument, so the stack keeps its height.
      struct PopNumber {
        lua_State* L;
        ~PopNumber() { lua_pop(L, 1); }
      } pop{L};
      return CheckedIntArgument(L, -1, argument, name);
    }
    default: return 0;
  }
}

bool ArgBool(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }

int32_t ScriptValueToInt(lua_State* L, int index, int32_t fallback) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER: return NumberAsInt(L, index);
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0 ? 1 : 0;
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return LeadingInteger(text, size);
    }
    case LUA_TTABLE:
    case LUA_TUSERDATA: return GetIntField(L, index, "value", fallback);
    default: return fallback;
  }
}

// Numbers are rounded before the test, so 0.4 is false and 0.5 is true. A text other than the two
// true ones is false, not the fallback; tables and nil get the fallback.
bool ScriptValueToBool(lua_State* L, int index, bool fallback) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER: return NumberAsInt(L, index) != 0;
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      const std::string value(text, size);
      return ToLowerCopy(value) == "true" || value == "1";
    }
    default: return fallback;
  }
}

std::string ScriptValueToString(lua_State* L, int index, const std::string& fallback) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      // The length is passed along, so a text with zero bytes inside is not cut short.
      return std::string(text, size);
    }
    case LUA_TNUMBER: return std::to_string(NumberAsInt(L, index));
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0 ? "true" : "false";
    case LUA_TTABLE:
    case LUA_TUSERDATA: break;
    default: return fallback;
  }
  if (!IndexableValue(L, index)) return fallback;
  // "text" wins; else the ranking form built from what is there.
  const std::string unset = std::string(1, '\0') + "unset";
  // The marker begins with a zero byte to stand apart from ordinary text, so a field that is
  // present but empty still counts as set.
  const std::string text = GetStringField(L, index, "text", unset);
  if (text != unset) return text;
  const std::string name = GetStringField(L, index, "name", unset);
  const bool hasName = name != unset;
  lua_Number position = 0, score = 0;
  const bool hasPosition = GetNumberField(L, index, "position", position);
  const bool hasScore = GetNumberField(L, index, "score", score);
  if (!hasPosition && !hasName && !hasScore) return fallback;
  std::string out;
  // Each part appears only when its field exists: position 1 and score 500 without a name give "1.
  // 500", and a name alone stands without a trailing blank.
  if (hasPosition) out += std::to_string(RoundScriptNumber(position)) + ". ";
  if (hasName) out += name;
  if (hasName && hasScore) out += ' ';
  if (hasScore) out += std::to_string(RoundScriptNumber(score));
  return out;
}

}  // namespace qx::script
