/*
 * Unbinds the program and vertex array before the buffers, so that clearing the index buffer does
 * not alter the vertex array that was bound.
 */
#include "graphics/ClientArrayBindings.h"

#include "graphics/GL.h"

namespace qx::client::graphics {

void ResetGLBindingsForClientArrays() {
  if (glUseProgram != nullptr) glUseProgram(0);
  if (glBindVertexArray != nullptr) glBindVertexArray(0);
  if (glBindBuffer != nullptr) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
}

}  // namespace qx::client::graphics
