#include "graphics/Yuv420ToRgba.h"

#include <algorithm>
#include <cstddef>

namespace qx::client::graphics {

namespace {

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

void ConvertYuv420ToRgba(const uint8_t* luma, int lumaPitch, const uint8_t* cb, int cbPitch, const uint8_t* cr,
                         int crPitch, int width, int height, uint8_t* out) {
  for (int i = 0; i < height; ++i) {
    const uint8_t* lumaRow = luma + static_cast<ptrdiff_t>(i) * lumaPitch;
    const uint8_t* cbRow = cb + static_cast<ptrdiff_t>(i / 2) * cbPitch;
    const uint8_t* crRow = cr + static_cast<ptrdiff_t>(i / 2) * crPitch;
    uint8_t* pixel = out + static_cast<ptrdiff_t>(i) * width * 4;
    for (int j = 0; j < width; ++j) {
      const int c = 298 * std::max(lumaRow[j] - 16, 0);
      const int u = cbRow[j / 2];
      const int v = crRow[j / 2];
      // The constants fold in the -128 chroma offsets and the +128 rounding.
      pixel[0] = Clamp255((c + 409 * v - 52224) >> 8);
      pixel[1] = Clamp255((c - 100 * u - 208 * v + 39552) >> 8);
      pixel[2] = Clamp255((c + 516 * u - 65920) >> 8);
      pixel[3] = 255;
      pixel += 4;
    }
  }
}

}  // namespace qx::client::graphics
