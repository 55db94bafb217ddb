/*
 * Checks how dynamic lights and craters are added to the terrain maps, and how normals and lit
 * light are derived from them. Data runs from heights to normals, from normals and base light to
 * lit light, and from there into the frame light that dynamic lights are added to. No step
 * triggers the next, so a test calls the recomputes itself and in that order. Lights added to the
 * frame light are also captured as scene lights, and the fixture's reset restarts that capture for
 * each test.
 */
#include "world/TerrainLight.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/TerrainTestScene.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TestCaseName.h"
#include <cmath>

namespace qx::world {
namespace {

namespace pp = client::graphics;

// Wraps both coordinates and returns a reference, so tests can write a cell as well as read it.
TerrainRgb& Frame(int cx, int cy) { return Terrain().TerrainFrameLight[GetTerrainIndexWrapped(cx, cy)]; }

class TerrainLightTest : public ::testing::Test {
 protected:
  TerrainLightTest() { testing::ResetTerrainState(5); }
  ~TerrainLightTest() override { testing::ResetTerrainState(0); }
  // The map decides more than where the light goes: only the default, the frame light, also
  // records a scene light.
  static void AddWhite(float x, float y, int range, TerrainRgbMap& map = Terrain().TerrainFrameLight) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    AddTerrainLight(x, y, white, range, map);
  }
};

TEST_F(TerrainLightTest, FallOffIsLinearInCellsFromTheExactPosition) {
  AddWhite(1000.0f, 1000.0f, 1);
  EXPECT_FLOAT_EQ(Frame(10, 10)[0], 1.0f);
  // With range 1 the direct neighbours are exactly one cell away, so their weight (1 - 1) / 1 is
  // 0.
  for (const auto& [cx, cy] : {std::pair{11, 10}, {9, 10}, {10, 11}, {10, 9}, {11, 11}}) {
    EXPECT_EQ(Frame(cx, cy)[0], 0.0f) << cx << "," << cy;
  }
  AddWhite(5000.0f, 5000.0f, 3);
  EXPECT_NEAR(Frame(51, 50)[1], 2.0f / 3.0f, 1e-6f);
  // Two cells away on both axes is sqrt(8) = 2.83 cells, so the weight is about 0.17 / 3 = 0.057.
  EXPECT_NEAR(Frame(52, 52)[2], (3.0f - std::sqrt(8.0f)) / 3.0f, 1e-6f);
  EXPECT_EQ(Frame(53, 50)[0], 0.0f) << "weight 0 at the range";
}

TEST_F(TerrainLightTest, NegativeLightClampsAtZero) {
  Frame(20, 20) = {0.3f, 0.5f, 0.8f};
  const float dark[3] = {-1.0f, -1.0f, -1.0f};
  // The centre gets the full weight, so each channel would go below zero, such as 0.3 - 1 = -0.7,
  // and is held at 0.
  AddTerrainLight(2000.0f, 2000.0f, dark, 2, Terrain().TerrainFrameLight);
  EXPECT_EQ(Frame(20, 20), (TerrainRgb{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(pp::SceneLightCount(), 0u) << "a negative light is no scene light";
}

TEST_F(TerrainLightTest, DiscWrapsAtTheEdges) {
  // The light sits at 0.5 cells on both axes. Column 255 acts as column -1, about 1.58 cells away
  // and within range 2; column 254 is at least 2.5 away and stays dark.
  AddWhite(50.0f, 50.0f, 2);
  EXPECT_GT(Frame(255, 0)[0], 0.0f);
  EXPECT_GT(Frame(0, 255)[0], 0.0f);
  for (int row = 0; row < 256; ++row) ASSERT_EQ(Frame(254, row)[0], 0.0f) << row;
}

TEST_F(TerrainLightTest, FrameLightIsAlsoASceneLightAndOtherMapsAreNot) {
  AddWhite(300.0f, 400.0f, 4);
  ASSERT_EQ(pp::SceneLightCount(), 1u);
  EXPECT_FLOAT_EQ(pp::SceneLightAt(0).x, 300.0f);
  EXPECT_FLOAT_EQ(pp::SceneLightAt(0).range, 4.0f);
  AddWhite(300.0f, 400.0f, 4, Terrain().TerrainLitLight);
  EXPECT_EQ(pp::SceneLightCount(), 1u);
  EXPECT_GT(Terrain().TerrainLitLight[GetTerrainIndexWrapped(3, 4)][0], 0.0f);
}

TEST_F(TerrainLightTest, SceneLightsKeepAtMost512AndRefuseFaintOnes) {
  const float faint[3] = {0.001f, 0.001f, 0.001f};
  EXPECT_FALSE(pp::CaptureLight(0, 0, faint, 3.0f, 0));
  const float bright[3] = {1.0f, 0.0f, 0.0f};
  EXPECT_FALSE(pp::CaptureLight(0, 0, bright, 0.0f, 0));
  // 520 lights against room for 512 leave an overflow of 8. The two refused above are not counted
  // there.
  for (int i = 0; i < 520; ++i) pp::CaptureLight(0, 0, bright, 1.0f, 0);
  EXPECT_EQ(pp::SceneLightCount(), 512u);
  EXPECT_EQ(pp::SceneLightOverflow(), 8u);
}

TEST_F(TerrainLightTest, PositionsThatNameNoCellChangeNothing) {
  constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  for (const float bad : {notANumber, infinity, -infinity, 3e38f}) {
    AddWhite(bad, 100.0f, 2);
    AddWhite(100.0f, bad, 2);
    // The height disc follows the same rule for bad positions, which the loop over all heights
    // confirms.
    AddTerrainHeightRadial(bad, 100.0f, -30.0f, 2, Terrain().TerrainHeights);
  }
  for (const TerrainRgb& cell : Terrain().TerrainFrameLight) ASSERT_EQ(cell[0], 0.0f);
  for (float height : Terrain().TerrainHeights) ASSERT_EQ(height, 0.0f);
  EXPECT_EQ(pp::SceneLightCount(), 0u);
}

TEST_F(TerrainLightTest, LowSpecSwitchTurnsDynamicLightsOff) {
  test::TempGameFolder folder;
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "1").Key("DynamicLight", "0");
  folder.WriteText("Data/Custom/config.ini", ini.Text());
  // The path cache is cleared after the file is written, so that the lookup finds it; the mode is
  // decided after that.
  client::data::ClearPathCache();
  client::DecideLowSpecMode("GPU X", "4.6", 4096, false);
  ASSERT_TRUE(client::IsLowSpecDynamicLightDisabled());
  AddWhite(1000.0f, 1000.0f, 3);
  EXPECT_EQ(Frame(10, 10)[0], 0.0f);
  EXPECT_EQ(pp::SceneLightCount(), 0u);
  // The crater disc has no such switch.
  AddTerrainHeightRadial(1000.0f, 1000.0f, -30.0f, 2, Terrain().TerrainHeights);
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[GetTerrainIndexWrapped(10, 10)], -30.0f);
  // One cell from the centre with range 2 the weight is 0.5, so half of -30 is added.
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[GetTerrainIndexWrapped(11, 10)], -15.0f);
  client::ResetLowSpecMode();
}

TEST_F(TerrainLightTest, LitLightShadesByTheSunOfTheWorld) {
  Terrain().TerrainBaseLight.fill({1.0f, 0.5f, 0.2f});
  Terrain().TerrainNormals.fill({0.0f, 0.6f, 0.8f});
  RecomputeTerrainLitLight();
  // 0.5 * 0 - 0.5 * 0.6 + 0.5 * 0.8 + 0.5
  EXPECT_NEAR(Terrain().TerrainLitLight[100][0], 0.6f, 1e-6f);
  // The shade of 0.6 multiplies each channel of the base light: 0.5 * 0.6 = 0.3.
  EXPECT_NEAR(Terrain().TerrainLitLight[100][1], 0.3f, 1e-6f);
  // The full recompute picks its sun by the active world.
  GetMapManager().WorldActive = 30;
  RecomputeTerrainLitLight();
  // The siege sun: 0.5 * 0 - 1.0 * 0.6 + 1.0 * 0.8 + 0.5
  EXPECT_NEAR(Terrain().TerrainLitLight[100][0], 0.7f, 1e-6f);
  // The local recompute keeps the standard sun even there.
  RecomputeTerrainLitLightLocal(100 % 256, 0);
  EXPECT_NEAR(Terrain().TerrainLitLight[100][0], 0.6f, 1e-6f);
  // World 30 is still active, so the sum is 0.6 + 0.8 + 0.5 = 1.9 before the clamp.
  Terrain().TerrainNormals.fill({0.0f, -0.6f, 0.8f});
  RecomputeTerrainLitLight();
  EXPECT_FLOAT_EQ(Terrain().TerrainLitLight[7][0], 1.0f) << "shade clamps at 1";
}

TEST_F(TerrainLightTest, NormalsComeFromTheTriangleOfTheNextCorners) {
  // The ramp rises 10 per 100 units, a gradient of 0.1. At column 255 the next corner drops from
  // 2550 to 0, a gradient of -25.5, which turns the normal almost fully toward +x.
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) Terrain().TerrainHeights[static_cast<size_t>(GetTerrainIndex(x, y))] = 10.0f * x;
  }
  Terrain().TerrainAttributes.fill(kTerrainNoHeight);  // not consulted here
  RecomputeTerrainNormals();
  const TerrainRgb& n = Terrain().TerrainNormals[static_cast<size_t>(GetTerrainIndex(40, 40))];
  const float length = std::sqrt(0.01f + 1.0f);
  EXPECT_NEAR(n[0], -0.1f / length, 1e-5f);
  EXPECT_NEAR(n[1], 0.0f, 1e-5f);
  EXPECT_NEAR(n[2], 1.0f / length, 1e-5f);
  // Column 255 takes its +1 corners from column 0 (height 0): a steep rise back.
  EXPECT_GT(Terrain().TerrainNormals[static_cast<size_t>(GetTerrainIndex(255, 3))][0], 0.9f);
}

// The column and row bounds are inclusive.
struct WindowCase {
  std::string name;
  int cx, cy;
  int firstColumn, lastColumn, firstRow, lastRow;
};

class LocalRecomputeTest : public TerrainLightTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(LocalRecomputeTest, CoversItsEightByEightWindow) {
  const WindowCase& c = GetParam();
  // 9 marks normals the recompute did not touch. The heights are flat, so touched cells get a z of
  // 1 and a lit light of 0.5 * 1 + 0.5 = 1; the lit light elsewhere keeps the 0 of the reset.
  Terrain().TerrainNormals.fill({9.0f, 9.0f, 9.0f});
  Terrain().TerrainBaseLight.fill({1.0f, 1.0f, 1.0f});
  RecomputeTerrainNormalsLocal(c.cx, c.cy);
  RecomputeTerrainLitLightLocal(c.cx, c.cy);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const size_t i = static_cast<size_t>(GetTerrainIndex(x, y));
      const bool inside = x >= c.firstColumn && x <= c.lastColumn && y >= c.firstRow && y <= c.lastRow;
      ASSERT_EQ(Terrain().TerrainNormals[i][2], inside ? 1.0f : 9.0f) << x << "," << y;
      ASSERT_EQ(Terrain().TerrainLitLight[i][0], inside ? 1.0f : 0.0f) << x << "," << y;
    }
  }
}

// The windows fit a start of the cell minus 4, held between 0 and 248: 100 gives 96 to 103, 253
// gives 249 and is held at 248, and -20 starts at 0.
INSTANTIATE_TEST_SUITE_P(Windows, LocalRecomputeTest,
                         ::testing::Values(WindowCase{"FirstCell", 0, 0, 0, 7, 0, 7},
                                           WindowCase{"LastCell", 255, 255, 248, 255, 248, 255},
                                           WindowCase{"Middle", 100, 60, 96, 103, 56, 63},
                                           WindowCase{"RowThreeStaysAtTheTop", 4, 3, 0, 7, 0, 7},
                                           WindowCase{"Row253JoinsTheBottom", 252, 253, 248, 255, 248, 255},
                                           WindowCase{"OutsideClamps", -20, 600, 0, 7, 248, 255}),
                         qx::test::CaseName());

TEST_F(TerrainLightTest, CraterDentsAndLocalRecomputesFollow) {
  Terrain().TerrainBaseLight.fill({1.0f, 1.0f, 1.0f});
  // Gives the flat ground its normals and a lit light of exactly 1, so the last check can see the
  // crater darken it.
  RecomputeTerrainNormals();
  RecomputeTerrainLitLight();
  AddTerrainHeightRadial(5000.0f, 5000.0f, -30.0f, 2, Terrain().TerrainHeights);
  // The normals must follow the new heights before the lit light is shaded from them.
  RecomputeTerrainNormalsLocal(50, 50);
  RecomputeTerrainLitLightLocal(50, 50);
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[GetTerrainIndexWrapped(50, 50)], -30.0f);
  EXPECT_NE(Terrain().TerrainNormals[GetTerrainIndexWrapped(49, 49)][0], 0.0f);
  EXPECT_LT(Terrain().TerrainLitLight[GetTerrainIndexWrapped(49, 49)][0], 1.0f);
}

TEST_F(TerrainLightTest, FrameLightCopyCoversTheVisibleRangeAndThreeMore) {
  Terrain().TerrainLitLight.fill({0.25f, 0.25f, 0.25f});
  // The range is first and last column, then first and last row. The three extra cells lie only on
  // the far side: columns 10 to 23 and rows 30 to 43 are copied, while column 9 is not.
  SetTerrainVisibleRange({10, 20, 30, 40});
  CopyLitLightToFrameLight();
  EXPECT_EQ(Frame(10, 30)[0], 0.25f);
  EXPECT_EQ(Frame(23, 43)[0], 0.25f);
  EXPECT_EQ(Frame(24, 30)[0], 0.0f);
  EXPECT_EQ(Frame(10, 44)[0], 0.0f);
  EXPECT_EQ(Frame(9, 30)[0], 0.0f);
}

}  // namespace
}  // namespace qx::world
