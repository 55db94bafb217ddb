#include "graphics/GL.h"

namespace qx::gl {

DrawCounters& Counters() {
  static DrawCounters counters;
  return counters;
}

bool LoadEntryPoints() {
  glewExperimental = GL_TRUE;
  const GLenum result = glewInit();
  // GLEW reports "no GLX display" on EGL-backed contexts although the entry
  // points were loaded; only a missing GL itself is a failure.
  return result == GLEW_OK || result == GLEW_ERROR_NO_GLX_DISPLAY;
}

}  // namespace qx::gl
