/*
 * Checks how the terrain is drawn, thinned out with distance, culled, picked and marked with
 * decals, by recording the submitted triangles instead of reading pixels. The terrain, camera,
 * draw context and pick result are shared global state, which the fixture rebuilds as a small
 * sample ground for every test. A typical test changes that state, runs a draw call through
 * Record, and looks up the resulting faces by cell with FaceAt. State has to be set before the
 * draw or update call that reads it, because the later checks see just what that call left behind.
 */
#include "assets/BitmapIdsGraphics.h"
#include "world/TerrainClassicRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "graphics/GLStateCache.h"
#include "graphics/PickIntersection.h"
#include "graphics/RendererCamera.h"
#include "platform/Random.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/world/GroundTestScene.h"
#include "world/TerrainCamera.h"
#include "world/TerrainDecals.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainLight.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;
using Layer = test::RecordingCompatLayer<gfx::VertexTerrainGPU>;

// One drawn fan: its texture, corner positions and texture coordinates
// (recorded fans of four corners arrive as two triangles).
struct Face {
  int texture;
  // Corners run around the cell: 0 at (x, y), 1 at (x + 1, y), 2 at (x + 1, y + 1) and 3 at (x, y
  // + 1). Tests on height, alpha and texture coordinates rely on this order.
  std::array<gfx::VertexTerrainGPU, 4> corners;
  float MinX() const { return std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x}); }
  float MinY() const { return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y}); }
  // Width along x alone: 100 for a single cell, 200 or 400 for a face that stands for merged
  // cells.
  float Span() const { return std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x}) - MinX(); }
};

// Installs a recording layer for the length of one draw call and turns its triangles back into
// fans. The layer is a local object, so the global pointer is cleared before returning and must
// not be used afterwards. Flush comes before the vertices are read, so that batched geometry has
// reached the recording.
template <typename Draw>
std::vector<Face> Record(Draw draw) {
  Layer layer;
  layer.SetSubmitOrder(1);
  gfx::SetGLCompatibility(&layer);
  draw();
  layer.Flush();
  gfx::SetGLCompatibility(nullptr);
  std::vector<Face> faces;
  for (const auto& r : layer.recorded) {
    // Six vertices make one fan. A shorter remainder at the end is ignored, so the index i + 5
    // stays inside the vector.
    for (size_t i = 0; i + 6 <= r.vertices.size(); i += 6) {
      // Fan (a, b, c, d) -> triangles (a, b, c), (a, c, d).
      faces.push_back({r.key.texture, {r.vertices[i], r.vertices[i + 1], r.vertices[i + 2], r.vertices[i + 5]}});
    }
  }
  return faces;
}

// Finds a face by its lowest corner, or returns null when the cell was not drawn. The exact float
// comparison works because multiples of 100 in this range are stored exactly. When two layers
// cover a cell the first recorded one is returned. The pointer lives as long as the vector passed
// in.
const Face* FaceAt(const std::vector<Face>& faces, int x, int y) {
  for (const Face& f : faces) {
    if (f.MinX() == static_cast<float>(x) * 100.0f && f.MinY() == static_cast<float>(y) * 100.0f) return &f;
  }
  return nullptr;
}

class TerrainClassicRenderTest : public ::testing::Test {
 protected:
  // The reset comes first so that nothing left by an earlier test survives into the new ground.
  // Blocks are drawn regardless of the camera here; the tests on distance switch drawAllBlocks off
  // again.
  TerrainClassicRenderTest() {
    testing::ResetGroundScene();
    testing::BuildSmallGround();
    GetTerrainCameraState().drawAllBlocks = true;
  }
  // The body runs before the members are destroyed, so the scene is reset while the textures and
  // their services still exist.
  ~TerrainClassicRenderTest() override { testing::ResetGroundScene(); }

  // Only the first block row and column are drawn.
  static void OneBlock() { SetTerrainVisibleRange({0, 0, 0, 0}); }

  // Declared before textures_, which is constructed from it and must be destroyed first.
  testing::NamingTextureServices services_;
  testing::GroundTextures textures_{services_};
};

// ---- Tiles, water and the hole ---------------------------------------------

TEST_F(TerrainClassicRenderTest, BlocksDrawTheirTilesWithTheTileTexturesAndSkipTheHole) {
  // The bounds name the first cell of a block, so an upper bound of 4 still draws cells 4 to 7.
  SetTerrainVisibleRange({0, 4, 0, 4});
  const auto faces = Record([] { DrawTerrainBlocks(false); });
  // Blocks (0,0), (4,0), (0,4), (4,4): 64 cells less the hole.
  EXPECT_EQ(faces.size(), 63u);
  // The ASSERT ends the test on a null face, before the next line would dereference it.
  ASSERT_NE(FaceAt(faces, 1, 1), nullptr);
  EXPECT_EQ(FaceAt(faces, 1, 1)->texture, assets::BITMAP_MAPTILE + 0);
  ASSERT_NE(FaceAt(faces, 6, 1), nullptr);
  EXPECT_EQ(FaceAt(faces, 6, 1)->texture, assets::BITMAP_MAPTILE + 2);
  ASSERT_NE(FaceAt(faces, testing::kPondX, testing::kPondY), nullptr);
  EXPECT_EQ(FaceAt(faces, testing::kPondX, testing::kPondY)->texture, assets::BITMAP_MAPTILE + 5);
  EXPECT_EQ(FaceAt(faces, testing::kHoleX, testing::kHoleY), nullptr) << "a 0x08 cell is not drawn";
  for (const Face& f : faces) EXPECT_EQ(f.corners[0].z, testing::kGroundHeight);
}

TEST_F(TerrainClassicRenderTest, ATileWithoutATextureIsSkippedInsteadOfDividingByItsWidth) {
  // Tile 7 has no texture in the sample world.
  Terrain().TerrainLayer1[static_cast<size_t>(GetTerrainIndex(1, 1))] = 7;
  OneBlock();
  const auto faces = Record([] { DrawTerrainBlocks(false); });
  // One block is 4 x 4 cells, and one of its 16 is skipped.
  EXPECT_EQ(faces.size(), 15u);
  EXPECT_EQ(FaceAt(faces, 1, 1), nullptr);
  for (const Face& f : faces) {
    // A division by a zero texture width would show up here as an infinite or NaN coordinate.
    for (const auto& c : f.corners) EXPECT_TRUE(std::isfinite(c.u) && std::isfinite(c.v));
  }
}

TEST_F(TerrainClassicRenderTest, TheTerrainOptionOffHidesTheTilesButStillPicks) {
  gfx::SetTerrainOption(false);
  OneBlock();
  EXPECT_TRUE(Record([] { DrawTerrainBlocks(false); }).empty());
  auto& ctx = GetTerrainDrawContext();
  // The ray drops straight down through cell (1, 1), since 137 / 100 and 161 / 100 both truncate
  // to 1. Picking has to work from the ground itself, as no tile is submitted.
  ctx.rayStart[0] = 137, ctx.rayStart[1] = 161, ctx.rayStart[2] = 5000;
  ctx.rayEnd[0] = 137, ctx.rayEnd[1] = 161, ctx.rayEnd[2] = -5000;
  RenderTerrain(true);
  EXPECT_TRUE(GetTerrainPickResult().picked);
}

TEST_F(TerrainClassicRenderTest, NoHeightCornersTakeTheDefaultHeight) {
  // The flag is added with |= to keep the other attribute bits. Point (2, 2) is shared by four
  // cells; in cell (1, 1) it is corner 2, so corner 0 there keeps its own height.
  Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(2, 2))] |= kTerrainNoHeight;
  OneBlock();
  const auto faces = Record([] { DrawTerrainBlocks(false); });
  const Face* f = FaceAt(faces, 1, 1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->corners[2].z, Terrain().DefaultTerrainHeight) << "corner (2, 2) of cell (1, 1)";
  EXPECT_EQ(f->corners[0].z, testing::kGroundHeight);
}

TEST_F(TerrainClassicRenderTest, SecondLayerDrawsWithCornerAlphaOverTheFirst) {
  const size_t i = static_cast<size_t>(GetTerrainIndex(1, 1));
  Terrain().TerrainLayer2[i] = 2;
  Terrain().TerrainAlpha[i] = 0.5f;
  OneBlock();
  const auto faces = Record([] { DrawTerrainBlocks(false); });
  // FaceAt would stop at the first layer, so both faces of the cell are collected, in the order
  // they were recorded. That order matters: the blended layer must come after the base.
  std::vector<const Face*> atCell;
  for (const Face& f : faces) {
    if (f.MinX() == 100.0f && f.MinY() == 100.0f) atCell.push_back(&f);
  }
  ASSERT_EQ(atCell.size(), 2u);
  EXPECT_EQ(atCell[0]->texture, assets::BITMAP_MAPTILE + 0);
  EXPECT_EQ(atCell[1]->texture, assets::BITMAP_MAPTILE + 2);
  // Alpha is stored per grid point. Just point (1, 1) was raised to 0.5, so the neighbouring
  // corner at (2, 1) stays at 0 and the layer fades out across the cell.
  EXPECT_FLOAT_EQ(atCell[1]->corners[0].a, 0.5f);
  EXPECT_FLOAT_EQ(atCell[1]->corners[1].a, 0.0f);
}

struct WaterCase {
  const char* name;
  int world;
  double timeMs;
  // Direction of the scroll: 1 adds the phase to u, -1 subtracts it.
  float phaseSign;
};

class TerrainWaterTest : public TerrainClassicRenderTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(TerrainWaterTest, WaterScrollsByThePhaseAndWavesByTheCornerWaves) {
  const WaterCase& c = GetParam();
  GetTerrainDrawContext().world = c.world;
  GetTerrainDrawContext().timeMs = c.timeMs;
  // Both updates read the world and time from the draw context, so they run after those are set
  // and before any moving coordinates are computed.
  UpdateTerrainWaves();
  UpdateTerrainWaterPhase();
  // The phase runs from 0 to 1 in 20000 ms and then wraps, which is one whole texture repeat and
  // so shows no jump. At 1234 ms it is 0.0617.
  const float phase = static_cast<float>(std::fmod(c.timeMs, 20000.0) * 0.00005);
  ASSERT_FLOAT_EQ(GetTerrainWaterPhase(), phase);
  TileUV still, moving;
  // Coordinates without water movement serve as the baseline, so the differences below contain the
  // scroll and the wave alone.
  ASSERT_TRUE(ComputeTileUV(5, 4, 2, 1, false, false, 0, 0, still));
  const float wa = Terrain().TerrainWaterWaveX[static_cast<size_t>(GetTerrainIndex(4, 2))];
  const float wb = Terrain().TerrainWaterWaveX[static_cast<size_t>(GetTerrainIndex(5, 2))];
  // The wave depends on the column, not the row. For column 4 at 1234 ms the angle is 20 + 2.468,
  // giving a height of about -4.59 and a v shift of about -0.0092.
  EXPECT_FLOAT_EQ(wa, std::sin(4 * 5 + static_cast<float>(std::fmod(c.timeMs, 720000.0) * 0.002)) * 10) << c.name;
  ASSERT_TRUE(ComputeTileUV(5, 4, 2, 1, true, false, wa, wb, moving));
  const float shift = moving[0][0] - still[0][0];
  EXPECT_NEAR(shift, c.phaseSign * phase, 1e-6f) << c.name;
  EXPECT_NEAR(moving[0][1] - still[0][1], wa * 0.002f, 1e-6f);
  // Corners 1 and 2 lie on column 5 and take its wave, while corners 0 and 3 lie on column 4.
  // Neighbouring cells share these values, which keeps the water continuous.
  EXPECT_NEAR(moving[1][1] - still[1][1], wb * 0.002f, 1e-6f);
  EXPECT_NEAR(moving[2][1] - still[2][1], wb * 0.002f, 1e-6f);
  EXPECT_NEAR(moving[3][1] - still[3][1], wa * 0.002f, 1e-6f);
}

// The last argument turns the case name into the test's suffix. GoogleTest needs such names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, TerrainWaterTest,
                         ::testing::Values(WaterCase{"world0_forward", 0, 1234.0, 1.0f},
                                           WaterCase{"world30_water_runs_back", 30, 1234.0, -1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// Counters for the particle hook, whose lambda captures nothing and so has to write to globals.
// The test resets them before use.
int g_bubbles = 0;
bool g_bubbleInCell = true;

TEST_F(TerrainClassicRenderTest, WaterInWorld34RaisesABubbleAboutOnceIn50Faces) {
  // A fixed seed makes the random draws repeatable, so the count checked below does not vary from
  // run to run.
  client::SeedRandom(77);
  g_bubbles = 0;
  g_bubbleInCell = true;
  GetTerrainDrawHooks().createParticle = [](int type, const float p[3]) {
    ++g_bubbles;
    // The flag is sticky: one bubble of the wrong type or position clears it for the rest of the
    // test. Cell (4, 2) covers x 400 to 500 and y 200 to 300, and the expected height of 60 is the
    // hero's 50 plus 10.
    g_bubbleInCell = g_bubbleInCell && type == 32153 && p[0] >= 400 && p[0] < 500 && p[1] >= 200 && p[1] < 300 &&
                     p[2] == 60.0f;
  };
  GetTerrainDrawContext().heroPosition[2] = 50.0f;
  TileUV uv;
  GetTerrainDrawContext().world = 0;
  for (int k = 0; k < 1000; ++k) ComputeTileUV(5, 4, 2, 1, true, false, 0, 0, uv);
  EXPECT_EQ(g_bubbles, 0) << "other worlds raise none";
  GetTerrainDrawContext().world = 34;
  for (int k = 0; k < 1000; ++k) ComputeTileUV(5, 4, 2, 1, true, false, 0, 0, uv);
  // At one in 50, 1000 calls give about 20 bubbles, so the limits leave wide room on both sides.
  EXPECT_GT(g_bubbles, 5);
  EXPECT_LT(g_bubbles, 50);
  EXPECT_TRUE(g_bubbleInCell);
}

TEST_F(TerrainClassicRenderTest, WavesFollowTheWorldsFormula) {
  struct Case {
    int world;
    // Multiplier of the column inside the sine, and height of the wave.
    float k, amp;
  };
  for (const Case c : {Case{0, 5, 10}, Case{8, 50, 10}, Case{57, 50, 60}, Case{80, 50, 10}}) {
    GetTerrainDrawContext().world = c.world;
    GetTerrainDrawContext().timeMs = 5000.0;
    UpdateTerrainWaves();
    const float h = TerrainWavePhase(5000.0, false);
    EXPECT_FLOAT_EQ(Terrain().TerrainWaterWaveX[static_cast<size_t>(GetTerrainIndex(3, 9))],
                    std::sin(3 * c.k + h) * c.amp)
        << "world " << c.world;
  }
  // The other mode wraps its time sooner: 40000 ms is reduced to 4000 before the factor is
  // applied, giving a phase of 40.
  EXPECT_FLOAT_EQ(TerrainWavePhase(40000.0, true), 4000.0f * 0.01f);
}

// ---- Level of detail ----------------------------------------------------------------

TEST_F(TerrainClassicRenderTest, MergeNeedsUniformTilesAndAFlatPatch) {
  // The block at (8, 8) is uniform and flat, so it serves as the mergeable baseline for the tests
  // below that spoil one thing at a time.
  EXPECT_TRUE(CanMergeTerrainBlock(8, 8, 2));
  EXPECT_TRUE(CanMergeTerrainBlock(8, 8, 4));
  EXPECT_FALSE(CanMergeTerrainBlock(0, 0, 4)) << "the corners at column 4 show tile 2";
}

TEST_F(TerrainClassicRenderTest, MergeRefusesWaterHolesMixedTilesAndTheEdge) {
  struct Case {
    const char* name;
    int column, row, step;
  };
  // Block (4, 0) holds the pond, block (4, 4) the hole, block (252, 8) reaches 256.
  for (const Case c : {Case{"pond", 4, 0, 2}, Case{"hole", 4, 4, 2}, Case{"edge", 252, 8, 4}, Case{"negative", -4, 0, 2}}) {
    EXPECT_FALSE(CanMergeTerrainBlock(c.column, c.row, c.step)) << c.name;
  }
  Terrain().TerrainLayer1[static_cast<size_t>(GetTerrainIndex(9, 9))] = 1;
  EXPECT_FALSE(CanMergeTerrainBlock(8, 8, 2)) << "one other tile";
}

TEST_F(TerrainClassicRenderTest, FlatnessToleranceIs80BelowStep4And140AtIt) {
  // A bump of 100 on an inner cell of the 4 x 4 patch at (8, 8).
  Terrain().TerrainHeights[static_cast<size_t>(GetTerrainIndex(9, 9))] += 100.0f;
  // The bump of 100 lies between the two tolerances, so the same ground must stay split at step 2
  // yet may merge at step 4.
  EXPECT_FALSE(IsTerrainPatchFlat(8, 8, 2));
  EXPECT_TRUE(IsTerrainPatchFlat(8, 8, 4));
  EXPECT_FALSE(CanMergeTerrainBlock(8, 8, 2));
  EXPECT_TRUE(CanMergeTerrainBlock(8, 8, 4));
}

TEST_F(TerrainClassicRenderTest, DistanceFromTheHeroPicksTheStep) {
  // With drawAllBlocks left on, the distance could not be tested on its own terms.
  GetTerrainCameraState().drawAllBlocks = false;
  struct Case {
    const char* name;
    float distance;
    float span;
    size_t faces;
  };
  for (const Case c : {Case{"near", 1000, 100, 16}, Case{"3000_units", 3000, 200, 4}, Case{"4000_units", 4000, 400, 1}}) {
    auto& ctx = GetTerrainDrawContext();
    ctx.hasHero = true;
    ctx.heroPosition[0] = 1000.0f + c.distance;  // block (8, 8) centre is (1000, 1000)
    ctx.heroPosition[1] = 1000.0f;
    const auto faces = Record([] { DrawTerrainBlock(8, 8, false); });
    // A block is 4 cells wide, so a step of s leaves (4 / s) squared faces: 16, 4 or 1. The ASSERT
    // also guards the access to faces[0] below.
    ASSERT_EQ(faces.size(), c.faces) << c.name;
    EXPECT_FLOAT_EQ(faces[0].Span(), c.span) << c.name;
  }
}

TEST_F(TerrainClassicRenderTest, TheDetailIsMeasuredFromTheCameraWithoutAHeroOrWithTheFreeCamera) {
  GetTerrainCameraState().drawAllBlocks = false;
  struct Case {
    const char* name;
    bool hasHero, freeCamera, pickOnly;
    int step;
  };
  const Case cases[] = {
      {"the hero beside the block", true, false, false, 1},
      {"the free camera far away", true, true, false, 4},
      {"no hero: the camera", false, false, false, 4},
      {"picking is always fine", false, false, true, 1},
  };
  auto& ctx = GetTerrainDrawContext();
  // The hero stands on the block's centre and the camera 4000 units away, so the resulting step, 1
  // or 4, tells which of the two was measured.
  ctx.heroPosition[0] = ctx.heroPosition[1] = 1000.0f;  // block (8, 8) centre is (1000, 1000)
  GetTerrainCameraState().position[0] = 1000.0f + 4000.0f;
  GetTerrainCameraState().position[1] = 1000.0f;
  for (const Case& c : cases) {
    ctx.hasHero = c.hasHero;
    ctx.freeCamera = c.freeCamera;
    EXPECT_EQ(SelectTerrainBlockDetail(8, 8, c.pickOnly), c.step) << c.name;
  }
  ctx.freeCamera = false;
}

// ---- Camera, polygon and range --------------------------------------------------------

TEST_F(TerrainClassicRenderTest, VisibleRangeStopsAt251AndIsMadeOfWholeBlocks) {
  struct Case {
    const char* name;
    float x, y, far;
    int first, last;
  };
  for (const Case c : {Case{"far_out", 12800, 12800, 200000, 0, 251}, Case{"near_the_origin", 300, 300, 500, 0, 8},
                       Case{"past_the_far_corner", 25500, 25500, 800, 244, 251}}) {
    TerrainCameraState camera;
    camera.position = {c.x, c.y, 500.0f};
    camera.farDistance = c.far;
    float angles[3] = {0, 0, 0};
    // The camera's rotation is read from a global matrix, so it is filled before SetTerrainCamera.
    // Zero angles make it the identity.
    client::EulerDegreesToMatrix(angles, gfx::CameraMatrix);
    TerrainCameraContext context;
    context.zoomStep = 0;
    SetTerrainCamera(camera, context, 1.0f, nullptr, false);
    const auto& range = GetTerrainVisibleRange();
    // The expected columns agree with position plus or minus far distance. Near the origin, 300 +
    // 500 reaches column 8; at the far corner, 25500 - 800 lies in column 247, whose block starts
    // at 244.
    EXPECT_EQ(range.firstColumn, c.first) << c.name;
    EXPECT_EQ(range.lastColumn, c.last) << c.name;
    EXPECT_LE(range.lastRow, 251) << c.name;
    EXPECT_EQ(range.firstColumn % 4, 0) << c.name;
    EXPECT_EQ(GetTerrainFrustumState().terrainPlaneCount, 5);
  }
}

TEST_F(TerrainClassicRenderTest, GroundPolygonRowsFollowTheSceneWorldAndZoom) {
  struct Case {
    const char* name;
    TerrainCameraScene scene;
    int world, zoom;
    GroundPolygonShape shape;
  };
  // A ratio other than 1 makes a forgotten screen factor show up in the last two values. The zoom2
  // and zoom5 rows expect the ratio raised by 0.1.
  const float r = 1.25f;
  const Case cases[] = {
      {"world6", TerrainCameraScene::kMain, 6, 0, {8500, 425, 3995, 3000 * r, 540 * r}},
      {"siege_outside", TerrainCameraScene::kMain, 30, 0, {3300, 627, 1551, 1300 * r, 580 * r}},
      {"world62", TerrainCameraScene::kMain, 62, 0, {2850, 541.5f, 1339.5f, 1250 * r, 540 * r}},
      {"pk_field", TerrainCameraScene::kMain, 63, 0, {3300, 55, 830, 1900 * r, 600 * r}},
      {"zoom2", TerrainCameraScene::kMain, 0, 2, {3000, 570, 1410, 1300 * (r + 0.1f), 540 * (r + 0.1f)}},
      {"zoom5", TerrainCameraScene::kMain, 0, 5, {3400, 646, 1598, 1600 * (r + 0.1f), 660 * (r + 0.1f)}},
      {"main_no_zoom", TerrainCameraScene::kMain, 0, 0, {2800, 0.19f * 2800, 0.47f * 2800, 1190 * r, 540 * r}},
      {"world39", TerrainCameraScene::kOther, 39, 0, {2300, 0.19f * 2300, 0.47f * 2300, 1190 * r, 540 * r}},
      {"login78", TerrainCameraScene::kLogin, 78, 0, {44880, 20400, 19584, 6300 * r, 690 * r}},
      {"character", TerrainCameraScene::kCharacter, 0, 0,
       {7370.964f, 0.19f * 7370.964f, 0.47f * 7370.964f, 1190 * r, 540 * r}},
  };
  for (const Case& c : cases) {
    TerrainCameraContext context;
    context.scene = c.scene;
    context.world = c.world;
    context.zoomStep = c.zoom;
    context.screenRatio = r;
    const GroundPolygonShape s = SelectGroundPolygonShape(context);
    EXPECT_FLOAT_EQ(s.t, c.shape.t) << c.name;
    EXPECT_FLOAT_EQ(s.u, c.shape.u) << c.name;
    EXPECT_FLOAT_EQ(s.v, c.shape.v) << c.name;
    EXPECT_FLOAT_EQ(s.e, c.shape.e) << c.name;
    EXPECT_FLOAT_EQ(s.g, c.shape.g) << c.name;
  }
}

TEST_F(TerrainClassicRenderTest, GroundPolygonTurnsWithTheCameraAndHidesFarBlocks) {
  TerrainCameraState camera;
  camera.position = {12800, 12800, 1000};
  camera.angles = {0, 0, 90};
  TerrainCameraContext context;
  context.screenRatio = 1.0f;
  CreateTerrainGroundPolygon(context, camera.position.data(), false);
  // The polygon takes its angles from the shared camera state, not from its arguments, so they are
  // stored before the call whose result is checked.
  GetTerrainCameraState().angles = camera.angles;
  CreateTerrainGroundPolygon(context, camera.position.data(), false);
  // Yaw 90 turns the view's forward (+y in camera space) to +x.
  const auto& s = GetTerrainFrustumState();
  const float farX = (s.groundX[0] + s.groundX[1]) * 0.5f;
  // Positions are in cells here, hence the factor 0.01. The far edge lies 2800 - 1316 = 1484 units
  // ahead, at 128 + 14.84 = 142.84.
  EXPECT_NEAR(farX, 128.0f + (2800.0f - 0.47f * 2800.0f) * 0.01f, 0.01f);
  // Looking along +x from 128, column 140 is still short of the far edge, while column 100 is 28
  // cells behind the camera.
  EXPECT_TRUE(TestTerrainFrustum2D(140, 128, -300));
  EXPECT_FALSE(TestTerrainFrustum2D(100, 128, -3));
}

TEST_F(TerrainClassicRenderTest, AZoomStepOutsideTheTableCollapsesThePolygonToAPoint) {
  TerrainCameraContext context;
  context.scene = TerrainCameraScene::kMain;
  context.zoomStep = 7;
  context.screenRatio = 1.0f;
  GetTerrainCameraState().zoom = 1.0f;
  CreateTerrainGroundPolygon(context, nullptr, false);
  const auto& s = GetTerrainFrustumState();
  // All four corners must equal the first one exactly, in both axes.
  for (size_t k = 1; k < 4; ++k) {
    EXPECT_EQ(s.groundX[k], s.groundX[0]);
    EXPECT_EQ(s.groundY[k], s.groundY[0]);
  }
}

// ---- Picking ------------------------------------------------------------------------------

TEST_F(TerrainClassicRenderTest, PickFindsTheCellUnderTheRayAndTheHoleStillPicks) {
  struct Case {
    const char* name;
    int x, y;
  };
  for (const Case c : {Case{"ground", 2, 3}, Case{"water", testing::kPondX, testing::kPondY},
                       Case{"hole", testing::kHoleX, testing::kHoleY}}) {
    auto& ctx = GetTerrainDrawContext();
    // The offsets 37 and 61 keep the ray inside the cell and off its diagonal, so it does not run
    // along an edge shared by two triangles.
    const float px = static_cast<float>(c.x) * 100.0f + 37.0f, py = static_cast<float>(c.y) * 100.0f + 61.0f;
    ctx.rayStart[0] = px, ctx.rayStart[1] = py, ctx.rayStart[2] = 5000.0f;
    ctx.rayEnd[0] = px, ctx.rayEnd[1] = py, ctx.rayEnd[2] = -5000.0f;
    SetTerrainVisibleRange({0, 4, 0, 4});
    RenderTerrain(true);
    const TerrainPickResult& pick = GetTerrainPickResult();
    ASSERT_TRUE(pick.picked) << c.name;
    // The pick result holds cell indices as floats, whereas nearestPoint below is in world units.
    EXPECT_EQ(pick.x, static_cast<float>(c.x)) << c.name;
    EXPECT_EQ(pick.y, static_cast<float>(c.y)) << c.name;
    EXPECT_NEAR(gfx::GetPickState().nearestPoint[2], testing::kGroundHeight, 0.01f) << c.name;
  }
}

TEST_F(TerrainClassicRenderTest, ARayBesideTheGroundPicksNothing) {
  auto& ctx = GetTerrainDrawContext();
  // The ray falls on cell (30, 30), while the visible blocks end at cell 7.
  ctx.rayStart[0] = 3000, ctx.rayStart[1] = 3000, ctx.rayStart[2] = 5000;
  ctx.rayEnd[0] = 3000, ctx.rayEnd[1] = 3000, ctx.rayEnd[2] = -5000;
  SetTerrainVisibleRange({0, 4, 0, 4});
  RenderTerrain(true);
  EXPECT_FALSE(GetTerrainPickResult().picked);
}

// ---- Decals ---------------------------------------------------------------------------------

std::vector<Face> Decal(float x, float y, float sizeX, float sizeY, float angle, float offset, bool follow) {
  const float white[3] = {1, 1, 1};
  return Record([&] { RenderTerrainBitmap(30300, x, y, sizeX, sizeY, white, angle, 1.0f, offset, follow); });
}

TEST_F(TerrainClassicRenderTest, DecalCoversWholeCellsAroundItsCentreAndSkipsCellsOffTheGrid) {
  struct Case {
    const char* name;
    float x, y, size;
    size_t cells;
  };
  // n = trunc(size) + 1: (2n + 1)^2 cells, less those off the grid.
  for (const Case c : {Case{"middle_size1", 5050, 5050, 1, 25}, Case{"middle_size2", 5050, 5050, 2, 49},
                       Case{"cell0_size2", 50, 5050, 2, 28}}) {
    // Size 1 gives n = 2 and 5 x 5 cells; size 2 gives n = 3 and 7 x 7. Centred in column 0,
    // columns -3 to -1 fall away, leaving 4 x 7 = 28.
    const auto faces = Decal(c.x, c.y, c.size, c.size, 0, 0, true);
    EXPECT_EQ(faces.size(), c.cells) << c.name;
    for (const Face& f : faces) EXPECT_GE(f.MinX(), 0.0f) << c.name;
  }
}

TEST_F(TerrainClassicRenderTest, DecalTextureIsCentredRotatedAndStretchedByTheAspect) {
  // Centre cell of a decal of size 1 at the middle of cell (50, 50): its
  // corners run from -0.5..0.5 of the texture around 0.5.
  const auto plain = Decal(5050, 5050, 1, 1, 0, 0, true);
  const Face* centre = FaceAt(plain, 50, 50);
  ASSERT_NE(centre, nullptr);
  EXPECT_NEAR(centre->corners[0].u, 0.0f, 1e-5f);
  EXPECT_NEAR(centre->corners[2].u, 1.0f, 1e-5f);
  EXPECT_NEAR(centre->corners[0].v, 0.0f, 1e-5f);
  const auto turned = Decal(5050, 5050, 1, 1, 90, 0, true);
  const Face* t = FaceAt(turned, 50, 50);
  ASSERT_NE(t, nullptr);
  // A quarter turn: corner (0, 0) of the cell shows texture corner (1, 0).
  EXPECT_NEAR(t->corners[0].u, 1.0f, 1e-5f);
  EXPECT_NEAR(t->corners[0].v, 0.0f, 1e-5f);
  const auto wide = Decal(5050, 5050, 2, 1, 0, 0, true);
  const Face* w = FaceAt(wide, 50, 50);
  ASSERT_NE(w, nullptr);
  // Size 2 x 1: one cell spans half the texture square, along u twice as fast.
  EXPECT_NEAR(w->corners[1].u - w->corners[0].u, 2.0f * 0.5f, 1e-5f);
  EXPECT_NEAR(w->corners[3].v - w->corners[0].v, 0.5f, 1e-5f);
}

TEST_F(TerrainClassicRenderTest, DecalFollowsStoredHeightsOrLiesFlat) {
  const size_t i = static_cast<size_t>(GetTerrainIndex(50, 50));
  // The point gets both a raised height and the no-height flag, which makes tiles use the default.
  // The decal has to ignore the flag: 321 plus the offset 5 is 326.
  Terrain().TerrainHeights[i] = 321.0f;
  Terrain().TerrainAttributes[i] |= kTerrainNoHeight;
  const auto follow = Decal(5050, 5050, 1, 1, 0, 5, true);
  ASSERT_NE(FaceAt(follow, 50, 50), nullptr);
  EXPECT_FLOAT_EQ(FaceAt(follow, 50, 50)->corners[0].z, 326.0f) << "the stored height, not the default";
  const auto flat = Decal(5050, 5050, 1, 1, 0, 5, false);
  // Without following the ground, the offset itself is the height.
  for (const Face& f : flat) EXPECT_FLOAT_EQ(f.corners[0].z, 5.0f);
}

TEST_F(TerrainClassicRenderTest, PulsingGroundRingsAddTheirColourOrDarkenTheGroundInTwoTurnedDiscs) {
  // At world time 0 the pulse stands at 0.7.
  const double savedTime = client::WorldTimeMs;
  // The pulse is driven by the global world time, so it is pinned here and put back at the end for
  // other tests.
  client::WorldTimeMs = 0.0;
  const float colour[3] = {1.0f, 0.5f, 0.0f};
  struct Case {
    const char* name;
    int mode;
    int blend;
    float first[3];
    float second[3];
  };
  const Case cases[] = {
      {"additive", 64, gfx::kBlendAdditive, {0.7f, 0.35f, 0.0f}, {0.7f, 0.35f, 0.0f}},
      {"subtract", kSubtractGroundRings, gfx::kBlendSubtract, {0.7f, 0.7f, 0.7f}, {0.21f, 0.21f, 0.21f}},
  };
  for (const Case& c : cases) {
    const auto faces = Record([&] { RenderPulsingGroundRings(30300, c.mode, 5050, 5050, 1, 1, colour); });
    ASSERT_EQ(faces.size(), 50u) << c.name << ": two discs of 25 cells";
    EXPECT_EQ(gfx::GetGLStateCache().blendMode, c.blend) << c.name;
    // Faces keep their drawing order, so the first belongs to the first disc and the last to the
    // second. Additive rings scale the colour by 0.7. Subtracting ones ignore it and use grey, 0.7
    // and then 0.3 of that, 0.21.
    const gfx::VertexTerrainGPU& a = faces.front().corners[0];
    const gfx::VertexTerrainGPU& b = faces.back().corners[0];
    EXPECT_NEAR(a.r, c.first[0], 1e-3f) << c.name;
    EXPECT_NEAR(a.g, c.first[1], 1e-3f) << c.name;
    EXPECT_NEAR(a.b, c.first[2], 1e-3f) << c.name;
    EXPECT_NEAR(b.r, c.second[0], 1e-3f) << c.name;
    EXPECT_NEAR(b.g, c.second[1], 1e-3f) << c.name;
    EXPECT_NEAR(b.b, c.second[2], 1e-3f) << c.name;
  }
  client::WorldTimeMs = savedTime;
}

TEST_F(TerrainClassicRenderTest, ADecalWithABadSizeOrPositionDrawsNothingAndAHugeOneStaysOnTheGrid) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float x, y, sx, sy;
  };
  // NaN fails every ordered comparison, so a plain test for size <= 0 would let it through.
  // Converting NaN, infinity or 1e30 to an integer cell index is undefined in C++, so such input
  // must be turned away earlier.
  for (const Case c : {Case{"zero", 5000, 5000, 0, 1}, Case{"negative", 5000, 5000, 1, -2},
                       Case{"nan_size", 5000, 5000, nan, 1}, Case{"inf_size", 5000, 5000, inf, inf},
                       Case{"nan_position", nan, 5000, 1, 1}, Case{"far_position", 1e30f, 5000, 1, 1}}) {
    EXPECT_TRUE(Decal(c.x, c.y, c.sx, c.sy, 0, 0, true).empty()) << c.name;
  }
  // The size is finite and positive, so it is accepted, but the loop has to be clamped to the grid
  // instead of covering about a billion cells each way.
  const auto huge = Decal(12800, 12800, 1e9f, 1e9f, 0, 0, true);
  // With 256 points per side, 255 cells have a neighbour to close them, which gives the upper
  // limit.
  EXPECT_LE(huge.size(), 255u * 255u);
}

}  // namespace
}  // namespace qx::world
