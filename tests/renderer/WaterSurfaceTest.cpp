/*
 * Tests a 256 x 256 water grid, first as plain numbers and then as pixels. Its height comes from
 * two computed wave fields and from the current one of two buffers, which Step swaps; patch
 * heights and the classic mesh are built from that height, while the decal reads the first buffer
 * directly. Ripples are scaled by the process-wide FramesLastSecond, so tests that need a bump
 * must set it before calling AddRipple or Update. The drawing tests give the classic and the GPU
 * path the same water and camera and compare the images.
 */
#include "renderer/WaterSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameRateTarget.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/ProjectionState.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/Random.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakeWorldReads.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::client::graphics {
namespace {

// Creates no GL context, so these tests stay with the calculations. world_ is declared before
// water_ and therefore outlives it.
class WaterSurfaceTest : public ::testing::Test {
 protected:
  WaterSurfaceTest() : water_(std::make_unique<WaterSurface>()) { water_->Init(); }
  test::FakeWorldReads world_;
  std::unique_ptr<WaterSurface> water_;
};

TEST(FastCos, StaysWithinAThousandthOfTheCosine) {
  // The range covers about three full turns on either side of zero, so the wrapping of negative
  // and large angles is tested too.
  for (float x = -20.0f; x <= 20.0f; x += 0.01f) {
    ASSERT_NEAR(FastCos(x), std::cos(x), 0.0011f) << x;
    ASSERT_NEAR(FastSin(x), std::sin(x), 0.0011f) << x;
  }
}

TEST_F(WaterSurfaceTest, ZeroBuffersStayZeroUnderTheStep) {
  for (int i = 0; i < 3; ++i) water_->Step();
  for (int b = 0; b < 2; ++b) {
    // The uneven strides sample the grid without always hitting the same columns or powers of two.
    for (int j = 0; j < 256; j += 17) {
      for (int i = 0; i < 256; i += 13) ASSERT_EQ(water_->Wave(b, j, i), 0);
    }
  }
}

TEST_F(WaterSurfaceTest, StepSpreadsHalfTheNeighboursMinusTheOldValueAndDampsTowardsMinusInfinity) {
  // The step writes the other buffer from the current one.
  const int source = water_->CurrentBuffer();
  const int target = 1 - source;
  water_->Wave(source, 10, 9) = 10;   // west
  water_->Wave(source, 10, 11) = 7;   // east
  water_->Wave(source, 9, 10) = 3;    // north
  water_->Wave(source, 11, 10) = 1;   // south
  water_->Wave(target, 10, 10) = 20;  // two frames ago
  // The shift rounds down, so -10 >> 4 is -1. Division by 16 would round to 0 and leave -10, so
  // this value also guards the rounding.
  water_->Step();
  EXPECT_EQ(water_->CurrentBuffer(), target);
  // ((10 + 7 + 3 + 1) >> 1) - 20 = -10; -10 - (-10 >> 4) = -10 - (-1) = -9.
  EXPECT_EQ(water_->Wave(target, 10, 10), -9);
  // A corner of the grid is never written.
  water_->Wave(source, 0, 1) = 100;
  // The first Step made target current, so this one writes source, and the next writes target from
  // the buffer that holds the 100. Two are needed before the corner could change.
  water_->Step();
  water_->Step();
  EXPECT_EQ(water_->Wave(target, 0, 0), 0);
}

TEST_F(WaterSurfaceTest, SurfaceHeightMixesTheFieldsAndTheBufferAndIs350OutsideTheGrid) {
  water_->FieldA(5, 6) = 20;
  water_->FieldB(5, 6) = -10;
  // Both fields and the buffer are offsets from 350, which gives the 370, 340 and 390 below.
  water_->Wave(water_->CurrentBuffer(), 5, 6) = 40;
  // ((370 + 340) * 0.5 + 390) * 0.5
  EXPECT_FLOAT_EQ(water_->SurfaceHeight(5, 6), 372.5f);
  EXPECT_FLOAT_EQ(water_->SurfaceHeight(-1, 6), 350.0f);
  EXPECT_FLOAT_EQ(water_->SurfaceHeight(5, 256), 350.0f);
  // Sampling uses a quarter: cell (5, 6) is world (300..349, 250..299).
  EXPECT_FLOAT_EQ(water_->SampleHeight(320.0f, 260.0f), 186.25f);
}

TEST_F(WaterSurfaceTest, PatchBeyondTheWorldEdgeIsFlatAt350) {
  // Gives the cells inside the grid moving heights, so the flat border is not just the look of
  // untouched water.
  water_->UpdateWaveFields(0, 0, 5000.0);
  std::vector<float> heights(112 * 112);
  water_->PatchHeights(0, 0, heights.data());
  // Hero at (0, 0): rows start at −50 and columns at −60.
  EXPECT_FLOAT_EQ(heights[0], 350.0f);
  EXPECT_FLOAT_EQ(heights[49 * 112 + 59], 350.0f);
  EXPECT_FLOAT_EQ(heights[50 * 112 + 59], 350.0f) << "column -1 is still outside";
  // Row 50 and column 60 of the patch are cell (0, 0), the first one on the grid in both
  // directions.
  const float inside = heights[50 * 112 + 60];
  EXPECT_EQ(inside, water_->SurfaceHeight(0, 0));
}

TEST_F(WaterSurfaceTest, WaveFieldsAreOnlyRecomputedNearTheHeroAndMatchTheFormula) {
  // The hero's cell is doubled to get a grid position: rows start at 2 * 30 - 50 = 10, and columns
  // at 2 * 20 - 60 = -20, which is clipped to 0.
  water_->UpdateWaveFields(20, 30, 1000.0);
  // Rows 10..109, columns 0..89.
  EXPECT_EQ(water_->FieldA(9, 40), 0);
  EXPECT_EQ(water_->FieldA(40, 90), 0);
  const double t = 1000.0;
  const int j = 50;
  const int i = 40;
  // The inner cast cuts the first wave to a whole number before the second is subtracted, and the
  // outer one cuts the difference. Both have to be repeated here, since leaving out the inner cast
  // can shift the result by one.
  const int a = static_cast<int>(static_cast<float>(static_cast<int>(
                                     FastSin(static_cast<float>(0.005 * t + 0.1 * j + 0.1 * i)) * 50.0f)) -
                                 FastSin(static_cast<float>(0.003 * t + 0.1 * i + 0.5 * j)) * 50.0f);
  EXPECT_EQ(water_->FieldA(j, i), a);
  // At least one of these values must be non-zero, or the comparison above could pass on fields
  // that were never computed.
  EXPECT_NE(water_->FieldA(j, i) | water_->FieldB(j, i) | water_->FieldA(j + 1, i), 0);
}

TEST_F(WaterSurfaceTest, RippleNearTheLeftEdgeIsClippedToColumnOne) {
  // Reaching the target rate gives the ripple its normal strength; at zero it would leave no bump
  // to check.
  FramesLastSecond = static_cast<float>(GetTargetFrameRate());
  water_->AddRipple(10, 100, 20, 20, 2000);
  // AddRipple takes the column first, while Wave takes the buffer, then the row, then the column.
  // The ripple at column 10 with radius 20 would reach column -10.
  const int current = water_->CurrentBuffer();
  EXPECT_EQ(water_->Wave(current, 100, 0), 0);
  EXPECT_GT(water_->Wave(current, 100, 1), 0);
  EXPECT_GT(water_->Wave(current, 100, 10), 0);
  // Row offsets run from −20 up to 19, and only inside x² + y² < 400.
  EXPECT_EQ(water_->Wave(current, 80, 10), 0);
  EXPECT_GT(water_->Wave(current, 81, 10), 0);
  EXPECT_GT(water_->Wave(current, 119, 10), 0);
  EXPECT_EQ(water_->Wave(current, 120, 10), 0);
}

TEST_F(WaterSurfaceTest, RippleStrengthFollowsTheFrameRateReached) {
  FramesLastSecond = 0.0f;
  water_->AddRipple(100, 100, 20, 2, 2000);
  EXPECT_EQ(water_->Wave(water_->CurrentBuffer(), 100, 100), 0) << "no frames counted, no bump";
}

TEST_F(WaterSurfaceTest, RandomRippleStaysInsideTheGrid) {
  FramesLastSecond = static_cast<float>(GetTargetFrameRate());
  // A fixed seed makes the 50 random places the same in every run, so a failure can be repeated.
  SeedRandom(7);
  for (int n = 0; n < 50; ++n) water_->AddRipple(-1, -1, 20, 20, 2000);
  const int current = water_->CurrentBuffer();
  for (int j = 0; j < 256; ++j) {
    ASSERT_EQ(water_->Wave(current, j, 0), 0);
    ASSERT_EQ(water_->Wave(current, j, 255), 0);
  }
  // A margin of 128 on both sides of a 256-wide grid leaves no column to choose from. Nothing is
  // checked afterwards; the call just has to return.
  water_->AddRipple(-1, 50, 128, 2, 2000);  // a random column needs a radius below 128
}

TEST(WaterPatchIndices, AlternateTheSplitWithTheCellParity) {
  std::vector<int32_t> indices;
  BuildWaterPatchIndices(indices);
  // 112 x 112 points make 111 x 111 cells, and six indices a cell give 73,926. A point's index is
  // its row times 112 plus its column, so the one below point 1 is 113.
  ASSERT_EQ(indices.size(), 73926u);
  // Cell (0, 0), even: (TL, TR, BR), (TL, BR, BL).
  EXPECT_EQ(std::vector<int32_t>(indices.begin(), indices.begin() + 6), (std::vector<int32_t>{0, 1, 113, 0, 113, 112}));
  // Cell (0, 1), odd: (TL, TR, BL), (TR, BR, BL).
  EXPECT_EQ(std::vector<int32_t>(indices.begin() + 6, indices.begin() + 12),
            (std::vector<int32_t>{1, 2, 113, 2, 114, 113}));
}

TEST_F(WaterSurfaceTest, ClassicMeshNormalsPointUpOnAFlatSeaAndTiltOnASlope) {
  // The mesh starts at column 64 * 2 - 60 = 68 and row 64 * 2 - 50 = 78, with 50 world units to a
  // cell.
  water_->BuildClassicMesh(64, 64);
  const std::vector<float>& n = water_->Normals();
  EXPECT_NEAR(n[2], 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(water_->TexCoords()[0], 0.5f);
  EXPECT_FLOAT_EQ(water_->TexCoords()[1], 0.6f);
  const std::vector<float>& p = water_->Positions();
  EXPECT_FLOAT_EQ(p[0], (64 * 2 - 60) * 50.0f);
  EXPECT_FLOAT_EQ(p[1], (64 * 2 - 50) * 50.0f);
  // A bump raises one cell: its east neighbour's normal leans towards +x.
  water_->Wave(water_->CurrentBuffer(), 128, 128) = 400;
  water_->BuildClassicMesh(64, 64);
  // Patch row 50 and column 61 is the vertex just east of the bump; times 3, this is the x part of
  // its normal. The buffer counts half, so the 400 raises the surface by 200 and the ground falls
  // away towards +x.
  const size_t east = static_cast<size_t>((128 - 78) * 112 + (129 - 68)) * 3;
  EXPECT_GT(water_->Normals()[east], 0.1f);
}

TEST_F(WaterSurfaceTest, OutsideTheSeaWorldsUpdateDoesNothing) {
  // This world is not marked as a sea, so Update must leave the buffers unswapped and Render must
  // return before it needs the GL context this fixture lacks.
  world_.activeWorld = 3;
  world_.PlaceHero(64, 64);
  FramesLastSecond = static_cast<float>(GetTargetFrameRate());
  water_->Wave(water_->CurrentBuffer(), 10, 10) = 5;
  const int before = water_->CurrentBuffer();
  water_->Update();
  water_->Render();
  EXPECT_EQ(water_->CurrentBuffer(), before);
  EXPECT_EQ(water_->Wave(before, 10, 10), 5);
}

TEST_F(WaterSurfaceTest, DropFallsEveryTwoAndAHalfSecondsOfTheClientClock) {
  test::FakeClockSource clock(0.0);
  world_.activeWorld = 24;
  world_.seaWorld = true;
  world_.PlaceHero(64, 64);
  FramesLastSecond = static_cast<float>(GetTargetFrameRate());
  // Adds up the size of the waves along row 64 * 2 + 25 = 153. Absolute values keep crests and
  // troughs from cancelling, and the current buffer is asked for again on every call because it
  // changes with the steps.
  auto sum = [&] {
    long long total = 0;
    const int current = water_->CurrentBuffer();
    for (int i = 1; i < 255; ++i) total += std::llabs(water_->Wave(current, 153, i));
    return total;
  };
  water_->Update();  // records the time only
  EXPECT_EQ(sum(), 0);
  // One short of 2600 since the recorded time; the single unit added below is what brings the
  // drop.
  clock.Advance(2599.0);
  water_->Update();
  EXPECT_EQ(sum(), 0) << "not yet";
  clock.Advance(1.0);
  water_->Update();
  EXPECT_GT(sum(), 0) << "the drop lands on row hero y * 2 + 25";
}

// ---- Both paths draw the same patch ------------------------------------------

constexpr int kWaterSize = 128;

// SetUp loads two tile textures, stirs the water and places the camera once, so a test can draw
// the same state through either path. The steps depend on one another: files before loading,
// graphics services before the textures, and the frame rate before the ripple.
class WaterPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Two tile textures with colour ramps, so the normal-derived coordinates show.
    std::vector<uint8_t> base(64 * 64 * 4);
    std::vector<uint8_t> highlight(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        uint8_t* b = &base[static_cast<size_t>(y * 64 + x) * 4];
        b[0] = static_cast<uint8_t>(x * 4);
        b[1] = static_cast<uint8_t>(255 - y * 3);
        b[2] = 200;
        b[3] = 255;
        uint8_t* h = &highlight[static_cast<size_t>(y * 64 + x) * 4];
        h[0] = static_cast<uint8_t>(y * 2);
        h[1] = static_cast<uint8_t>(x * 2);
        h[2] = 60;
        h[3] = 255;
      }
    }
    // The images are written as OZT files but asked for under their tga names below, so loading
    // also relies on the client's mapping between the two.
    folder_.WriteFile("Data/Tile0.OZT", test::WrapImage(test::EncodeTga(64, 64, 4, base), test::kOztPrefix));
    folder_.WriteFile("Data/Tile1.OZT", test::WrapImage(test::EncodeTga(64, 64, 4, highlight), test::kOztPrefix));
    data::ClearPathCache();
    SetGraphicsBackendServices(&backends::opengl::GetOpenGLBackendServices());
    assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
    ASSERT_TRUE(table.LoadImage(assets::BITMAP_MAPTILE, "Data\\Tile0.tga", GL_LINEAR, GL_REPEAT));
    ASSERT_TRUE(table.LoadImage(assets::BITMAP_MAPTILE + 1, "Data\\Tile1.tga", GL_LINEAR, GL_REPEAT));
    ASSERT_NE(table.GetTexture(assets::BITMAP_MAPTILE)->GlTexture, 0u) << "the test needs uploaded tiles";

    water_ = std::make_unique<WaterSurface>();
    water_->Init();
    // Fields, a ripple at the patch hero's grid position 64 * 2 = 128, and one step give slopes
    // all round, so the two paths are compared on more than a flat sheet.
    water_->UpdateWaveFields(64, 64, 12345.0);
    FramesLastSecond = static_cast<float>(GetTargetFrameRate());
    water_->AddRipple(128, 128, 20, 20, 12000);
    water_->Step();
    SetUpCamera();
  }
  void TearDown() override {
    if (!ctx_.Ready()) return;
    // The textures are released while the graphics services are still set, and the projection
    // state pushed by SetUpCamera is popped after them.
    assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_MAPTILE, true);
    assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_MAPTILE + 1, true);
    PopProjectionState();
    SetGraphicsBackendServices(nullptr);
    GetGLStateCache() = GLStateCache{};
    ClientLogClose();
  }
  // Straight down onto the patch of a hero at (64, 64), through both the
  // fixed-function matrices and the projection state.
  void SetUpCamera() {
    ProjectionState state;
    MakePerspectiveProjectionState(state, 0, 0, kWaterSize, kWaterSize, 60.0f, 100.0f, 20000.0f);
    SetIdentityMatrix(state.view);
    // The patch covers columns 68..179 and rows 78..189, so its centre is at (6175, 6675). From
    // height 4800 the water near 350 is about 4450 away, where a 60 degree view reaches 2569 to
    // each side; the patch reaches 2775 and so fills the picture.
    state.view[12] = -((68.0f + 179.0f) * 0.5f * 50.0f);
    state.view[13] = -((78.0f + 189.0f) * 0.5f * 50.0f);
    state.view[14] = -4800.0f;
    MultiplyMatrix(state.viewProjection, state.projection, state.view);
    PushProjectionState(state);
    glViewport(0, 0, kWaterSize, kWaterSize);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(state.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(state.view);
    glDisable(GL_FOG);
    GetGLStateCache() = GLStateCache{};
    // The raw GL calls above bypass the cache. An unknown blend mode matches no real one, so the
    // next request is not taken for one already in force.
    GetGLStateCache().blendMode = kBlendModeUnknown;
    ForcePerspectivePassState();
    glAlphaFunc(GL_GREATER, 0.0f);
  }
  std::vector<uint8_t> Frame() {
    std::vector<uint8_t> pixels(kWaterSize * kWaterSize * 4);
    glFinish();
    glReadPixels(0, 0, kWaterSize, kWaterSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  void Clear() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  test::GLTestContext ctx_{kWaterSize, kWaterSize};
  test::TempGameFolder folder_;
  // Declared after ctx_, so the water is destroyed before the context.
  std::unique_ptr<WaterSurface> water_;
};

TEST_F(WaterPathsTest, ClassicAndGpuPathsDrawTheSamePatch) {
  Clear();
  water_->RenderClassicPath(64, 64);
  const std::vector<uint8_t> classic = Frame();

  Clear();
  ASSERT_TRUE(water_->RenderGpuPath(64, 64)) << folder_.ReadText("QxError.log");
  const std::vector<uint8_t> gpu = Frame();

  double totalDifference = 0.0;
  int farOff = 0;
  int lit = 0;
  // Four bytes make a pixel; the inner loop compares red, green and blue and leaves alpha out.
  for (size_t i = 0; i < classic.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) {
      const int d = std::abs(static_cast<int>(classic[i + c]) - static_cast<int>(gpu[i + c]));
      totalDifference += d;
      if (d > 32) ++farOff;
    }
    if (classic[i] + classic[i + 1] + classic[i + 2] > 8) ++lit;
  }
  const double mean = totalDifference / (kWaterSize * kWaterSize * 3);
  EXPECT_GT(lit, kWaterSize * kWaterSize * 9 / 10) << "the patch fills the view";
  EXPECT_LT(mean, 6.0) << "mean difference per channel";
  // 983 of the 49,152 channels, about two in a hundred, leaves room for edges that the two paths
  // rasterise or interpolate differently, while the mean above catches a general shift.
  EXPECT_LT(farOff, kWaterSize * kWaterSize * 3 / 50) << "channels more than 32 apart";
  EXPECT_FALSE(water_->GpuPathFailed());
}

TEST_F(WaterPathsTest, GpuPathRestoresTheStateItTouches) {
  glEnable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
  // Texture unit 1 is not GL's default, so a path that merely went back to unit 0 would be
  // noticed.
  glActiveTexture(GL_TEXTURE1);
  ASSERT_TRUE(water_->RenderGpuPath(64, 64));
  // No program has the number -1, so a query that wrote nothing could not pass for program 0.
  GLint program = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  GLint depthFunc = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  EXPECT_EQ(program, 0);
  EXPECT_EQ(active, GL_TEXTURE1);
  EXPECT_EQ(depthFunc, GL_LESS);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace
}  // namespace qx::client::graphics

namespace qx::client::graphics {
namespace {

TEST(WaterDecal, FollowsTheFirstBufferAndSkipsCellsOffTheGrid) {
  test::RecordingCompatLayer<VertexGPU> layer;
  SetGLCompatibility(&layer);
  auto water = std::make_unique<WaterSurface>();
  water->Init();
  water->Wave(0, 1, 1) = 40;
  water->Wave(1, 1, 1) = 999;  // the current buffer after a step; the decal ignores it
  const float color[3] = {1.0f, 0.5f, 0.25f};
  // At world (25, 25): grid point (0.5, 0.5), a 1 x 1 decal reaches 2 cells around.
  water->RenderDecal(31000, 25.0f, 25.0f, 1.0f, 1.0f, color, 0.0f, 0.5f, 10.0f);
  // Flushed before the layer is detached, so that vertices still waiting in a batch reach the
  // recorded list.
  layer.Flush();
  SetGLCompatibility(nullptr);
  std::vector<VertexGPU> all;
  // The batches are joined because the checks concern the vertices and not how they were grouped.
  for (const auto& batch : layer.recorded) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  // Cells −2..2 around (0, 0): only columns and rows 0..2 are on the grid, 9 fans of 2 triangles.
  ASSERT_EQ(all.size(), 9u * 6u);
  // Without this flag the test would pass even if no vertex lay on the raised point, because the
  // height check sits inside the branch.
  bool sawRaisedCorner = false;
  for (const VertexGPU& v : all) {
    EXPECT_GE(v.x, 0.0f);
    EXPECT_GE(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.a, 0.5f);
    // World (50, 50) is grid point (1, 1), where the first buffer holds 40, so z is 450. The other
    // points hold 0 and give 410; reading the second buffer would give 1409 here.
    if (v.x == 50.0f && v.y == 50.0f) {
      EXPECT_FLOAT_EQ(v.z, 40.0f + 400.0f + 10.0f);
      sawRaisedCorner = true;
    } else {
      EXPECT_FLOAT_EQ(v.z, 410.0f);
    }
  }
  EXPECT_TRUE(sawRaisedCorner);
}

}  // namespace
}  // namespace qx::client::graphics
