/*
 * Turns a Lua list of image entries into layers of an SFLuaWindow. ReadImageLayers walks the list
 * in order: an entry's texture is resolved first, then its borders, fill mode, alignment, offsets,
 * size and margins fill an IMAGE_LAYER, which goes to the window's title or background set. An
 * entry that is no table or has no known texture is passed over, and the walk goes on.
 */
#include "script/ScriptImageLayers.h"

#include "assets/BitmapIdsTextures.h"
#include "script/DescriptorReaders.h"

namespace qx::script {

namespace {

// The entry's first float of the two keys, else the default.
float LayerFloat(lua_State* L, int entry, const char* key, const char* alternative, float fallback) {
  // The inner call supplies the outer one's default, so the first key wins: offset_x = 5 with x =
  // 9 gives 5.
  return GetFloatField(L, entry, key, alternative != nullptr ? GetFloatField(L, entry, alternative, fallback) : fallback);
}

// The borders of an entry without a spec of its own: "slice", "nine_slice",
// then the "slice_" keys.
bool ReadEntryBorders(lua_State* L, int entry, EdgeInsets& out) {
  for (const char* key : {"slice", "nine_slice"}) {
    if (!PushDescriptorField(L, entry, key)) return false;
    const bool read = ReadEdges(L, -1, out);
    lua_pop(L, 1);
    if (read) return true;
  }
  return ReadPrefixedEdges(L, entry, "slice_", out);
}

}  // namespace

void ReadImageLayers(lua_State* L, int list, SFLuaWindow& window, bool title, const TextureResolver& resolve) {
  if (!lua_istable(L, list)) return;
  // A relative index such as -1 would name another value once entries are pushed, so it is made
  // absolute first.
  list = lua_absindex(L, list);
  // An empty table gets this far too: it clears the old layers and adds none.
  if (title)
    window.ClearTitleLayers();
  else
    window.ClearBackgroundLayers();
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_rawgeti(L, list, i);
    const int entry = lua_gettop(L);
    if (!lua_istable(L, entry)) {
      lua_pop(L, 1);
      continue;
    }
    TextureSpec spec = ReadTextureSpec(L, entry);
    if (spec.path.empty() && PushDescriptorField(L, entry, "texture")) {
      // The nested spec replaces the outer one whole, so its coordinates and slice are used as
      // well.
      spec = ReadTextureSpec(L, -1);
      lua_pop(L, 1);
    }
    const int32_t texture = spec.path.empty() ? assets::BITMAP_UNKNOWN : resolve(spec.path);
    if (texture == assets::BITMAP_UNKNOWN) {
      lua_pop(L, 1);
      continue;
    }
    EdgeInsets borders = spec.slice;
    // The spec's own slice wins; the entry's border keys are read only without one.
    const bool hasBorders = spec.has_slice || ReadEntryBorders(L, entry, borders);
    SFLuaWindow::IMAGE_LAYER layer;
    layer.texture = texture;
    layer.u = spec.u;
    layer.v = spec.v;
    layer.uw = spec.uw;
    layer.vh = spec.vh;
    if (hasBorders) {
      layer.slices[0] = borders.left;
      layer.slices[1] = borders.top;
      layer.slices[2] = borders.right;
      layer.slices[3] = borders.bottom;
    }
    layer.mode = ParseFillMode(GetStringField(L, entry, "mode", ""), hasBorders ? 1 : 0);
    layer.hAlign = ParseAxisAlign(GetStringField(L, entry, "align_x", GetStringField(L, entry, "h_align", "")), 0);
    layer.vAlign = ParseAxisAlign(GetStringField(L, entry, "align_y", GetStringField(L, entry, "v_align", "")), 0);
    const std::string align = ToLowerCopy(GetStringField(L, entry, "align", ""));
    // Applied after the per-axis keys, so it overrides them: align_x = "right" with align = "top"
    // keeps the horizontal value and replaces the vertical one.
    if (align == "center") {
      layer.hAlign = layer.vAlign = 1;
    } else if (align == "top" || align == "bottom") {
      layer.vAlign = ParseAxisAlign(align, layer.vAlign);
    } else if (align == "left" || align == "right") {
      layer.hAlign = ParseAxisAlign(align, layer.hAlign);
    }
    layer.offsetX = LayerFloat(L, entry, "offset_x", "x", 0);
    layer.offsetY = LayerFloat(L, entry, "offset_y", "y", 0);
    layer.width = LayerFloat(L, entry, "width", "w", 0);
    layer.height = LayerFloat(L, entry, "height", "h", 0);
    // The bare side names are margins here; a position uses x and y.
    layer.marginLeft = LayerFloat(L, entry, "margin_left", "left", 0);
    layer.marginTop = LayerFloat(L, entry, "margin_top", "top", 0);
    layer.marginRight = LayerFloat(L, entry, "margin_right", "right", 0);
    layer.marginBottom = LayerFloat(L, entry, "margin_bottom", "bottom", 0);
    layer.alpha = GetFloatField(L, entry, "alpha", 1.0f);
    if (title)
      window.AddTitleLayer(layer);
    else
      window.AddBackgroundLayer(layer);
    lua_pop(L, 1);
  }
}

}  // namespace qx::script
