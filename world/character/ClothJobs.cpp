/*
 * Runs queued cape simulations across the pool's lanes; each index reads and writes its own job
 * record and reports through Ok, so no result is shared between jobs.
 */
#include "world/character/ClothJobs.h"

#include "graphics/ThreadLanePool.h"

namespace qx::world {

namespace {

void RunClothJobOnLane(void* user, int index) { RunClothJob(static_cast<ClothJob*>(user), index); }

}  // namespace

void RunClothJob(ClothJob* jobs, int index) {
  ClothJob& job = jobs[index];
  if (job.Live == 0 || job.Cloth == nullptr) {
    job.Ok = 0;
    return;
  }
  // The override stays in force until replaced, so it is put back to null and 1 after the step.
  SetClothPoseOverride(job.Origin, job.Scale);
  job.Ok = job.Cloth->SimulateWithPose(job.Pose, job.Step, kClothJobIterations) ? 1 : 0;
  SetClothPoseOverride(nullptr, 1.0f);
}

unsigned RunClothJobs(std::vector<ClothJob>& jobs, client::graphics::ThreadLanePool& pool) {
  if (jobs.empty()) return 0;
  return pool.ParallelFor(static_cast<uint32_t>(jobs.size()), &RunClothJobOnLane, jobs.data());
}

}  // namespace qx::world
