// The weapon trails through OpenGL, read back against a cleared frame: the
// newest edge is brighter than the tail, kind 4 darkens, a jump of an object
// trail of ids 113/114 leaves no streak, and the effect switch hides them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/effects/BlurTrails.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::effects {
namespace blur_trails_pixels_test {

// The frame is 100 by 100 pixels and shows 600 by 600 world units, hence the 6 units to a pixel
// used when reading it back.
constexpr int kSize = 100;
constexpr float kCentre = 1000.0f;

// A view from above of the ground around (1000, 1000): one pixel per 6 world units.
class BlurTrailsPixelsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    ResetBlurTrails();
    // The context comes first because the services and the texture uploads below need a current
    // one.
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    // The failure returns from SetUp at once, leaving the services unset. TearDown asks Ready()
    // again for that reason.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    // The textures are one flat, nearly white colour, so differences in the pixels read back come
    // from the trail's own shading and not from a picture.
    for (int texture : {32018, 32020, 32238})
      ASSERT_TRUE(test::LoadTestTexture(folder_, texture, 4, 4, 3, test::SolidPixels(4, 4, {250, 250, 250})));
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      fx::SetEffectOptionQuery(nullptr);
      // The services go before the context, so that whatever they release still has a context to
      // be released in.
      services_.reset();
      context_.reset();
    }
    ResetBlurTrails();
    test::EffectTest::TearDown();
  }
  std::vector<uint8_t> Draw(float clearGrey = 0.0f) {
    test::ResetMeshScene(clearGrey);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps world x and y from 700 to 1300 onto the frame, looking straight down with no
    // perspective.
    glOrtho(kCentre - 300.0, kCentre + 300.0, kCentre - 300.0, kCentre + 300.0, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    DrawBlurs();
    // Pending drawing is flushed while the trail's blend state still holds. Only then is blending
    // turned off, and glFinish makes sure the pixels are complete before they are read.
    client::graphics::CompatFlush();
    client::graphics::DisableAlphaBlend();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  // The point (1200, 1000) falls on pixel (83, 50), at byte (50 * 100 + 83) * 4 = 20332. Rows come
  // bottom first from glReadPixels, so y needs no flip. Both coordinates must be at least 700 and
  // below 1300.
  static int Red(const std::vector<uint8_t>& frame, float x, float y) {
    const int px = static_cast<int>((x - (kCentre - 300.0f)) / 6.0f);
    const int py = static_cast<int>((y - (kCentre - 300.0f)) / 6.0f);
    return frame[(static_cast<size_t>(py) * kSize + px) * 4];
  }
  // A swing along x from 760 to 1240 between the edges y 950 and 1050, newest at 1240.
  static void Swing(CHARACTER* owner, int kind) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 10; ++i) {
      const float x = 760.0f + 53.3f * static_cast<float>(i);
      const float a[3] = {x, 950.0f, 0.0f}, b[3] = {x, 1050.0f, 0.0f};
      AddBlurPoint(owner, a, b, white, kind, 0, 0);
    }
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(BlurTrailsPixelsTest, TheNewestEdgeIsBrighterThanTheTail) {
  Swing(GetCharacter(1), 0);
  const std::vector<uint8_t> frame = Draw();
  // Both samples lie halfway between the edges, one near the newest pair and one near the oldest,
  // so they differ only in age.
  const int head = Red(frame, 1200.0f, kCentre), tail = Red(frame, 800.0f, kCentre);
  EXPECT_GT(head, 180);
  EXPECT_GT(tail, 5) << "the tail still shows";
  EXPECT_GT(head, tail * 3);
  EXPECT_LT(Red(frame, kCentre, 1150.0f), 5) << "nothing beyond the edges";
}

TEST_F(BlurTrailsPixelsTest, KindFourAndMarkedOwnersDarken) {
  Swing(GetCharacter(1), 4);
  // Half grey leaves room to get darker, which a black frame would not show. The background is
  // read at y 1200, well outside the swing's edge at 1050.
  std::vector<uint8_t> frame = Draw(0.5f);
  const int background = Red(frame, kCentre, 1200.0f);
  EXPECT_LT(Red(frame, 1200.0f, kCentre), background - 60) << "a dark streak on a subtractive blend";
  // Without the reset the first dark swing would still be drawn, and the second check would pass
  // because of it.
  ResetBlurTrails();
  GetCharacter(2)->LookVariant = 1;
  Swing(GetCharacter(2), 2);
  frame = Draw(0.5f);
  // The sample at 800 is near the oldest pair, where an ordinary trail has faded almost away.
  EXPECT_LT(Red(frame, 800.0f, kCentre), background - 60) << "full strength to the tail";
  // Characters are shared between tests, so the look is put back.
  GetCharacter(2)->LookVariant = 0;
}

TEST_F(BlurTrailsPixelsTest, AJumpOfATeleportingOwnerLeavesNoStreak) {
  // Id 0 is the control: the same points must draw across the gap, which shows that the empty
  // middle for 113 comes from the id.
  for (int id : {113, 0}) {
    ResetBlurTrails();
    OBJECT owner;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    // Three points go left from 750 to 690, then the owner jumps 560 units to 1250 and goes on to
    // 1190. The centre at 1000 lies inside the jump, and 1230 lies on the second stretch.
    for (float x : {750.0f, 720.0f, 690.0f, 1250.0f, 1220.0f, 1190.0f}) {
      const float a[3] = {x, 950.0f, 0.0f}, b[3] = {x, 1050.0f, 0.0f};
      AddObjectBlurPoint(&owner, a, b, white, 0, 0, id, -1);
    }
    const std::vector<uint8_t> frame = Draw();
    EXPECT_GT(Red(frame, 1230.0f, kCentre), 30) << "id " << id;
    if (id == 113)
      EXPECT_LT(Red(frame, kCentre, kCentre), 5) << "the jump is skipped";
    else
      EXPECT_GT(Red(frame, kCentre, kCentre), 30) << "other ids draw across it";
  }
}

TEST_F(BlurTrailsPixelsTest, NothingDrawsWhileEffectsAreOffOrWithFewerThanTwoPoints) {
  Swing(GetCharacter(1), 0);
  fx::SetEffectOptionQuery([] { return false; });
  EXPECT_LT(Red(Draw(), 1200.0f, kCentre), 5);
  // Drawing is switched on again first, otherwise the single-pair check would pass merely because
  // effects were off.
  fx::SetEffectOptionQuery(nullptr);
  ResetBlurTrails();
  const float a[3] = {1200.0f, 950.0f, 0.0f}, b[3] = {1200.0f, 1050.0f, 0.0f};
  AddBlurPoint(GetCharacter(1), a, b, nullptr, 0, 0, 0);
  EXPECT_LT(Red(Draw(), 1200.0f, kCentre), 5) << "a single pair shows nothing";
}

}  // namespace blur_trails_pixels_test
}  // namespace qx::world::effects
