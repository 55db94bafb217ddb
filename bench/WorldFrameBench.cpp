// One frame of the main scene as a player sees it: the sample folder's world 1
// with the hero on its join cell, the world objects and the ground, and 50
// (then 200) of the sample monster around the hero, moved and drawn through
// the client's own main-scene services into an offscreen 1280x1024 target.
//
// The counters give the frame's time per pass group (ground, objects,
// characters with their move phase, interface), in microseconds a frame, and
// the frame's draw calls. The baseline in the same run is the same frame's GL
// draws captured once into a display list (compiled while the frame runs, so
// each draw keeps the vertex data, textures, programs, uniforms and states it
// had at that moment) and replayed as plain draws: what the rasteriser needs
// for these triangles whatever our code does around them.
// ratio = replay time / frame time (1 would mean the frame costs nothing
// beyond its draws). replay_same is the share of pixels the replay gives as
// the frame did (each channel within 8), a check that the baseline draws
// the same picture; raster_us is the frame's glFinish wait.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/ClientServiceWiring.h"
#include "app/ClientWindowContext.h"
#include "app/DeploymentSettings.h"
#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "assets/ModelCipherKeys.h"
#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/GraphicsBackendServices.h"
#include "platform/ClientLog.h"
#include "scenes/MainScene.h"
#include "scenes/ClientLoginFlowServices.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/SceneState.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/MonsterModelFixtures.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleWorldContent.h"
#include "world/CharacterPool.h"
#include "world/PlayerModelLoads.h"
#include "world/TerrainGrid.h"
#include "world/WorldFileKeys.h"
#include "world/character/MonsterCreation.h"

namespace {

namespace scenes = qx::scenes;
namespace world = qx::world;
using Clock = std::chrono::steady_clock;
using scenes::MainMovePhase;
using scenes::MainRenderPass;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// The pass groups of the client's own frame statistics.
using Group = qx::client::FramePass;
constexpr int kGroups = qx::client::kFramePassCount;
constexpr const char* kGroupNames[kGroups] = {"ground_us", "objects_us", "characters_us", "interface_us",
                                              "other_us"};

// The move phases and render passes in the order the main scene runs them
// with the window visible and the camera following the hero.
constexpr MainMovePhase kMoves[] = {
    MainMovePhase::kUploadModels, MainMovePhase::kInterface, MainMovePhase::kObjects,
    MainMovePhase::kDroppedItems, MainMovePhase::kWorldExtras, MainMovePhase::kHero,
    MainMovePhase::kCamera,       MainMovePhase::kCharacters, MainMovePhase::kPets,
    MainMovePhase::kPoints,       MainMovePhase::kEffects,    MainMovePhase::kJoints,
    MainMovePhase::kParticles,    MainMovePhase::kPointers,   MainMovePhase::kDirection,
};
constexpr MainRenderPass kPasses[] = {
    MainRenderPass::kCameraUpdate, MainRenderPass::kSceneSetup,   MainRenderPass::kTerrain,
    MainRenderPass::kObjects,      MainRenderPass::kEffectShadows, MainRenderPass::kZoneOverlay,
    MainRenderPass::kCharacters,   MainRenderPass::kTerrainAfter, MainRenderPass::kDroppedItems,
    MainRenderPass::kPetsAndMisc,  MainRenderPass::kObjectsAfter, MainRenderPass::kAtmosphere,
    MainRenderPass::kEffectsAll,   MainRenderPass::kSecondLayer,  MainRenderPass::kSelection,
    MainRenderPass::kBegin2D,      MainRenderPass::kDescriptions, MainRenderPass::kInterface2D,
    MainRenderPass::kEnd2D,        MainRenderPass::kEnd3D,
};

// The sample folder written and entered, the offscreen target bound; undone
// when it ends.
class WorldRig {
 public:
  explicit WorldRig(int monsters) {
    if (!gl_.Ready()) {
      why_ = "no OpenGL display";
      return;
    }
    saved_ = std::filesystem::current_path();
    qx::sample::WriteSampleGameFolder(folder_.Path());
    std::filesystem::current_path(folder_.Path());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    qx::client::WireClientServices();
    std::string error;
    if (!qx::client::LoadDeploymentSettings(error)) {
      why_ = "the deployment settings: " + error;
      return;
    }
    if (!qx::assets::LoadModelCipherKeys() || !world::LoadWorldFileKeys() ||
        !qx::assets::LoadGameDataTableKeys(error)) {
      why_ = "the deployment keys: " + error;
      return;
    }
    // The backend a 3.3 context gets at start-up: the modern paths on.
    qx::client::graphics::GraphicsBackendFlags flags;
    flags.modernRender = flags.modelBatch = flags.compatibilityBatch = flags.terrainBufferCache = true;
    qx::client::graphics::ConfigureDefaultGraphicsBackend(flags);
    qx::client::WindowPixelWidth = kWidth;
    qx::client::WindowPixelHeight = kHeight;
    qx::client::ComputeUiScale();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(2, rbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rbo_[1]);
    glViewport(0, 0, kWidth, kHeight);
    world::LoadPlayerModels();
    // As the boot's allocation: the terrain answers by scene, the hero's record starts fresh.
    world::SetTerrainSceneSource([] { return scenes::CurrentSceneId; });
    heroRecord_.Init();
    scenes::CurrentSceneId = scenes::kSceneMainGame;
    // The hero enters as the join answer makes it: a player of class 0 from
    // its record, standing on the join cell.
    qx::assets::CharacterAttr = &heroRecord_;
    std::memcpy(heroRecord_.name, "bench", 5);
    scenes::HeroJoinValues hero;
    hero.world = 1;
    hero.gridX = qx::sample::kJoinCellX;
    hero.gridY = qx::sample::kJoinCellY;
    hero.angle = 90.0f;
    scenes::GetClientLoginFlowServices().EnterWorld(hero);
    if (scenes::EnteredWorld() != 1 || world::Hero == nullptr) {
      why_ = "the sample world could not be entered: " + folder_.ReadText("QxError.log");
      return;
    }
    scenes::ArrivalCountdown = 0;
    scenes::GetClientMainSceneServices().ResetForMainScene();
    // Square rings around the hero, one cell apart, nearest ring first.
    int placed = 0;
    for (int ring = 1; placed < monsters; ++ring) {
      for (int dy = -ring; dy <= ring && placed < monsters; ++dy) {
        for (int dx = -ring; dx <= ring && placed < monsters; ++dx) {
          if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
          if (world::CreateMonster(qx::test::kSampleMonsterType, hero.gridX + dx, hero.gridY + dy, 1000 + placed) ==
              nullptr) {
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
  ~WorldRig() {
    if (!gl_.Ready()) return;
    if (replay_ != 0) glDeleteLists(replay_, 1);
    scenes::LeaveGameWorld();
    qx::assets::CharacterAttr = nullptr;
    scenes::CurrentSceneId = scenes::kSceneNone;
    world::SetTerrainSceneSource(nullptr);
    world::Hero = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, rbo_);
    glDeleteFramebuffers(1, &fbo_);
    qx::client::graphics::SetGraphicsBackendServices(nullptr);
    ClientLogClose();
    std::error_code ignored;
    if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
      std::filesystem::copy_file(folder_.PathOf("QxError.log"), std::filesystem::path(dir) / "world_frame.log",
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    std::filesystem::current_path(saved_, ignored);
  }
  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }

  // One frame: the move phases, the passes, then the wait for the rasteriser;
  // each group's time added to times[]. Returns the wait.
  double Frame(double times[kGroups]) {
    scenes::IMainSceneServices& services = scenes::GetClientMainSceneServices();
    qx::client::WorldTimeMs += 40.0;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (MainMovePhase phase : kMoves) {
      const auto start = Clock::now();
      services.RunMovePhase(phase);
      times[scenes::MainPassGroup(phase)] += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    for (MainRenderPass pass : kPasses) {
      const auto start = Clock::now();
      services.RunRenderPass(pass);
      times[scenes::MainPassGroup(pass)] += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    const auto start = Clock::now();
    glFinish();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }

  // Runs one frame while its GL commands are compiled into the replay list;
  // the frame's pixels in pixels.
  void Capture(std::vector<uint8_t>& pixels) {
    replay_ = glGenLists(1);
    glNewList(replay_, GL_COMPILE_AND_EXECUTE);
    double ignored[kGroups] = {};
    Frame(ignored);
    glEndList();
    ReadFrame(pixels);
  }
  // The captured frame drawn again from its list, to the end of rasterising.
  void Replay() {
    glCallList(replay_);
    glFinish();
  }
  static void ReadFrame(std::vector<uint8_t>& pixels) {
    pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }

 private:
  qx::test::GLTestContext gl_{64, 64};
  qx::test::TempGameFolder folder_;
  qx::assets::CharacterAttribute heroRecord_{};
  std::filesystem::path saved_;
  GLuint fbo_ = 0;
  GLuint rbo_[2] = {0, 0};
  GLuint replay_ = 0;
  bool ready_ = false;
  std::string why_;
};

// The share of pixels whose colour channels all lie within 8 of the other
// frame's.
double SameShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t same = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    bool close = true;
    for (size_t k = 0; k < 3; ++k) close = close && std::abs(int{a[i + k]} - int{b[i + k]}) <= 8;
    if (close) ++same;
  }
  return a.empty() ? 0.0 : static_cast<double>(same) / static_cast<double>(a.size() / 4);
}

void SaveFrame(const char* dir, const std::string& name, const std::vector<uint8_t>& pixels) {
  qx::client::graphics::SavePng(std::string(dir) + "/" + name, kWidth, kHeight, pixels.data(), kWidth * 4);
}

void BM_WorldFrame(benchmark::State& state) {
  WorldRig rig(static_cast<int>(state.range(0)));
  if (!rig.Ready()) {
    state.SkipWithError(rig.Why().c_str());
    return;
  }
  double warm[kGroups] = {};
  // The camera eases in after entry; the frame is timed once it stands.
  for (int i = 0; i < 60; ++i) rig.Frame(warm);
  std::vector<uint8_t> captured;
  std::vector<uint8_t> replayed;
  rig.Capture(captured);
  // The first replay also settles the rasteriser's shader variants.
  rig.Replay();
  WorldRig::ReadFrame(replayed);
  // QX_SCENE_SHOT_DIR keeps the captured frame as world_frame_<N>.png, its
  // replay as world_replay_<N>.png and the client log as world_frame.log.
  const std::string suffix = std::to_string(state.range(0)) + ".png";
  if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR")) {
    SaveFrame(dir, "world_frame_" + suffix, captured);
    SaveFrame(dir, "world_replay_" + suffix, replayed);
  }
  double times[kGroups] = {};
  double raster = 0.0;
  double frame = 0.0;
  double replay = 0.0;
  uint64_t draws = 0;
  for (auto _ : state) {
    qx::gl::Counters() = qx::gl::DrawCounters{};
    auto start = Clock::now();
    raster += rig.Frame(times);
    const double frameUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    frame += frameUs;
    draws += qx::gl::Counters().drawCalls;
    start = Clock::now();
    rig.Replay();
    replay += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    state.SetIterationTime(frameUs / 1e6);
  }
  const double frames = static_cast<double>(state.iterations());
  for (int g = 0; g < kGroups; ++g) state.counters[kGroupNames[g]] = times[g] / frames;
  state.counters["raster_us"] = raster / frames;
  state.counters["frame_us"] = frame / frames;
  state.counters["replay_us"] = replay / frames;
  state.counters["replay_same"] = SameShare(captured, replayed);
  state.counters["draws"] = static_cast<double>(draws) / frames;
  state.counters["ratio"] = frame > 0.0 ? replay / frame : 0.0;
}
// The reported time is the frame's alone (the replay beside it is not counted).
BENCHMARK(BM_WorldFrame)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
