// Cape simulations queued by the character draw pass: each job steps one
// cloth with the pose read for it on the main thread, so the jobs of a frame
// can run on the cloth lanes in any order with the same result.
#pragma once

#include <cstdint>
#include <vector>

#include "world/PhysicsCloth.h"

namespace qx::client::graphics {
class ThreadLanePool;
}

namespace qx::world {

class CHARACTER;

struct ClothJob {
  CHARACTER* Character = nullptr;
  OBJECT* Object = nullptr;
  CPhysicsCloth* Cloth = nullptr;
  // The object's cloth array when the job was queued, the cloth's slot in
  // it and the cloth's serial then.
  CPhysicsCloth* ClothArray = nullptr;
  int Slot = 0;
  uint32_t Serial = 0;
  float Step = 0.0f;
  float Colour[3] = {};
  // The cloth owner's model placement at queue time (no model: 0 and 1).
  float Origin[3] = {};
  float Scale = 1.0f;
  uint8_t Ok = 0;
  // Set on the main thread before the jobs run: the array is still the
  // object's (a stale job is never stepped) and the pose it reads.
  uint8_t Live = 0;
  ClothPose Pose;
};

inline constexpr int kClothJobIterations = 5;

// Job index of jobs: the placement override from Origin and Scale, then five
// iterations of the step into Ok; a job that is not Live gets Ok 0.
void RunClothJob(ClothJob* jobs, int index);
// Every job on the pool, the caller taking part; returns the lanes used.
unsigned RunClothJobs(std::vector<ClothJob>& jobs, client::graphics::ThreadLanePool& pool);

}  // namespace qx::world
