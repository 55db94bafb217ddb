// Shared pieces of the instancing tests: a batching layer whose drawing state
// the instancing reads, the instancing switches, a small scene with identity
// matrices, and whole-frame reads for comparing two ways of drawing.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "app/ConfigCache.h"
#include "graphics/CompatFront.h"
#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GLStateCache.h"
#include "graphics/InstancingShared.h"
#include "graphics/JointInstancing.h"
#include "graphics/ProjectionState.h"
#include "graphics/SpriteInstancing.h"
#include "tests/graphics/RecordingCompatLayer.h"

namespace qx::test {

// Keeps a copy of the state the instancing reads, beside the layer's own.
class TrackingCompatLayer final : public client::graphics::GLCompatibilityBaseT<client::graphics::VertexGPU>,
                                  public client::graphics::IRenderCommandCollector<
                                      client::graphics::RenderBatchCommand<client::graphics::VertexGPU>> {
 public:
  using Base = client::graphics::GLCompatibilityBaseT<client::graphics::VertexGPU>;
  TrackingCompatLayer() : Base("Joint", 8192) {}

  Base::CommandCollector& Collector() override { return *this; }
  // Batches that the base hands over are counted and dropped, never drawn, so a quad that took
  // this way would be missing from the frame.
  void Collect(const client::graphics::RenderBatchCommand<client::graphics::VertexGPU>&) override { ++collected; }

  void SetTexture(int textureIndex) override {
    Base::SetTexture(textureIndex);
    // Kept as given, sign included: the tests pass raw texture names as negative numbers.
    texture_ = textureIndex;
  }
  void BlendAdditive() override {
    Base::BlendAdditive();
    // Mode 3 for additive and 0 for opaque are the same numbers the joint tests give to
    // ApplyBatchStateBytes for their reference drawing. If they drift apart, the two images no
    // longer show the same state.
    Preset(3, false, false, false);
  }
  void Opaque() override {
    Base::Opaque();
    Preset(0, true, true, true);
  }
  void SetDepthTest(bool on) override {
    Base::SetDepthTest(on);
    // Preset leaves this field alone, so in the copy the depth test survives a later change of
    // blending.
    state_.key.depthTest = on ? 1 : 0;
  }
  void SetColor(float r, float g, float b, float a) override {
    Base::SetColor(r, g, b, a);
    state_.color[0] = r;
    state_.color[1] = g;
    state_.color[2] = b;
    state_.color[3] = a;
  }
  // Goes through SetColor so that the copy follows whichever of the two calls the drawing code
  // uses.
  void Color4f(float r, float g, float b, float a) override { SetColor(r, g, b, a); }

  client::graphics::LayerDrawState State() const {
    client::graphics::LayerDrawState out = state_;
    // With texturing off the texture is reported as 0. Otherwise a leftover texture would make two
    // equal states look like different batch keys.
    out.key.texture = out.key.texture2D != 0 ? texture_ : 0;
    return out;
  }

  // Has the form SetLayerDrawStateReader expects, and so gets the plain interface. A layer of
  // another type yields a default state instead of a bad cast.
  static client::graphics::LayerDrawState Read(const client::graphics::IGLCompatibility& layer) {
    const auto* tracking = dynamic_cast<const TrackingCompatLayer*>(&layer);
    return tracking != nullptr ? tracking->State() : client::graphics::LayerDrawState{};
  }

  int collected = 0;

 private:
  // Sets what a blend preset decides and nothing else; the colour and the depth test keep their
  // values.
  void Preset(int mode, bool depthWrite, bool cull, bool fog) {
    state_.key.blendMode = mode;
    state_.key.depthWrite = depthWrite ? 1 : 0;
    state_.key.cullFace = cull ? 1 : 0;
    state_.key.texture2D = 1;
    state_.key.fog = fog ? 1 : 0;
  }

  client::graphics::LayerDrawState state_;
  int texture_ = 0;
};

// The three instancing switches, set in the settings cache for one test.
inline void SetInstancingSwitches(int jointInstancing, int spriteInstancing, int trailSmooth) {
  // These entries last until the cache is cleared, which the destructor of InstancingScene does.
  auto& cache = clientconfig::GetConfigIntCache();
  cache["FPS|JointInstancing"] = jointInstancing;
  cache["FPS|SpriteInstancing"] = spriteInstancing;
  cache["FX|TrailSmooth"] = trailSmooth;
}

// Used for the context, the viewport and the read-back alike; the three must agree for a frame to
// be read whole.
inline constexpr int kFrameSize = 32;

// A context that can draw instanced, a layer registered as the state source,
// identity matrices and a known fixed-function state.
class InstancingScene {
 public:
  // Needs a current OpenGL context, since it refreshes the context information and ends by
  // clearing the frame.
  InstancingScene() {
    using namespace client::graphics;
    GetGLContextInfo().Refresh();
    // Without this switch a joint pass does not bind at all.
    SetCompatibilityBatchEnabled(1);
    SetLayerDrawStateReader(&TrackingCompatLayer::Read);
    // A test has a context of its own, so objects the instancing made in an earlier one must be
    // forgotten before anything is drawn.
    ResetJointInstancingForTests();
    ResetSpriteInstancingForTests();
    ProjectionState state;
    // With identity matrices, positions are clip coordinates: a quad from -1 to 1 covers the whole
    // frame.
    SetIdentityMatrix(state.view);
    SetIdentityMatrix(state.projection);
    SetIdentityMatrix(state.viewProjection);
    SetProjectionState(state);
    Clear();
  }
  ~InstancingScene() {
    using namespace client::graphics;
    ResetJointInstancingForTests();
    ResetSpriteInstancingForTests();
    // The current layer is usually this scene's own member, which is destroyed right after this
    // body.
    SetGLCompatibility(nullptr);
    SetLayerDrawStateReader(nullptr);
    SetCompatibilityBatchEnabled(0);
    clientconfig::ClearConfigIntCache();
  }
  // The address of the layer is handed out to the instancing and the current-layer setting, so a
  // scene must stay where it was made.
  InstancingScene(const InstancingScene&) = delete;
  InstancingScene& operator=(const InstancingScene&) = delete;

  // Also called between two ways of drawing, so that both start from the same background and
  // state.
  static void Clear() {
    using namespace client::graphics;
    // The cache has to be reset together with the raw calls below. If it still held old values,
    // later drawing could skip state changes that OpenGL does need.
    GetGLStateCache() = GLStateCache{};
    GetGLStateCache().blendMode = kBlendModeUnknown;
    // Raw texture names are bound as negative numbers, and name 1 would look
    // like the cache's "nothing bound" value.
    GetGLStateCache().lastBoundTexture = kTextureRebindMarker;
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
    // The fixed-function matrices match the identity projection state, so immediate-mode quads
    // land on the same pixels as instanced ones.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, kFrameSize, kFrameSize);
    // 0.1 comes to about 26 of 255. Since the background is not black, adding to it and replacing
    // it give different pixels.
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  TrackingCompatLayer layer;
};

inline std::vector<uint8_t> ReadFrame() {
  // 32 × 32 pixels of 4 bytes make 4096 bytes, with no padding between rows.
  std::vector<uint8_t> pixels(static_cast<size_t>(kFrameSize * kFrameSize * 4));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kFrameSize, kFrameSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Same size, every channel within tolerance, and the frame not uniform (so
// something was drawn).
inline ::testing::AssertionResult SameImage(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                            int tolerance = 2) {
  // Must come first, because the loop indexes b by the size of a.
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  size_t differing = 0;
  size_t first = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::abs(int(a[i]) - int(b[i])) > tolerance) {
      // The count is raised after the comparison, so only the first difference is remembered.
      if (differing++ == 0) first = i;
    }
  }
  if (differing != 0) {
    // Dividing by 4 turns a channel into a pixel: channel 133 belongs to pixel 33, the second
    // pixel of the second row.
    return ::testing::AssertionFailure() << differing << " channels differ, first at pixel " << first / 4
                                         << ": " << int(a[first]) << " vs " << int(b[first]);
  }
  bool uniform = true;
  // Compares each channel with the same channel of the first pixel. A single plain colour over the
  // whole frame fails as well, so test textures need more than one colour.
  for (size_t i = 4; i < a.size() && uniform; ++i) uniform = a[i] == a[i % 4];
  if (uniform) return ::testing::AssertionFailure() << "nothing was drawn";
  return ::testing::AssertionSuccess();
}

// A 2 × 2 texture of four colours, sampled nearest.
inline GLuint CheckerTexture(const std::array<uint8_t, 16>& texels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter wants mipmaps. With only level 0 uploaded, the texture would be
  // incomplete and would not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  // The caller owns the name; the joint tests let it go with their context.
  return texture;
}

}  // namespace qx::test
