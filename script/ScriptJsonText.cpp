#include "script/ScriptJsonText.h"

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>

#include "platform/TextConversion.h"
#include "text/LanguageService.h"

namespace qx::script {

namespace {

// A value written after this much text is written as null, so a table that
// holds itself many times over cannot grow the text without end.
constexpr size_t kMaxWrittenJsonBytes = 4u << 20;

// The shortest text that reads back as the same double; null for NaN and
// infinities, which JSON cannot hold.
void WriteJsonDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void WriteLuaNumber(std::string& out, lua_State* L, int index) {
  if (lua_isinteger(L, index))
    out += std::to_string(static_cast<long long>(lua_tointeger(L, index)));
  else
    WriteJsonDouble(out, static_cast<double>(lua_tonumber(L, index)));
}

// The text of a table key as an object member name; false for keys of
// other kinds.
bool JsonKeyText(lua_State* L, int index, std::string& key) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      key.assign(text, size);
      return true;
    }
    case LUA_TNUMBER:
      key.clear();
      if (lua_isinteger(L, index)) {
        key = std::to_string(static_cast<long long>(lua_tointeger(L, index)));
      } else {
        const double value = static_cast<double>(lua_tonumber(L, index));
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        key.assign(buffer, result.ptr);
      }
      return true;
    default: return false;
  }
}

namespace tc = client::platform;

// The code page of the client's own texts: the language's, UTF-8 before the
// boot made the language service or when it names none.
unsigned ClientTextCodePage() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  const int codePage = language != nullptr ? language->GetCodePage() : text::kDefaultCodePage;
  return codePage > 0 ? static_cast<unsigned>(codePage) : tc::kCodePageUtf8;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A page's UTF-8 text in the client's code page, when that page is not
// UTF-8 and holds every character of it; else false and the text stays
// UTF-8 (the client's text drawing reads either). Lives apart from the Lua
// calls, so no C++ object is alive while Lua may raise.
bool PageTextInClientCodePage(std::string_view text, std::string& out) {
  const unsigned codePage = ClientTextCodePage();
  if (codePage == tc::kCodePageUtf8 || IsAscii(text) || !tc::IsWellFormedUtf8(text)) return false;
  const std::u16string wide = tc::Utf8ToWide(text);
  out = tc::WideToMultiByteString(wide, codePage);
  return !out.empty() && tc::MultiByteToWideString(out, codePage) == wide;
}

// The scratch text of the conversion above, kept out of PushJsonValue's
// frames (Lua's memory error unwinds them without destructors).
std::string& PageTextScratch() {
  thread_local std::string scratch;
  return scratch;
}

bool ParseJsonValue(std::string_view text, Json::Value& root) {
  if (text.size() > kMaxJsonTextBytes) return false;
  if (text.empty()) text = "{}";
  try {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const std::exception&) {
    return false;
  }
}

void PushJsonValue(lua_State* L, const Json::Value& value, int depth) {
  luaL_checkstack(L, 3, "JSON value");
  switch (value.type()) {
    case Json::nullValue: lua_pushnil(L); return;
    case Json::booleanValue: lua_pushboolean(L, value.asBool() ? 1 : 0); return;
    case Json::intValue: lua_pushinteger(L, static_cast<lua_Integer>(value.asInt64())); return;
    case Json::uintValue: {
      const uint64_t number = value.asUInt64();
      if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        lua_pushinteger(L, static_cast<lua_Integer>(number));
      else
        lua_pushnumber(L, static_cast<lua_Number>(number));
      return;
    }
    case Json::realValue: {
      const double number = value.asDouble();
      if (std::trunc(number) == number && number >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
          number <= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        lua_pushinteger(L, static_cast<lua_Integer>(number));
      else
        lua_pushnumber(L, static_cast<lua_Number>(number));
      return;
    }
    case Json::stringValue: {
      const char* begin = nullptr;
      const char* end = nullptr;
      if (!value.getString(&begin, &end)) {
        lua_pushliteral(L, "");
        return;
      }
      std::string& scratch = PageTextScratch();
      if (PageTextInClientCodePage(std::string_view(begin, static_cast<size_t>(end - begin)), scratch))
        lua_pushlstring(L, scratch.data(), scratch.size());
      else
        lua_pushlstring(L, begin, static_cast<size_t>(end - begin));
      return;
    }
    case Json::arrayValue: {
      if (depth >= kJsonToLuaDepth) {
        lua_pushnil(L);
        return;
      }
      const Json::ArrayIndex size = value.size();
      lua_createtable(L, static_cast<int>(std::min<Json::ArrayIndex>(size, 1u << 16)), 0);
      for (Json::ArrayIndex i = 0; i < size; ++i) {
        PushJsonValue(L, value[i], depth + 1);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
      }
      return;
    }
    case Json::objectValue: {
      if (depth >= kJsonToLuaDepth) {
        lua_pushnil(L);
        return;
      }
      lua_createtable(L, 0, static_cast<int>(std::min<Json::ArrayIndex>(value.size(), 1u << 16)));
      for (auto member = value.begin(); member != value.end(); ++member) {
        const char* nameEnd = nullptr;
        const char* name = member.memberName(&nameEnd);
        lua_pushlstring(L, name != nullptr ? name : "", name != nullptr ? static_cast<size_t>(nameEnd - name) : 0);
        PushJsonValue(L, *member, depth + 1);
        lua_rawset(L, -3);
      }
      return;
    }
  }
  lua_pushnil(L);
}

// Builds the Lua value of the parsed JSON (a light userdata) in protected
// mode: only plain pointers live on this frame, so Lua's memory error may
// unwind through it.
int PushJsonValueBody(lua_State* L) {
  const auto* value = static_cast<const Json::Value*>(lua_touserdata(L, 1));
  PushJsonValue(L, *value, 0);
  return 1;
}

}  // namespace

void WriteJsonKey(std::string& out, const char* name) {
  WriteJsonString(out, name != nullptr ? std::string_view(name) : std::string_view());
  out += ':';
}

void WriteJsonString(std::string& out, std::string_view text) {
  std::string converted;
  if (!tc::IsWellFormedUtf8(text)) {
    // The client's texts are in its language's code page; a text that is
    // UTF-8 by the language but not well formed is read as the system page.
    const unsigned language = ClientTextCodePage();
    if (language != tc::kCodePageUtf8) converted = tc::WideToUtf8(tc::MultiByteToWideString(text, language));
    if (converted.empty())
      converted = tc::WideToUtf8(tc::MultiByteToWideString(text, tc::kCodePageSystem));
    text = converted;
  }
  out += '"';
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (byte < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

bool IsLuaArray(lua_State* L, int index) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return false;
  const lua_Unsigned length = lua_rawlen(L, index);
  if (length == 0) return false;
  if (!lua_checkstack(L, 2)) return false;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TNUMBER) {
      lua_pop(L, 1);
      return false;
    }
    lua_Integer key = 0;
    if (lua_isinteger(L, -1)) {
      key = lua_tointeger(L, -1);
    } else {
      // A float key with a fractional part (Lua stores integral floats as integers).
      lua_pop(L, 1);
      return false;
    }
    if (key < 1 || static_cast<lua_Unsigned>(key) > length) {
      lua_pop(L, 1);
      return false;
    }
  }
  return true;
}

void WriteLuaValueAsJson(std::string& out, lua_State* L, int index, int depth) {
  index = lua_absindex(L, index);
  if (depth > kLuaToJsonDepth || out.size() > kMaxWrittenJsonBytes || !lua_checkstack(L, 3)) {
    out += "null";
    return;
  }
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: out += lua_toboolean(L, index) != 0 ? "true" : "false"; return;
    case LUA_TNUMBER: WriteLuaNumber(out, L, index); return;
    case LUA_TSTRING: {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      WriteJsonString(out, std::string_view(text, size));
      return;
    }
    case LUA_TTABLE: break;
    default: out += "null"; return;
  }
  if (IsLuaArray(L, index)) {
    const lua_Unsigned length = lua_rawlen(L, index);
    out += '[';
    for (lua_Unsigned i = 1; i <= length; ++i) {
      if (i > 1) out += ',';
      lua_rawgeti(L, index, static_cast<lua_Integer>(i));
      WriteLuaValueAsJson(out, L, -1, depth + 1);
      lua_pop(L, 1);
    }
    out += ']';
    return;
  }
  out += '{';
  bool first = true;
  std::string key;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    if (JsonKeyText(L, -2, key) && !key.empty()) {
      if (!first) out += ',';
      first = false;
      WriteJsonString(out, key);
      out += ':';
      WriteLuaValueAsJson(out, L, -1, depth + 1);
    }
    lua_pop(L, 1);
  }
  out += '}';
}

std::string LuaToJsonText(lua_State* L, int index) {
  std::string out;
  WriteLuaValueAsJson(out, L, index, 0);
  return out;
}

void JsonToLua(lua_State* L, const Json::Value& value) { PushJsonValue(L, value, 0); }

bool ParseJsonToLua(lua_State* L, std::string_view text) {
  Json::Value root;
  if (!ParseJsonValue(text, root)) return false;
  if (!lua_checkstack(L, 2)) return false;
  lua_pushcfunction(L, PushJsonValueBody);
  lua_pushlightuserdata(L, &root);
  if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
    lua_pop(L, 1);
    return false;
  }
  return true;
}

bool ReadJsonStringField(std::string_view text, const char* name, std::string& out) {
  if (name == nullptr || *name == '\0') return false;
  Json::Value root;
  if (!ParseJsonValue(text, root) || !root.isObject()) return false;
  const std::string_view key(name);
  const Json::Value* member = root.find(key.data(), key.data() + key.size());
  if (member == nullptr || !member->isString()) return false;
  const char* begin = nullptr;
  const char* end = nullptr;
  if (!member->getString(&begin, &end)) return false;
  out.assign(begin, end);
  return true;
}

}  // namespace qx::script
