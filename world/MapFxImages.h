// The five built-in pictures of the world-132 effects (three flame tongues,
// clouds and a cloud light), held in the program; the map-fx textures and the
// flame emitters decode them under these names.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

inline constexpr int kMapFxImageCount = 5;

struct MapFxImage {
  const char* Name;
  const uint8_t* Data;
  size_t Size;
};

// index 0..4: "RerevuvIz/firehik_mono03.png", ..._mono01, ..._mono02,
// "RerevuvIz/clouds.png", "RerevuvIz/cloudLight.png".
const MapFxImage& GetMapFxImage(int index);

}  // namespace qx::world
