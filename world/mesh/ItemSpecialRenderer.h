// The special renderer of item models: fixed multi-pass recipes (glow,
// generated-coordinate overlays, extra textures, pulsing and flickering
// light, scrolling and animated coordinates), numbered 0..105 and 1001.
#pragma once

#include <cstdint>

#include "assets/BMD.h"
#include "world/CharacterLookup.h"

namespace qx::world {

class OBJECT;

inline constexpr int32_t kItemSpecialRecipeCount = 106;
inline constexpr int32_t kItemSpecialStaffRecipe = 1001;

// Files of the two textures recipe 1001 loads on first use.
inline constexpr const char* kStaffRecipeFirstTexture = "Data\\Item\\Texture\\staff_master07a _render.jpg";
inline constexpr const char* kStaffRecipeSecondTexture = "Data\\Item\\Texture\\MMsSs_r.jpg";

// Draws the object's model by the recipe; every pass goes through the mesh
// draw target. Changes of the model's BodyLight are left for the caller to
// undo (recipe 1001 restores it itself). Time terms read WorldTimeMs,
// flicker terms the game's random generator.
void RenderItemSpecial(assets::BMD& model, int32_t recipe, const world::OBJECT& object);

// Three layers over mesh: a white Chrome2 glow, then chrome and metal
// overlays in the colour (r, g, b) on a 0..255 scale; BodyLight is kept.
void RenderMetalLayers(assets::BMD& model, const world::OBJECT& object, int32_t mesh, int r, int g, int b);

}  // namespace qx::world
