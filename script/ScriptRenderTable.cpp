// The render table of the UI library: image, nine and nine_scale draw a
// texture at once, for a canvas's render function. The table names its
// texture (path or texture, region, slices), its rectangle ("x" or "left",
// "y" or "top", "w" or "width", "h" or "height") and "alpha".
#include <cmath>

#include "assets/BitmapIdsTextures.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

float RenderNumber(lua_State* L, int table, const char* key, const char* otherKey, float fallback) {
  const float value = GetFloatField(L, table, key, GetFloatField(L, table, otherKey, fallback));
  return std::isfinite(value) ? value : fallback;
}

// True when something was drawn.
template <bool NineSlice>
int RenderTextureBody(lua_State* L) {
  lua_settop(L, 1);
  bool drawn = false;
  if (lua_istable(L, 1)) {
    const TextureSpec spec = ReadTextureSpec(L, 1);
    const int32_t texture = spec.path.empty() ? assets::BITMAP_UNKNOWN : ManagerOf(L)->ResolveScriptTexture(spec.path);
    const float x = RenderNumber(L, 1, "x", "left", 0), y = RenderNumber(L, 1, "y", "top", 0);
    const float w = RenderNumber(L, 1, "w", "width", 0), h = RenderNumber(L, 1, "h", "height", 0);
    float alpha = RenderNumber(L, 1, "alpha", "alpha", 1.0f);
    alpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
    if (texture != assets::BITMAP_UNKNOWN && w > 0 && h > 0) {
      const float source[4] = {spec.u, spec.v, spec.uw, spec.vh};
      float slices[4] = {0, 0, 0, 0};
      if (NineSlice && spec.has_slice) {
        slices[0] = spec.slice.left;
        slices[1] = spec.slice.top;
        slices[2] = spec.slice.right;
        slices[3] = spec.slice.bottom;
      }
      drawn = SFLuaWindow::DrawTexture(texture, source, slices, x, y, w, h, alpha);
    }
  }
  lua_pushboolean(L, drawn ? 1 : 0);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterRenderTable() {
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  lua_getglobal(L, "ui");
  const int ui = lua_gettop(L);
  if (lua_istable(L, ui)) {
    lua_pushliteral(L, "render");
    lua_rawget(L, ui);
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
    }
    const int render = lua_gettop(L);
    SetManagerFunction(L, render, "image", RenderTextureBody<false>, this);
    SetManagerFunction(L, render, "nine", RenderTextureBody<true>, this);
    SetManagerFunction(L, render, "nine_scale", RenderTextureBody<true>, this);
    lua_pushliteral(L, "render");
    lua_pushvalue(L, render);
    lua_rawset(L, ui);
    lua_getglobal(L, "RUDE");
    if (lua_istable(L, -1)) {
      lua_pushliteral(L, "render");
      lua_pushvalue(L, render);
      lua_rawset(L, -3);
    }
  }
  lua_settop(L, top);
}

}  // namespace qx::script
