// Image layer lists of window descriptions: each entry a texture spec with
// a fill mode, alignment, offset, size, margins and alpha.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "script/SFLuaWindow.h"

namespace qx::script {

using TextureResolver = std::function<int32_t(const std::string& path)>;

// A table replaces the window's background (or title) layers by its array
// entries whose texture resolves; anything else leaves the window as it is.
void ReadImageLayers(lua_State* L, int list, SFLuaWindow& window, bool title, const TextureResolver& resolve);

}  // namespace qx::script
