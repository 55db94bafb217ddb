// The eight blend modes of the classic drawing code and the fixed-function
// state each one leaves behind.
#pragma once

#include <cstdint>

#include "graphics/GLTypes.h"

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

// What a mode does to depth writes.
enum class DepthWriteRule : uint8_t {
  kOff,
  kOn,
  kOnWhenAsked,  // on when the caller's depth-write flag is set, else untouched
};

struct BlendModeState {
  int32_t mode;
  bool blend;  // GL_BLEND enabled with the function below
  GLenum source;
  GLenum destination;
  bool cullFace;
  DepthWriteRule depthWrite;
  bool alphaTest;
  bool texture2D;
  bool fog;  // glEnable (true) or glDisable (false) of GL_FOG under the fog switch
};

// Indexed by mode.
extern const BlendModeState kBlendModeStates[kBlendModeCount];

}  // namespace qx::client::graphics
