// The GPU ground under the post-processed frame on a real context: the
// environment level of the frame's materials switches it on, and over its
// water the atmosphere refracts the drawn scene, on a small water world
// written by the terrain writers and loaded through the world load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/SceneId.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/ProjectionState.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/ScopedWorldReaders.h"
#include "tests/world/GroundTestScene.h"
#include "tools/writers/PostProcessIniWriter.h"
#include "tools/writers/TerrainFileWriter.h"
#include "world/CharacterLookup.h"
#include "world/GpuTerrain.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainLight.h"
#include "world/WorldObjectModels.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace gpu_ground_post_process_pixels_test {

namespace gfx = client::graphics;

// Draws a generated ground in a real OpenGL context and reads pixels back to learn when the GPU
// ground is used and what the atmosphere does with it. The fixture resets the global graphics,
// terrain and hero state around each test, and its helpers write the settings, aim the camera and
// run one whole frame. The first test varies the environment level, the config switch, the camera
// and the open frame, and asks RenderGpuTerrain directly. The second renders the same water scene
// with and without the ground's maps and compares the two pictures.
constexpr int kSize = 256;  // pixels
constexpr int kWorld = 0;

// The world's own readers, with the GPU ground's maps withheld on request:
// the picture the atmosphere gives where no terrain maps exist.
class WithholdableWorldReads final : public gfx::IWorldReadServices {
 public:
  explicit WithholdableWorldReads(gfx::IWorldReadServices& world) : world_(world) {}
  int ActiveWorld() override { return world_.ActiveWorld(); }
  bool InRuzoruWorld() override { return world_.InRuzoruWorld(); }
  float TerrainHeight(float x, float y) override { return world_.TerrainHeight(x, y); }
  bool HeroPlace(int& cellX, int& cellY, float* position) override { return world_.HeroPlace(cellX, cellY, position); }
  // When withheld, the outputs and the given flag stay as they were, so read the flag before
  // switching withhold on.
  bool GpuTerrainTextures(uint32_t& environment, uint32_t& height) override {
    if (withhold) return false;
    given = world_.GpuTerrainTextures(environment, height);
    return given;
  }
  bool withhold = false;
  bool given = false;

 private:
  gfx::IWorldReadServices& world_;
};

// Terrain, post-processing, projection, GL cache and hero are process-wide, so SetUp starts from
// reset state and TearDown clears it again for the next test.
class GpuGroundPostProcessPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown makes the same check and returns early, because without a context nothing after
    // this line was set up.
    if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    testing::ResetGroundScene();
    ResetGpuTerrain();
    gfx::ShutdownPostProcessing();
    gfx::ResetPostProcessSettingsStore();
    gfx::RegisterClientPostProcessPasses();
    textures_ = std::make_unique<testing::GroundTextures>(gfx::backends::opengl::GetOpenGLBackendServices());
    ClientLogOpen(textures_->Folder().PathOf("QxError.log").c_str());
    client::CurrentSceneId = client::kSceneMainGame;
    // The position is in world units and PositionX and PositionY are in cells of 100 units: 12800
    // / 100 = 128. The two must agree.
    hero_.Object.Position[0] = 12800.0f;
    hero_.Object.Position[1] = 12800.0f;
    hero_.Object.Position[2] = testing::kGroundHeight;
    hero_.PositionX = 128;
    hero_.PositionY = 128;
    Hero = &hero_;
  }
  void TearDown() override {
    if (!ctx_.Ready()) return;
    Hero = nullptr;
    // The reader a test installs is a local of its body, which has ended by now, so the pointer is
    // cleared before post-processing shuts down.
    gfx::SetWorldReadServices(nullptr);
    gfx::ShutdownPostProcessing();
    gfx::ShutdownClientPostProcessPasses();
    gfx::SetPostProcessPassServices(nullptr);
    gfx::ResetPostProcessSettingsStore();
    gfx::GetMaterialFrameState() = gfx::MaterialFrameState{};
    ResetGpuTerrain();
    textures_.reset();
    gfx::SetProjectionState(gfx::ProjectionState{});
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetPostProcessConfig() = gfx::PostProcessConfig{};
    // The water world's load leaves its object models behind.
    ReleaseWorldObjectModels();
    GetMapManager().WorldActive = -1;
    client::CurrentSceneId = client::kSceneNone;
    ClientLogClose();
    testing::ResetGroundScene();
  }

  // The base list turns post-processing on and the listed effects off, so that differences between
  // pictures aren't caused by them. The caller's keys are added behind it, and each call writes
  // the settings anew, so nothing carries over from an earlier case.
  void Settings(test::PostProcessIniKeys keys) {
    test::PostProcessIniKeys all = {{"PostProcessEnable", "1"}, {"FXAAEnable", "0"},     {"VignetteIntensity", "0"},
                                    {"SSAOEnable", "0"},        {"BloomEnable", "0"},    {"DOFEnable", "0"},
                                    {"WaterFogEnable", "0"},    {"SharpenEnable", "0"},  {"ToneMappingEnable", "0"},
                                    {"ColorGradeEnable", "0"},  {"GammaCorrectEnable", "0"}};
    all.insert(all.end(), keys.begin(), keys.end());
    test::WritePostProcessIni(textures_->Folder().Path(), all);
    // Cleared between the write and the reload, so that the reload looks the file up afresh.
    client::data::ClearPathCache();
    gfx::ReloadPostProcessSettings();
  }
  // From eye, looking north and pitch degrees below the horizon, in both
  // matrix sets and the projection state.
  static void LookNorth(const float (&eye)[3], float pitch) {
    gfx::ProjectionState state;
    gfx::MakePerspectiveProjectionState(state, 0, 0, kSize, kSize, 50.0f, 20.0f, 20000.0f);
    // With no tilt the camera looks straight down the world's -z; 90 degrees would look level
    // along +y. A pitch of 50 therefore gives a tilt of 40, and the view direction is (0, sin 40,
    // -cos 40).
    const float tilt = (90.0f - pitch) * 0.017453292f;
    const float c = std::cos(tilt), s = std::sin(tilt);
    const float rot[16] = {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) state.view[i] = rot[i];
    // The matrix is stored by columns, so rot[r], rot[4 + r] and rot[8 + r] form row r. The
    // translation is minus the rotated eye, which puts the eye at the origin of view space.
    for (int r = 0; r < 3; ++r) state.view[12 + r] = -(rot[r] * eye[0] + rot[4 + r] * eye[1] + rot[8 + r] * eye[2]);
    gfx::MultiplyMatrix(state.viewProjection, state.projection, state.view);
    gfx::SetProjectionState(state);
    glViewport(0, 0, kSize, kSize);
    // The fixed-function matrices get the same camera as the projection state, so code that reads
    // either one sees the same view.
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(state.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(state.view);
    glDisable(GL_FOG);
  }
  // The hero stands where SetUp put it; only the world number varies.
  static gfx::MaterialFrameInputs HeroInWorld(int world) {
    gfx::MaterialFrameInputs inputs;
    inputs.world = world;
    inputs.worldDrawable = true;
    inputs.heroLive = true;
    inputs.hero = {12800.0f, 12800.0f};
    return inputs;
  }
  // One main-scene frame as the scene drives it: the gate and the scene
  // target, the material frame, the ground, the atmosphere, the frame's end.
  static std::vector<uint8_t> SceneFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kSize, kSize);
    // BeginScene runs only if the gate agrees, and EndScene below only if BeginScene succeeded, so
    // the pair stays balanced even when the expectation fails.
    const bool scene = gfx::PostProcessSceneGate(0, true) && gfx::BeginScene();
    EXPECT_TRUE(scene);
    // Must be open before the ground is drawn, because the level of the open frame decides between
    // the GPU and the classic path. It stays open until the atmosphere has run.
    gfx::BeginMaterialFrame(HeroInWorld(kWorld));
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    RenderTerrain(false);
    glDisable(GL_DEPTH_TEST);
    gfx::PostProcessPassServices().RunAtmosphere();
    gfx::EndMaterialFrame();
    if (scene) gfx::EndScene();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glFinish();
    // Reads the window, not the scene target, so the picture is the one EndScene left there.
    return test::ReadWindowPixels(kSize);
  }
  std::string PostLog() const {
    const auto& folder = textures_->Folder();
    // An absent log reads as empty text, so a search in it simply finds nothing.
    return folder.Exists("Data/Engine/PostProcess.log") ? folder.ReadText("Data/Engine/PostProcess.log") : "";
  }

  // Declared first and so destroyed last: the context is still there when the textures go.
  test::GLTestContext ctx_{kSize, kSize};
  std::unique_ptr<testing::GroundTextures> textures_;
  CHARACTER hero_;
};

// Levels 2 and 3 of this frame's materials put the small ground on the GPU
// path without the switch; level 1, a frame without materials (none set up,
// or an orthographic camera) and the level of a finished frame keep it classic.
TEST_F(GpuGroundPostProcessPixelsTest, TheFramesEnvironmentLevelTwoOrMoreDrawsTheGpuGround) {
  testing::BuildSmallGround();
  GetTerrainCameraState().drawAllBlocks = true;
  SetTerrainVisibleRange({0, 12, 0, 12});
  const float eye[3] = {800.0f, -400.0f, 1200.0f};
  const struct {
    const char* name;
    const char* level;
    bool gpuSwitch;
    bool orthographic;
    bool frameOpen;
    bool gpu;
  } cases[] = {
      {"level 1", "1", false, false, true, false},
      {"level 2", "2", false, false, true, true},
      {"level 3", "3", false, false, true, true},
      {"level 0 with the GpuTerrain switch", "0", true, false, true, true},
      {"level 2 under an orthographic camera", "2", false, true, true, false},
      {"level 2 after the frame's end", "2", false, false, false, false},
  };
  for (const auto& c : cases) {
    Settings({{"EnvironmentQuality", c.level}});
    // Written for each case, also as 0, so the switch of one case doesn't leak into the next.
    clientconfig::GetConfigIntCache()["GRAPHICS|GpuTerrain"] = c.gpuSwitch ? 1 : 0;
    if (c.orthographic) {
      // This camera puts a projection state on a stack, which is why the orthographic case ends
      // with a pop.
      testing::LookStraightDown(kSize, 1600.0f);
    } else {
      LookNorth(eye, 50.0f);
    }
    gfx::BeginMaterialFrame(HeroInWorld(kWorld));
    // Closing the frame before the draw is the point of that case: the level 2 it had must no
    // longer count.
    if (!c.frameOpen) gfx::EndMaterialFrame();
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Called directly and not through RenderTerrain, where the classic path would step in and hide
    // a refusal.
    EXPECT_EQ(RenderGpuTerrain(), c.gpu) << c.name;
    if (c.gpu) {
      std::vector<uint8_t> pixels(kSize * kSize * 4);
      glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      int ground = 0;
      // Full red and full blue together are the magenta clear colour; other pixels count as
      // ground. More than 16384 of the 65536 pixels must be covered.
      for (size_t i = 0; i < pixels.size(); i += 4) ground += (pixels[i] == 255 && pixels[i + 2] == 255) ? 0 : 1;
      EXPECT_GT(ground, kSize * kSize / 4) << c.name << ": the GPU ground is drawn";
    }
    if (c.frameOpen) gfx::EndMaterialFrame();
    if (c.orthographic) gfx::PopProjectionState();
    glDisable(GL_DEPTH_TEST);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Writes the picture for a person to look at, twice as large, when
// QX_GROUND_SHOT_DIR names a folder.
void SaveShot(const std::vector<uint8_t>& frame, const char* name) {
  if (std::getenv("QX_GROUND_SHOT_DIR") == nullptr) return;
  constexpr int kOut = kSize * 2;
  std::vector<uint8_t> big(static_cast<size_t>(kOut) * kOut * 4);
  for (int y = 0; y < kOut; ++y) {
    for (int x = 0; x < kOut; ++x) {
      for (int c = 0; c < 4; ++c) {
        // Halving both coordinates repeats each source pixel in a 2 x 2 square: output (5, 3)
        // comes from source (2, 1).
        big[static_cast<size_t>((y * kOut + x) * 4 + c)] = frame[static_cast<size_t>(((y / 2) * kSize + x / 2) * 4 + c)];
      }
    }
  }
  test::WriteSnapshotPng("QX_GROUND_SHOT_DIR", name, big, kOut);
}

bool IsWater(const std::vector<uint8_t>& frame, int x, int y) {
  const size_t i = static_cast<size_t>((y * kSize + x) * 4);
  // Blue must exceed red by more than 80. The sum is done in int, so it can't wrap, and the
  // magenta clear colour, with equal red and blue, isn't taken for water.
  return frame[i + 2] > frame[i] + 80;
}

// The small water world through the whole main-scene frame: in the
// cinematic look the atmosphere refracts the scene over the lake (its shore
// ripples) and leaves the ground away from it as it was; without the
// cinematic look, or without the GPU ground's maps, nothing is refracted.
TEST_F(GpuGroundPostProcessPixelsTest, TheCinematicLookRipplesTheSceneOverTheWaterWorldsLakeOnly) {
  // The clock and the draw context below are both held at 4000 ms, so the two frames of a case
  // show the water at the same moment and differ only by the maps.
  test::FakeClockSource clock(4000.0);
  test::WriteWaterWorld(textures_->Folder().Path(), kWorld, 1);
  client::data::ClearPathCache();
  // Set before the load, which takes no argument and goes by the active world.
  GetMapManager().WorldActive = kWorld;
  ASSERT_TRUE(GetMapManager().LoadTerrainFiles()) << textures_->Folder().ReadText("QxError.log");
  GetTerrainDrawContext().world = kWorld;
  GetTerrainDrawContext().timeMs = 4000.0;
  GetTerrainCameraState().drawAllBlocks = true;
  // The load fills the lit light, while the ground is drawn with the frame light, so it is copied
  // across once by hand.
  CopyLitLightToFrameLight();
  hero_.Object.Position[2] = test::kWaterWorldGroundHeight;
  test::ScopedWorldReaders readers;
  // Wraps the readers installed just above, so the order matters: they must be in place before the
  // wrapper takes its reference.
  WithholdableWorldReads reads(gfx::WorldReadServices());
  gfx::SetWorldReadServices(&reads);
  // At 46 degrees down, the middle of the view meets z 0 about 1700 / tan 46 = 1640 units north,
  // at y near 12940 and so close to the hero's spot.
  const float eye[3] = {12800.0f, 11300.0f, 1700.0f};
  LookNorth(eye, 46.0f);

  const struct {
    const char* name;
    bool cinematic;
    bool refracts;
  } cases[] = {{"the cinematic look", true, true}, {"level 3 without the cinematic look", false, false}};
  for (const auto& c : cases) {
    Settings({{"EnvironmentQuality", "3"}, {"CinematicOstrelEnable", c.cinematic ? "1" : "0"}});
    reads.withhold = false;
    const std::vector<uint8_t> refracted = SceneFrame();
    EXPECT_TRUE(reads.given) << c.name << ": the GPU ground gives its maps";
    reads.withhold = true;
    const std::vector<uint8_t> plain = SceneFrame();
    if (c.refracts) {
      SaveShot(refracted, "water_world_refraction.png");
      SaveShot(plain, "water_world_no_maps.png");
    }

    int lake = 0;
    int rippled = 0;
    int worstAway = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        bool nearWater = false;
        // Refraction moves colours across the shoreline, so a pixel counts as near water if any
        // pixel within 12 in x and y is water in the plain picture. Neighbours outside the picture
        // are skipped, and the search stops at the first hit.
        for (int dy = -12; dy <= 12 && !nearWater; ++dy) {
          for (int dx = -12; dx <= 12 && !nearWater; ++dx) {
            const int sx = x + dx, sy = y + dy;
            nearWater = sx >= 0 && sy >= 0 && sx < kSize && sy < kSize && IsWater(plain, sx, sy);
          }
        }
        int worst = 0;
        for (int k = 0; k < 3; ++k) {
          const size_t i = static_cast<size_t>((y * kSize + x) * 4 + k);
          // The largest difference of red, green and blue, so a change in a single channel is
          // enough to count.
          worst = std::max(worst, std::abs(refracted[i] - plain[i]));
        }
        lake += IsWater(plain, x, y) ? 1 : 0;
        if (nearWater) {
          // Only steps above 24 count as ripples near water, while pixels away from it may differ
          // by no more than 2.
          rippled += worst > 24 ? 1 : 0;
        } else {
          worstAway = std::max(worstAway, worst);
        }
      }
    }
    // A twelfth of the picture is 5461 pixels. Without this check a view that missed the lake
    // could pass the case that expects no ripples.
    EXPECT_GT(lake, kSize * kSize / 12) << c.name << ": the lake fills the middle of the view";
    EXPECT_LE(worstAway, 2) << c.name << ": the ground away from the water stays as drawn";
    if (c.refracts) {
      EXPECT_GT(rippled, 60) << c.name << ": the shore ripples";
    } else {
      EXPECT_EQ(rippled, 0) << c.name;
    }
  }
  uint32_t environment = 0;
  uint32_t height = 0;
  // The loop leaves the maps withheld, which would make the wrapper refuse without asking the real
  // readers.
  reads.withhold = false;
  EXPECT_TRUE(reads.GpuTerrainTextures(environment, height));
  // The maps were built for world 0. Once the draw context names another world they must be
  // refused, or the atmosphere would use the wrong ground.
  GetTerrainDrawContext().world = kWorld + 1;
  EXPECT_FALSE(reads.GpuTerrainTextures(environment, height)) << "the maps of the last world's ground";
  const std::string log = PostLog();
  EXPECT_NE(log.find("cinematic=1 fog="), std::string::npos) << log;
  EXPECT_NE(log.find("refraction=1 terrain=1"), std::string::npos) << log;
}

}  // namespace gpu_ground_post_process_pixels_test
}  // namespace qx::world
