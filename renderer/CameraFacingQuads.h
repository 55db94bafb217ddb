// Flat textured quads in the 3D world built in camera space, facing the
// viewer: sprite billboards, coloured camera quads, the diagonal quad of a
// model's space, and the floating damage numbers. Drawn with an identity
// modelview inside the 3D pass, through the current compatibility layer.
#pragma once

#include <cstdint>

#include "app/Matrix34.h"
#include "assets/BitmapIdsLoading.h"

namespace qx::client::graphics {

// Textures of the damage numbers and hit glyphs.
using assets::BITMAP_FONT_DAMAGE;
using assets::BITMAP_FONT_HIT;

// A camera-facing quad of the size at the world position, turned by the
// angle (degrees) about the view axis. The colour's red doubles as alpha
// except for RGB textures (current alpha) and the hit and blood glyphs (1).
// Offered to the sprite instance batch first when one is bound.
void RenderSpriteBillboard(int32_t texture, const float position[3], float width, float height,
                           const float color[3], float angle, float u, float v, float uw, float vh);
// A camera-facing parallelogram with one colour per corner; the slant leans
// the top to the right. Corners and coordinates: bottom left, bottom right,
// top right, top left.
void RenderCameraQuad(int32_t texture, const float position[3], float width, float height,
                      const float texCoords[4][2], const float colors[4][3], float alpha, float slant);
// The vertical quad along the x = y diagonal of a model's space (half width
// a, half height b) through the matrix; the caller binds and colours.
void RenderDiagonalQuad(float a, float b, const Matrix34 matrix);
// A floating number (0 and above, with thousands commas) or, for −1 to −11,
// one hit glyph (miss, parry, ...); below −11 nothing.
void RenderDamageNumber(const float position[3], int value, const float color[3], float alpha, float scale);

}  // namespace qx::client::graphics
