// The start of a 2D pixel test's frame: the state cache forgotten, so the
// first draw sets every state again, the window cleared black and the 2D
// projection in place, as the client's interface pass begins.
#pragma once

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"

namespace qx::test {

inline void BeginCleared2DFrame() {
  namespace gfx = client::graphics;
  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
}

}  // namespace qx::test
