// Writing the wrapped form of an image file (a copy of its first bytes as the
// prefix, then the whole file), and the alpha-keyed wing textures whose JPEG
// colours become transparency when they are loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::assets {

// Writes the wrapped file beside an image (a.jpg -> a.OZJ with a 24-byte
// prefix, .tga -> .OZT and .bmp -> .OZB with 4); false for another extension,
// a source that cannot be read or a target that cannot be written. A source
// shorter than the prefix gets its prefix filled up with zero bytes, so the
// wrapped file still reads back as the source.
bool ConvertImageToOzFormat(const std::string& path);

// Whether a texture name is one of the three wing textures of the custom
// folder that are keyed to alpha; false for an empty name.
bool IsAlphaKeyedWingTexture(std::string_view name);

// The alpha of a wing texel from its brightest channel: 0 up to 8, 255 from
// 24, a ramp between.
uint8_t WingAlphaFromColour(uint8_t r, uint8_t g, uint8_t b);

// RGB texels turned into RGBA with the wing alpha; false, unchanged, when the
// buffer is empty or not a whole number of triples.
bool ApplyWingAlphaKey(std::vector<uint8_t>& pixels);

}  // namespace qx::assets
