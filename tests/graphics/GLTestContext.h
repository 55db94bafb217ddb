// A hidden SDL window with a current OpenGL context for tests that draw and
// read pixels back. Tests skip themselves when no display is available.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

class GLTestContext {
 public:
  // A window of the size with a 3.3 compatibility context (or the driver's
  // default context when versioned is false).
  explicit GLTestContext(int width = 64, int height = 64, bool versioned = true) {
    client::platform::WindowDesc desc;
    desc.clientWidth = width;
    desc.clientHeight = height;
    desc.title = u"gl test";
    if (!window_.Create(desc)) return;
    client::platform::GLContextRequest request;
    request.versioned = versioned;
    std::string error;
    context_ = client::platform::CreateGLContext(window_.NativeHandle(), request, error);
    if (context_ == nullptr) return;
    ready_ = gl::LoadEntryPoints();
  }
  ~GLTestContext() {
    client::platform::ReleaseCurrentGLContext(window_.NativeHandle());
    client::platform::DeleteGLContext(context_);
  }
  GLTestContext(const GLTestContext&) = delete;
  GLTestContext& operator=(const GLTestContext&) = delete;

  bool Ready() const { return ready_; }
  client::platform::SdlWindow& Window() { return window_; }

 private:
  client::platform::SdlWindow window_;
  client::platform::GLContextHandle context_ = nullptr;
  bool ready_ = false;
};

// The interface passes' 2D set-up in window pixels (origin top left), no
// depth test, and a fresh state cache that rebinds the next texture.
inline void UseWindowPixelProjection(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  client::graphics::GetGLStateCache() = client::graphics::GLStateCache{};
  client::graphics::GetGLStateCache().lastBoundTexture = client::graphics::kTextureRebindMarker;
}

// The size × size window's pixels as RGBA rows, bottom row first.
inline std::vector<uint8_t> ReadWindowPixels(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

// Writes the pixels (as ReadWindowPixels gives them) as folder/fileName in
// PNG, top row first, when the environment variable names a folder.
inline void WriteSnapshotPng(const char* folderVariable, const std::string& fileName,
                             const std::vector<uint8_t>& frame, int size) {
  const char* dir = std::getenv(folderVariable);
  if (dir == nullptr) return;
  const size_t row = static_cast<size_t>(size) * 4;
  std::vector<uint8_t> flipped;
  for (int y = size - 1; y >= 0; --y)
    flipped.insert(flipped.end(), frame.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * row),
                   frame.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y + 1) * row));
  const std::vector<uint8_t> png = EncodePng(size, size, 4, flipped);
  std::ofstream(std::string(dir) + "/" + fileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Opens a GL context for the test body or skips the test.
#define QX_REQUIRE_GL(ctx)                                       \
  ::qx::test::GLTestContext ctx;                                 \
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available"

}  // namespace qx::test
