// The fixed-function fog read back from GL, for shader paths that copy it
// into their uniforms.
#pragma once

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

struct FogState {
  bool enabled = false;
  GLenum mode = GL_LINEAR;
  float color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  float density = 0.0f;  // CaptureFogState fills in the renderer fog density
  float start = 0.0f;
  float end = 1.0f;
  float cameraZoomRatio = 1.0f;
};

// Fills the defaults and the zoom ratio; when GL_FOG is enabled reads mode,
// colour, density, start and end back from GL and returns true.
bool CaptureFogState(FogState& out);

}  // namespace qx::client::graphics
