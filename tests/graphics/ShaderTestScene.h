// Small scene helpers for the tests that draw through the immediate-mode
// shader: a known GL state and identity projection for a fresh context,
// full-viewport quads in both vertex formats, and pixel reads.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLBatchTypes.h"
#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "graphics/Render3DCommandList.h"

namespace qx::test {

// The viewport the tests draw into and the pixel they read.
inline constexpr int kSceneSize = 16;

// A packed key with every switch off (texture 0, opaque).
inline client::graphics::render3d::PackedBatchKey SwitchesOffKey() {
  client::graphics::render3d::PackedBatchKey key;
  key.depthTest = 0;
  key.depthWrite = 0;
  key.cullFace = 0;
  key.texture2D = 0;
  key.fog = 0;
  return key;
}
inline constexpr int kSceneCentre = 8;

using Rgba8 = std::array<int, 4>;

// Brings GL and the process-wide state cache in step on a new context, with
// an identity projection and view and the small viewport.
inline void ResetShaderScene() {
  using namespace qx::client::graphics;
  GetGLStateCache() = GLStateCache{};
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  ProjectionState state;
  SetIdentityMatrix(state.view);
  SetIdentityMatrix(state.projection);
  SetIdentityMatrix(state.viewProjection);
  SetProjectionState(state);
  glViewport(0, 0, kSceneSize, kSceneSize);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Two triangles covering clip space at depth z, in one colour.
inline std::vector<client::graphics::VertexGPU> FullQuad(float z, float r, float g, float b, float a) {
  const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  std::vector<client::graphics::VertexGPU> out;
  for (const auto& c : corners) out.push_back({c[0], c[1], z, (c[0] + 1) / 2, (c[1] + 1) / 2, r, g, b, a});
  return out;
}

inline std::vector<client::graphics::VertexTerrainGPU> FullTerrainQuad(float z, float r, float g, float b, float a) {
  std::vector<client::graphics::VertexTerrainGPU> out;
  for (const client::graphics::VertexGPU& v : FullQuad(z, r, g, b, a)) {
    out.push_back({v.x, v.y, v.z, v.u, v.v, 0.0f, 0.0f, 1.0f, v.r, v.g, v.b, v.a});
  }
  return out;
}

inline Rgba8 PixelAt(int x = kSceneCentre, int y = kSceneCentre) {
  uint8_t pixel[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Each channel within tolerance (in 0..255 units) of the expected 0..1 value.
inline bool Near(const Rgba8& pixel, float r, float g, float b, int tolerance = 3) {
  const float want[3] = {r, g, b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(pixel[i] - static_cast<int>(want[i] * 255.0f + 0.5f)) > tolerance) return false;
  }
  return true;
}

// A 1x1 texture of one colour.
inline GLuint SolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t texel[4] = {r, g, b, a};
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  return name;
}

}  // namespace qx::test
