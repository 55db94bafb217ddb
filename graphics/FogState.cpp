/*
 * Copies the fog settings out of GL, with the renderer's own values standing in where GL is not
 * asked.
 */
#include "graphics/FogState.h"

#include "graphics/RendererCamera.h"

namespace qx::client::graphics {

bool CaptureFogState(FogState& out) {
  out = FogState{};
  // Set before the enable test, so callers that get false still receive the renderer density.
  out.density = FogDensity;
  out.cameraZoomRatio = GetCameraZoomRatio();
  if (glIsEnabled(GL_FOG) != GL_TRUE) return false;
  out.enabled = true;
  GLint mode = GL_LINEAR;
  glGetIntegerv(GL_FOG_MODE, &mode);
  out.mode = static_cast<GLenum>(mode);
  glGetFloatv(GL_FOG_COLOR, out.color);
  glGetFloatv(GL_FOG_DENSITY, &out.density);
  glGetFloatv(GL_FOG_START, &out.start);
  glGetFloatv(GL_FOG_END, &out.end);
  return true;
}

}  // namespace qx::client::graphics
