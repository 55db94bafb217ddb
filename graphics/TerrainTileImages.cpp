/*
 * Prepares square RGBA tile images on the CPU: picks an edge, resamples a source to it and derives
 * a normal map of the same size. The functions share no state and make no GL calls.
 */
#include "graphics/TerrainTileImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx::client::graphics {

std::vector<uint8_t> ResampleNearest(const uint8_t* rgba, int w, int h, int edge) {
  std::vector<uint8_t> out(static_cast<size_t>(edge) * static_cast<size_t>(edge) * 4);
  for (int row = 0; row < edge; ++row) {
    // Multiplying before dividing, in 64 bits, keeps the row below h without overflow: with h 100
    // and edge 256, row 255 reads source row 99.
    const int sy = static_cast<int>(static_cast<int64_t>(row) * h / edge);
    for (int col = 0; col < edge; ++col) {
      const int sx = static_cast<int>(static_cast<int64_t>(col) * w / edge);
      std::memcpy(&out[(static_cast<size_t>(row) * static_cast<size_t>(edge) + static_cast<size_t>(col)) * 4],
                  &rgba[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4], 4);
    }
  }
  return out;
}

// The edge must start above zero, or doubling never ends. From 64, a 300 x 100 image gives 512.
int GrowArrayEdge(int edge, int w, int h) {
  while ((edge < w || edge < h) && edge < 512) edge *= 2;
  return std::min(edge, 512);
}

std::vector<uint8_t> DeriveTileNormalMap(const std::vector<uint8_t>& rgba, int edge, bool water) {
  const size_t e = static_cast<size_t>(edge);
  std::vector<float> lum(e * e);
  for (size_t i = 0; i < e * e; ++i) {
    lum[i] = (0.299f * rgba[i * 4] + 0.587f * rgba[i * 4 + 1] + 0.114f * rgba[i * 4 + 2]) / 255.0f;
  }
  const auto L = [&lum, edge](int r, int c) {
    // Adding edge before the second remainder turns -1 into edge - 1, so normals continue across
    // repeated tiles.
    r = (r % edge + edge) % edge;
    c = (c % edge + edge) % edge;
    return lum[static_cast<size_t>(r) * static_cast<size_t>(edge) + static_cast<size_t>(c)];
  };
  const float j = water ? 0.6f : 2.2f;
  std::vector<uint8_t> out(e * e * 4);
  for (int r = 0; r < edge; ++r) {
    for (int c = 0; c < edge; ++c) {
      // Sobel weights 1, 2, 1 on both sides, negated so the normal leans away from brighter
      // texels.
      const float gx =
          -((2 * L(r, c + 1) + L(r - 1, c + 1) + L(r + 1, c + 1)) - (2 * L(r, c - 1) + L(r - 1, c - 1) + L(r + 1, c - 1))) * j;
      const float gy =
          -((2 * L(r + 1, c) + L(r + 1, c - 1) + L(r + 1, c + 1)) - (2 * L(r - 1, c) + L(r - 1, c - 1) + L(r - 1, c + 1))) * j;
      const float len = std::sqrt(gx * gx + gy * gy + 1.0f);
      const float n[3] = {gx / len, gy / len, 1.0f / len};
      uint8_t* o = &out[(static_cast<size_t>(r) * e + static_cast<size_t>(c)) * 4];
      // Maps -1..1 to 0..255; a flat area is stored as 127, 127, 255.
      for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>((n[k] * 0.5f + 0.5f) * 255.0f);
      o[3] = 255;
    }
  }
  return out;
}

}  // namespace qx::client::graphics
