/*
 * Checks the terrain queries against a grid whose heights form a known plane, so every expected
 * number can be worked out by hand. The fixture resets the shared terrain state, writes the plane
 * into all 256 x 256 cells, and resets again when the test ends. The tests then change single
 * attribute words, the scene number, the looks or the frustum state and ask for heights, light,
 * normals and visibility. All of this lives in state shared by the whole process, so a test that
 * changes something the reset does not cover must put it back itself.
 */
#include "world/TerrainGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/CustomDataKeys.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/TerrainTestScene.h"
#include "world/TerrainHeight.h"
#include "world/TerrainLight.h"
#include "world/TerrainNormalHook.h"

namespace qx::world {
namespace {

// NaN and the infinities stand for positions that name no cell; the queries must answer them with
// a fixed value and not index the grid.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A plane whose bilinear blend is exact away from the wrap.
float PlaneHeight(int cx, int cy) { return 10.0f * static_cast<float>(cx) + 7.0f * static_cast<float>(cy); }

class TerrainQueryTest : public ::testing::Test {
 protected:
  // The plane is written after the reset, because the reset starts from a fresh grid. Scene 5 is
  // the main game, where the terrain answers whatever the looks are.
  TerrainQueryTest() {
    testing::ResetTerrainState(5);
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) Terrain().TerrainHeights[static_cast<size_t>(GetTerrainIndex(x, y))] = PlaneHeight(x, y);
    }
  }
  // The state is shared between tests, so the scene goes back to 0 and nothing written here
  // reaches the next test.
  ~TerrainQueryTest() override { testing::ResetTerrainState(0); }
  // Replaces the whole attribute word. A second call for the same cell drops the bits of the
  // first, so bits that belong together go in one call.
  static void SetBits(int cx, int cy, uint16_t bits) {
    Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(cx, cy))] = bits;
  }
};

// x and y are world positions at 100 units per cell: 1200, 300 is the corner of cell (12, 3).
struct HeightCase {
  std::string name;
  float x, y;
  float expected;
};

// Heights of the plane blended over the four corners the rule names.
float Blend(int x0, int y0, int x1, int y1, float tx, float ty) {
  // Interpolates along y on both columns first, then along x between them. The corners are passed
  // one by one so that a case can name wrapped ones: Blend(255, 0, 0, 1, 0.5, 0.1) gives left
  // 2550.7 and right 0.7, so 1275.7.
  const float left = PlaneHeight(x0, y0) + (PlaneHeight(x0, y1) - PlaneHeight(x0, y0)) * ty;
  const float right = PlaneHeight(x1, y0) + (PlaneHeight(x1, y1) - PlaneHeight(x1, y0)) * ty;
  return left + (right - left) * tx;
}

class TerrainHeightTableTest : public TerrainQueryTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(TerrainHeightTableTest, AnswersByTheBilinearRule) {
  // The bit is set for every case, not just the one that lands in the cell. The plane would give
  // 93.5 at (550, 550), so an answer of 1200 there can only be the default height.
  SetBits(5, 5, kTerrainNoHeight);
  const HeightCase& c = GetParam();
  EXPECT_NEAR(GetTerrainHeight(c.x, c.y), c.expected, 1e-3f);
}

// The first case lies in the middle of cell (1, 2): 10 * 1.5 + 7 * 2.5 = 32.5. Finite negative
// positions answer 0, while a no-height cell, a row past the grid and values that fit no int
// answer the default of 1200. Only x may run past the edge and still find a cell: column 256 of
// row 0 is index 256, which is inside the array, but row 256 starts at 65536, one past its end.
INSTANTIATE_TEST_SUITE_P(
    Points, TerrainHeightTableTest,
    ::testing::Values(HeightCase{"InsideBlendsThePlane", 150.0f, 250.0f, 32.5f},
                      HeightCase{"CellCornerIsItsHeight", 1200.0f, 300.0f, PlaneHeight(12, 3)},
                      HeightCase{"NegativeXIsZeroNotTheDefault", -1.0f, 50.0f, 0.0f},
                      HeightCase{"NegativeYIsZero", 50.0f, -0.5f, 0.0f},
                      HeightCase{"NoHeightCellIsTheDefault", 550.0f, 550.0f, 1200.0f},
                      // Only the base cell's bit counts, not that of a corner it blends.
                      HeightCase{"NeighbourOfANoHeightCellBlends", 450.0f, 450.0f, Blend(4, 4, 5, 5, 0.5f, 0.5f)},
                      HeightCase{"LastColumnBlendsWithTheFirst", 25550.0f, 10.0f, Blend(255, 0, 0, 1, 0.5f, 0.1f)},
                      HeightCase{"PastTheFarEdgeReadsTheNextRowsCells", 25650.0f, 10.0f,
                                 Blend(0, 0, 1, 1, 0.5f, 0.1f)},
                      HeightCase{"PastTheLastRowIsTheDefault", 50.0f, 25600.0f, 1200.0f},
                      HeightCase{"NaNIsTheDefault", kNaN, 100.0f, 1200.0f},
                      HeightCase{"InfinityIsTheDefault", 100.0f, kInf, 1200.0f},
                      HeightCase{"NegativeInfinityIsTheDefault", -kInf, 100.0f, 1200.0f},
                      HeightCase{"BeyondTheIntRangeIsTheDefault", 1e30f, 100.0f, 1200.0f}),
    qx::test::CaseName());

TEST_F(TerrainQueryTest, DefaultHeightFollowsItsScalar) {
  SetBits(5, 5, kTerrainNoHeight);
  // 1201 differs from the usual 1200, so the test fails if the query uses a constant instead of
  // this field.
  Terrain().DefaultTerrainHeight = 1201.0f;
  EXPECT_FLOAT_EQ(GetTerrainHeight(550.0f, 550.0f), 1201.0f);
  // Past the far edge of row 0 the no-height bit of cell (0, 1) decides.
  SetBits(0, 1, kTerrainNoHeight);
  // x = 25650 is column 256, and 0 * 256 + 256 = 256 is also the index of cell (0, 1).
  EXPECT_FLOAT_EQ(GetTerrainHeight(25650.0f, 10.0f), 1201.0f);
}

// Calls the sampler directly with its own height map, size and default, without the shared grid's
// checks in front of it.
TEST_F(TerrainQueryTest, SamplerRefusesAShortHeightMap) {
  const std::vector<float> heights(100, 5.0f);
  // A start value other than 0 shows that the refusal also writes the output.
  float out = 3.0f;
  EXPECT_FALSE(SampleTerrainHeightBilinear({heights.data(), heights.size(), nullptr, 0, 1200.0f, false}, 1, 1, out));
  EXPECT_EQ(out, 0.0f);
  const TerrainGrid& grid = Terrain();
  // The per-axis check catches the column past the edge.
  ASSERT_TRUE(SampleTerrainHeightBilinear(
      {grid.TerrainHeights.data(), grid.TerrainHeights.size(), nullptr, 0, 77.0f, true}, 25650.0f, 10.0f, out));
  // With the last flag true, column 256 is checked on its own axis and gives the passed default of
  // 77. The call still returns true, since false is kept for a map that is too short.
  EXPECT_EQ(out, 77.0f);
}

// One row sets the scene and both looks and says whether the terrain should answer.
struct SceneCase {
  std::string name;
  int scene;
  uint8_t loginLook;
  uint8_t characterLook;
  bool terrain;
};

class TerrainSceneTest : public TerrainQueryTest, public ::testing::WithParamInterface<SceneCase> {
 protected:
  // The client custom data's own record decides the looks.
  static void SetLooks(uint8_t login, uint8_t character) {
    // The defaults go in before the two look bytes; in the other order they could write over them.
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block{};
    client::InitFeatureBlockDefaults(block.data());
    block[269] = login;
    block[270] = character;
    client::GetClientCustomData().SetFeatureBlock(block.data());
  }
  // The looks outlive the fixture, so both go back to 1 before the base destructor resets the
  // terrain.
  ~TerrainSceneTest() override { SetLooks(1, 1); }
};

TEST_P(TerrainSceneTest, QueriesAnswerTheirNoTerrainValueWithoutGround) {
  const SceneCase& c = GetParam();
  SetLooks(c.loginLook, c.characterLook);
  // The scene source reads this variable at each query, so assigning it is enough to change the
  // scene.
  testing::g_testScene = c.scene;
  // Without this flag the light is zero in every scene, and the cases with terrain could not tell
  // their 0.5 from the answer without ground.
  Terrain().TerrainHeightLoaded = true;
  Terrain().TerrainFrameLight.fill({0.5f, 0.5f, 0.5f});
  // A ground polygon far from the point refuses it wherever there is terrain.
  GetTerrainFrustumState().hasGroundPolygon = true;
  GetTerrainFrustumState().groundX = {100.0f, 100.0f, 110.0f, 110.0f};
  GetTerrainFrustumState().groundY = {100.0f, 110.0f, 110.0f, 100.0f};
  EXPECT_EQ(IsTerrainScene(), c.terrain);
  float light[3];
  GetTerrainLight(150.0f, 250.0f, light);
  if (c.terrain) {
    EXPECT_NEAR(GetTerrainHeight(150.0f, 250.0f), 32.5f, 1e-3f);
    EXPECT_FLOAT_EQ(light[0], 0.5f);
    EXPECT_FALSE(TestTerrainFrustum2D(5.0f, 5.0f, -300.0f));
  } else {
    // Without terrain the height is 0 and not the default of 1200, the light is zero, and the
    // ground polygon is ignored, so the point passes.
    EXPECT_EQ(GetTerrainHeight(150.0f, 250.0f), 0.0f);
    EXPECT_EQ(light[0], 0.0f);
    EXPECT_TRUE(TestTerrainFrustum2D(5.0f, 5.0f, -300.0f));
  }
}

// The rows cross the two looks to show which one counts: scene 2 follows only the login look and
// scene 4 only the character look. LoginInLookOne has character look 2 and still has no terrain.
INSTANTIATE_TEST_SUITE_P(Scenes, TerrainSceneTest,
                         ::testing::Values(SceneCase{"NoScene", 0, 1, 1, false}, SceneCase{"Title", 1, 1, 1, false},
                                           SceneCase{"Loading", 3, 2, 2, false},
                                           SceneCase{"LoginInLookOne", 2, 1, 2, false},
                                           SceneCase{"LoginInLookTwo", 2, 2, 1, true},
                                           SceneCase{"LoginAfterTheCustomDataLoad", 2, 4, 4, true},
                                           SceneCase{"CharacterInLookOne", 4, 2, 1, false},
                                           SceneCase{"CharacterInLookTwo", 4, 1, 2, true},
                                           SceneCase{"MainGame", 5, 1, 1, true}),
                         qx::test::CaseName());

TEST_F(TerrainQueryTest, CellIndexRulesWrapAndTruncate) {
  // The index is y * 256 + x, so (3, 2) is 2 * 256 + 3 = 515.
  EXPECT_EQ(GetTerrainIndex(3, 2), 515);
  EXPECT_EQ(GetTerrainIndexWrapped(-1, 0), 255);
  // Each axis wraps by itself: 256 becomes column 0 and -1 becomes row 255.
  EXPECT_EQ(GetTerrainIndexWrapped(256, -1), 255 * 256);
  EXPECT_TRUE(IsTerrainCellInside(255, 0));
  EXPECT_FALSE(IsTerrainCellInside(256, 0));
  EXPECT_FALSE(IsTerrainCellInside(0, -1));
  // The conversion cuts toward zero: -1.5 becomes -1, where rounding down would give -2. Positions
  // between -100 and 0 therefore land in cell 0.
  EXPECT_EQ(WorldToCell(-150.0f), -1);
  EXPECT_EQ(WorldToCell(199.9f), 1);
  EXPECT_EQ(WorldToCell(kNaN), 0);
  EXPECT_EQ(WorldToCell(3e38f), 0);
  EXPECT_FLOAT_EQ(TerrainCellCenter(3), 350.0f);
}

TEST_F(TerrainQueryTest, AttributesWrapAndChangeOnlyTheLowByte) {
  SetBits(0, 0, 0x11);
  SetBits(255, 0, 0x22);
  // -50 is cut to cell 0, while -150 on the next line becomes -1 and wraps to column 255.
  EXPECT_EQ(GetTerrainAttribute(-50.0f, -50.0f), 0x11);
  EXPECT_EQ(GetTerrainAttribute(-150.0f, 0.0f), 0x22);
  EXPECT_EQ(GetTerrainAttribute(kNaN, kInf), 0x11) << "a position that names no cell reads cell (0, 0)";

  SetBits(7, 7, kTerrainOverlay | kTerrainWall);
  // The mask asks for every bit to go, yet the overlay bit stays because it lies in the high byte.
  // The add below loses its 0x0100 by the same rule and leaves 0x08.
  RemoveTerrainAttributeBits(7, 7, 0xFFFF);
  EXPECT_EQ(Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(7, 7))], kTerrainOverlay);
  AddTerrainAttributeBits(7, 7, 0x0108);
  EXPECT_EQ(Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(7, 7))], kTerrainOverlay | 0x08);
  // Cells outside the grid are ignored, not wrapped. Wrapping would have put the bit into (255,
  // 7), the cell checked at the end.
  AddTerrainAttributeBits(-1, 7, 0x01);
  AddTerrainAttributeBits(7, 256, 0x01);
  EXPECT_EQ(Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(255, 7))], 0);
}

TEST_F(TerrainQueryTest, RectangleSkipsCellsPastTheGrid) {
  // Columns and rows 250 to 259 are asked for and 250 to 255 exist, so 6 * 6 = 36 cells change.
  // Counting over the whole grid would also reveal cells that wrapped to the other side.
  SetTerrainAttributeRect(250, 250, 10, 10, 0x0104, true);
  int changed = 0;
  for (uint16_t word : Terrain().TerrainAttributes) changed += word != 0 ? 1 : 0;
  EXPECT_EQ(changed, 36);
  EXPECT_EQ(Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(255, 255))], kTerrainWall);
  SetTerrainAttributeRect(250, 250, 10, 10, kTerrainWall, false);
  // A width of 0 or a negative height changes nothing, so the grid must be empty after the removal
  // above.
  SetTerrainAttributeRect(0, 0, 0, 5, kTerrainWall, true);
  SetTerrainAttributeRect(0, 0, 5, -1, kTerrainWall, true);
  for (uint16_t word : Terrain().TerrainAttributes) ASSERT_EQ(word, 0);
}

TEST_F(TerrainQueryTest, WaterCellsAreSetAsideAndRestoredAsPlainWater) {
  SetBits(3, 4, kTerrainWater | kTerrainWall);
  SetBits(9, 9, kTerrainWater);
  std::vector<int> list;
  // With false the water cells are collected in index order, here 4 * 256 + 3 = 1027 and 9 * 256 +
  // 9 = 2313, and their words are cleared.
  SetAsideTerrainCells(list, false);
  EXPECT_EQ(list, (std::vector<int>{GetTerrainIndex(3, 4), GetTerrainIndex(9, 9)}));
  EXPECT_EQ(Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(3, 4))], 0);
  // The list holds only indices, so the wall bit that cell (3, 4) had is not brought back.
  SetAsideTerrainCells(list, true);
  EXPECT_EQ(Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(3, 4))], kTerrainWater);
}

TEST_F(TerrainQueryTest, NormalFollowsTheGradientsAndStaysUpForBadPositions) {
  float n[3];
  SampleTerrainNormal(1250.0f, 3350.0f, n);
  // Slopes 10 and 7 per cell: gradients 0.1 and 0.07.
  const float length = std::sqrt(0.1f * 0.1f + 0.07f * 0.07f + 1.0f);
  // The normal is (-gradientX, -gradientY, 1) divided by its length. A gradient is the difference
  // of the two neighbours over 200 units: 20 / 200 = 0.1 along x.
  EXPECT_NEAR(n[0], -0.1f / length, 1e-5f);
  EXPECT_NEAR(n[1], -0.07f / length, 1e-5f);
  EXPECT_NEAR(n[2], 1.0f / length, 1e-5f);
  // The gradient at the grid's edge clamps its samples: half the slope.
  EXPECT_NEAR(TerrainHeightGradientX(0, 5), 0.05f, 1e-5f);
  // Row 256 is clamped to 255, which leaves one step of 7 over the same 200 units: 0.035.
  EXPECT_NEAR(TerrainHeightGradientY(5, 255), 0.035f, 1e-5f);
  SetBits(11, 5, kTerrainNoHeight);
  // The no-height neighbour counts as 1200, and cell (9, 5) is 125 high: 1075 * 0.005 = 5.375.
  EXPECT_NEAR(TerrainHeightGradientX(10, 5), (1200.0f - PlaneHeight(9, 5)) * 0.005f, 1e-4f);
  for (const float bad : {kNaN, kInf, -kInf, 1e30f}) {
    SampleTerrainNormal(bad, 100.0f, n);
    EXPECT_EQ(n[0], 0.0f);
    EXPECT_EQ(n[1], 0.0f);
    EXPECT_EQ(n[2], 1.0f);
  }
}

TEST_F(TerrainQueryTest, VertexNormalIsFilledOnlyWithPostProcessingOn) {
  // The reset leaves post-processing off, so the 7s must survive the first call.
  float n[3] = {7.0f, 7.0f, 7.0f};
  FillTerrainVertexNormal(1250.0f, 3350.0f, n);
  EXPECT_EQ(n[0], 7.0f);
  client::graphics::GetPostProcessConfig().enabled = true;
  FillTerrainVertexNormal(1250.0f, 3350.0f, n);
  EXPECT_LT(n[0], 0.0f);
  EXPECT_GT(n[2], 0.9f);
}

TEST_F(TerrainQueryTest, LightBlendsTheFrameLightInsideColumnsAndRowsUpTo254) {
  float light[3];
  Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(254, 0))] = {1.0f, 0.0f, 0.0f};
  Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(255, 0))] = {0.0f, 1.0f, 0.0f};
  // Halfway between columns 254 and 255, red and green each give 0.5. At 25550 the base column is
  // 255, which is refused although its own cell is green.
  GetTerrainLight(25450.0f, 0.0f, light);
  EXPECT_EQ(light[0], 0.0f) << "before the first height load the light is zero";
  Terrain().TerrainHeightLoaded = true;
  GetTerrainLight(25450.0f, 0.0f, light);
  EXPECT_NEAR(light[0], 0.5f, 1e-6f);
  EXPECT_NEAR(light[1], 0.5f, 1e-6f);
  GetTerrainLight(25550.0f, 0.0f, light);
  EXPECT_EQ(light[1], 0.0f);
  for (const float bad : {kNaN, -kInf, 1e30f, -50.0f}) {
    // Set anew for each position, so that a zero must come from the call itself. The light refuses
    // -50, although the cell conversion would cut it to column 0.
    light[0] = 9.0f;
    GetTerrainLight(bad, 0.0f, light);
    EXPECT_EQ(light[0], 0.0f) << bad;
  }
}

TEST_F(TerrainQueryTest, FrustumTestsUseTheirPlanesAndTheGroundPolygon) {
  const float near[3] = {0.0f, 0.0f, 0.0f};
  const float behind[3] = {0.0f, 0.0f, -50.0f};
  TerrainFrustumState& state = GetTerrainFrustumState();
  EXPECT_TRUE(TestFrustum(behind, 1.0f, 1.0f)) << "no planes yet: everything passes";
  state.cameraPlaneCount = 1;
  // The point lies 50 behind this plane. Radius 20 with scale 1.5 allows 20 * 1.5 + 20 = 50 and
  // passes; scale 1.0 allows only 40.
  state.cameraPlanes[0] = {{0.0f, 0.0f, 1.0f}, 0.0f};
  // Outside beyond radius * scale + radius.
  EXPECT_TRUE(TestFrustum(behind, 20.0f, 1.5f));
  EXPECT_FALSE(TestFrustum(behind, 20.0f, 1.0f));
  // Scene 2 switches to the terrain planes, whose count is still 0, so a point the camera plane
  // would refuse now passes.
  testing::g_testScene = 2;
  EXPECT_TRUE(TestFrustum(behind, 1.0f, 1.0f)) << "outside the game the terrain camera decides";
  state.terrainPlaneCount = 1;
  state.terrainPlanes[0] = {{0.0f, 0.0f, 1.0f}, 0.0f};
  // The sphere is out only when it lies wholly behind the plane: radius 49 misses by 1, and radius
  // 50 just touches and passes.
  EXPECT_FALSE(TestTerrainFrustum(behind, 49.0f));
  EXPECT_TRUE(TestTerrainFrustum(behind, 50.0f));
  EXPECT_TRUE(TestTerrainFrustum(near, 0.0f));

  testing::g_testScene = 5;
  state.hasGroundPolygon = true;
  state.groundX = {0.0f, 0.0f, 10.0f, 10.0f};
  state.groundY = {0.0f, 10.0f, 10.0f, 0.0f};
  EXPECT_TRUE(TestTerrainFrustum2D(5.0f, 5.0f, -300.0f));
  EXPECT_TRUE(TestTerrainFrustum2D(12.0f, 5.0f, -300.0f)) << "a little outside still passes";
  EXPECT_FALSE(TestTerrainFrustum2D(50.0f, 50.0f, -300.0f));
  // The polygon is still set, but scene 3 has no terrain and does not consult it.
  testing::g_testScene = 3;
  EXPECT_TRUE(TestTerrainFrustum2D(50.0f, 50.0f, -300.0f));
}

}  // namespace
}  // namespace qx::world
