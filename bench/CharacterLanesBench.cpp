// The pose step of the character drawing for the full pool of 400 characters
// wearing three generated models (up to 40 bones), every character in its own
// action and frame and blending from its prior action, advanced each
// iteration: once on one lane and once on the pool's lanes, in the same run.
// ratio = one-lane time / lanes time; identical = 1 when both gave the same
// bones bit for bit. ratio_bound is the one-lane time over the shortest time
// an idle lane set could take: Amdahl's bound for the lanes the pose job ran
// on (the step's serial part, the lanes' dispatch and join of a job of as
// many empty indices, plus the one-lane time split evenly over those lanes)
// with the fastest dispatch of the run (serial_fastest_us: the one least held
// up by other work) and every lane there at once. The empty job's indices are
// all taken before a sleeping lane wakes, so its time leaves out the waking.
// ratio_bound_loaded, reported beside it, is the stricter bound of the lanes
// as this machine's load lets them come: the lower of Amdahl's bound with the
// mean dispatch (serial_us) and the lanes' arrival (arrival_bound_us: the one-lane work shared by lanes that
// each begin when it comes to a job after sleeping as long as before a pose
// pass; last_arrival_us, the last one's). The target is a share of the idle
// bound, so lanes that a loaded machine wakes late cannot lower it. The argument is the pool's lane count (0: as the
// client chooses from the hardware and the [FPS] ThreadLanes key).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/BMD.h"
#include "assets/BonePose.h"
#include "assets/ModelManager.h"
#include "graphics/ThreadLanePool.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterPoses.h"

namespace {

namespace world = qx::world;
using qx::client::graphics::ThreadLanePool;

constexpr int kTypes[3] = {601, 602, 603};

std::vector<world::CHARACTER*> FillPool(const qx::test::TempGameFolder& folder) {
  qx::assets::CGMModelManager::SetGLContextCheck([] { return false; });
  const int shapes[3][3] = {{40, 6, 12}, {32, 4, 10}, {24, 3, 8}};
  for (int m = 0; m < 3; ++m) {
    qx::test::ModelSpec spec = qx::test::SampleModelSpec(1, shapes[m][0], shapes[m][1], shapes[m][2]);
    // A skeleton: a spine of eight and limbs hanging from it, never from a dummy.
    for (size_t b = 1; b < spec.bones.size(); ++b) {
      int parent = b < 8 ? static_cast<int>(b) - 1 : static_cast<int>(b - 8) % 8;
      if (parent % 4 == 3) --parent;
      spec.bones[b].parent = static_cast<int16_t>(parent);
    }
    folder.WriteFile("Data/Test/Crowd0" + std::to_string(m + 1) + ".bmd", qx::test::WritePlainModelFile(spec));
  }
  qx::client::data::ClearPathCache();
  for (int m = 0; m < 3; ++m) qx::assets::CGMModelManager::GetInstance().OpenModel(kTypes[m], "Data\\Test\\", "Crowd", m + 1);
  std::vector<world::CHARACTER*> list;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER& c = *world::GetCharacter(i);
    const int m = i % 3;
    world::SetupCharacter(c, kTypes[m], 10 + i % 100, 10 + i / 100, static_cast<float>(i % 8) * 45.0f);
    const qx::assets::BMD& model = *qx::assets::CGMModelManager::GetInstance().TableRecord(kTypes[m]);
    c.Object.CurrentAction = static_cast<uint16_t>(i % model.NumActions);
    c.Object.PriorAction = static_cast<uint16_t>((i / 3) % model.NumActions);
    c.Object.AnimationFrame = static_cast<float>(i % 7);
    list.push_back(&c);
  }
  return list;
}

void Advance(const std::vector<world::CHARACTER*>& list) {
  for (world::CHARACTER* c : list) {
    world::OBJECT& o = c->Object;
    o.PriorAnimationFrame = o.AnimationFrame;
    o.AnimationFrame += 0.3f;
    if (o.AnimationFrame >= 7.0f) o.AnimationFrame -= 7.0f;
  }
}

std::vector<float> PosedBones(const std::vector<world::CHARACTER*>& list) {
  std::vector<float> all;
  for (const world::CHARACTER* c : list) {
    const qx::assets::StoredPose* store = c->Object.PrecomputedPose.get();
    if (store == nullptr || !store->valid) continue;
    for (int b = 0; b < store->capacity; ++b)
      if (store->written[b]) all.insert(all.end(), &store->bones[b][0][0], &store->bones[b][0][0] + 12);
  }
  return all;
}

using Clock = std::chrono::steady_clock;

// When each lane of pool comes to a job, in microseconds from its submit,
// after the lanes have slept for idle (as they have before each pose pass,
// through the one-lane pass): a job of one index per lane, each index
// holding its lane until every index has begun, or 2 ms have passed. Empty
// when the pool ran the job on fewer lanes than it has (it probes smaller
// counts now and then).
std::vector<double> LaneArrivals(ThreadLanePool& pool, Clock::duration idle) {
  const unsigned lanes = pool.LaneCount();
  std::vector<double> arrivals(lanes, 0.0);
  std::atomic<unsigned> begun{0};
  std::this_thread::sleep_for(idle);
  const Clock::time_point submitted = Clock::now();
  auto hold = [&](int index) {
    const Clock::time_point now = Clock::now();
    arrivals[static_cast<size_t>(index)] = std::chrono::duration<double, std::micro>(now - submitted).count();
    begun.fetch_add(1, std::memory_order_acq_rel);
    const Clock::time_point deadline = now + std::chrono::milliseconds(2);
    while (begun.load(std::memory_order_acquire) < lanes && Clock::now() < deadline) {
    }
  };
  if (lanes < 2 || pool.ParallelFor(lanes, hold) != lanes) return {};
  std::sort(arrivals.begin(), arrivals.end());
  return arrivals;
}

// The shortest time in which lanes that come to a job at arrivals (sorted)
// can share work microseconds of it, each working from its arrival on.
double SharedFinish(const std::vector<double>& arrivals, double work) {
  double finish = work;
  double sum = 0.0;
  for (size_t k = 0; k < arrivals.size(); ++k) {
    sum += arrivals[k];
    // With the first k + 1 lanes working: (k + 1) T - sum = work.
    const double t = (work + sum) / static_cast<double>(k + 1);
    if (k + 1 < arrivals.size() && t <= arrivals[k + 1]) return t;
    finish = t;
  }
  return finish;
}

void BM_CharacterPoseLanes(benchmark::State& state) {
  world::CGMCharacter::GetInstance();
  world::Hero = nullptr;
  qx::test::TempGameFolder folder;
  const std::vector<world::CHARACTER*> list = FillPool(folder);
  ThreadLanePool oneLane(1);
  std::unique_ptr<ThreadLanePool> lanesOwner = state.range(0) > 0
                                                   ? std::make_unique<ThreadLanePool>(static_cast<unsigned>(state.range(0)))
                                                   : std::make_unique<ThreadLanePool>();
  ThreadLanePool& lanes = *lanesOwner;
  Clock::duration oneLaneTime{};
  Clock::duration lanesTime{};
  Clock::duration serialTime{};
  Clock::duration serialFastest = Clock::duration::max();
  double lanesUsed = 0;
  double arrivalBound = 0.0;  // microseconds, summed over the passes measured
  double lastArrival = 0.0;
  int arrivalPasses = 0;
  auto empty = [](int) {};
  // Both paths pose the same frame once, for the bit-for-bit check.
  Advance(list);
  world::PoseCharacters(list, oneLane);
  const std::vector<float> single = PosedBones(list);
  world::PoseCharacters(list, lanes);
  const std::vector<float> spread = PosedBones(list);
  const bool identical = !single.empty() && single.size() == spread.size() &&
                         std::memcmp(single.data(), spread.data(), single.size() * sizeof(float)) == 0;
  // Each timed pass poses a frame of its own, so neither finds the other's
  // bones in the caches.
  for (auto _ : state) {
    state.PauseTiming();
    Advance(list);
    state.ResumeTiming();
    const auto start = Clock::now();
    world::PoseCharacters(list, oneLane);
    const auto middle = Clock::now();
    state.PauseTiming();
    Advance(list);
    state.ResumeTiming();
    const auto lanesStart = Clock::now();
    world::PoseCharacters(list, lanes);
    const auto end = Clock::now();
    lanesUsed += lanes.LastLanes();
    const auto serialStart = Clock::now();
    lanes.ParallelFor(static_cast<uint32_t>(list.size()), empty);
    const Clock::duration serial = Clock::now() - serialStart;
    serialTime += serial;
    serialFastest = std::min(serialFastest, serial);
    oneLaneTime += middle - start;
    lanesTime += end - lanesStart;
    state.PauseTiming();
    const std::vector<double> arrivals = LaneArrivals(lanes, middle - start);
    if (!arrivals.empty()) {
      arrivalBound += SharedFinish(arrivals, std::chrono::duration<double, std::micro>(middle - start).count());
      lastArrival += arrivals.back();
      ++arrivalPasses;
    }
    state.ResumeTiming();
  }
  world::ForgetCharacterPoses(list);
  for (int t : kTypes) qx::assets::CGMModelManager::GetInstance().TableRecord(t)->Release();
  qx::assets::CGMModelManager::SetGLContextCheck(nullptr);
  const double passes = static_cast<double>(state.iterations());
  state.counters["one_lane_us"] = std::chrono::duration<double, std::micro>(oneLaneTime).count() / passes;
  state.counters["lanes_us"] = std::chrono::duration<double, std::micro>(lanesTime).count() / passes;
  state.counters["ratio"] = static_cast<double>(oneLaneTime.count()) / static_cast<double>(lanesTime.count());
  const double oneLaneUs = std::chrono::duration<double, std::micro>(oneLaneTime).count() / passes;
  const double serialUs = std::chrono::duration<double, std::micro>(serialTime).count() / passes;
  const double used = std::max(lanesUsed / passes, 1.0);
  state.counters["serial_us"] = serialUs;
  const double fastestSerialUs =
      passes > 0 ? std::chrono::duration<double, std::micro>(serialFastest).count() : serialUs;
  state.counters["serial_fastest_us"] = fastestSerialUs;
  const double dispatchBoundUs = serialUs + oneLaneUs / used;
  const double arrivalBoundUs = arrivalPasses > 0 ? arrivalBound / arrivalPasses : 0.0;
  state.counters["ratio_bound"] = oneLaneUs / (fastestSerialUs + oneLaneUs / used);
  state.counters["ratio_bound_loaded"] = oneLaneUs / std::max(dispatchBoundUs, arrivalBoundUs);
  state.counters["arrival_bound_us"] = arrivalBoundUs;
  state.counters["last_arrival_us"] = arrivalPasses > 0 ? lastArrival / arrivalPasses : 0.0;
  state.counters["lanes"] = lanes.LaneCount();
  state.counters["lanes_used"] = lanesUsed / passes;
  state.counters["identical"] = identical ? 1.0 : 0.0;
}
BENCHMARK(BM_CharacterPoseLanes)->Arg(0)->Arg(8)->Arg(2)->ArgName("lanes");

}  // namespace
