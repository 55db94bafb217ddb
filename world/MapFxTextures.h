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

// Once per frame with the map kind and the world clock in milliseconds.
void UpdateMapFxTextures(int mapKind, double worldTimeMs);

}  // namespace qx::world
