// The effect draw passes through OpenGL, read back against a cleared frame:
// the ring, the ground glows and a model effect change the pixels they
// cover; the effect switch, the hide-skills walk and the blend-mesh filter
// keep effects out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/character/CharacterModelIds.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/EffectGroundGlows.h"
#include "world/effects/EffectHelpers.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::effects {
namespace effect_drawing_pixels_test {

// Draws effects into a small offscreen-sized view and judges them by the pixels read back, with
// thresholds well under the textures' red of 200. The ground fixture looks down on the world
// around (1000, 1000) and samples chosen points, while the model fixture fills its view with one
// square and samples a single pixel. Both build the GL context first, then the services and
// textures, and take them down in reverse. The effect switch and the hide-skills query are global
// hooks, so TearDown resets them.
constexpr int kSize = 100;
constexpr float kCentre = 1000.0f;

// A view from above of the ground around (1000, 1000): one pixel per 6 world units.
class EffectGroundPixelsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    // GTEST_FAIL returns from SetUp at once, so services_ may still be empty; TearDown therefore
    // asks for a ready context before it touches anything drawn with GL.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, assets::BITMAP_MAGIC + 2, 4, 4, 3, test::SolidPixels(4, 4, {200, 120, 40})));
    ASSERT_TRUE(test::LoadTestTexture(folder_, assets::BITMAP_MAGIC + 1, 4, 4, 3, test::SolidPixels(4, 4, {200, 200, 200})));
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      fx::SetEffectOptionQuery(nullptr);
      services_.reset();
      context_.reset();
    }
    test::EffectTest::TearDown();
  }
  // This hides the base class's Frame, which advances the clock; tests that need time to pass must
  // call test::EffectTest::Frame by its full name. Drawing a frame here moves no time.
  template <typename Draw>
  std::vector<uint8_t> Frame(Draw draw) {
    test::ResetMeshScene();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 600 units from 700 to 1300 fall on 100 pixels, with y growing upwards as in the rows
    // glReadPixels returns, so Red needs no flip.
    glOrtho(kCentre - 300.0, kCentre + 300.0, kCentre - 300.0, kCentre + 300.0, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    client::graphics::CompatFlush();
    // The draw callbacks may leave additive blending on, so it is switched off before the next
    // frame.
    client::graphics::DisableAlphaBlend();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  // The red channel at world (x, y).
  static int Red(const std::vector<uint8_t>& frame, float x, float y) {
    // World (1110, 1000) gives column 410 / 6 = 68 and row 300 / 6 = 50. There is no range check,
    // so the point must lie inside 700 to 1300 on both axes.
    const int px = static_cast<int>((x - (kCentre - 300.0f)) / 6.0f);
    const int py = static_cast<int>((y - (kCentre - 300.0f)) / 6.0f);
    return frame[(static_cast<size_t>(py) * kSize + px) * 4];
  }
  // Only the red channel counts, which is enough because both test textures are strong in red.
  static int Lit(const std::vector<uint8_t>& frame) {
    int n = 0;
    for (size_t i = 0; i < frame.size(); i += 4) n += frame[i] > 10 ? 1 : 0;
    return n;
  }
  OBJECT* Circle(int type, int subType, double life) {
    // The life is set for the type, not for a slot, so it has to come before the spawn.
    GiveLife(type, life);
    const float at[3] = {kCentre, kCentre, 0.0f};
    world::effects::SpawnEffect(type, at, nullptr, nullptr, subType, nullptr);
    return LastSpawnedEffect();
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(EffectGroundPixelsTest, TheRingIsABandAroundItsCentre) {
  const float centre[3] = {kCentre, kCentre, 0.0f};
  const std::vector<uint8_t> frame = Frame([&] {
    client::graphics::EnableBlendAdditive();
    RenderRing(assets::BITMAP_MAGIC + 2, centre, 90.0f, 130.0f, 200.0f, 0.0f, 1.0f, 0.0f);
  });
  // The ring runs from radius 90 to 130, so 110 is the middle of the band and 200 lies well
  // outside it.
  EXPECT_GT(Red(frame, kCentre + 110.0f, kCentre), 150) << "on the band";
  EXPECT_GT(Red(frame, kCentre, kCentre - 110.0f), 150) << "all the way round";
  EXPECT_LT(Red(frame, kCentre, kCentre), 10) << "the middle is open";
  EXPECT_LT(Red(frame, kCentre + 200.0f, kCentre), 10) << "nothing outside";
}

TEST_F(EffectGroundPixelsTest, ARingWithoutACentreTurnsAroundTheOrigin) {
  const std::vector<uint8_t> frame = Frame([&] {
    client::graphics::EnableBlendAdditive();
    RenderRing(assets::BITMAP_MAGIC + 2, nullptr, 90.0f, 130.0f, 200.0f, 0.0f, 1.0f, 0.0f);
  });
  // Around (0, 0) the ring reaches only 130 units out, far short of the view's edge at 700.
  EXPECT_EQ(Lit(frame), 0) << "the view around (1000, 1000) sees none of it";
}

TEST_F(EffectGroundPixelsTest, TheTurningCircleDrawsItsRingsAndItsGlow) {
  OBJECT* e = Circle(32142, 0, 10.0);
  const std::vector<uint8_t> frame = Frame([] { DrawEffectGroundLights(); });
  // The ground pass runs the view test itself and stores the result in Targetable.
  EXPECT_EQ(e->Targetable, 1);
  EXPECT_GT(Red(frame, kCentre, kCentre), 60) << "the glow of 1.5 cells under it";
  EXPECT_GT(Lit(frame), 300);
}

TEST_F(EffectGroundPixelsTest, AMagicCircleGlowsAndItsFollowUpsComeOncePerTick) {
  Circle(32141, 0, 10.0);
  const std::vector<uint8_t> frame = Frame([] { DrawEffectGroundLights(); });
  EXPECT_GT(Red(frame, kCentre, kCentre), 20) << "a circle of (20 - 10) x 0.15 cells";
  OBJECT* source = Circle(32141, 6, 60.0);
  // Only the subtype 6 circle is the source of follow-ups, which are recognised by their subtype
  // 7.
  source->TickCount = 50;
  // Two frames of 10 ms fall short of the 40 ms of a tick, so the next draw happens between ticks.
  // The follow-up is made by the draw pass, which is why each step draws before it looks.
  test::EffectTest::Frame(10.0);
  test::EffectTest::Frame(10.0);
  Frame([] { DrawEffectGroundLights(); });
  EXPECT_FALSE(HasEffect(32141, nullptr, 7)) << "no follow-up between ticks";
  test::EffectTest::Frame(40.0);
  Frame([] { DrawEffectGroundLights(); });
  EXPECT_TRUE(HasEffect(32141, nullptr, 7));
}

TEST_F(EffectGroundPixelsTest, TheEffectSwitchLeavesTheGroundAndTheViewTestAlone) {
  OBJECT* e = Circle(32142, 0, 10.0);
  // The 7 is a marker: a pass that got as far as the view test would overwrite it, as the turning
  // circle shows with its 1.
  e->Targetable = 7;
  fx::SetEffectOptionQuery([] { return false; });
  const std::vector<uint8_t> frame = Frame([] {
    DrawEffectGroundLights();
    DrawEffects(false);
  });
  EXPECT_EQ(Lit(frame), 0);
  EXPECT_EQ(e->Targetable, 7);
}

// A generated model over the whole view as effect type 343 (drawn as a plain
// model), through the object renderer.
class EffectModelPixelsTest : public test::EffectTest {
 protected:
  static constexpr int kType = 343;
  static constexpr int kTexture = 32500;
  // The square model covers the whole view once installed under the effect type, so one pixel is
  // enough to tell whether the effect was drawn.
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kTexture, 1, 1, 3, {200, 30, 30}));
    test::InstallSquareEffectModel(kType, kTexture, 1.0f);
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      test::ReleaseFakeEffectModel(kType);
      SetHideSkillsQuery(nullptr);
      fx::SetEffectOptionQuery(nullptr);
      services_.reset();
      context_.reset();
    }
    test::EffectTest::TearDown();
  }
  // The owner matters to the hide-skills walk, which follows it to decide whose effect this is;
  // null leaves the effect without one.
  OBJECT* Model(OBJECT* owner) {
    GiveLife(kType, 20.0);
    const float at[3] = {0.0f, 0.0f, 0.0f};
    world::effects::SpawnEffect(kType, at, nullptr, nullptr, 0, owner, -1, 0, 0, 0, 1.0f);
    return LastSpawnedEffect();
  }
  // Nothing is cleared here directly: the check relies on ResetMeshScene starting from an empty
  // frame, or a square from an earlier call would still count as drawn.
  bool Drawn(bool blendPass) {
    test::ResetMeshScene();
    DrawEffects(blendPass);
    client::graphics::CompatFlush();
    glFinish();
    return test::ReadPixel(8, 8)[0] > 100;
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(EffectModelPixelsTest, AModelEffectIsDrawnAndTheSwitchTurnsItOff) {
  // Shows that the pixel is dark with no effect alive, so the later hit can only come from the
  // model.
  ASSERT_FALSE(Drawn(false)) << "a cleared frame";
  Model(nullptr);
  EXPECT_TRUE(Drawn(false));
  fx::SetEffectOptionQuery([] { return false; });
  EXPECT_FALSE(Drawn(false));
}

TEST_F(EffectModelPixelsTest, HiddenSkillsSkipOtherPlayersButNotTheHerosChain) {
  SetHideSkillsQuery([] { return true; });
  // This player has no owner and is not the hero, so the walk from the effect ends at somebody
  // else.
  OBJECT player;
  player.Flag = 1;
  player.Type = MODEL_PLAYER;
  OBJECT* theirs = Model(&player);
  EXPECT_FALSE(Drawn(false)) << "another player's effect";
  // Taken out of the pool so that only the pet's effect can light the pixel in the second half.
  theirs->Live = 0;
  OBJECT pet;
  // The walk takes two steps here, from the effect to the pet and from the pet to the hero, so a
  // check of the direct owner alone would fail.
  pet.Owner = &HeroObject();
  Model(&pet);
  EXPECT_TRUE(Drawn(false)) << "the hero's pet's effect";
}

struct BlendCase {
  int blendMesh;
  bool drawn;
};

class BlendPass : public EffectModelPixelsTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendPass, DrawsOnlyEffectsWithAMeshToBlend) {
  // Written after the spawn so that the case's value replaces whatever the effect started with.
  Model(nullptr)->BlendMesh = GetParam().blendMesh;
  EXPECT_EQ(Drawn(true), GetParam().drawn);
}

// The negative values do not act alike: -2 is drawn in the blend pass, but -1 and -3 are left out.
// Of the others 0 and 1 are drawn and 2 is not, so a plain test for zero or more would fail.
INSTANTIATE_TEST_SUITE_P(Table, BlendPass,
                         ::testing::Values(BlendCase{-1, false}, BlendCase{-2, true}, BlendCase{-3, false},
                                           BlendCase{0, true}, BlendCase{1, true}, BlendCase{2, false}));

}  // namespace effect_drawing_pixels_test
}  // namespace qx::world::effects
