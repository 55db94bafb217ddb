// Bone snapshots shared by the commands of one bone hand-over, pooled for
// reuse, and the 64-bit pose hash that identifies them.
#include <bit>
#include <cstring>

#include "assets/BMD.h"
#include "renderer/PoseBankRuntime.h"

namespace qx::client::graphics {

using render3d::BoneSnapshot;

uint64_t HashPose(const float* data, size_t floatCount) {
  if (data == nullptr || floatCount == 0) return 0;
  const size_t length = floatCount * 4;
  const auto* bytes = reinterpret_cast<const uint8_t*>(data);
  uint64_t h = 0x14650FB0739D0383ull ^ static_cast<uint64_t>(length);
  size_t at = 0;
  for (; at + 8 <= length; at += 8) {
    // The blocks are little-endian words: one load where the machine is.
    uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&w, bytes + at, sizeof(w));
    } else {
      for (int b = 7; b >= 0; --b) w = (w << 8) | bytes[at + static_cast<size_t>(b)];
    }
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  for (; at < length; ++at) h = (h ^ bytes[at]) * 0x100000001B3ull;
  return h == 0 ? 1 : h;
}

BoneSnapshot PoseBankRuntime::SnapshotPose(const assets::BMD* model) {
  if (currentSnapshot || model == nullptr || model->NumBones <= 0 || boneData_ == nullptr) return currentSnapshot;
  const size_t n = static_cast<size_t>(model->NumBones) * 12;
  const PoseBankSwitches& switches = GetPoseBankSwitches();
  poseHash_ = switches.hashDefer ? 0 : HashPose(boneData_, n);
  if (switches.bonePool) {
    for (int tries = 0; tries < 8 && !snapshotPool.empty(); ++tries) {
      size_t index = poolCursor >= snapshotPool.size() ? 0 : poolCursor;
      poolCursor = index + 1;
      BoneSnapshot& entry = snapshotPool[index];
      if (entry.use_count() == 1) {
        entry->assign(boneData_, boneData_ + n);
        currentSnapshot = entry;
        return currentSnapshot;
      }
    }
  }
  currentSnapshot = std::make_shared<std::vector<float>>(boneData_, boneData_ + n);
  if (switches.bonePool && snapshotPool.size() < 8192) snapshotPool.push_back(currentSnapshot);
  return currentSnapshot;
}

void HashDeferredPoses(std::vector<render3d::ModelDrawCommand>& list) {
  // Each entry is hashed here in order on the calling thread (the work of a
  // HashSnapshotLane call); only adjacent repeats of one snapshot share a
  // hash computation.
  const std::vector<float>* previous = nullptr;
  uint64_t previousHash = 0;
  for (render3d::ModelDrawCommand& command : list) {
    if (!command.boneSnapshot || command.poseHash != 0) continue;
    if (command.boneSnapshot.get() != previous) {
      previous = command.boneSnapshot.get();
      previousHash = HashPose(previous->data(), previous->size());
    }
    command.poseHash = previousHash;
  }
}

}  // namespace qx::client::graphics
