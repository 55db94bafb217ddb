// 64 capes stepped per frame, one after another and as jobs on 4 cloth
// lanes, on two copies of the same capes in the same process.
// ratio = inline time / lane time (above 1 when the lanes pay off).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/ThreadLanePool.h"
#include "platform/Random.h"
#include "world/PhysicsCloth.h"
#include "world/character/ClothJobs.h"

namespace {

using qx::world::ClothJob;
using qx::world::CPhysicsCloth;

constexpr int kBenchCapes = 64;
constexpr int kBenchBones = 24;

// The owner is only compared with null by a step.
alignas(16) const unsigned char kBenchOwnerTag[16] = {};

// The jobs hold raw pointers to the cloths and, through their poses, into the bones. The bone
// vector gets its full size of 64 × 24 = 1536 matrices before the constructor body runs and must
// not grow afterwards, and the struct must outlive any run of its jobs.
struct BenchCapes {
  std::vector<qx::client::Matrix34> bones = std::vector<qx::client::Matrix34>(kBenchCapes * kBenchBones);
  std::vector<std::unique_ptr<CPhysicsCloth>> cloths;
  std::vector<ClothJob> jobs;

  BenchCapes() {
    // Seeded anew for each set, so the two sets are built from the same start of the random
    // sequence and stay comparable.
    qx::client::SeedRandom(9);
    static constexpr uint32_t kFlags[] = {0x1406, 0xC0000205, 0x80002205, 0x1405};
    const auto* owner = reinterpret_cast<const qx::world::OBJECT*>(kBenchOwnerTag);
    for (int i = 0; i < kBenchCapes; ++i) {
      qx::world::ClothPose pose;
      pose.HasOwner = true;
      pose.HasModel = true;
      pose.Facing = static_cast<float>(i * 23 % 360);
      // Each cape owns a run of 24 matrices: cape 2 starts at matrix 48.
      pose.Bones = &bones[static_cast<size_t>(i * kBenchBones)];
      pose.BoneCount = kBenchBones;
      for (int b = 0; b < kBenchBones; ++b) {
        qx::client::Matrix34& m = bones[static_cast<size_t>(i * kBenchBones + b)];
        std::memset(m, 0, sizeof(m));
        // Together with the -1 below, this swaps the x and z axes and turns y round, which is
        // still a proper rotation (determinant 1). The last column places the capes 100 apart in x
        // and the bones of a cape 1 apart in z.
        m[0][2] = m[2][0] = 1.0f;
        m[1][1] = -1.0f;
        m[0][3] = static_cast<float>(i * 100);
        m[2][3] = 100.0f + static_cast<float>(b);
      }
      for (int r = 0; r < 3; ++r) pose.Placement[r][r] = 1.0f;
      pose.Placed = true;
      auto cloth = std::make_unique<CPhysicsCloth>();
      cloth->SetWindRandom(50, 10);
      // The wing capes' 10 × 10 sheets with their four spheres.
      cloth->CreateWithPose(owner, pose, 19, 0, 8, 10, 10, 10, 180, 180, 1, 1, kFlags[i % 4]);
      // The four centres are the corners of a rectangle at y = -10: x is -10 for even s and 10 for
      // odd, z is -10 for the first two and 20 for the others.
      for (int s = 0; s < 4; ++s)
        cloth->AddCollisionSphere(s % 2 == 0 ? -10.0f : 10.0f, -10, s < 2 ? -10.0f : 20.0f, 25, 17);
      ClothJob job;
      // Taken before the unique_ptr moves into the vector; the move, and later growth of that
      // vector, leave the cloth itself at the same address.
      job.Cloth = cloth.get();
      job.Step = 0.005f;
      job.Live = 1;
      job.Pose = pose;
      jobs.push_back(job);
      cloths.push_back(std::move(cloth));
    }
  }
};

// Both sets take one step per iteration, so they have always been stepped equally often when they
// are compared.
void BM_ClothJobs64CapesInlineBesideFourLanes(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchCapes inlineCapes;
  BenchCapes laneCapes;
  // Made once outside the loop, so starting the threads is not part of the lane time.
  qx::client::graphics::ThreadLanePool pool(4);
  qx::world::GlobalClothWind = 0.3f;
  Clock::duration inlineTime{};
  Clock::duration laneTime{};
  unsigned lanes = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    // Runs the jobs in index order on the calling thread, through the same array and index that a
    // single job is addressed by.
    for (int i = 0; i < kBenchCapes; ++i) qx::world::RunClothJob(inlineCapes.jobs.data(), i);
    const auto middle = Clock::now();
    // Overwritten by each iteration, so the counter reports the lanes of the last frame.
    lanes = qx::world::RunClothJobs(laneCapes.jobs, pool);
    const auto end = Clock::now();
    inlineTime += middle - start;
    laneTime += end - middle;
    benchmark::DoNotOptimize(inlineCapes.cloths[0]->Vertices());
    benchmark::DoNotOptimize(laneCapes.cloths[0]->Vertices());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["inline_us"] = std::chrono::duration<double, std::micro>(inlineTime).count() / n;
  state.counters["lanes_us"] = std::chrono::duration<double, std::micro>(laneTime).count() / n;
  state.counters["lanes_used"] = lanes;
  // Both durations have the same tick, so the raw counts can be divided: 800 µs inline against 250
  // µs on the lanes gives 3.2.
  state.counters["ratio"] = static_cast<double>(inlineTime.count()) / static_cast<double>(laneTime.count());
}
// Wall time is needed because the CPU time of the calling thread would leave out work done on the
// lanes. The reported time covers both halves of an iteration; the counters tell them apart.
BENCHMARK(BM_ClothJobs64CapesInlineBesideFourLanes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
