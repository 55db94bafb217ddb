// A texture record of the texture table, as the drawing code reads it.
#pragma once

#include <cstdint>

namespace qx::assets {

struct BitmapEntry {
  int32_t Index = 0;
  float Width = 0.0f;   // size of the GL texture (padded to powers of two)
  float Height = 0.0f;
  int32_t ImageWidth = 0;  // the picture's own size in pixels
  int32_t ImageHeight = 0;
  uint32_t GlTexture = 0;  // GL texture name; 0 until created
  uint8_t Components = 0;  // 3 RGB, 4 RGBA
};

// The record of a texture number; never null: a number that is not loaded
// answers the error record (GL texture 0). The table loads no textures yet,
// so every number answers the error record.
const BitmapEntry* GetTextureRecord(int number);

}  // namespace qx::assets
