// The client's main-scene services on a real context: entering the sample
// world puts the hero on its cell, and the camera, scene set-up and ground
// passes draw that world's ground around the hero; the weather runs in the
// worlds that have it, in the main scene and in the login scene, and world
// 0's leaves show in the main scene's picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/RendererCamera.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/ClientLogFile.h"
#include "scenes/MainCamera.h"
#include "scenes/MainScene.h"
#include "scenes/LoginScene.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/SceneState.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/effects/Weather.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterCreation.h"
#include "world/character/WorldCharacterServices.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::scenes {
namespace main_scene_world_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class MainSceneWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    world::testing::ResetTerrainState(kSceneMainGame);
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    savedWidth_ = client::WindowPixelWidth;
    savedHeight_ = client::WindowPixelHeight;
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    client::ComputeUiScale();
    world::Hero = world::GetCharacter(0);
    CurrentSceneId = kSceneMainGame;
  }
  void TearDown() override {
    if (!gl_.Ready()) return;
    world::GetMapManager().ClearWorldResources();
    CurrentSceneId = kSceneNone;
    world::Hero = nullptr;
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
    client::ComputeUiScale();
    client::graphics::SetGraphicsBackendServices(nullptr);
    ClientLogClose();
    world::testing::ResetTerrainState(0);
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // One frame of the 3D passes the ground needs, read back.
  std::vector<uint8_t> DrawFrame() {
    IMainSceneServices& services = GetClientMainSceneServices();
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    services.RunMovePhase(MainMovePhase::kCamera);
    services.RunRenderPass(MainRenderPass::kCameraUpdate);
    services.RunRenderPass(MainRenderPass::kSceneSetup);
    services.RunRenderPass(MainRenderPass::kTerrain);
    services.RunRenderPass(MainRenderPass::kEnd3D);
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
      client::graphics::SavePng(std::string(dir) + "/main_scene_ground.png", kWidth, kHeight, pixels.data(), kWidth * 4);
    return pixels;
  }
  static double ClearColourShare(const std::vector<uint8_t>& pixels) {
    size_t clear = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      if (pixels[i] > 240 && pixels[i + 1] < 15 && pixels[i + 2] > 240) ++clear;
    return double(clear) / double(pixels.size() / 4);
  }

  test::GLTestContext gl_{kWidth, kHeight};
  test::TempGameFolder folder_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  unsigned savedWidth_ = 0, savedHeight_ = 0;
};

TEST_F(MainSceneWorldTest, EnteringTheSampleWorldDrawsItsGroundAroundTheHero) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  HeroJoinValues hero;
  hero.world = 1;
  hero.gridX = 130;
  hero.gridY = 120;
  hero.angle = 90.0f;
  ASSERT_TRUE(EnterGameWorld(hero)) << Log();
  EXPECT_EQ(EnteredWorld(), 1);
  EXPECT_FLOAT_EQ(world::Hero->Object.Position[0], 13050.0f);
  EXPECT_FLOAT_EQ(world::Hero->Object.Position[1], 12050.0f);
  EXPECT_FLOAT_EQ(world::Hero->Object.Angle[2], 90.0f);
  EXPECT_NE(Log().find("[WORLD] entered world 1 at 130,120"), std::string::npos) << Log();

  // The camera looks down at the hero from behind: the lower half of the
  // view is ground, not the clear colour.
  const std::vector<uint8_t> frame = DrawFrame();
  const std::vector<uint8_t> lowerHalf(frame.begin(), frame.begin() + static_cast<long>(frame.size() / 2));
  EXPECT_LT(ClearColourShare(lowerHalf), 0.05) << "the ground is missing";
}

// World 0 runs the leaves phase and fills its slots; a world change frees
// them, and world 1 has no weather to run.
TEST_F(MainSceneWorldTest, TheLeavesPhaseRunsInTheWorldsWithWeather) {
  test::WriteSampleWorld(folder_.Path(), 0, 1);
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  world::effects::ResetWeather();
  IMainSceneServices& services = GetClientMainSceneServices();
  HeroJoinValues hero;
  hero.world = 0;
  hero.gridX = 130;
  hero.gridY = 120;
  ASSERT_TRUE(EnterGameWorld(hero)) << Log();
  ASSERT_TRUE(services.WorldHasLeaves());
  services.RunMovePhase(MainMovePhase::kLeaves);
  int live = 0;
  for (int i = 0; i < world::effects::kMaxWeatherParticles; ++i) live += world::effects::WeatherSlot(i).Live ? 1 : 0;
  EXPECT_EQ(live, 80);
  EXPECT_NE(Log().find("[WEATHER] world 0: 80 records falling round the hero"), std::string::npos) << Log();
  hero.world = 1;
  ASSERT_TRUE(EnterGameWorld(hero)) << Log();
  EXPECT_FALSE(services.WorldHasLeaves());
  for (int i = 0; i < world::effects::kMaxWeatherParticles; ++i) EXPECT_FALSE(world::effects::WeatherSlot(i).Live);
  world::effects::ResetWeather();
}

// The leaves of world 0 are placed in world units round the hero, so the
// frame must draw them under the camera's model-view: a square of them
// between the camera and the hero shows in the picture, and the frame with
// every record gone shows none of their colour.
TEST_F(MainSceneWorldTest, TheLeavesOfWorldZeroShowRoundTheHero) {
  test::WriteSampleWorld(folder_.Path(), 0, 1);
  constexpr int kLeafSide = 8;
  std::vector<uint8_t> leaf;
  for (int i = 0; i < kLeafSide * kLeafSide; ++i) leaf.insert(leaf.end(), {250, 10, 10, 255});
  test::WriteFileUnder(folder_.Path(), "Data/World1/leaf01.OZT",
                       test::WrapImage(test::EncodeTga(kLeafSide, kLeafSide, 4, leaf), test::kOztPrefix));
  world::effects::ResetWeather();
  HeroJoinValues hero;
  hero.world = 0;
  hero.gridX = 130;
  hero.gridY = 120;
  ASSERT_TRUE(EnterGameWorld(hero)) << Log();
  IMainSceneServices& services = GetClientMainSceneServices();
  const auto leafPixels = [&services] {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    services.RunMovePhase(MainMovePhase::kCamera);
    for (MainRenderPass pass : {MainRenderPass::kCameraUpdate, MainRenderPass::kSceneSetup, MainRenderPass::kTerrain,
                                MainRenderPass::kPetsAndMisc, MainRenderPass::kEffectsAll, MainRenderPass::kEnd3D})
      services.RunRenderPass(pass);
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int red = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      red += (pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60) ? 1 : 0;
    return red;
  };
  EXPECT_EQ(leafPixels(), 0) << "the ground alone has the leaves' colour";
  services.RunMovePhase(MainMovePhase::kLeaves);
  // Lying flat, a third of the way from the hero up to the camera.
  const float* at = world::Hero->Object.Position;
  const float* eye = client::graphics::GetRendererCamera().position;
  float middle[3];
  for (int i = 0; i < 3; ++i) middle[i] = at[i] + (eye[i] - at[i]) / 3.0f;
  int placed = 0;
  for (int i = 0; i < world::effects::kMaxWeatherParticles; ++i) {
    world::WeatherParticle& p = world::effects::WeatherSlot(i);
    if (!p.Live) continue;
    p.Position[0] = middle[0] + static_cast<float>(placed % 9 - 4) * 20.0f;
    p.Position[1] = middle[1] + static_cast<float>(placed / 9 - 4) * 20.0f;
    p.Position[2] = middle[2];
    p.Angle[0] = 90.0f;
    p.Angle[1] = p.Angle[2] = 0.0f;
    ++placed;
  }
  ASSERT_EQ(placed, 80);
  EXPECT_GT(leafPixels(), 100) << "the leaves are not in the picture";
  world::effects::ResetWeather();
}

// The login scene's world moves its weather each frame as the main scene's
// does: a recording module is asked for every slot of the login world.
TEST_F(MainSceneWorldTest, TheLoginSceneRunsTheWeatherOfItsWorld) {
  test::WriteSampleWorld(folder_.Path(), 94, 95);
  world::effects::ResetWeather();
  int asked = 0;
  world::WorldModuleHooks siege;
  siege.createWeather = [&asked](world::WeatherParticle& p) {
    ++asked;
    p.Type = world::effects::BITMAP_LEAF1;
    return true;
  };
  world::SetWorldModuleHooks(world::WorldModule::kSiege, siege);
  CurrentSceneId = kSceneLogin;
  ILoginSceneServices& login = GetClientLoginSceneServices();
  login.BuildLoginWorld(4);
  ASSERT_EQ(world::GetMapManager().WorldActive, 94);
  login.MoveLoginWorld(4);
  EXPECT_EQ(asked, 80);
  EXPECT_TRUE(world::effects::WeatherSlot(79).Live);
  world::ResetWorldModuleHooks();
  world::effects::ResetWeather();
}

TEST_F(MainSceneWorldTest, AWorldWithoutItsFilesIsNotEnteredAndDrawsNoGround) {
  HeroJoinValues hero;
  hero.world = 1;
  EXPECT_FALSE(EnterGameWorld(hero));
  EXPECT_EQ(EnteredWorld(), -1);
  EXPECT_NE(Log().find("[WORLD] world 1 could not be entered"), std::string::npos) << Log();
  EXPECT_GT(ClearColourShare(DrawFrame()), 0.99);
}

TEST_F(MainSceneWorldTest, TheObjectPhaseAnimatesTheSampleWorldsObjects) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  HeroJoinValues hero;
  hero.world = 1;
  hero.gridX = 130;
  hero.gridY = 120;
  ASSERT_TRUE(EnterGameWorld(hero)) << Log();
  std::vector<world::OBJECT*> objects;
  // Shown as the object pass leaves them after a frame.
  for (world::ObjectBlock& block : world::ObjectBlocks) {
    block.Visible = 1;
    for (world::OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) {
      o->Visible = 1;
      objects.push_back(o);
    }
  }
  ASSERT_EQ(objects.size(), 3u);
  IMainSceneServices& services = GetClientMainSceneServices();
  for (int frame = 0; frame < 3; ++frame) services.RunMovePhase(MainMovePhase::kObjects);
  for (const world::OBJECT* o : objects) EXPECT_GT(o->AnimationFrame, 0.0f) << "type " << o->Type;
}

// The main scene's move step runs the characters' phase: a monster sent to
// a cell a few steps away finds its path in the first frame and walks in the
// next, on the path finder of the world the hero entered.
TEST_F(MainSceneWorldTest, AWalkingMonsterAdvancesBetweenTwoFramesOfTheMainScene) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  HeroJoinValues hero;
  hero.world = 1;
  hero.gridX = 130;
  hero.gridY = 120;
  ASSERT_TRUE(EnterGameWorld(hero)) << Log();
  test::FakeClockSource clock;
  client::ResetFrameClock();
  client::SDKChrono::Instance().Tick();
  world::WorldCharacterFrameServices frameServices;
  world::SetCharacterFrameServices(&frameServices);
  test::ScopedModel model{777, 8, 50};
  // The hero holds slot 0, as the join-map answer leaves it.
  world::Hero->Object.Live = 1;
  world::CHARACTER* walker = world::CreateCharacter(0x0123, 777, 126, 122, 0.0f);
  ASSERT_NE(walker, nullptr);
  ASSERT_NE(walker, world::Hero);
  walker->Object.Kind = 2;
  walker->TargetX = 129;
  walker->TargetY = 122;
  SetMainSceneServices(&GetClientMainSceneServices());
  MainSceneReady = true;
  WorldReady = true;
  const auto frame = [&clock] {
    clock.Advance(40.0);
    client::SDKChrono::Instance().Tick();
    MainSceneMoveStep();
  };

  frame();
  EXPECT_EQ(walker->Movement, 1) << "the first frame finds the path";
  const float startX = walker->Object.Position[0];
  const float startY = walker->Object.Position[1];
  frame();
  frame();
  const float movedX = walker->Object.Position[0] - startX;
  const float movedY = walker->Object.Position[1] - startY;
  EXPECT_GT(movedX * movedX + movedY * movedY, 1.0f) << "the monster stands where it was";
  EXPECT_EQ(walker->Object.CurrentAction, 2) << "walking";

  MainSceneReady = false;
  WorldReady = false;
  SetMainSceneServices(nullptr);
  world::SetCharacterFrameServices(nullptr);
  world::DeleteCharacter(0x0123);
  world::Hero->Object.Live = 0;
  client::ResetFrameClock();
}

}  // namespace main_scene_world_test
}  // namespace qx::scenes
