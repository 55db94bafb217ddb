// The main scene's world frame as a player sees it, on an offscreen target:
// the sample folder written and its world 1 entered as the join answer does,
// the hero on the join cell, the world objects and the ground, and a number of
// the sample monster in square rings around the hero, the main scene's
// windows made as the start-up makes them. Each frame advances an
// injected clock by 40 ms and runs the main scene's move phases and render
// passes through the client's own services, so two rigs of the same settings
// draw the same frames. Shared by the world frame benchmark and the tests.
#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "main/BootObjects.h"
#include "app/ClientCustomData.h"
#include "main/ClientServiceWiring.h"
#include "app/ClientWindowContext.h"
#include "app/DeploymentSettings.h"
#include "app/FrameClock.h"
#include "app/FramePassTimes.h"
#include "app/Preferences.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "assets/ModelCipherKeys.h"
#include "graphics/GL.h"
#include "graphics/WorldScreenProjection.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/GraphicsBackendServices.h"
#include "html/RmlHost.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/Random.h"
#include "scenes/ClientLoginFlowServices.h"
#include "scenes/LoadingScreen.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/SceneState.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleWorldContent.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/PlayerModelLoads.h"
#include "world/StartupTextureLoads.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/WorldFileKeys.h"
#include "world/character/CharacterDrawPass.h"
#include "world/character/CharacterRecords.h"
#include "world/character/MonsterCreation.h"
#include "world/creatures/BoidPool.h"

namespace qx::test {

// The backend a 3.3 context gets at start-up: the modern paths on.
inline client::graphics::GraphicsBackendFlags StartUpBackendFlags() {
  client::graphics::GraphicsBackendFlags flags;
  flags.modernRender = flags.modelBatch = flags.compatibilityBatch = flags.terrainBufferCache = true;
  return flags;
}

class WorldFrameRig {
 public:
  using MainMovePhase = scenes::MainMovePhase;
  using MainRenderPass = scenes::MainRenderPass;
  using Clock = std::chrono::steady_clock;

  // The move phases and render passes in the order the main scene runs them
  // with the window visible and the camera following the hero.
  static constexpr MainMovePhase kMoves[] = {
      MainMovePhase::kUploadModels, MainMovePhase::kInterface, MainMovePhase::kObjects,
      MainMovePhase::kDroppedItems, MainMovePhase::kWorldExtras, MainMovePhase::kHero,
      MainMovePhase::kCamera,       MainMovePhase::kCharacters, MainMovePhase::kPets,
      MainMovePhase::kPoints,       MainMovePhase::kEffects,    MainMovePhase::kJoints,
      MainMovePhase::kParticles,    MainMovePhase::kPointers,   MainMovePhase::kDirection,
  };
  static constexpr MainRenderPass kPasses[] = {
      MainRenderPass::kCameraUpdate, MainRenderPass::kSceneSetup,    MainRenderPass::kTerrain,
      MainRenderPass::kObjects,      MainRenderPass::kEffectShadows, MainRenderPass::kZoneOverlay,
      MainRenderPass::kCharacters,   MainRenderPass::kTerrainAfter,  MainRenderPass::kDroppedItems,
      MainRenderPass::kPetsAndMisc,  MainRenderPass::kObjectsAfter,  MainRenderPass::kAtmosphere,
      MainRenderPass::kEffectsAll,   MainRenderPass::kSecondLayer,   MainRenderPass::kSelection,
      MainRenderPass::kBegin2D,      MainRenderPass::kDescriptions,  MainRenderPass::kInterface2D,
      MainRenderPass::kEnd2D,        MainRenderPass::kEnd3D,
  };

  WorldFrameRig(int monsters, int width, int height,
                client::graphics::GraphicsBackendFlags flags = StartUpBackendFlags())
      : width_(width), height_(height) {
    if (!gl_.Ready()) {
      why_ = "no OpenGL display";
      return;
    }
    saved_ = std::filesystem::current_path();
    sample::WriteSampleGameFolder(folder_.Path());
    std::filesystem::current_path(folder_.Path());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // No start-up around the rig: nothing quits, no window message waits.
    scenes::SetLoadingScreenHost(nullptr);
    client::platform::MainMessageQueue().Clear();
    client::ResetFrameClock();
    client::WorldTimeMs = 0.0;
    client::SDKChrono::Instance().Tick();
    // The random angles the boot draws, from a fixed seed.
    client::SeedRandom(1);
    std::srand(1);
    for (int& angle : client::g_BootObjects.randomAngles) angle = client::Rand() % 360;
    client::WireClientServices();
    std::string error;
    if (!client::LoadDeploymentSettings(error)) {
      why_ = "the deployment settings: " + error;
      return;
    }
    if (!assets::LoadModelCipherKeys() || !world::LoadWorldFileKeys() || !assets::LoadGameDataTableKeys(error)) {
      why_ = "the deployment keys: " + error;
      return;
    }
    client::graphics::ConfigureDefaultGraphicsBackend(flags);
    client::WindowPixelWidth = static_cast<unsigned>(width);
    client::WindowPixelHeight = static_cast<unsigned>(height);
    client::ComputeUiScale();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(2, rbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rbo_[1]);
    glViewport(0, 0, width, height);
    world::LoadPlayerModels();
    // The folder's custom data, the start-up's pictures and the main scene's
    // windows as the boot and the title scene load them: the HUD is part of
    // the frame.
    if (!client::GetClientCustomData().Load()) {
      why_ = "the custom data: " + folder_.ReadText("QxError.log");
      return;
    }
    world::LoadStartupTextureBatch1();
    world::LoadStartupTextureBatch2(client::g_Preferences.LanguageCode);
    world::LoadPlayerTextures();
    world::LoadGameWindowTextures();
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    if (!ui::CNewUISystem::GetInstance()->LoadMainSceneInterface()) {
      why_ = "the main scene's windows could not be made: " + folder_.ReadText("QxError.log");
      return;
    }
    // As the boot's allocation: the terrain answers by scene, the hero's record starts fresh.
    world::SetTerrainSceneSource([] { return scenes::CurrentSceneId; });
    heroRecord_.Init();
    scenes::CurrentSceneId = scenes::kSceneMainGame;
    // The hero enters as the join answer makes it: a player of class 0 from
    // its record, standing on the join cell.
    assets::CharacterAttr = &heroRecord_;
    std::memcpy(heroRecord_.name, "bench", 5);
    scenes::HeroJoinValues hero;
    hero.world = 1;
    hero.gridX = sample::kJoinCellX;
    hero.gridY = sample::kJoinCellY;
    hero.angle = 90.0f;
    scenes::GetClientLoginFlowServices().EnterWorld(hero);
    if (scenes::EnteredWorld() != 1 || world::Hero == nullptr) {
      why_ = "the sample world could not be entered: " + folder_.ReadText("QxError.log");
      return;
    }
    // No bird or critter left from an earlier world: they come as this one
    // spawns them; no helper ring left from an earlier rig's start.
    world::ClearBoids();
    world::ClearCritters();
    world::GetHelperPulseRing() = {};
    world::GetHelperRangeRing() = {};
    scenes::ArrivalCountdown = 0;
    scenes::GetClientMainSceneServices().ResetForMainScene();
    // Square rings around the hero, one cell apart, nearest ring first.
    int placed = 0;
    for (int ring = 1; placed < monsters; ++ring) {
      for (int dy = -ring; dy <= ring && placed < monsters; ++dy) {
        for (int dx = -ring; dx <= ring && placed < monsters; ++dx) {
          if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
          if (world::CreateMonster(kSampleMonsterType, hero.gridX + dx, hero.gridY + dy, 1000 + placed) == nullptr) {
            why_ = "a monster could not be created";
            return;
          }
          ++placed;
        }
      }
    }
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ready_) why_ = "the offscreen target is incomplete";
  }
  ~WorldFrameRig() {
    if (!gl_.Ready()) return;
    scenes::LeaveGameWorld();
    ui::CNewUISystem::Destroy();
    assets::CharacterAttr = nullptr;
    scenes::CurrentSceneId = scenes::kSceneNone;
    world::SetTerrainSceneSource(nullptr);
    world::Hero = nullptr;
    // The pictures go with this context: a record kept past it would name a
    // texture of a context that is gone, and the next rig would draw it.
    assets::CGlobalBitmap::GetInstance().UnloadAllImages();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, rbo_);
    glDeleteFramebuffers(1, &fbo_);
    // The post-processed frame's and the HTML host's GL objects go with this context.
    client::graphics::ShutdownPostProcessing();
    qxrml::Shutdown();
    client::graphics::SetGraphicsBackendServices(nullptr);
    ClientLogClose();
    std::error_code ignored;
    if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
      std::filesystem::copy_file(folder_.PathOf("QxError.log"), std::filesystem::path(dir) / "world_frame.log",
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    std::filesystem::current_path(saved_, ignored);
    client::ResetFrameClock();
    // The next test sees the window size it had before the rig.
    client::WindowPixelWidth = savedWindow_[0];
    client::WindowPixelHeight = savedWindow_[1];
    client::ComputeUiScale();
  }
  WorldFrameRig(const WorldFrameRig&) = delete;
  WorldFrameRig& operator=(const WorldFrameRig&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }

  // One frame 40 ms after the last: the move phases, the passes, then the
  // wait for the rasteriser; each pass group's microseconds added to
  // times[]. Returns the wait in microseconds.
  double Frame(double times[client::kFramePassCount]) {
    clock_.Advance(40.0);
    client::SDKChrono::Instance().Tick();
    scenes::IMainSceneServices& services = scenes::GetClientMainSceneServices();
    for (MainMovePhase phase : kMoves) {
      const auto start = Clock::now();
      services.RunMovePhase(phase);
      times[scenes::MainPassGroup(phase)] += Us(start);
    }
    return Draw(times);
  }
  // The render passes alone, drawing the world as the last move left it,
  // then the wait for the rasteriser (microseconds).
  double Draw(double times[client::kFramePassCount]) {
    scenes::IMainSceneServices& services = scenes::GetClientMainSceneServices();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (MainRenderPass pass : kPasses) {
      const auto start = Clock::now();
      services.RunRenderPass(pass);
      times[scenes::MainPassGroup(pass)] += Us(start);
    }
    const auto start = Clock::now();
    glFinish();
    return Us(start);
  }
  // Frames of the camera easing in after entry, until it stands.
  void Settle(int frames = 60) {
    double ignored[client::kFramePassCount] = {};
    for (int i = 0; i < frames; ++i) Frame(ignored);
  }
  // With QX_SCENE_SHOT_DIR set, a frame of ReadFrame kept there as a PNG file.
  void SaveShot(const std::vector<uint8_t>& frame, const char* name) const {
    if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
      client::graphics::SavePng(std::string(dir) + "/" + name, width_, height_, frame.data(), width_ * 4);
  }
  // The target's pixels, RGBA rows bottom first.
  std::vector<uint8_t> ReadFrame() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // The render passes over the world as the last move left it, and the
  // pixels they drew (as ReadFrame).
  std::vector<uint8_t> DrawnFrame() {
    double ignored[client::kFramePassCount] = {};
    Draw(ignored);
    return ReadFrame();
  }
  // Stands a character on the ground where the point 100 above it (where
  // its life bar and name go) projects nearest the frame's pixel (x, y),
  // y down: the ground within `reach` of the hero on either axis, in steps
  // of 10. Returns how far from the pixel that point projects, the two
  // axes' distances added.
  float PlaceOverPixel(world::CHARACTER& character, float x, float y, float reach) {
    const float heroX = world::Hero->Object.Position[0], heroY = world::Hero->Object.Position[1];
    float best = 1e9f;
    for (float gx = heroX - reach; gx < heroX + reach; gx += 10)
      for (float gy = heroY - reach; gy < heroY + reach; gy += 10) {
        float at[3] = {gx, gy, world::GetTerrainHeight(gx, gy) + 100.0f};
        float px = 0, py = 0;
        client::graphics::WorldToScreenPixelF(at, px, py);
        const float d = std::abs(px - x) + std::abs(py - y);
        if (d >= best) continue;
        best = d;
        character.Object.Position[0] = gx, character.Object.Position[1] = gy;
        character.Object.Position[2] = world::GetTerrainHeight(gx, gy);
      }
    return best;
  }

 private:
  static double Us(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }

  GLTestContext gl_{64, 64};
  FakeClockSource clock_;
  TempGameFolder folder_;
  assets::CharacterAttribute heroRecord_{};
  std::filesystem::path saved_;
  // The window size before the rig, put back when it goes.
  unsigned savedWindow_[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  int width_;
  int height_;
  GLuint fbo_ = 0;
  GLuint rbo_[2] = {0, 0};
  bool ready_ = false;
  std::string why_;
};

}  // namespace qx::test
