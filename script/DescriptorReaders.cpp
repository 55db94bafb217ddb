#include "script/DescriptorReaders.h"

#include "app/UiFonts.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace qx::script {

namespace {

constexpr double kIntMin = static_cast<double>(std::numeric_limits<int32_t>::min());
constexpr double kIntMax = static_cast<double>(std::numeric_limits<int32_t>::max());

bool Indexable(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TTABLE || type == LUA_TUSERDATA;
}

int GetTableOfFirst(lua_State* S) {
  lua_gettable(S, 1);
  return 1;
}

// Finishes a protected container[key] read set up as function, container,
// key: the value, or nil when a metamethod raised.
void FinishProtectedRead(lua_State* L) {
  if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
    lua_pop(L, 1);
    lua_pushnil(L);
  }
}

// Pushes container[key] (metamethods apply, their errors are caught); false
// and nothing pushed when the container cannot be indexed.
bool PushField(lua_State* L, int container, const char* key) {
  if (!Indexable(L, container)) return false;
  container = lua_absindex(L, container);
  if (lua_type(L, container) == LUA_TTABLE && lua_getmetatable(L, container) == 0) {
    lua_getfield(L, container, key);  // a plain table cannot raise
    return true;
  }
  if (lua_type(L, container) == LUA_TTABLE) lua_pop(L, 1);
  lua_pushcfunction(L, GetTableOfFirst);
  lua_pushvalue(L, container);
  lua_pushstring(L, key);
  FinishProtectedRead(L);
  return true;
}

bool PushIndex(lua_State* L, int container, lua_Integer i) {
  if (!Indexable(L, container)) return false;
  container = lua_absindex(L, container);
  lua_pushcfunction(L, GetTableOfFirst);
  lua_pushvalue(L, container);
  lua_pushinteger(L, i);
  FinishProtectedRead(L);
  return true;
}

// A double saturated at the int range; false for NaN and infinities.
bool SaturateToInt(double value, int32_t& out) {
  if (!std::isfinite(value)) return false;
  if (value <= kIntMin) {
    out = std::numeric_limits<int32_t>::min();
  } else if (value >= kIntMax) {
    out = std::numeric_limits<int32_t>::max();
  } else {
    out = static_cast<int32_t>(value);
  }
  return true;
}

// A script integer is 64 bits: it is read whole and held at the int range's
// ends, as a float is, never cut to its low 32 bits.
int32_t HeldInt(lua_Integer value) {
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// The number at the index as GetIntField reads it.
bool NumberAsRoundedInt(lua_State* L, int index, int32_t& out) {
  if (lua_type(L, index) != LUA_TNUMBER) return false;
  if (lua_isinteger(L, index)) {
    out = HeldInt(lua_tointeger(L, index));
    return true;
  }
  return SaturateToInt(std::round(lua_tonumber(L, index)), out);
}

// The leading decimal integer of a text as the C library reads it (blanks
// and one sign allowed, 0 without digits), saturated at the int range.
int32_t LeadingDecimal(const char* text, size_t size) {
  size_t i = 0;
  while (i < size && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  for (; i < size && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 1e12) break;  // far past the int range already
  }
  int32_t out = 0;
  SaturateToInt(negative ? -value : value, out);
  return out;
}

std::string DoubleText(double value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

}  // namespace

// ---- Field readers ------------------------------------------------------------------------

bool GetBoolField(lua_State* L, int container, const char* key, bool fallback) {
  if (!PushField(L, container, key)) return fallback;
  const bool out = lua_type(L, -1) == LUA_TBOOLEAN ? lua_toboolean(L, -1) != 0 : fallback;
  lua_pop(L, 1);
  return out;
}

float GetFloatField(lua_State* L, int container, const char* key, float fallback) {
  if (!PushField(L, container, key)) return fallback;
  const float out = lua_type(L, -1) == LUA_TNUMBER ? static_cast<float>(lua_tonumber(L, -1)) : fallback;
  lua_pop(L, 1);
  return out;
}

int32_t GetIntField(lua_State* L, int container, const char* key, int32_t fallback) {
  if (!PushField(L, container, key)) return fallback;
  int32_t out = fallback;
  if (!NumberAsRoundedInt(L, -1, out)) out = fallback;
  lua_pop(L, 1);
  return out;
}

std::string GetStringField(lua_State* L, int container, const char* key, const std::string& fallback) {
  if (!PushField(L, container, key)) return fallback;
  std::string out = fallback;
  if (lua_type(L, -1) == LUA_TSTRING) {
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    out.assign(text, size);
  }
  lua_pop(L, 1);
  return out;
}

bool PushDescriptorField(lua_State* L, int container, const char* key) { return PushField(L, container, key); }

bool GetNumberField(lua_State* L, int container, const char* key, lua_Number& out) {
  if (!PushField(L, container, key)) return false;
  const bool found = lua_type(L, -1) == LUA_TNUMBER;
  if (found) out = lua_tonumber(L, -1);
  lua_pop(L, 1);
  return found;
}

// ---- Value converters -----------------------------------------------------------------------

bool ToBool(lua_State* L, int index, bool fallback) {
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return fallback;
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(L, index)) return lua_tointeger(L, index) != 0;
      return lua_tonumber(L, index) != 0.0;
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      const std::string value(text, size);
      return ToLowerCopy(value) == "true" || value == "1";
    }
    default: return fallback;
  }
}

int32_t ToInt(lua_State* L, int index, int32_t fallback) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER: {
      if (lua_isinteger(L, index)) return HeldInt(lua_tointeger(L, index));
      int32_t out = fallback;
      return SaturateToInt(std::trunc(lua_tonumber(L, index)), out) ? out : fallback;
    }
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0 ? 1 : 0;
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return LeadingDecimal(text, size);
    }
    case LUA_TTABLE:
    case LUA_TUSERDATA: return GetIntField(L, index, "value", fallback);
    default: return fallback;
  }
}

std::string ToText(lua_State* L, int index, const std::string& fallback) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return std::string(text, size);
    }
    case LUA_TNUMBER:
      if (lua_isinteger(L, index)) return std::to_string(static_cast<long long>(lua_tointeger(L, index)));
      return DoubleText(lua_tonumber(L, index));
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0 ? "true" : "false";
    case LUA_TTABLE:
    case LUA_TUSERDATA: {
      if (PushField(L, index, "text")) {
        const bool hasText = lua_type(L, -1) == LUA_TSTRING;
        std::string text;
        if (hasText) {
          size_t size = 0;
          const char* bytes = lua_tolstring(L, -1, &size);
          text.assign(bytes, size);
        }
        lua_pop(L, 1);
        if (hasText) return text;
      }
      bool hasPosition = false, hasScore = false, hasName = false;
      int32_t position = 0, score = 0;
      std::string name;
      if (PushField(L, index, "position")) {
        hasPosition = NumberAsRoundedInt(L, -1, position);
        lua_pop(L, 1);
      }
      if (PushField(L, index, "score")) {
        hasScore = NumberAsRoundedInt(L, -1, score);
        lua_pop(L, 1);
      }
      if (PushField(L, index, "name")) {
        hasName = lua_type(L, -1) == LUA_TSTRING;
        if (hasName) {
          size_t size = 0;
          const char* bytes = lua_tolstring(L, -1, &size);
          name.assign(bytes, size);
        }
        lua_pop(L, 1);
      }
      if (!hasPosition && !hasName && !hasScore) return fallback;
      std::string out;
      if (hasPosition) out += std::to_string(position) + ". ";
      if (hasName) out += name;
      if (hasName && hasScore) out += ' ';
      if (hasScore) out += std::to_string(score);
      return out;
    }
    default: return fallback;
  }
}

uint32_t ReadColor(lua_State* L, int index, uint32_t fallback) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER: {
      // A colour is 32 unsigned bits (or a negative int's bit pattern):
      // outside that there is no colour.
      if (lua_isinteger(L, index)) {
        const lua_Integer value = lua_tointeger(L, index);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<uint32_t>::max()) return fallback;
        return static_cast<uint32_t>(value);
      }
      const double value = std::trunc(lua_tonumber(L, index));
      if (!std::isfinite(value) || value < kIntMin || value > 4294967295.0) return fallback;
      return value < 0 ? static_cast<uint32_t>(static_cast<int32_t>(value)) : static_cast<uint32_t>(value);
    }
    case LUA_TTABLE:
    case LUA_TUSERDATA: {
      struct Part {
        const char* key;
        int position;
        int shift;
      };
      static const Part kParts[] = {{"r", 1, 16}, {"g", 2, 8}, {"b", 3, 0}, {"a", 4, 24}};
      uint32_t colour = 0;
      for (const Part& part : kParts) {
        int32_t component = static_cast<int32_t>((fallback >> part.shift) & 0xFFu);
        bool found = false;
        if (PushField(L, index, part.key)) {
          found = NumberAsRoundedInt(L, -1, component);
          lua_pop(L, 1);
        }
        if (!found && PushIndex(L, index, part.position)) {
          int32_t positional = 0;
          if (NumberAsRoundedInt(L, -1, positional)) component = positional;
          lua_pop(L, 1);
        }
        colour |= (static_cast<uint32_t>(component) & 0xFFu) << part.shift;
      }
      return colour;
    }
    default: return fallback;
  }
}

// ---- Words -----------------------------------------------------------------------------------

std::string ToLowerCopy(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

int ParseTextAlign(const std::string& text) {
  if (text == "center") return 3;
  if (text == "right") return 4;
  return 1;
}

namespace {

struct WordCode {
  const char* word;
  int code;
};

constexpr WordCode kAxisWords[] = {{"center", 1}, {"middle", 1}, {"right", 2}, {"bottom", 2},
                                   {"end", 2},    {"left", 0},   {"top", 0},   {"start", 0}};
constexpr WordCode kFillWords[] = {{"nine", 1},      {"nine_slice", 1}, {"nine_scale", 1}, {"slice", 1},
                                   {"center", 2},    {"centered", 2},   {"stretch_x", 3},  {"horizontal", 3},
                                   {"stretch_y", 4}, {"vertical", 4},   {"repeat_x", 5},   {"tile_x", 5},
                                   {"repeat_y", 6},  {"tile_y", 6}};
constexpr WordCode kNumberKindWords[] = {{"integer", 1}, {"int", 1},        {"number", 1}, {"decimal", 2},
                                         {"float", 2},   {"identifier", 3}, {"id", 3},     {"hex", 4}};

template <size_t N>
int LookUpWord(const WordCode (&words)[N], const std::string& text, int fallback) {
  for (const WordCode& entry : words)
    if (text == entry.word) return entry.code;
  return fallback;
}

}  // namespace

int ParseAxisAlign(const std::string& text, int fallback) { return LookUpWord(kAxisWords, ToLowerCopy(text), fallback); }

int ParseFillMode(const std::string& text, int fallback) { return LookUpWord(kFillWords, ToLowerCopy(text), fallback); }

int ParseNumberKind(const std::string& text) { return LookUpWord(kNumberKindWords, text, 0); }

const client::UiFont* ScriptUiFont(const std::string& text) {
  switch (ParseFont(text)) {
    case ScriptFont::kBold: return client::UiFontBold;
    case ScriptFont::kBig: return client::UiFontLargeBold;
    case ScriptFont::kFixed: return client::UiFontFixed;
    default: return client::UiFontNormal;
  }
}

ScriptFont ParseFont(const std::string& text) {
  if (text == "bold") return ScriptFont::kBold;
  if (text == "big") return ScriptFont::kBig;
  if (text == "fixed") return ScriptFont::kFixed;
  return ScriptFont::kNormal;
}

// ---- Structured readers ------------------------------------------------------------------

bool ReadEdges(lua_State* L, int index, EdgeInsets& out) {
  const int type = lua_type(L, index);
  if (type == LUA_TNUMBER) {
    const float all = static_cast<float>(lua_tonumber(L, index));
    out = {all, all, all, all};
    return true;
  }
  if (type != LUA_TTABLE && type != LUA_TUSERDATA) return false;
  float seed = 0;
  if (PushIndex(L, index, 1)) {
    if (lua_type(L, -1) == LUA_TNUMBER) seed = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  const float all = GetFloatField(L, index, "all", seed);
  const float x = GetFloatField(L, index, "x", all);
  const float y = GetFloatField(L, index, "y", all);
  out.left = GetFloatField(L, index, "left", GetFloatField(L, index, "l", x));
  out.top = GetFloatField(L, index, "top", GetFloatField(L, index, "t", y));
  out.right = GetFloatField(L, index, "right", GetFloatField(L, index, "r", x));
  out.bottom = GetFloatField(L, index, "bottom", GetFloatField(L, index, "b", y));
  return true;
}

bool ReadPrefixedEdges(lua_State* L, int container, const std::string& prefix, EdgeInsets& insets) {
  bool any = false;
  float* parts[4] = {&insets.left, &insets.top, &insets.right, &insets.bottom};
  const char* names[4] = {"left", "top", "right", "bottom"};
  for (int i = 0; i < 4; ++i) {
    const std::string key = prefix + names[i];
    if (!PushField(L, container, key.c_str())) return false;
    if (lua_type(L, -1) == LUA_TNUMBER) {
      *parts[i] = static_cast<float>(lua_tonumber(L, -1));
      any = true;
    }
    lua_pop(L, 1);
  }
  return any;
}

TextureSpec ReadTextureSpec(lua_State* L, int index) {
  TextureSpec spec;
  const int type = lua_type(L, index);
  if (type == LUA_TSTRING) {
    size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    spec.path.assign(text, size);
    return spec;
  }
  if (type != LUA_TTABLE && type != LUA_TUSERDATA) return spec;
  index = lua_absindex(L, index);
  spec.path = GetStringField(L, index, "path", GetStringField(L, index, "texture", ""));
  spec.u = GetFloatField(L, index, "u", 0);
  spec.v = GetFloatField(L, index, "v", 0);
  spec.uw = GetFloatField(L, index, "uw", 0);
  spec.vh = GetFloatField(L, index, "vh", 0);
  spec.has_region = spec.uw > 0 && spec.vh > 0;
  for (const char* key : {"slice", "nine_slice"}) {
    if (!PushField(L, index, key)) break;
    const bool read = ReadEdges(L, -1, spec.slice);
    lua_pop(L, 1);
    if (read) {
      spec.has_slice = true;
      return spec;
    }
  }
  EdgeInsets insets;
  if (ReadPrefixedEdges(L, index, "slice_", insets)) {
    spec.slice = insets;
    spec.has_slice = true;
  }
  return spec;
}

TextureSpec ReadFirstTextureSpec(lua_State* L, int table, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!PushDescriptorField(L, table, key)) return {};
    TextureSpec spec = ReadTextureSpec(L, -1);
    lua_pop(L, 1);
    if (!spec.path.empty()) return spec;
  }
  return {};
}

void CopyTableFields(lua_State* L, int target, int source) {
  if (!lua_istable(L, target) || !lua_istable(L, source)) return;
  target = lua_absindex(L, target);
  source = lua_absindex(L, source);
  lua_pushnil(L);
  while (lua_next(L, source) != 0) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, target);
  }
}

}  // namespace qx::script
