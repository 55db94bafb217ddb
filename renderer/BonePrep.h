// Threaded bone preparation: the palettes of a large flush are converted on
// the pose lanes while the flushing thread goes on, and the draw paths pick
// the ready matrices up through the thread's current prepared entry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "renderer/ModelDrawCommand.h"
#include "graphics/ThreadLanePool.h"

namespace qx::assets {
struct ModelGpuMesh;
}

namespace qx::client::graphics {

inline constexpr uint32_t kBonePrepMinCommands = 128;
inline constexpr uint32_t kBonePrepMinSlots = 8192;
inline constexpr uint32_t kBonePrepMaxSlots = 524288;

// One command's palette conversion.
struct PreparedPalette {
  const float* boneData = nullptr;
  const uint16_t* palette = nullptr;
  int32_t boneCount = 0;
  uint32_t paletteSize = 0;
  float origin[3] = {0.0f, 0.0f, 0.0f};
  float modelScale = 1.0f;
  float vertexScale = 0.0f;
  uint8_t useBodyOrigin = 1;
  uint8_t hasVertexScale = 0;
  uint8_t translate = 1;
  float* matrices = nullptr;  // P x 16 floats inside the job's store
  uint8_t ok = 0;
  const assets::ModelGpuMesh* mesh = nullptr;  // null: not prepared
  uint32_t* hitCounter = nullptr;
  uint8_t done = 0;
  render3d::BoneSnapshot snapshot;  // keeps the bone data alive while the job runs
};

struct BonePrepJob {
  std::vector<PreparedPalette> entries;
  uint32_t entryCount = 0;
  std::vector<float> matrixStore;
  uint32_t hits = 0;
  ThreadLaneJob running;
};

// The flush's job; empty when the palettes are converted on the spot.
// Destroying a holder that owns a job waits for it.
struct BonePrepHolder {
  std::unique_ptr<BonePrepJob> job;
  BonePrepHolder() = default;
  BonePrepHolder(const BonePrepHolder&) = delete;
  BonePrepHolder& operator=(const BonePrepHolder&) = delete;
  ~BonePrepHolder();
};

// Launches the preparation of the list into holder when it is worth it.
void StartBonePrep(BonePrepHolder& holder, const std::vector<render3d::ModelDrawCommand>& commands);
// Waits for the job, reports it and returns it to the thread's pool.
void FinishBonePrep(BonePrepHolder& holder);
// The ready entry of a command, or null.
const PreparedPalette* GetPreparedPalette(const BonePrepHolder* holder, size_t index);

// Makes entry the thread's current prepared palette while it lives.
class CurrentPreparedScope {
 public:
  explicit CurrentPreparedScope(const PreparedPalette* entry);
  ~CurrentPreparedScope();
  CurrentPreparedScope(const CurrentPreparedScope&) = delete;
  CurrentPreparedScope& operator=(const CurrentPreparedScope&) = delete;

 private:
  const PreparedPalette* previous_;
};

// The current prepared matrices when they were made for exactly this
// request (a match counts a hit), else null. A null origin is (0, 0, 0).
const float* FindPreparedPalette(const assets::ModelGpuMesh* mesh, const float* boneData, int boneCount,
                                 uint8_t useBodyOrigin, const float* origin, float modelScale,
                                 uint8_t hasVertexScale, float vertexScale, uint8_t translate);

// The preparation of the flush running on this thread (null outside a
// flush or when none); Swap returns the previous one.
BonePrepHolder* CurrentBonePreparation();
BonePrepHolder* SwapCurrentBonePreparation(BonePrepHolder* holder);

}  // namespace qx::client::graphics
