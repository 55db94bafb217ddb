// Textures of custom guild emblems: RGBA pixels into a texture with its whole
// mipmap chain, sampled trilinearly and clamped to the edges.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// A new texture (its GL name) from tightly packed RGBA rows; the bind cache
// is reset and the texture unbound afterwards. 0 for an empty image.
uint32_t CreateMipmappedRgbaTexture(int width, int height, const uint8_t* rgba);
// Deletes the texture of a name (0: nothing) and sets it to 0.
void DeleteEmblemTexture(uint32_t& name);

}  // namespace qx::client::graphics
