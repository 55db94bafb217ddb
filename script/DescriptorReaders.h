// The readers through which script-facing code reads Lua descriptor tables:
// field readers and value converters that never raise a Lua error and fall
// back to the caller's default, colours, edge insets, texture references and
// the word vocabularies of alignments, fill modes, number kinds and fonts.
// Every routine leaves the Lua stack as it found it.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace qx::client {
struct UiFont;
}

namespace qx::script {

// Edge insets in the order left, top, right, bottom.
struct EdgeInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A texture reference with an optional image region and nine-slice insets.
struct TextureSpec {
  std::string path;
  float u = 0, v = 0, uw = 0, vh = 0;
  bool has_region = false;
  EdgeInsets slice;
  bool has_slice = false;
};

// ---- Field readers (container at index, key, default) ----
// Only a table or a full userdata is indexed; any other container gives the
// default. A string never reads as a number nor a number as a string.
// The window and control descriptions read their fields with these: they
// are the description readers LuaTableGetBool, LuaTableGetInt and
// LuaTableGetString.
bool GetBoolField(lua_State* L, int container, const char* key, bool fallback);
float GetFloatField(lua_State* L, int container, const char* key, float fallback);
// Integers are read as the script's 64-bit values and held at the int
// range's ends; floats round half away from zero and saturate there too;
// NaN and infinities give the default.
int32_t GetIntField(lua_State* L, int container, const char* key, int32_t fallback);
std::string GetStringField(lua_State* L, int container, const char* key, const std::string& fallback);
// Pushes container[key] (a metamethod's error reads as nil); false with
// nothing pushed when the container is neither a table nor a userdata.
bool PushDescriptorField(lua_State* L, int container, const char* key);
// Whether the field holds a number; out is written only then.
bool GetNumberField(lua_State* L, int container, const char* key, lua_Number& out);

// ---- Value converters (value at index, default) ----
bool ToBool(lua_State* L, int index, bool fallback);
// Integers (64-bit) are held at the int range's ends, floats truncate
// toward zero and texts read their leading decimal number, all saturated
// at the int range; NaN and infinities give the default.
int32_t ToInt(lua_State* L, int index, int32_t fallback);
std::string ToText(lua_State* L, int index, const std::string& fallback);
// 0xAARRGGBB from a number or a component table; components are masked to
// 0..255. A number outside the 32-bit range (int or unsigned) gives the default.
uint32_t ReadColor(lua_State* L, int index, uint32_t fallback);

// ---- Words ----
std::string ToLowerCopy(const std::string& text);
// 1 left, 3 centred, 4 right; exact case.
int ParseTextAlign(const std::string& text);
// 0 start, 1 centre, 2 end; lower-cased first.
int ParseAxisAlign(const std::string& text, int fallback);
// 1 nine-slice, 2 centred, 3/4 stretched, 5/6 repeated; lower-cased first.
int ParseFillMode(const std::string& text, int fallback);
// 0 none, 1 integer, 2 decimal, 3 identifier, 4 hexadecimal; exact case.
int ParseNumberKind(const std::string& text);
// The interface font a "font" word picks; exact case.
enum class ScriptFont { kNormal, kBold, kBig, kFixed };
ScriptFont ParseFont(const std::string& text);
// The interface font of a font name (ParseFont's words).
const client::UiFont* ScriptUiFont(const std::string& text);

// ---- Structured readers ----
// Whether the value supplied insets; out is written only then.
bool ReadEdges(lua_State* L, int index, EdgeInsets& out);
// Overwrites each inset whose prefixed key holds a number; whether any did.
bool ReadPrefixedEdges(lua_State* L, int container, const std::string& prefix, EdgeInsets& insets);
TextureSpec ReadTextureSpec(lua_State* L, int index);
// The texture of the first of the keys whose texture names a path; empty
// when none does or a key cannot be read.
TextureSpec ReadFirstTextureSpec(lua_State* L, int table, std::initializer_list<const char*> keys);
// Shallow copy of every field of the source table into the target table.
void CopyTableFields(lua_State* L, int target, int source);

}  // namespace qx::script
