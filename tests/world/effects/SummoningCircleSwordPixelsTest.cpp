// The summoning circle and a launched boss sword drawn through OpenGL from
// above, read back against a cleared frame: the circle covers the ground at
// its centre while it turns, the sword in flight is drawn
// where its track has carried it, and a sword held in the hand is not drawn
// by the effect pass. The frame is kept as a PNG in the test's temporary
// folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/BossSwordEffects.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/StormStoneEffects.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::effects {
namespace summoning_circle_sword_pixels_test {

constexpr int kSize = 100;
constexpr float kCentre = 1000.0f;
constexpr int kCircleTexture = 32500;
constexpr int kSwordTexture = 32501;

// A view from above of the ground around (1000, 1000): one pixel per 6 world units.
class SummoningCircleSwordPixelsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kCircleTexture, 1, 1, 3, {90, 10, 10}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kSwordTexture, 1, 1, 3, {40, 220, 40}));
    test::InstallSquareEffectModel(523, kCircleTexture, 60.0f);
    test::InstallSquareEffectModel(660, kSwordTexture, 30.0f);
    RegisterStormStoneEffects();
    RegisterBossSwordEffects();
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      for (int type : {523, 660}) {
        test::ReleaseFakeEffectModel(type);
        SetEffectSetup(type, nullptr);
        SetEffectStep(type, nullptr);
      }
      services_.reset();
      context_.reset();
    }
    test::EffectTest::TearDown();
  }
  std::vector<uint8_t> Draw() {
    test::ResetMeshScene();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kCentre - 300.0, kCentre + 300.0, kCentre - 300.0, kCentre + 300.0, -3000, 3000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawEffects(false);
    DrawEffects(true);
    client::graphics::CompatFlush();
    client::graphics::DisableAlphaBlend();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  // The channel at world (x, y).
  static int At(const std::vector<uint8_t>& frame, float x, float y, int channel) {
    const int px = std::clamp(static_cast<int>((x - (kCentre - 300.0f)) / 6.0f), 0, kSize - 1);
    const int py = std::clamp(static_cast<int>((y - (kCentre - 300.0f)) / 6.0f), 0, kSize - 1);
    return frame[(static_cast<size_t>(py) * kSize + px) * 4 + static_cast<size_t>(channel)];
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) {
      Frame(40.0);
      UpdateEffects();
    }
  }
  static void Keep(const std::vector<uint8_t>& rgba, const std::string& name) {
    std::vector<uint8_t> rgb;
    // Bottom-up rows as read back; the PNG wants them top-down.
    for (int y = kSize - 1; y >= 0; --y)
      for (int x = 0; x < kSize; ++x)
        for (int c = 0; c < 3; ++c) rgb.push_back(rgba[(static_cast<size_t>(y) * kSize + x) * 4 + c]);
    const std::vector<uint8_t> png = test::EncodePng(kSize, kSize, 3, rgb);
    std::ofstream(::testing::TempDir() + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(SummoningCircleSwordPixelsTest, TheCircleCoversItsCentreAndTheSwordInFlightIsDrawnWhereItsTrackIs) {
  const float grey[3] = {0.4f, 0.4f, 0.4f};
  const float centre[3] = {kCentre, kCentre, 0.0f};
  SpawnEffect(523, centre, nullptr, grey, 0, nullptr);
  Updates(1);
  const std::vector<uint8_t> first = Draw();
  const int dim = At(first, kCentre, kCentre, 0);
  EXPECT_GT(dim, 20) << "the circle covers its centre";
  const float from[3] = {kCentre - 200.0f, kCentre - 150.0f, 0.0f};
  const float target[3] = {kCentre + 200.0f, kCentre + 150.0f, 0.0f};
  OBJECT& boss = world::GetCharacter(5)->Object;
  boss.Live = 1;
  SpawnEffect(660, from, nullptr, target, 3, &boss);
  OBJECT* sword = LastSpawnedEffect();
  ASSERT_NE(sword, nullptr);
  Updates(14);
  const std::vector<uint8_t> later = Draw();
  Keep(later, "summoning_circle_and_sword.png");
  EXPECT_GT(At(later, kCentre, kCentre, 0), 20) << "still there, turning";
  EXPECT_GT(At(later, sword->Position[0], sword->Position[1], 1), 60) << "the sword where its track put it";
  EXPECT_LT(At(later, kCentre - 280.0f, kCentre + 280.0f, 1), 10) << "nothing in an empty corner";
  // A sword held in the boss's hand is left to the boss's own drawing.
  sword->Attached = 1;
  const std::vector<uint8_t> held = Draw();
  EXPECT_LT(At(held, sword->Position[0], sword->Position[1], 1), 10);
}

}  // namespace summoning_circle_sword_pixels_test
}  // namespace qx::world::effects
