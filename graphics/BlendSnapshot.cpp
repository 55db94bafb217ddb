/*
 * Saves the blend switch and its four factors, sets the glow blend and puts the saved values back,
 * in the order save, glow, draw, restore. The functions leave the GL state cache untouched, so it
 * does not learn of the change in between.
 */
#include "graphics/BlendSnapshot.h"

#include "graphics/GL.h"
#include "platform/CurrentGLContext.h"

namespace qx::client::graphics {

BlendSnapshot SaveBlend() {
  BlendSnapshot snapshot;
  if (!platform::HasCurrentGLContext()) return snapshot;
  snapshot.enabled = glIsEnabled(GL_BLEND) == GL_TRUE;
  glGetIntegerv(GL_BLEND_SRC_RGB, &snapshot.sourceRgb);
  glGetIntegerv(GL_BLEND_DST_RGB, &snapshot.destinationRgb);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &snapshot.sourceAlpha);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &snapshot.destinationAlpha);
  return snapshot;
}

void SetGlowBlend() {
  if (!platform::HasCurrentGLContext()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void RestoreBlend(const BlendSnapshot& snapshot) {
  if (!platform::HasCurrentGLContext()) return;
  // Colour and alpha factors are set separately because glBlendFunc would give both the same pair.
  // They are restored even when blending was off, so that a later enable finds the old factors.
  glBlendFuncSeparate(static_cast<GLenum>(snapshot.sourceRgb), static_cast<GLenum>(snapshot.destinationRgb),
                      static_cast<GLenum>(snapshot.sourceAlpha), static_cast<GLenum>(snapshot.destinationAlpha));
  if (snapshot.enabled) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

}  // namespace qx::client::graphics
