/*
 * Resolves a Lua value to a key code: numbers only go through a range check, while strings and a
 * table's "key" field share one name parser, and a value that fits no form ends as 0.
 */
#include "script/ScriptKeyNames.h"

#include <cctype>
#include <cmath>

#include "script/DescriptorReaders.h"

namespace qx::script {

namespace {

struct NamedKey {
  const char* name;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
    {"ESC", 27},     {"ESCAPE", 27}, {"TAB", 9},   {"SPACE", 32},  {"INSERT", 45},   {"INS", 45},
    {"DELETE", 46},  {"DEL", 46},    {"HOME", 36}, {"END", 35},    {"PAGEUP", 33},   {"PGUP", 33},
    {"PAGEDOWN", 34}, {"PGDN", 34},
};

}  // namespace

int ParseKeyNameText(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.size() == 1) {
    // Upper-casing came first, so "a" and "A" both give 65.
    const unsigned char code = static_cast<unsigned char>(upper[0]);
    return code >= 1 && code <= 127 ? code : 0;
  }
  if (upper.size() > 1 && upper[0] == 'F' && std::isdigit(static_cast<unsigned char>(upper[1]))) {
    int number = 0;
    // Stopping once the number passes 24 keeps a long run of digits from overflowing. "F12" gives
    // 111 + 12 = 123; "F99" stops at 99 and gives 0.
    for (size_t i = 1; i < upper.size() && std::isdigit(static_cast<unsigned char>(upper[i])) && number <= 24; ++i)
      number = number * 10 + (upper[i] - '0');
    return number >= 1 && number <= 24 ? 111 + number : 0;
  }
  for (const NamedKey& entry : kNamedKeys)
    if (upper == entry.name) return entry.key;
  return 0;
}

int ParseKeyName(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER: {
      // Fractions are cut toward zero, so 255.9 gives 255 and 0.5 gives 0. NaN fails both
      // comparisons below and also gives 0.
      const double value = lua_isinteger(L, index) ? static_cast<double>(lua_tointeger(L, index))
                                                   : std::trunc(lua_tonumber(L, index));
      return value >= 1 && value <= 255 ? static_cast<int>(value) : 0;
    }
    case LUA_TSTRING: return ParseKeyNameText(ToText(L, index, ""));
    case LUA_TTABLE: return ParseKeyNameText(GetStringField(L, index, "key", ""));
    default: return 0;
  }
}

}  // namespace qx::script
