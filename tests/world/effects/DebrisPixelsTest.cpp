// The breaking pieces and the catapult crater drawn on a real context and
// read back: a statue's pieces start on one point and scatter as they
// bounce; a stone landing on lit ground leaves a shaded dent around its
// point and nowhere else. With QX_EFFECT_SHOT_DIR set the frames are saved
// as pictures for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/ModelIdsEffects.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/ProjectionState.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/GroundTestScene.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainLight.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/FallingDebrisPieces.h"
#include "world/effects/SiegeCatapultStones.h"

namespace qx::world::effects {
namespace debris_pixels_test {

constexpr int kSize = 128;

// Every type these tests registered goes back to having no set-up or step.
void ForgetTypes() {
  for (int type = 400; type < 700; ++type) {
    SetEffectSetup(type, nullptr);
    SetEffectStep(type, nullptr);
  }
}

std::vector<uint8_t> ReadFrame() {
  client::graphics::CompatFlush();
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  return frame;
}

// Saved four times larger when QX_EFFECT_SHOT_DIR names a folder.
void SaveShot(const std::vector<uint8_t>& frame, const std::string& name) {
  const char* dir = std::getenv("QX_EFFECT_SHOT_DIR");
  if (dir == nullptr) return;
  constexpr int kScale = 4, kOut = kSize * kScale;
  std::vector<uint8_t> big(static_cast<size_t>(kOut) * kOut * 4);
  for (int y = 0; y < kOut; ++y)
    for (int x = 0; x < kOut; ++x)
      for (int c = 0; c < 4; ++c)
        big[static_cast<size_t>(((kOut - 1 - y) * kOut + x) * 4 + c)] =
            frame[static_cast<size_t>(((y / kScale) * kSize + x / kScale) * 4 + c)];
  client::graphics::SavePng(std::string(dir) + "/" + name, kOut, kOut, big.data(), kOut * 4);
}

// ---- A statue breaking ---------------------------------------------------------

constexpr float kCentre = 1000.0f, kHalfSpan = 300.0f;

// The statue's three piece types as squares of their own colour, seen from
// above around (1000, 1000): one pixel per 4.7 world units.
class StatueBreakPixels : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    RegisterFallingDebrisPieces();
    const std::vector<std::vector<uint8_t>> colours = {{230, 40, 40}, {40, 230, 40}, {40, 40, 230}};
    for (int i = 0; i < 3; ++i) {
      const int type = assets::MODEL_STATUE_CRUSH_EFFECT_PIECE01 + i, texture = 32500 + i;
      ASSERT_TRUE(test::LoadTestTexture(folder_, texture, 1, 1, 3, colours[static_cast<size_t>(i)]));
      test::InstallSquareEffectModel(type, texture, 25.0f);
    }
    for (int i = 0; i < 400; ++i) Frame(40.0);
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      for (int i = 0; i < 3; ++i) test::ReleaseFakeEffectModel(assets::MODEL_STATUE_CRUSH_EFFECT_PIECE01 + i);
      services_.reset();
      context_.reset();
    }
    ForgetTypes();
    test::EffectTest::TearDown();
  }
  std::vector<uint8_t> Draw() {
    test::ResetMeshScene();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kCentre - kHalfSpan, kCentre + kHalfSpan, kCentre - kHalfSpan, kCentre + kHalfSpan, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
    DrawEffects(false);
    return ReadFrame();
  }
  // The lit pixels and the farthest of them from the centre, in world units.
  static std::pair<int, float> Spread(const std::vector<uint8_t>& frame) {
    int lit = 0;
    float farthest = 0.0f;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const uint8_t* p = &frame[static_cast<size_t>((y * kSize + x) * 4)];
        if (p[0] + p[1] + p[2] < 120) continue;
        ++lit;
        const float wx = (x + 0.5f) * 2.0f * kHalfSpan / kSize - kHalfSpan;
        const float wy = (y + 0.5f) * 2.0f * kHalfSpan / kSize - kHalfSpan;
        farthest = std::max(farthest, std::sqrt(wx * wx + wy * wy));
      }
    return {lit, farthest};
  }
  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(StatueBreakPixels, ThePiecesStartOnOnePointAndScatter) {
  const float at[3] = {kCentre, kCentre, 0.0f};
  SpawnEffect(650, at, nullptr, nullptr, 0, nullptr);
  const auto start = Draw();
  SaveShot(start, "statue_break_start.png");
  const auto [litAtStart, spreadAtStart] = Spread(start);
  EXPECT_GT(litAtStart, 20) << "the six pieces are drawn";
  EXPECT_LT(spreadAtStart, 60.0f) << "all on the statue's point";
  for (int i = 0; i < 20; ++i) {
    Frame(40.0);
    UpdateEffects();
  }
  const auto scattered = Draw();
  SaveShot(scattered, "statue_break_scattered.png");
  const auto [litLater, spreadLater] = Spread(scattered);
  EXPECT_GT(litLater, 20);
  EXPECT_GT(spreadLater, 80.0f) << "they flew apart";
}

// ---- A catapult crater -------------------------------------------------------------

// The small ground of the ground tests, raised to 200 and lit by its normals,
// seen from above over cells 0..15; a stone lands on cell (8, 8).
class CatapultCraterPixels : public test::EffectTest {
 protected:
  static constexpr float kSpan = 1600.0f;
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    testing::ResetGroundScene();
    textures_ = std::make_unique<testing::GroundTextures>(client::graphics::backends::opengl::GetOpenGLBackendServices());
    testing::BuildSmallGround();
    Terrain().TerrainHeights.fill(200.0f);
    Terrain().TerrainBaseLight.fill({1.0f, 1.0f, 1.0f});
    RecomputeTerrainNormals();
    RecomputeTerrainLitLight();
    GetTerrainCameraState().drawAllBlocks = true;
    SetTerrainVisibleRange({0, 12, 0, 12});
    RegisterSiegeCatapultStones();
    for (int i = 0; i < 400; ++i) Frame(40.0);
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      textures_.reset();
      context_.reset();
      client::graphics::GetGLStateCache() = client::graphics::GLStateCache{};
      testing::ResetGroundScene();
      testing::ResetTerrainState(0);
    }
    ForgetTypes();
    test::EffectTest::TearDown();
  }
  std::vector<uint8_t> Draw() {
    testing::LookStraightDown(kSize, kSpan);
    CopyLitLightToFrameLight();
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderTerrain(false);
    auto frame = ReadFrame();
    client::graphics::PopProjectionState();
    return frame;
  }
  // The mean brightness of the 4 x 4 pixels in the middle of a cell.
  static int CellBrightness(const std::vector<uint8_t>& frame, int cx, int cy) {
    int sum = 0;
    for (int y = cy * 8 + 2; y < cy * 8 + 6; ++y)
      for (int x = cx * 8 + 2; x < cx * 8 + 6; ++x)
        for (int c = 0; c < 3; ++c) sum += frame[static_cast<size_t>((y * kSize + x) * 4 + c)];
    return sum / 48;
  }
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<testing::GroundTextures> textures_;
};

TEST_F(CatapultCraterPixels, ALandingStoneLeavesAShadedDentAroundItsPoint) {
  const auto before = Draw();
  SaveShot(before, "catapult_crater_before.png");
  const float at[3] = {800.0f, 800.0f, 300.0f};
  SpawnEffect(469, at, at, nullptr, 0, nullptr, 1);
  OBJECT* stone = LastSpawnedEffect();
  for (int i = 0; i < 300 && stone->SubType == 0; ++i) {
    stone->Targetable = 1;
    Frame(40.0);
    UpdateEffects();
  }
  ASSERT_EQ(stone->SubType, 88) << "it landed";
  const auto after = Draw();
  SaveShot(after, "catapult_crater_after.png");
  // The dent's side that faces away from the sun darkens; far cells stay.
  EXPECT_LT(CellBrightness(after, 8, 7), CellBrightness(before, 8, 7) - 5);
  EXPECT_NEAR(CellBrightness(after, 12, 12), CellBrightness(before, 12, 12), 2);
  EXPECT_NEAR(CellBrightness(after, 1, 12), CellBrightness(before, 1, 12), 2);
}

}  // namespace debris_pixels_test
}  // namespace qx::world::effects
