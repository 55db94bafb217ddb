/*
 * Goes straight to GL on each call and caches nothing, so a box read earlier can be passed back to
 * restore the test.
 */
#include "graphics/ScissorBox.h"

#include "graphics/GL.h"
#include "platform/CurrentGLContext.h"

namespace qx::client::graphics {

ScissorBox GetScissorBox() {
  ScissorBox box;
  if (!platform::HasCurrentGLContext()) return box;
  GLint values[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, values);
  box.enabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  box.x = values[0];
  box.y = values[1];
  box.width = values[2];
  box.height = values[3];
  return box;
}

void SetScissorBox(const ScissorBox& box) {
  if (!platform::HasCurrentGLContext()) return;
  if (!box.enabled) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // GL refuses a negative width or height, so each becomes 0, which lets no pixel through.
  glScissor(box.x, box.y, box.width > 0 ? box.width : 0, box.height > 0 ? box.height : 0);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace qx::client::graphics
