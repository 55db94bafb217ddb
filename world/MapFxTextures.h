// The built-in effect textures of world kind 132 and the time-keyed cache the
// world's effects keep: kept up once per frame by the object render pass.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "world/MapFxImages.h"

namespace qx::world {

struct MapFxTextureState {
  // Texture numbers of the five pictures; -1 until assigned.
  int32_t Slots[kMapFxImageCount] = {-1, -1, -1, -1, -1};
  // Set when a picture failed to decode: it is not tried again.
  uint8_t Tried[kMapFxImageCount] = {};
  // The effects' entries by key, each with its time in seconds.
  std::map<uint32_t, double> Entries;
  // Keys touched in the current frame; emptied at the start of each.
  std::vector<uint32_t> FrameList;
  uint32_t Counter = 0;
  double LastTime = 0.0;
  uint8_t Active = 0;
};
MapFxTextureState& GetMapFxTextures();

inline constexpr int32_t kMapFxFirstTexture = 1901400;

// The texture table the pictures are decoded into: CGlobalBitmap unless a
// test registers its own.
class IMapFxBitmapTable {
 public:
  virtual ~IMapFxBitmapTable() = default;
  // A texture is loaded under the number.
  virtual bool HasTexture(int32_t number) = 0;
  // Decodes the picture into the number with the filter and wrap; false when it does not decode.
  virtual bool LoadImage(int32_t number, const MapFxImage& image, int filter, int wrap) = 0;
};
// Registers the table (not owned); null puts CGlobalBitmap back.
void SetMapFxBitmapTable(IMapFxBitmapTable* table);

// The texture number of picture i (0..4), decoded on first use into the first
// free number of its own range; -1 once it failed to decode (it is not tried
// again).
int32_t LoadMapFxTexture(int i);

// Once per frame with the map kind and the world clock in milliseconds.
void UpdateMapFxTextures(int mapKind, double worldTimeMs);

}  // namespace qx::world
