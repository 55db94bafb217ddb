// A texture record of the texture table, as loaders fill it and the drawing
// code reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::assets {

struct BitmapEntry {
  int32_t Index = 0;      // the texture number
  char Name[256] = {};    // the file name as requested, cut to 255 characters
  float Width = 0.0f;     // drawn size: padded power of two, divided by the HD factor
  float Height = 0.0f;
  int32_t ImageWidth = 0;  // decoded size before padding (divided by the HD factor)
  int32_t ImageHeight = 0;
  uint32_t GlTexture = 0;  // GL texture name; 0 until created
  int32_t Filter = 0;      // GL filter given at load (0 for texture containers)
  int32_t Wrap = 0;        // GL wrap given at load (0 for texture containers)
  uint8_t Components = 0;  // 3 RGB, 4 RGBA
  // Holders of the texture. Wider than a byte and saturating, so heavy
  // sharing can never bring it back to a value a later release would free.
  uint32_t RefCount = 0;
  std::vector<uint8_t> RetainedPixels;  // padded pixels, kept for a few numbers only
  int32_t UseMark = 0;                  // lookups through the range maps since the last sweep
  // The whole requested name; sharing compares this, never the cut Name.
  std::string FullName;

  // Sets Name and FullName.
  void SetName(const std::string& name);
};

// The record of a texture number; never null: a number that is not loaded
// answers the error record (GL texture 0).
const BitmapEntry* GetTextureRecord(int number);

// The image source the HTML documents read for a region (u, v, width,
// height in 0..1) of a loaded texture: "gltex:NAME:U:V:W:H" with six
// decimals; "" while the texture has no GL name.
std::string GlTextureRegionSource(const BitmapEntry& texture, float u, float v, float width, float height);

}  // namespace qx::assets
