// Joints drawn through OpenGL and read back: a straight bolt lies where its
// tail runs before its first update, whether its quads are written whole or
// segment by segment; a joint without strips or without a tail, a joint of
// the other pass and everything with the effect option off draw nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "app/ConfigCache.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/CompatFront.h"
#include "graphics/JointInstancing.h"
#include "graphics/ThreadLanePool.h"
#include "graphics/ProjectionState.h"
#include "tests/graphics/InstancingTestSupport.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "world/fx/JointDrawing.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::fx {
namespace joint_drawing_pixels_test {

// The window is 100 pixels square, so visible world coordinates run from -50 to 50 on both axes.
constexpr int kSize = 100;
// The clear colour 0.2 as a byte: 0.2 * 255 = 51.
constexpr uint8_t kBackground = 51;

// Gives each test its own OpenGL context, a white bolt texture and an empty joint pool. Draw
// renders one pass and returns the pixels, At finds a pixel by world position, and Bolt spawns the
// standard joint. The drawing switches live outside the fixture, so TearDown has to put them back.
class JointDrawingPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The context comes first because the services, the context info and the texture upload that
    // follow all need a current OpenGL context.
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    client::graphics::GetGLContextInfo().Refresh();
    client::graphics::ResetJointInstancingForTests();
    // A plain white texture leaves the joint's light as the only source of colour, so expected
    // pixel values can be worked out from the light.
    ASSERT_TRUE(test::LoadTestTexture(folder_, assets::BITMAP_JOINT_THUNDER, 4, 4, 3, test::SolidPixels(4, 4, {255, 255, 255})));
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
  }
  void TearDown() override {
    ClearJoints();
    OverrideJointSettings(-1, -1, -1);
    OverrideJointFillThreads(-1);
    SetJointLanePoolForTests(nullptr);
    client::graphics::SetCompatibilityBatchEnabled(0);
    SetEffectOptionQuery(nullptr);
    // Drops the cached switch values, so that what one test chose is not read by the next.
    for (const char* key : {"FPS|JointInstancing", "FPS|SpriteInstancing", "FX|TrailSmooth"})
      clientconfig::GetConfigIntCache().erase(key);
    client::graphics::ResetJointInstancingForTests();
    // When no context could be made there is nothing more to release by hand. Otherwise the
    // services go before the context they work on.
    if (!context_ || !context_->Ready()) return;
    services_.reset();
    context_.reset();
  }
  // World (x, y) is window pixel (x, y) from the middle; z is depth.
  std::vector<uint8_t> Draw(int pass) {
    // Sets the same view twice, once in the fixed-function matrices and once as a ProjectionState,
    // because the segment path and the instanced path read different ones. If the two disagreed,
    // the frames of the two paths could not be compared.
    test::UseWindowPixelProjection(kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kSize / 2.0, kSize / 2.0, -kSize / 2.0, kSize / 2.0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The same view for the instanced quads, which read the renderer's matrices.
    client::graphics::ProjectionState view;
    // Indexes 0, 5, 10 and 15 are the diagonal of the 4 by 4 matrix, so this is the identity.
    for (int i = 0; i < 16; i += 5) view.view[i] = 1.0f;
    // These are the factors glOrtho builds above: 2 / 100 = 0.02 takes x = 50 to the clip edge
    // 1.0, and depth gets -2 / 2000 = -0.001.
    view.projection[0] = view.projection[5] = 2.0f / kSize;
    view.projection[10] = -0.001f;
    view.projection[15] = 1.0f;
    client::graphics::PushProjectionState(view);
    DrawJoints(pass);
    client::graphics::PopProjectionState();
    glFinish();
    // Four bytes a pixel make 40000 bytes. Rows of 400 bytes already meet the default pack
    // alignment of 4, so glReadPixels adds no padding.
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
    // glReadPixels delivers the bottom row first, so y grows upwards as in the world. The middle
    // (0, 0) is row 50, column 50, byte (50 * 100 + 50) * 4 = 20200. Both coordinates must stay
    // within -50 to 49.
    return &frame[(static_cast<size_t>(y + kSize / 2) * kSize + (x + kSize / 2)) * 4];
  }
  // A straight bolt from (0, -40) to (0, 40), 10 wide: its flat strip spans x -5..5.
  static JointRecord& Bolt() {
    const float from[3] = {0.0f, -40.0f, 0.0f};
    const float to[3] = {0.0f, 40.0f, 0.0f};
    // Subtype 14 lays its whole tail at creation, so the bolt can be drawn without an update. The
    // returned reference is slot 0, which is the new bolt only if the pool was cleared first.
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, from, to, nullptr, 14, nullptr, 10.0f);
    return Joint(0);
  }
  // Looks at red and blue, both of which the bolt's light would raise above the grey.
  static bool Untouched(const std::vector<uint8_t>& frame) {
    for (size_t i = 0; i < frame.size(); i += 4)
      if (frame[i] != kBackground || frame[i + 2] != kBackground) return false;
    return true;
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(JointDrawingPixelsTest, AStraightBoltIsDrawnAlongItsTailBeforeItsFirstUpdate) {
  // 0 segment by segment, 1 whole strips of joint instances, 2 the same
  // filled by the fill pass.
  for (int mode : {0, 1, 2}) {
    const int fast = mode != 0 ? 1 : 0;
    test::SetInstancingSwitches(fast, 0, 0);
    // The compatibility batch is switched together with the instancing, and switched off again
    // after the draw so that each mode starts from the same state.
    client::graphics::SetCompatibilityBatchEnabled(fast);
    OverrideJointSettings(1, 1, fast);
    OverrideJointFillThreads(mode == 2 ? 1 : 0);
    ClearJoints();
    Bolt();
    // The counters keep running across draws, so only the difference from this snapshot belongs to
    // the frame.
    const gl::DrawCounters before = gl::Counters();
    const std::vector<uint8_t> frame = Draw(0);
    client::graphics::SetCompatibilityBatchEnabled(0);
    if (fast == 1) {
      SCOPED_TRACE(mode);
      EXPECT_EQ(gl::Counters().instancedDraws - before.instancedDraws, 1u);
      EXPECT_EQ(gl::Counters().instances - before.instances, 20u) << "ten segments of two strips in one draw";
    }
    // Light (0.3, 0.3, 1) added to the grey.
    for (int y : {-30, 0, 30}) {
      // Blue saturates, since 51 + 255 is beyond 255. Red gains 0.3 * 255, about 77, and comes to
      // 128. The three heights lie within the bolt's -40 to 40; the two outside samples clear its
      // edge at x = 5 and its end at y = 40.
      const uint8_t* inside = At(frame, 0, y);
      EXPECT_GT(inside[2], 240) << "fast " << fast << " y " << y;
      EXPECT_NEAR(inside[0], kBackground + 77, 6) << "fast " << fast << " y " << y;
    }
    EXPECT_EQ(At(frame, 15, 0)[2], kBackground) << "beside the bolt, fast " << fast;
    EXPECT_EQ(At(frame, 0, 46)[2], kBackground) << "past its head, fast " << fast;
  }
}

// Draws the same twelve bolts segment by segment and then as instances filled through a pool of
// four lanes, and compares the two frames byte by byte.
TEST_F(JointDrawingPixelsTest, ManyBoltsFilledOnTheLanesDrawWhatTheSegmentsDraw) {
  client::graphics::ThreadLanePool lanes(4);
  SetJointLanePoolForTests(&lanes);
  std::vector<uint8_t> frames[2];
  for (int fast : {0, 1}) {
    test::SetInstancingSwitches(fast, 0, 0);
    client::graphics::SetCompatibilityBatchEnabled(fast);
    OverrideJointSettings(1, 1, fast);
    OverrideJointFillThreads(1);
    ClearJoints();
    for (int i = 0; i < 12; ++i) {
      // The bolts stand 8 apart from x = -44 to 44 and are 4 wide, so they never overlap. Each
      // ends 3 lower than the one before, from y = 40 down to 7, which makes a bolt drawn in
      // another's place visible.
      const float x = static_cast<float>(i * 8 - 44);
      const float from[3] = {x, -40.0f, 0.0f};
      const float to[3] = {x, 40.0f - static_cast<float>(i * 3), 0.0f};
      SpawnJoint(assets::BITMAP_JOINT_THUNDER, from, to, nullptr, 14, nullptr, 4.0f);
    }
    frames[fast] = Draw(0);
    client::graphics::SetCompatibilityBatchEnabled(0);
  }
  // Proves that something was drawn, since two blank frames would also agree. The bolt with i = 6
  // stands at 6 * 8 - 44 = 4 and reaches from -40 to 22.
  EXPECT_GT(At(frames[1], 4, 0)[2], 240);
  int differing = 0;
  // A difference of up to 2 per colour byte is allowed for rounding between the two paths.
  for (size_t i = 0; i < frames[0].size(); ++i)
    if (std::abs(int{frames[0][i]} - int{frames[1][i]}) > 2) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(JointDrawingPixelsTest, NoStripsNoTailTheOtherPassOrEffectsOffDrawNothing) {
  struct Case {
    const char* name;
    // Changes the freshly spawned bolt in the one respect the row is about; everything else stays
    // as in the tests where it is drawn.
    void (*set)(JointRecord&);
    int pass;
    bool effectsOn;
  };
  const Case cases[] = {
      {"FaceMask 0", [](JointRecord& j) { j.FaceMask = 0; }, 0, true},
      {"empty tail", [](JointRecord& j) { j.TailCount = 0; }, 0, true},
      {"tagged for pass 2", [](JointRecord& j) { j.DrawPass = 2; }, 1, true},
      {"effects off", [](JointRecord&) {}, 0, false},
  };
  for (const Case& c : cases) {
    for (int fast : {0, 1}) {
      test::SetInstancingSwitches(fast, 0, 0);
      OverrideJointSettings(1, 1, fast);
      ClearJoints();
      c.set(Bolt());
      const bool on = c.effectsOn;
      // The flag is captured by value, so the stored query does not depend on the loop variable.
      SetEffectOptionQuery([on] { return on; });
      EXPECT_TRUE(Untouched(Draw(c.pass))) << c.name << ", fast " << fast;
    }
  }
  SetEffectOptionQuery(nullptr);
  ClearJoints();
  // The counterpart to the blank frames: a bolt tagged with the pass being drawn does appear, so
  // the empty results above come from the rows' settings and not from a broken setup.
  Bolt().DrawPass = 1;
  EXPECT_GT(At(Draw(1), 0, 0)[2], 240) << "a joint of pass 1 is drawn in pass 1";
}

}  // namespace joint_drawing_pixels_test
}  // namespace qx::world::fx
