// One 2D interface frame on the current GL context, read back: the state
// cache forgotten as at the start of a client frame, the window cleared to
// black, the orthographic pass with the white alpha test; then the pass
// ended and the window's pixels read (RGBA, rows bottom up).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"

namespace qx::test {

inline void BeginUiFrame() {
  namespace gfx = client::graphics;
  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
  gfx::EnableAlphaTestWhite();
}

inline std::vector<uint8_t> EndUiFrame(int width, int height) {
  client::graphics::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace qx::test
