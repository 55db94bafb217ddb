// The pose step of the character drawing for the full pool of 400 characters
// wearing three generated models (up to 40 bones), every character in its own
// action and frame and blending from its prior action, advanced each
// iteration: once on one lane and once on the pool's lanes, in the same run.
// ratio = one-lane time / lanes time; identical = 1 when both gave the same
// bones bit for bit. Every bound splits the work over the lanes the machine
// gives the run (machine_lanes: the processors of the affinity mask, no
// more than the pool's lanes), never over the lanes the pool chose to use
// (lanes_used, a figure): a pool that runs on fewer lanes than it may, or
// more slowly than one lane, cannot lower its own bound. ratio_bound is the
// one-lane time over the shortest time those lanes could take when each
// comes to a job as soon as it ever did in the run (idle_finish_us; the
// lanes' soonest arrivals by rank, after sleeping as long as before a pose
// pass, the last of them idle_last_arrival_us) and they share the one-lane
// work from then on. Lanes sleep between passes, so every real job pays
// their waking.
// ratio_bound_empty_dispatch is the older bound beside it: Amdahl's bound
// with the fastest dispatch of a job of as many empty indices
// (serial_fastest_us) and the one-lane time split over machine_lanes. The
// empty job's indices are all taken by the submitter before a sleeping lane
// wakes, so its fastest dispatch is that of a job no worker took part in
// (serial_lanes is the lanes it was published to); split over 14 lanes, that
// bound is out of reach of any pool whose lanes must wake.
// ratio_bound_loaded is the stricter figure of the lanes as this machine's
// load lets them come on average: the lower of Amdahl's bound with the mean
// dispatch (serial_us) and the lanes' mean arrival (arrival_bound_us: the
// one-lane work shared by lanes that each begin when they come to a job;
// last_arrival_us, the last one's). The target is a share of the soonest
// arrivals' bound, so lanes a loaded machine wakes late on average cannot
// lower it. The argument is the pool's lane count (0: as the client chooses
// from the processors the process may run on and the [FPS] ThreadLanes key,
// every one of the 15 on the machine of these notes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/BMD.h"
#include "assets/BonePose.h"
#include "assets/ModelManager.h"
#include "graphics/ThreadLanePool.h"
#include "platform/ProcessorCount.h"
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
  double serialLanes = 0;
  double arrivalBound = 0.0;  // microseconds, summed over the passes measured
  double lastArrival = 0.0;
  int arrivalPasses = 0;
  // Each lane's earliest arrival over the run, by rank (the soonest lane,
  // the next, ...): the lanes as an idle machine lets them come.
  std::vector<double> soonestArrivals;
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
    serialLanes += lanes.LastLanes();
    serialFastest = std::min(serialFastest, serial);
    oneLaneTime += middle - start;
    lanesTime += end - lanesStart;
    state.PauseTiming();
    const std::vector<double> arrivals = LaneArrivals(lanes, middle - start);
    if (!arrivals.empty()) {
      arrivalBound += SharedFinish(arrivals, std::chrono::duration<double, std::micro>(middle - start).count());
      lastArrival += arrivals.back();
      if (soonestArrivals.empty()) soonestArrivals.assign(arrivals.size(), arrivals.back() + 1e9);
      for (size_t k = 0; k < arrivals.size() && k < soonestArrivals.size(); ++k)
        soonestArrivals[k] = std::min(soonestArrivals[k], arrivals[k]);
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
  // The bounds split the work over the lanes the machine gives the run (the
  // processors of the affinity mask, no more than the pool has), not over
  // those the pool chose to use: a pool that runs on fewer than it may, or
  // slower than one lane, must not lower its own bound.
  const unsigned usable = std::max(qx::client::platform::UsableProcessorCount(), 1u);
  const size_t machineLanes = std::min<size_t>(usable, std::max(lanes.LaneCount(), 1u));
  const double given = static_cast<double>(machineLanes);
  state.counters["serial_us"] = serialUs;
  const double fastestSerialUs =
      passes > 0 ? std::chrono::duration<double, std::micro>(serialFastest).count() : serialUs;
  state.counters["serial_fastest_us"] = fastestSerialUs;
  const double dispatchBoundUs = serialUs + oneLaneUs / given;
  const double arrivalBoundUs = arrivalPasses > 0 ? arrivalBound / arrivalPasses : 0.0;
  // The idle bound: the lanes the machine gives the run, each coming to the job
  // at its soonest arrival of the run, sharing the one-lane work. A job's
  // lanes sleep before it and must wake to take part, so the dispatch of an
  // empty job (whose indices the submitter takes before any lane wakes: a
  // job with no worker in it) is no dispatch of the lanes the work is split
  // over.
  const size_t idleLanes = machineLanes;
  const std::vector<double> idleArrivals(soonestArrivals.begin(),
                                         soonestArrivals.begin() + static_cast<std::ptrdiff_t>(std::min(idleLanes, soonestArrivals.size())));
  const double idleFinishUs = idleArrivals.empty() ? fastestSerialUs + oneLaneUs / given : SharedFinish(idleArrivals, oneLaneUs);
  state.counters["idle_finish_us"] = idleFinishUs;
  state.counters["idle_last_arrival_us"] = idleArrivals.empty() ? 0.0 : idleArrivals.back();
  state.counters["ratio_bound"] = oneLaneUs / idleFinishUs;
  state.counters["ratio_bound_empty_dispatch"] = oneLaneUs / (fastestSerialUs + oneLaneUs / given);
  state.counters["ratio_bound_loaded"] = oneLaneUs / std::max(dispatchBoundUs, arrivalBoundUs);
  state.counters["arrival_bound_us"] = arrivalBoundUs;
  state.counters["last_arrival_us"] = arrivalPasses > 0 ? lastArrival / arrivalPasses : 0.0;
  state.counters["lanes"] = lanes.LaneCount();
  state.counters["machine_lanes"] = static_cast<double>(machineLanes);
  state.counters["lanes_used"] = lanesUsed / passes;
  state.counters["serial_lanes"] = serialLanes / passes;
  state.counters["identical"] = identical ? 1.0 : 0.0;
}
BENCHMARK(BM_CharacterPoseLanes)->Arg(0)->Arg(8)->Arg(2)->ArgName("lanes");

}  // namespace
