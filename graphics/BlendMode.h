// The eight blend modes of the classic drawing code, by number: what a record
// or the state cache holds. The state each mode leaves behind, in GL's
// terms, is graphics/BlendModes.h.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

enum BlendMode : int32_t {
  kBlendOpaque = 0,
  kBlendMultiply = 1,
  kBlendAlphaTest = 2,  // alpha blend plus alpha test, culling off
  kBlendAdditive = 3,
  kBlendSubtract = 4,   // darkens the destination by the source colour
  kBlendInverseAdd = 5,
  kBlendAlpha = 6,
  kBlendScreen = 7,
};
inline constexpr int kBlendModeCount = 8;

}  // namespace qx::client::graphics
