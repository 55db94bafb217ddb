// "gltex:" image sources: a region of one of the game's GL textures named
// in an image source, as the skill icons name their cell of the icon sheet.
#pragma once

#include <string>
#include <string_view>

namespace qxrml {

inline constexpr std::string_view kGlTexturePrefix = "gltex:";

// The fields of "gltex:T:u:v:du:dv": a texture name and its region as
// fractions of the texture (left, top, width, height).
struct GlTextureSource {
  unsigned texture = 0;
  float u = 0, v = 0, du = 0, dv = 0;
};

// Reads a source text that begins with "gltex:". False, with the reason,
// when a field is missing, the texture is 0 or does not fit 32 bits, a
// number is not finite, u or v lies outside 0..1, or du or dv outside (0, 1].
bool ParseGlTextureSource(std::string_view text, GlTextureSource& out, std::string& why);

// The texel rectangle of a source on a W x H texture, clamped to its edges;
// false when it is empty.
struct TexelRegion {
  int x = 0, y = 0, width = 0, height = 0;
};
bool ComputeTexelRegion(const GlTextureSource& source, int textureWidth, int textureHeight, TexelRegion& out);

// Largest game texture a region is cut from, a side.
inline constexpr int kMaxGlTextureSide = 8192;

}  // namespace qxrml
