// The ground tile images of the GPU terrain arrays: nearest resampling to
// the array edge and the normal map derived from a tile's luminance.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::client::graphics {

// Nearest resample of w x h RGBA pixels to edge x edge.
std::vector<uint8_t> ResampleNearest(const uint8_t* rgba, int w, int h, int edge);
// The array edge: start, doubled while below w or h, at most 512.
int GrowArrayEdge(int edge, int w, int h);
// A tangent-space normal map from the albedo's luminance (wrapping), with
// the relief of water (0.6) or ground (2.2).
std::vector<uint8_t> DeriveTileNormalMap(const std::vector<uint8_t>& rgba, int edge, bool water);

}  // namespace qx::client::graphics
