/*
 * Reads the alpha test and shade model straight from GL and writes them back, so that a caller can
 * get the state, draw, and set it again. Both functions look for a current context first, because
 * GL calls have no effect to rely on without one.
 */
#include "graphics/AlphaShadeState.h"

#include "graphics/GL.h"
#include "platform/CurrentGLContext.h"

namespace qx::client::graphics {

AlphaShadeState GetAlphaShadeState() {
  AlphaShadeState state;
  if (!platform::HasCurrentGLContext()) return state;
  // A glGet call that raises an error leaves its argument unwritten, so the locals start at GL's
  // defaults.
  GLint function = GL_ALWAYS, shade = GL_SMOOTH;
  GLfloat reference = 0;
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
  glGetFloatv(GL_ALPHA_TEST_REF, &reference);
  glGetIntegerv(GL_SHADE_MODEL, &shade);
  state.alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  state.alphaFunction = function;
  state.alphaReference = reference;
  state.shadeModel = shade;
  return state;
}

void SetAlphaShadeState(const AlphaShadeState& state) {
  if (!platform::HasCurrentGLContext()) return;
  if (state.alphaTest)
    glEnable(GL_ALPHA_TEST);
  else
    glDisable(GL_ALPHA_TEST);
  glAlphaFunc(static_cast<GLenum>(state.alphaFunction), state.alphaReference);
  glShadeModel(static_cast<GLenum>(state.shadeModel));
}

}  // namespace qx::client::graphics
