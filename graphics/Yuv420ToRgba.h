// Conversion of planar YUV 4:2:0 video frames (BT.601, limited range) to
// RGBA bytes.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// Writes width x height RGBA pixels (alpha 255) to out, row after row. Each
// chroma sample covers a 2 x 2 block of luma; pitches are in bytes.
void ConvertYuv420ToRgba(const uint8_t* luma, int lumaPitch, const uint8_t* cb, int cbPitch, const uint8_t* cr,
                         int crPitch, int width, int height, uint8_t* out);

}  // namespace qx::client::graphics
