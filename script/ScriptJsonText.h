// JSON text between the scripts and the HTML pages: Lua values written as
// JSON (strings always valid UTF-8, integers with their 64 bits, floats so
// they read back the same) and JSON text read into Lua values (at most
// kJsonToLuaDepth levels; deeper values read as nil). Never raises a Lua
// error or lets a reader exception out.
#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace qx::script {

// Levels a written Lua value keeps; deeper ones are written as null.
inline constexpr int kLuaToJsonDepth = 16;
// Levels of JSON read into Lua; deeper ones read as nil.
inline constexpr int kJsonToLuaDepth = 32;
// The longest JSON text read into Lua; a longer one fails to parse.
inline constexpr size_t kMaxJsonTextBytes = 1u << 20;

// The value at the index as JSON: nil, functions, userdata, threads and
// levels beyond kLuaToJsonDepth as null; a table IsLuaArray accepts as an
// array, any other as an object of its string and number keys.
void WriteLuaValueAsJson(std::string& out, lua_State* L, int index, int depth);
// The name (null: empty) as a JSON string, then ":".
void WriteJsonKey(std::string& out, const char* name);
// The text quoted and escaped; text that is not UTF-8 is taken as the
// client language's code page (the system code page when the language's is
// UTF-8 or converts nothing) and converted, so the result is always valid UTF-8.
void WriteJsonString(std::string& out, std::string_view text);
std::string LuaToJsonText(lua_State* L, int index);
// A non-empty table whose keys are exactly integers within 1..#t.
bool IsLuaArray(lua_State* L, int index);

// Parses the text ("{}" when empty; comments allowed, any root) and pushes
// its value; false with nothing pushed when it does not parse, is longer
// than kMaxJsonTextBytes or the Lua state runs out of memory.
bool ParseJsonToLua(lua_State* L, std::string_view text);
// Pushes the parsed value (null: nil; integers as Lua integers, reals with
// an integral value within the 32-bit ranges as integers, other numbers as
// floats; arrays from key 1; strings in the client language's code page
// when it is not UTF-8 and holds all their characters, else as UTF-8).
// Raises only Lua's own memory error.
void JsonToLua(lua_State* L, const Json::Value& value);
// The named member of the text's root object when it is a JSON string.
bool ReadJsonStringField(std::string_view text, const char* name, std::string& out);

}  // namespace qx::script
