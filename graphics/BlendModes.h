// The fixed-function state each of the classic drawing code's blend modes
// leaves behind.
#pragma once

#include <cstdint>

#include "graphics/BlendMode.h"
#include "graphics/GLTypes.h"

namespace qx::client::graphics {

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
