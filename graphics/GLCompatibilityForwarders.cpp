#include "graphics/GLCompatibilityForwarders.h"

#include "graphics/GL.h"

namespace qx::client::graphics {

void CompatFlush() {}

void ResetShaderBindings() {
  glUseProgram(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace qx::client::graphics
