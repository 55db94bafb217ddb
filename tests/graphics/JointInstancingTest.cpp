/*
 * Draws quads and a smooth trail segment through joint instancing and compares the frame with the
 * same shape drawn in fixed-function immediate mode; other tests count draw calls or check when a
 * pass refuses work. A drawing test begins a pass on the scene's layer, sets that layer's state,
 * then appends or reserves quads and flushes or ends the pass. The state must be set before a quad
 * is added, because the quad's batch and colour come from it. The instanced frame is read before
 * Clear wipes it for the reference drawing.
 */
#include "graphics/JointInstancing.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/BasicShader.h"
#include "graphics/InstanceBatchBinding.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/InstancingTestSupport.h"

namespace qx::client::graphics {
namespace {

// Four corners with one uv pair each, and one colour for the whole quad.
struct Quad {
  float p[4][3];
  float uv[8];
  float color[4];
  bool additive;
  GLuint texture;
};

Quad MakeQuad(float x0, float y0, float x1, float y1, const std::array<float, 4>& color, bool additive,
              GLuint texture) {
  // With x0 < x1 and y0 < y1 the corners run counterclockwise, which is OpenGL's default front
  // face. Opaque quads are drawn with culling on, so the other order would vanish.
  Quad q{{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}},
         {0, 0, 1, 0, 1, 1, 0, 1},
         {color[0], color[1], color[2], color[3]},
         additive,
         texture};
  return q;
}

// The layer's state for the quad, as the joint drawing sets it.
void SetLayerState(IGLCompatibility& layer, const Quad& q) {
  layer.SetTexture(-static_cast<int>(q.texture));
  if (q.additive) {
    layer.BlendAdditive();
  } else {
    layer.Opaque();
  }
  // All quads lie at z = 0, so with the depth test off the drawing order alone settles which one
  // is on top.
  layer.SetDepthTest(false);
  layer.Color4f(q.color[0], q.color[1], q.color[2], q.color[3]);
}

// The same quad drawn by itself with fixed-function immediate mode.
void DrawQuadDirectly(const Quad& q) {
  // Has to describe the same state as SetLayerState: an opaque quad uses mode 0 with culling,
  // depth writing and fog on, an additive one mode 3 with all three off. Depth testing is off and
  // texturing on in both cases.
  ApplyBatchStateBytes(q.additive ? 3 : 0, false, !q.additive, !q.additive, true, !q.additive);
  BindBatchTexture(-static_cast<int>(q.texture), true);
  glColor4fv(q.color);
  glBegin(GL_QUADS);
  for (int c = 0; c < 4; ++c) {
    glTexCoord2f(q.uv[2 * c], q.uv[2 * c + 1]);
    glVertex3fv(q.p[c]);
  }
  glEnd();
}

class JointInstancingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(test::kFrameSize, test::kFrameSize);
    // GTEST_FAIL returns from SetUp, so the test body does not run and scene_ stays null, which
    // TearDown can take.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    scene_ = std::make_unique<test::InstancingScene>();
    // Four different colours, so that a flipped or turned uv shows up in the comparison.
    checker_ = test::CheckerTexture({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    grey_ = test::CheckerTexture({128, 128, 128, 255, 128, 128, 128, 255, 64, 64, 64, 255, 64, 64, 64, 255});
  }
  void TearDown() override {
    // The scene goes before the context it was built on, since its destructor resets the
    // instancing that drew there.
    scene_.reset();
    context_.reset();
  }

  // Binds the pass to the scene's layer and makes the layer current.
  void BeginPass(int jointInstancing = 1, int spriteInstancing = 0, int trailSmooth = 1) {
    // The switches must be in the cache before the pass begins, as they decide whether it binds.
    test::SetInstancingSwitches(jointInstancing, spriteInstancing, trailSmooth);
    SetGLCompatibility(&scene_->layer);
    BeginJointInstancing(&scene_->layer);
  }

  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::InstancingScene> scene_;
  GLuint checker_ = 0;
  GLuint grey_ = 0;
};

TEST_F(JointInstancingTest, InstancedQuadsMatchTheQuadsDrawnOneByOne) {
  // The additive quad overlaps both opaque ones and stands last. Instances are drawn batch by
  // batch, so a mixed order with overlaps need not match the one-by-one drawing.
  const std::vector<Quad> quads = {
      MakeQuad(-1.0f, -1.0f, 0.0f, 0.0f, {1, 1, 1, 1}, false, checker_),
      MakeQuad(0.0f, 0.0f, 1.0f, 1.0f, {0.5f, 1, 0.5f, 1}, false, checker_),
      MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f, {0.5f, 0.5f, 0.5f, 1}, true, grey_),
  };
  BeginPass();
  ASSERT_TRUE(IsJointInstancingActive());
  EXPECT_TRUE(IsJointInstancingOnCurrentLayer());
  for (const Quad& q : quads) {
    SetLayerState(scene_->layer, q);
    ASSERT_TRUE(AppendJointQuad(q.p[0], q.p[1], q.p[2], q.p[3], q.uv));
  }
  // The two opaque quads differ only in colour, which is not part of the key, so they share a
  // batch; the additive one needs its own.
  EXPECT_EQ(ActiveJointBatchCount(), 2u);
  const gl::DrawCounters before = gl::Counters();
  FlushJointQuads();
  EXPECT_EQ(gl::Counters().instancedDraws - before.instancedDraws, 2u) << "one call per batch key";
  EXPECT_EQ(gl::Counters().instances - before.instances, 3u);
  EndJointInstancing();
  EXPECT_FALSE(IsJointInstancingOnCurrentLayer());
  SetGLCompatibility(nullptr);
  const std::vector<uint8_t> instanced = test::ReadFrame();

  test::InstancingScene::Clear();
  for (const Quad& q : quads) DrawQuadDirectly(q);
  EXPECT_TRUE(test::SameImage(instanced, test::ReadFrame()));
  EXPECT_EQ(scene_->layer.collected, 0) << "nothing went through the layer's own batches";
}

TEST_F(JointInstancingTest, ReservedQuadsFilledLaterDrawLikeAppendedOnes) {
  const Quad q = MakeQuad(-0.75f, -0.75f, 0.75f, 0.25f, {1, 0.5f, 1, 1}, false, checker_);
  BeginPass();
  SetLayerState(scene_->layer, q);
  // Both start at 99 so that the zeros expected below must have been written by the call.
  size_t batch = 99;
  size_t offset = 99;
  float color[4] = {};
  ASSERT_TRUE(ReserveJointQuadsAt(1, &batch, &offset, color));
  EXPECT_EQ(batch, 0u);
  EXPECT_EQ(offset, 0u);
  EXPECT_FLOAT_EQ(color[1], 0.5f);
  // An instance is 24 floats in this order: 12 for the corner positions, 4 for the colour, 8 for
  // the uv pairs. The loops below must fill all of them.
  float* out = JointInstanceData(batch, offset);
  ASSERT_NE(out, nullptr);
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < 3; ++k) *out++ = q.p[c][k];
  }
  for (float v : color) *out++ = v;
  for (float v : q.uv) *out++ = v;
  // Nothing was flushed before, so ending the pass is what draws the quad.
  EndJointInstancing();
  SetGLCompatibility(nullptr);
  const std::vector<uint8_t> instanced = test::ReadFrame();

  test::InstancingScene::Clear();
  DrawQuadDirectly(q);
  EXPECT_TRUE(test::SameImage(instanced, test::ReadFrame()));
}

TEST_F(JointInstancingTest, SmoothSegmentOfCollinearPointsIsTheQuadBetweenTheMiddlePoints) {
  BeginPass(1, 1, 1);
  ASSERT_EQ(IsTrailSmoothEnabled(), 1);
  const Quad q = MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f, {1, 1, 1, 1}, false, checker_);
  SetLayerState(scene_->layer, q);
  // Edge A on top so that the segment's triangles face the viewer (culling is on).
  const float a[4][3] = {{-1.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}};
  // The outer points only shape the curve. Evenly spaced on a line they leave it straight, so the
  // segment covers x from -0.5 to 0.5, exactly the quad.
  const float b[4][3] = {{-1.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {1.5f, -0.5f, 0}};
  // The last four numbers run u from 0 to 1 along the segment and give v = 1 on edge A and 0 on
  // edge B, as on the quad.
  ASSERT_TRUE(AppendSmoothSegment(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], 0.0f, 1.0f, 1.0f, 0.0f));
  const gl::DrawCounters before = gl::Counters();
  EndJointInstancing();
  EXPECT_EQ(gl::Counters().vertices - before.vertices, 24u) << "four sub-segments of six vertices";
  SetGLCompatibility(nullptr);
  const std::vector<uint8_t> instanced = test::ReadFrame();

  test::InstancingScene::Clear();
  DrawQuadDirectly(q);
  EXPECT_TRUE(test::SameImage(instanced, test::ReadFrame()));
}

TEST_F(JointInstancingTest, TwoFlushesDrawEachInstanceOnce) {
  const Quad q = MakeQuad(-1, -1, 1, 1, {1, 1, 1, 1}, false, checker_);
  BeginPass();
  SetLayerState(scene_->layer, q);
  ASSERT_TRUE(AppendJointQuad(q.p[0], q.p[1], q.p[2], q.p[3], q.uv));
  ASSERT_TRUE(AppendJointQuad(q.p[0], q.p[1], q.p[2], q.p[3], q.uv));
  // The counters are running totals, so they are taken again before each flush and only the
  // difference counts.
  gl::DrawCounters before = gl::Counters();
  FlushJointQuads();
  EXPECT_EQ(gl::Counters().instances - before.instances, 2u);
  ASSERT_TRUE(IsJointInstancingActive()) << "a flush keeps the pass bound";
  ASSERT_TRUE(AppendJointQuad(q.p[0], q.p[1], q.p[2], q.p[3], q.uv));
  before = gl::Counters();
  FlushJointQuads();
  // It would be 3 if the first flush had left its two instances in the batch.
  EXPECT_EQ(gl::Counters().instances - before.instances, 1u);
  before = gl::Counters();
  FlushJointQuads();
  EXPECT_EQ(gl::Counters().drawCalls - before.drawCalls, 0u);
  EndJointInstancing();
}

TEST_F(JointInstancingTest, DefaultSwitchesInstanceJointsButRefuseSmoothTrails) {
  // The trail switch is on, yet smoothing stays off because sprite instancing is off; it needs
  // both.
  BeginPass(1, 0, 1);
  EXPECT_TRUE(IsJointInstancingActive());
  EXPECT_EQ(IsTrailSmoothEnabled(), 0);
  const float p[3] = {0, 0, 0};
  EXPECT_FALSE(AppendSmoothSegment(p, p, p, p, p, p, p, p, 0, 1, 0, 1));
  EndJointInstancing();
}

TEST_F(JointInstancingTest, SpriteInstancingWithoutTrailSmoothStillRefusesSegments) {
  BeginPass(0, 1, 0);
  EXPECT_TRUE(IsJointInstancingActive()) << "sprite instancing turns joint instancing on";
  EXPECT_EQ(IsTrailSmoothEnabled(), 0);
  EndJointInstancing();
}

TEST_F(JointInstancingTest, BothSwitchesOffLeaveThePassUnbound) {
  // The trail switch alone does not bind a pass.
  BeginPass(0, 0, 1);
  EXPECT_FALSE(IsJointInstancingActive());
  const float p[3] = {0, 0, 0};
  const float uv[8] = {};
  EXPECT_FALSE(AppendJointQuad(p, p, p, p, uv));
}

TEST_F(JointInstancingTest, ReservingNothingGivesNullAndNoBatch) {
  BeginPass();
  float color[4];
  // A request for no quads must not open an empty batch, which the count of 0 confirms.
  EXPECT_EQ(ReserveJointQuads(0, color), nullptr);
  EXPECT_EQ(ActiveJointBatchCount(), 0u);
  EndJointInstancing();
}

TEST_F(JointInstancingTest, AnotherCurrentLayerRefusesAppendsUntilThePassLayerReturns) {
  BeginPass();
  test::TrackingCompatLayer other;
  SetGLCompatibility(&other);
  const float p[3] = {0, 0, 0};
  const float uv[8] = {};
  // The pass is still bound to its own layer, but counts as inactive while another one is current.
  EXPECT_FALSE(IsJointInstancingActive());
  EXPECT_FALSE(AppendJointQuad(p, p, p, p, uv));
  EXPECT_EQ(ReserveJointQuads(1, nullptr), nullptr);
  // Makes the pass usable again without a new begin, and takes the local layer out of the
  // current-layer setting before it is destroyed.
  SetGLCompatibility(&scene_->layer);
  EXPECT_TRUE(AppendJointQuad(p, p, p, p, uv));
  EndJointInstancing();
}

TEST_F(JointInstancingTest, WithoutTheModernPathNothingBinds) {
  // The scene's constructor turned this on, so it has to be turned off after SetUp and before the
  // pass begins.
  SetCompatibilityBatchEnabled(0);
  BeginPass();
  EXPECT_FALSE(IsJointInstancingActive());
}

TEST_F(JointInstancingTest, WithoutALayerStateReaderNothingBinds) {
  // Takes away the reader the scene registered. Without one the instancing cannot learn the
  // layer's blending, texture or colour, so the pass must not bind.
  SetLayerDrawStateReader(nullptr);
  BeginPass();
  EXPECT_FALSE(IsJointInstancingActive());
}

}  // namespace
}  // namespace qx::client::graphics
