/*
 * Draws sprites through the instanced pass and compares the frame with the same sprites drawn one
 * at a time as plain quads. A test begins a pass on the scene's layer, sets that layer's state for
 * each sprite, appends it and flushes; the flush makes one instanced draw per batch key and ends
 * the pass. Appends are refused when the pass is unbound or another layer is current, so the order
 * of calls matters.
 */
#include "graphics/SpriteInstancing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/BasicShader.h"
#include "graphics/InstanceBatchBinding.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/InstancingTestSupport.h"

namespace qx::client::graphics {
namespace {

// The half extents are measured before the turn about the centre, and the angle is in degrees.
struct Sprite {
  float centre[3];
  float halfWidth;
  float halfHeight;
  float angle;
  float color[4];
  bool additive;
  GLuint texture;
};

void SetSpriteLayerState(IGLCompatibility& layer, const Sprite& s) {
  layer.SetTexture(-static_cast<int>(s.texture));
  if (s.additive) {
    layer.BlendAdditive();
  } else {
    layer.Opaque();
  }
  layer.SetDepthTest(false);
}

// The rectangle drawn by itself: corners turned on the CPU, texture
// rectangle (0, 1)..(1, 0) as left u, top v, right u, bottom v.
void DrawSpriteDirectly(const Sprite& s) {
  // This must match the state SetSpriteLayerState gives the layer, or the frames would differ for
  // a reason other than instancing.
  ApplyBatchStateBytes(s.additive ? 3 : 0, false, !s.additive, !s.additive, true, !s.additive);
  BindBatchTexture(-static_cast<int>(s.texture), true);
  const float radians = s.angle * 0.017453292f;
  const float c = std::cos(radians);
  const float n = std::sin(radians);
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  glColor4fv(s.color);
  glBegin(GL_QUADS);
  // For the 30 degree sprite, corner (1, 1) gives x = 0.3 and y = 0.45, which turn and move to
  // about (0.535, 0.940).
  for (const auto& k : corners) {
    const float x = k[0] * s.halfWidth;
    const float y = k[1] * s.halfHeight;
    glTexCoord2f(k[0] > 0 ? 1.0f : 0.0f, k[1] > 0 ? 1.0f : 0.0f);
    glVertex3f(s.centre[0] + x * c - y * n, s.centre[1] + x * n + y * c, s.centre[2]);
  }
  glEnd();
}

class SpriteInstancingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(test::kFrameSize, test::kFrameSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    scene_ = std::make_unique<test::InstancingScene>();
    checker_ = test::CheckerTexture({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  }
  void TearDown() override {
    // The scene goes first, while the context it was made in still exists.
    scene_.reset();
    context_.reset();
  }

  void BeginPass(int spriteInstancing = 1) {
    // The switches are set before the pass begins; with the sprite switch at 0 the pass stays
    // unbound.
    test::SetInstancingSwitches(1, spriteInstancing, 1);
    SetGLCompatibility(&scene_->layer);
    BeginSpriteInstancing(&scene_->layer);
  }

  bool Append(const Sprite& s) {
    return AppendSpriteInstance(s.centre, s.halfWidth, s.halfHeight, s.angle, s.color, 0.0f, 1.0f, 1.0f, 0.0f);
  }

  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::InstancingScene> scene_;
  GLuint checker_ = 0;
};

TEST_F(SpriteInstancingTest, InstancedSpritesMatchTheSpritesDrawnOneByOne) {
  // The additive sprite overlaps both opaque ones, so the image comparison also depends on its
  // batch being drawn after theirs.
  const std::vector<Sprite> sprites = {
      {{-0.5f, -0.5f, 0}, 0.4f, 0.3f, 0.0f, {1, 1, 1, 1}, false, checker_},
      {{0.5f, 0.4f, 0}, 0.3f, 0.45f, 30.0f, {1, 0.5f, 0.5f, 1}, false, checker_},
      {{0.0f, 0.0f, 0}, 0.5f, 0.5f, 45.0f, {0.3f, 0.3f, 0.3f, 1}, true, checker_},
  };
  BeginPass();
  ASSERT_TRUE(IsSpriteInstancingBound());
  EXPECT_TRUE(IsSpriteInstanceBatchBound());
  for (const Sprite& s : sprites) {
    SetSpriteLayerState(scene_->layer, s);
    ASSERT_TRUE(Append(s));
  }
  // The two opaque sprites share a key and the additive one has its own, so three sprites make two
  // batches.
  EXPECT_EQ(ActiveSpriteBatchCount(), 2u);
  const gl::DrawCounters before = gl::Counters();
  FlushSpriteInstances();
  EXPECT_EQ(gl::Counters().instancedDraws - before.instancedDraws, 2u) << "one call per batch key";
  EXPECT_EQ(gl::Counters().instances - before.instances, 3u);
  EXPECT_FALSE(IsSpriteInstancingBound()) << "the flush unbinds the pass";
  EXPECT_FALSE(IsSpriteInstanceBatchBound());
  SetGLCompatibility(nullptr);
  const std::vector<uint8_t> instanced = test::ReadFrame();

  test::InstancingScene::Clear();
  for (const Sprite& s : sprites) DrawSpriteDirectly(s);
  EXPECT_TRUE(test::SameImage(instanced, test::ReadFrame()));
}

TEST_F(SpriteInstancingTest, DefaultSwitchLeavesSpritesUninstanced) {
  BeginPass(0);
  EXPECT_FALSE(IsSpriteInstancingBound());
  const Sprite s{{0, 0, 0}, 1, 1, 0, {1, 1, 1, 1}, false, checker_};
  EXPECT_FALSE(Append(s));
}

TEST_F(SpriteInstancingTest, AnotherCurrentLayerRefusesAppends) {
  BeginPass();
  test::TrackingCompatLayer other;
  SetGLCompatibility(&other);
  const Sprite s{{0, 0, 0}, 1, 1, 0, {1, 1, 1, 1}, false, checker_};
  EXPECT_FALSE(Append(s));
  // A refused append leaves the pass bound, so the same sprite is taken once its layer is current
  // again.
  EXPECT_TRUE(IsSpriteInstancingBound());
  SetGLCompatibility(&scene_->layer);
  EXPECT_TRUE(Append(s));
  FlushSpriteInstances();
}

}  // namespace
}  // namespace qx::client::graphics
