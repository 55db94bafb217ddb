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
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FramePassTimes.h"
#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "tests/main/WorldFrameRig.h"
#include "tests/graphics/GLTestContext.h"
#include "world/TerrainClassicRender.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// The pass groups of the client's own frame statistics.
constexpr int kGroups = qx::client::kFramePassCount;
constexpr const char* kGroupNames[kGroups] = {"ground_us", "objects_us", "characters_us", "interface_us",
                                              "other_us"};

// The world frame rig with the replay list: a frame captured into a display
// list as it runs, and that list drawn again.
class WorldRig : public qx::test::WorldFrameRig {
 public:
  // The classic frame: the sample folder's post-processing is timed by
  // PostProcessFrameBench against it.
  explicit WorldRig(int monsters) : WorldFrameRig(monsters, kWidth, kHeight) {
    qx::client::graphics::PostProcessSettings classic = qx::client::graphics::GetPostProcessSettings();
    classic.PostProcessEnable = false;
    qx::client::graphics::ApplyPostProcessSettings(classic, 1);
  }
  ~WorldRig() {
    qx::client::graphics::ResetPostProcessSettingsSource();
    if (replay_ != 0) glDeleteLists(replay_, 1);
  }
  // Runs one frame while its GL commands are compiled into the replay list.
  void Capture() {
    replay_ = glGenLists(1);
    glNewList(replay_, GL_COMPILE_AND_EXECUTE);
    double ignored[kGroups] = {};
    Frame(ignored);
    glEndList();
  }
  // The captured frame drawn again from its list, to the end of rasterising.
  void Replay() {
    glCallList(replay_);
    glFinish();
  }

 private:
  GLuint replay_ = 0;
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
  // The camera eases in after entry; the frame is timed once it stands.
  rig.Settle();
  rig.Capture();
  const std::vector<uint8_t> captured = rig.ReadFrame();
  // The first replay also settles the rasteriser's shader variants.
  rig.Replay();
  const std::vector<uint8_t> replayed = rig.ReadFrame();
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

// The same 50-monster frame with the ground drawn three ways: 0 the classic
// pass vertex by vertex, 1 the classic pass from its kept blocks (the
// client's default), 2 the GPU ground ([GRAPHICS] GpuTerrain=1). A figure,
// not a ratio: ground_us is the ground's share of the frame, same_as_classic
// the share of pixels within 8 of the classic frame drawn first in the run
// (the monsters move between the two frames).
void SetGround(int way) {
  qx::world::SetTerrainBlocksKept(way == 1);
  qx::clientconfig::GetConfigIntCache()["GRAPHICS|GpuTerrain"] = way == 2 ? 1 : 0;
}

void BM_WorldGround(benchmark::State& state) {
  const int way = static_cast<int>(state.range(0));
  WorldRig rig(50);
  if (!rig.Ready()) {
    state.SkipWithError(rig.Why().c_str());
    return;
  }
  SetGround(0);
  rig.Settle();
  const std::vector<uint8_t> classic = rig.ReadFrame();
  SetGround(way);
  double times[kGroups] = {};
  rig.Frame(times);
  const std::vector<uint8_t> picture = rig.ReadFrame();
  if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR")) SaveFrame(dir, "world_ground_" + std::to_string(way) + ".png", picture);
  for (double& t : times) t = 0.0;
  double frame = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    rig.Frame(times);
    const double frameUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    frame += frameUs;
    state.SetIterationTime(frameUs / 1e6);
  }
  const double frames = static_cast<double>(state.iterations());
  state.SetLabel(way == 0 ? "classic" : way == 1 ? "kept blocks" : "gpu");
  state.counters["ground_us"] = times[0] / frames;
  state.counters["frame_us"] = frame / frames;
  state.counters["same_as_classic"] = SameShare(classic, picture);
  SetGround(1);
}
BENCHMARK(BM_WorldGround)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
