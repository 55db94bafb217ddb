// The generated small world drawn through the classic path and the GPU path
// on a real context, read back and compared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/BitmapIdsTextures.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GpuTerrainRenderer.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/ProjectionState.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/world/GroundTestScene.h"
#include "world/GpuTerrain.h"
#include "world/TerrainClassicRender.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainLight.h"
#include "world/WorldObjectModels.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;

constexpr int kGroundSize = 128;       // pixels
constexpr float kSpan = 1600.0f;  // 16 cells, 8 pixels each

// What RenderGpuTerrain must leave as it found it.
struct GLStateRecord {
  GLint program = 0, vertexArray = 0, arrayBuffer = 0, activeTexture = 0, depthFunc = 0, unpack = 0;
  GLint blendSrc = 0, blendDst = 0;
  GLboolean blend = 0, cull = 0, depthTest = 0, alphaTest = 0, depthMask = 0;
  GLint textures[10] = {}, arrays[10] = {};
  gfx::GLStateCache cache;

  static GLStateRecord Capture() {
    GLStateRecord r;
    glGetIntegerv(GL_CURRENT_PROGRAM, &r.program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &r.vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &r.arrayBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &r.activeTexture);
    glGetIntegerv(GL_DEPTH_FUNC, &r.depthFunc);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &r.unpack);
    glGetIntegerv(GL_BLEND_SRC_RGB, &r.blendSrc);
    glGetIntegerv(GL_BLEND_DST_RGB, &r.blendDst);
    r.blend = glIsEnabled(GL_BLEND);
    r.cull = glIsEnabled(GL_CULL_FACE);
    r.depthTest = glIsEnabled(GL_DEPTH_TEST);
    r.alphaTest = glIsEnabled(GL_ALPHA_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &r.depthMask);
    for (int unit = 0; unit < 10; ++unit) {
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &r.textures[unit]);
      glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &r.arrays[unit]);
    }
    glActiveTexture(static_cast<GLenum>(r.activeTexture));
    r.cache = gfx::GetGLStateCache();
    return r;
  }
  void ExpectEqual(const GLStateRecord& o, const char* when) const {
    EXPECT_EQ(program, o.program) << when;
    EXPECT_EQ(vertexArray, o.vertexArray) << when;
    EXPECT_EQ(arrayBuffer, o.arrayBuffer) << when;
    EXPECT_EQ(activeTexture, o.activeTexture) << when;
    EXPECT_EQ(depthFunc, o.depthFunc) << when;
    EXPECT_EQ(unpack, o.unpack) << when;
    EXPECT_EQ(blendSrc, o.blendSrc) << when;
    EXPECT_EQ(blendDst, o.blendDst) << when;
    EXPECT_EQ(blend, o.blend) << when;
    EXPECT_EQ(cull, o.cull) << when;
    EXPECT_EQ(depthTest, o.depthTest) << when;
    EXPECT_EQ(alphaTest, o.alphaTest) << when;
    EXPECT_EQ(depthMask, o.depthMask) << when;
    for (int unit = 0; unit < 10; ++unit) {
      EXPECT_EQ(textures[unit], o.textures[unit]) << when << " unit " << unit;
      EXPECT_EQ(arrays[unit], o.arrays[unit]) << when << " unit " << unit;
    }
    EXPECT_EQ(cache.blendMode, o.cache.blendMode) << when;
    EXPECT_EQ(cache.cullFace, o.cache.cullFace) << when;
    EXPECT_EQ(cache.depthWrite, o.cache.depthWrite) << when;
    EXPECT_EQ(cache.alphaTest, o.cache.alphaTest) << when;
    EXPECT_EQ(cache.depthTest, o.cache.depthTest) << when;
    EXPECT_EQ(cache.lastBoundTexture, o.cache.lastBoundTexture) << when;
  }
};

class GroundRenderPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    testing::ResetGroundScene();
    ResetGpuTerrain();
    textures_ = std::make_unique<testing::GroundTextures>(gfx::backends::opengl::GetOpenGLBackendServices());
    ClientLogOpen(textures_->Folder().PathOf("QxError.log").c_str());
    ASSERT_NE(assets::CGlobalBitmap::GetInstance().GetTexture(assets::BITMAP_MAPTILE)->GlTexture, 0u)
        << "the test needs uploaded tiles";
    testing::BuildSmallGround();
    GetTerrainCameraState().drawAllBlocks = true;
    SetTerrainVisibleRange({0, 12, 0, 12});
    SetUpCamera();
  }
  void TearDown() override {
    if (!ctx_.Ready()) return;
    GetTerrainDrawHooks() = TerrainDrawHooks{};
    ResetGpuTerrain();
    textures_.reset();
    gfx::PopProjectionState();
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetPostProcessConfig() = gfx::PostProcessConfig{};
    ClientLogClose();
    testing::ResetGroundScene();
    // The sample world's load leaves its models and world number behind.
    ReleaseWorldObjectModels();
    GetMapManager().WorldActive = -1;
  }

  // Straight down onto cells 0..15 in both matrix sets.
  static void SetUpCamera() { testing::LookStraightDown(kGroundSize, kSpan); }
  static std::vector<uint8_t> Frame() {
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderTerrain(false);
    std::vector<uint8_t> pixels(kGroundSize * kGroundSize * 4);
    glFinish();
    glReadPixels(0, 0, kGroundSize, kGroundSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // The mean colour of the 4 x 4 pixels in the middle of a cell.
  static std::array<int, 3> CellColour(const std::vector<uint8_t>& frame, int cx, int cy) {
    std::array<int, 3> sum{};
    for (int y = cy * 8 + 2; y < cy * 8 + 6; ++y) {
      for (int x = cx * 8 + 2; x < cx * 8 + 6; ++x) {
        for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += frame[static_cast<size_t>((y * kGroundSize + x) * 4 + c)];
      }
    }
    for (int& s : sum) s /= 16;
    return sum;
  }
  static void ExpectNear(const std::array<int, 3>& got, const std::array<uint8_t, 3>& want, int tolerance,
                         const char* what) {
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c;
  }
  static void SaveShot(const std::vector<uint8_t>& frame, const char* name) {
    const char* dir = std::getenv("QX_GROUND_SHOT_DIR");
    if (dir == nullptr) return;
    // Four times larger, for a person to look at.
    constexpr int kScale = 4, kOut = kGroundSize * kScale;
    std::vector<uint8_t> big(static_cast<size_t>(kOut) * kOut * 4);
    for (int y = 0; y < kOut; ++y) {
      for (int x = 0; x < kOut; ++x) {
        const size_t from = static_cast<size_t>(((y / kScale) * kGroundSize + x / kScale) * 4);
        for (int c = 0; c < 4; ++c) big[static_cast<size_t>((y * kOut + x) * 4 + c)] = frame[from + static_cast<size_t>(c)];
      }
    }
    gfx::SavePng(std::string(dir) + "/" + name, kOut, kOut, big.data(), kOut * 4);
  }
  static void EnableGpu() {
    clientconfig::GetConfigIntCache()["GRAPHICS|GpuTerrain"] = 1;
  }
  // A frame drawn vertex by vertex, then the recording and the replayed
  // frames of the kept blocks, which must match it pixel for pixel; the
  // replayed frame is returned.
  static std::vector<uint8_t> KeptFramesMatchTheClassicOne(const char* what) {
    SetTerrainBlocksKept(false);
    const auto classic = Frame();
    SetTerrainBlocksKept(true);
    const auto recorded = Frame();
    const auto replayed = Frame();
    EXPECT_GT(KeptTerrainBlockCount(), 0u) << what;
    EXPECT_TRUE(recorded == classic) << what << ": the recording frame";
    EXPECT_TRUE(replayed == classic) << what << ": the replayed frame";
    return replayed;
  }
  std::string Log() const { return textures_->Folder().ReadText("QxError.log"); }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  test::GLTestContext ctx_{kGroundSize, kGroundSize};
  std::unique_ptr<testing::GroundTextures> textures_;
};

TEST_F(GroundRenderPixelsTest, ClassicPathShowsTilesWaterAndTheHole) {
  const auto frame = Frame();
  SaveShot(frame, "ground_classic.png");
  const auto& colours = test::TerrainTileColours();
  ExpectNear(CellColour(frame, 1, 1), colours[0], 12, "tile 0");
  ExpectNear(CellColour(frame, 8, 8), colours[2], 12, "tile 2");
  ExpectNear(CellColour(frame, testing::kPondX, testing::kPondY), colours[5], 12, "water");
  ExpectNear(CellColour(frame, testing::kHoleX, testing::kHoleY), {255, 0, 255}, 2, "the hole shows the clear colour");
}

// The kept blocks replay exactly what the vertex-by-vertex path draws, and
// follow a change of the light and the water's time as it does.
TEST_F(GroundRenderPixelsTest, KeptBlocksDrawTheClassicPictureAndFollowLightAndTime) {
  const auto both = KeptFramesMatchTheClassicOne;
  const auto lit = both("as built");
  SaveShot(lit, "ground_kept.png");
  for (int y = 0; y <= 2; ++y) {
    for (int x = 0; x <= 2; ++x) Terrain().TerrainLitLight[static_cast<size_t>(GetTerrainIndex(x, y))] = {0.2f, 0.2f, 0.2f};
  }
  const auto dark = both("darker light");
  EXPECT_LT(CellColour(dark, 1, 1)[1], CellColour(lit, 1, 1)[1] - 40) << "the kept block took the new light";
  GetTerrainDrawContext().timeMs = 7300;
  const auto later = both("water later");
  EXPECT_FALSE(later == dark) << "the water moved";
}

// The kept blocks draw their opaque faces and then their blending ones, each
// grouped by state, across the frame; a second layer blending over both
// tile textures, seen from above and at a slant over a raised field whose
// faces hide the cells behind it, shows as drawn face by face. A field whose
// second layer lies on no face of its own (its first tile has no texture)
// blends with what lies behind it: its blocks keep their order.
TEST_F(GroundRenderPixelsTest, KeptBlocksGroupedByStateDrawTheClassicPictureOfTheSecondLayer) {
  auto& grid = Terrain();
  const auto at = [](int x, int y) { return static_cast<size_t>(GetTerrainIndex(x, y)); };
  for (int y = 0; y <= 12; ++y) {
    for (int x = 0; x <= 12; ++x) {
      if ((x + y) % 3 == 0) continue;
      grid.TerrainLayer2[at(x, y)] = 1;
      grid.TerrainAlpha[at(x, y)] = static_cast<float>((x * 7 + y * 3) % 10) / 10.0f;
    }
  }
  KeptFramesMatchTheClassicOne("the second layer from above");

  // A raised field over cells 8..11 x 2..5 (its corners 8..12), then the
  // view tilted so that it hides the cells behind it.
  for (int y = 2; y <= 6; ++y) {
    for (int x = 8; x <= 12; ++x) grid.TerrainHeights[at(x, y)] = 900.0f;
  }
  for (int y = 2; y <= 5; ++y) {
    for (int x = 8; x <= 9; ++x) {
      grid.TerrainLayer1[at(x, y)] = 60;  // no texture: the second layer lies on nothing
      grid.TerrainLayer2[at(x, y)] = 1;
      grid.TerrainAlpha[at(x, y)] = 0.5f;
    }
  }
  ForgetKeptTerrainBlocks();
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0.0f, kSpan / 2, 0.0f);
  glRotatef(-40.0f, 1.0f, 0.0f, 0.0f);
  glTranslatef(0.0f, -kSpan / 2, 0.0f);
  const auto slanted = KeptFramesMatchTheClassicOne("the raised field at a slant");
  SaveShot(slanted, "ground_second_layer.png");
}

TEST_F(GroundRenderPixelsTest, GpuPathMatchesTheClassicPathAndLeavesTheGLStateAsItWas) {
  const auto classic = Frame();
  EnableGpu();
  const GLStateRecord before = GLStateRecord::Capture();
  const auto gpu = Frame();
  before.ExpectEqual(GLStateRecord::Capture(), "after the GPU frame");
  SaveShot(gpu, "ground_gpu.png");
  EXPECT_FALSE(gfx::GetGpuTerrainRenderer().TerrainFailed()) << Log();
  EXPECT_EQ(GetGpuTerrainStatus().tileRebuilds, 1u);
  long total = 0;
  int far = 0;
  for (size_t i = 0; i < classic.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) {
      const int d = std::abs(static_cast<int>(classic[i + c]) - static_cast<int>(gpu[i + c]));
      total += d;
      if (d > 40) ++far;
    }
  }
  const double mean = static_cast<double>(total) / (kGroundSize * kGroundSize * 3);
  EXPECT_LT(mean, 4.0) << "mean channel difference";
  EXPECT_LT(far, kGroundSize * 8) << "channels far apart (cell edges may differ by a pixel)";
  ExpectNear(CellColour(gpu, testing::kHoleX, testing::kHoleY), {255, 0, 255}, 2, "the hole in the GPU path");
  ExpectNear(CellColour(gpu, testing::kPondX, testing::kPondY), test::TerrainTileColours()[5], 12, "GPU water");
}

// Only tile 0 has a grass texture: its columns change when grass is on, the
// others do not, in both paths.
TEST_F(GroundRenderPixelsTest, GrassStandsOnTilesWithAGrassTextureInBothPaths) {
  const auto bare = Frame();
  Terrain().TerrainGrassAllowed = true;
  const auto classic = Frame();
  EnableGpu();
  const auto gpu = Frame();
  EXPECT_TRUE(GetGpuTerrainStatus().grassDrawn);
  SaveShot(classic, "grass_classic.png");
  SaveShot(gpu, "grass_gpu.png");
  const auto changed = [&bare](const std::vector<uint8_t>& frame, int x0, int x1) {
    int n = 0;
    for (int y = 8; y < kGroundSize - 8; ++y) {
      for (int x = x0; x < x1; ++x) {
        const size_t i = static_cast<size_t>((y * kGroundSize + x) * 4);
        n += (frame[i] != bare[i] || frame[i + 1] != bare[i + 1] || frame[i + 2] != bare[i + 2]) ? 1 : 0;
      }
    }
    return n;
  };
  // Blades lean 48 units to -x, so keep clear of the tile boundary at column 4.
  EXPECT_GT(changed(classic, 0, 28), 100) << "classic grass on tile 0";
  EXPECT_GT(changed(gpu, 0, 28), 100) << "GPU grass on tile 0";
  EXPECT_EQ(changed(classic, 72, kGroundSize), 0) << "no grass texture for tile 2";
  EXPECT_EQ(changed(gpu, 72, kGroundSize), 0) << "no grass texture for tile 2";
}

TEST_F(GroundRenderPixelsTest, LightUploadTakesOnlyTheFrameLightThisFrameCopied) {
  SetTerrainVisibleRange({0, 12, 0, 12});
  // Row and column 16 lie past the copy (last + 3 = 15): their frame light is
  // last frame's and must not reach the light texture.
  for (int k = 0; k < 20; ++k) {
    Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(k, 16))] = {0, 0, 0};
    Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(16, k))] = {0, 0, 0};
  }
  Terrain().TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(15, 15))] = {0.5f, 0.5f, 0.5f};
  EnableGpu();
  Frame();
  std::vector<uint8_t> light(256 * 256 * 4);
  glBindTexture(GL_TEXTURE_2D, gfx::GetGpuTerrainRenderer().LightTexture());
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, light.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  EXPECT_EQ(light[static_cast<size_t>(GetTerrainIndex(15, 15)) * 4], 128) << "the copied frame light";
  EXPECT_EQ(light[static_cast<size_t>(GetTerrainIndex(5, 16)) * 4], 255) << "row 16 keeps the lit light";
  EXPECT_EQ(light[static_cast<size_t>(GetTerrainIndex(16, 5)) * 4], 255) << "column 16 keeps the lit light";
}

TEST_F(GroundRenderPixelsTest, DecliningLeavesTheStateAndTheClassicPathDraws) {
  EnableGpu();
  // Without any tile texture the GPU ground has no tile array and declines.
  for (int slot = 30256; slot <= 30374; ++slot) assets::CGlobalBitmap::GetInstance().UnloadImage(slot, true);
  const GLStateRecord before = GLStateRecord::Capture();
  EXPECT_FALSE(RenderGpuTerrain());
  before.ExpectEqual(GLStateRecord::Capture(), "after declining");
  // A world the GPU ground never draws declines before touching GL.
  GetTerrainDrawContext().world = 7;
  EXPECT_FALSE(RenderGpuTerrain());
  before.ExpectEqual(GLStateRecord::Capture(), "after declining world 7");
}

TEST_F(GroundRenderPixelsTest, AFailingShaderLogsOnceAndLaterFramesStayClassic) {
  const auto classic = Frame();
  EnableGpu();
  gfx::GetGpuTerrainRenderer().OverrideTerrainFragmentSource("#version 330 core\nvoid main() { broken }\n");
  const GLStateRecord before = GLStateRecord::Capture();
  const auto first = Frame();
  const auto second = Frame();
  before.ExpectEqual(GLStateRecord::Capture(), "after the failed build");
  gfx::GetGpuTerrainRenderer().OverrideTerrainFragmentSource(nullptr);
  EXPECT_TRUE(gfx::GetGpuTerrainRenderer().TerrainFailed());
  EXPECT_EQ(Count(Log(), "[GPUTERRAIN] shader: "), 1u) << Log();
  EXPECT_EQ(first, classic);
  EXPECT_EQ(second, classic);
}

TEST_F(GroundRenderPixelsTest, BakeRunsOncePerDataVersionAndGridServicesRebuildOnlyTheData) {
  EnableGpu();
  gfx::GetPostProcessConfig().enabled = true;
  gfx::GetPostProcessConfig().environmentQuality = 2;
  Frame();
  Frame();
  EXPECT_EQ(Count(Log(), "[Duvadiru325] mapa=0 ambiente do chao: "), 1u) << Log();
  uint32_t env = 0, height = 0;
  EXPECT_TRUE(GetTerrainEnvironmentTextures(env, height));
  const GpuTerrainStatus s0 = GetGpuTerrainStatus();

  // Character marks every frame: nothing is rebuilt.
  AddTerrainAttributeBits(20, 20, kTerrainCharacter);
  Frame();
  EXPECT_EQ(GetGpuTerrainStatus().dataRebuilds, s0.dataRebuilds);

  // A gate closing between sampled cells: the data textures once, a new bake, no tile rebuild.
  SetTerrainAttributeRect(30, 31, 2, 1, kTerrainWall, true);
  Frame();
  Frame();
  EXPECT_EQ(GetGpuTerrainStatus().dataRebuilds, s0.dataRebuilds + 1);
  EXPECT_EQ(GetGpuTerrainStatus().tileRebuilds, s0.tileRebuilds);
  EXPECT_EQ(Count(Log(), "[Duvadiru325]"), 2u) << Log();

  // A height written straight into a sampled cell: caught by the hash, a full rebuild.
  Terrain().TerrainHeights[61 * 3] += 40.0f;
  Frame();
  EXPECT_EQ(GetGpuTerrainStatus().tileRebuilds, s0.tileRebuilds + 1);
  // Written into an unsampled cell without the services: not seen (the hash only samples).
  Terrain().TerrainHeights[61 * 3 + 1] += 40.0f;
  Frame();
  EXPECT_EQ(GetGpuTerrainStatus().tileRebuilds, s0.tileRebuilds + 1);
  EXPECT_EQ(Count(Log(), "[Duvadiru325]"), 3u) << Log();
}

// The sample world of the README, loaded from its generated files (tiles and
// grass included), seen in perspective over its hill: both paths agree.
TEST_F(GroundRenderPixelsTest, SampleWorldLooksTheSameThroughBothPaths) {
  test::WriteSampleWorld(textures_->Folder().Path(), 1, 2);
  client::data::ClearPathCache();
  GetMapManager().WorldActive = 1;
  ASSERT_TRUE(GetMapManager().LoadTerrainFiles()) << Log();
  ASSERT_NE(assets::CGlobalBitmap::GetInstance().GetTexture(assets::BITMAP_MAPGRASS)->GlTexture, 0u);
  GetTerrainDrawContext().world = 1;
  GetTerrainDrawContext().timeMs = 4321.0;
  SetTerrainVisibleRange({96, 156, 84, 148});
  CopyLitLightToFrameLight();
  UpdateTerrainWaves();

  gfx::ProjectionState state;
  gfx::MakePerspectiveProjectionState(state, 0, 0, kGroundSize, kGroundSize, 55.0f, 20.0f, 20000.0f);
  // From (12800, 9300, 2600) looking north and 35 degrees down.
  const float c = std::cos(55.0f * 0.017453292f), s = std::sin(55.0f * 0.017453292f);
  const float rot[16] = {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
  const float eye[3] = {12800, 9300, 2600};
  for (int i = 0; i < 16; ++i) state.view[i] = rot[i];
  for (int r = 0; r < 3; ++r) state.view[12 + r] = -(rot[r] * eye[0] + rot[4 + r] * eye[1] + rot[8 + r] * eye[2]);
  gfx::MultiplyMatrix(state.viewProjection, state.projection, state.view);
  gfx::SetProjectionState(state);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(state.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(state.view);

  const auto classic = Frame();
  SaveShot(classic, "sample_classic.png");
  EnableGpu();
  const auto gpu = Frame();
  SaveShot(gpu, "sample_gpu.png");
  EXPECT_TRUE(GetGpuTerrainStatus().grassDrawn);
  // The classic path stops at the visible range, the GPU mesh covers the
  // grid: compare where the classic path drew.
  long total = 0;
  int ground = 0;
  for (size_t i = 0; i < classic.size(); i += 4) {
    if (classic[i] == 255 && classic[i + 1] == 0 && classic[i + 2] == 255) continue;
    ++ground;
    for (size_t k = 0; k < 3; ++k) total += std::abs(static_cast<int>(classic[i + k]) - static_cast<int>(gpu[i + k]));
  }
  EXPECT_GT(ground, kGroundSize * kGroundSize / 3) << "the ground fills the lower part of the view";
  EXPECT_LT(static_cast<double>(total) / (ground * 3), 12.0) << "mean channel difference";
}

}  // namespace
}  // namespace qx::world
