// A blur pool that records every trail point pair, registered for its lifetime.
#pragma once

#include <array>
#include <vector>

#include "world/BlurPool.h"

namespace qx::test {

// Keeps the arguments of each blur call for a test to inspect, with character trails and object
// trails in separate lists in call order. The point and light arrays are copied, so a caller may
// reuse its buffers, but owners are kept as bare pointers. Updates, draws and clears are only
// counted.
struct BlurRecord {
  world::CHARACTER* owner = nullptr;
  std::array<float, 3> point1{};
  std::array<float, 3> point2{};
  std::array<float, 3> light{};
  int kind = 0;
  bool local = false;
  int id = 0;
};

// The braced push_back fills these fields by position, so their order must match the one used in
// AddObjectBlurPoint.
struct ObjectBlurRecord {
  world::OBJECT* owner = nullptr;
  std::array<float, 3> point1{};
  std::array<float, 3> point2{};
  std::array<float, 3> light{};
  int kind = 0;
  bool local = false;
  int id = 0;
  int life = 0;
};

class RecordingBlurPool final : public world::IBlurPool {
 public:
  RecordingBlurPool() { world::SetBlurPool(this); }
  ~RecordingBlurPool() override { world::SetBlurPool(nullptr); }
  RecordingBlurPool(const RecordingBlurPool&) = delete;
  RecordingBlurPool& operator=(const RecordingBlurPool&) = delete;

  void AddBlurPoint(world::CHARACTER* owner, const float point1[3], const float point2[3], const float light[3],
                    int kind, bool local, int id) override {
    points.push_back({owner, Copy(point1), Copy(point2), Copy(light), kind, local, id});
  }
  void AddObjectBlurPoint(world::OBJECT* owner, const float point1[3], const float point2[3], const float light[3],
                          int kind, bool local, int id, int life) override {
    objectPoints.push_back({owner, Copy(point1), Copy(point2), Copy(light), kind, local, id, life});
  }
  void UpdateBlurs() override { ++updates; }
  void DrawBlurs() override { ++draws; }
  // The recorded objectPoints stay after a clear.
  void ClearObjectBlurs() override { ++objectClears; }
  // Notes the owner without erasing its points, so a test sees both the trail and its removal.
  void RemoveObjectBlurs(const world::OBJECT* owner) override { removedOwners.push_back(owner); }

  std::vector<BlurRecord> points;
  std::vector<ObjectBlurRecord> objectPoints;
  std::vector<const world::OBJECT*> removedOwners;
  int updates = 0;
  int draws = 0;
  int objectClears = 0;

 private:
  static std::array<float, 3> Copy(const float* v) {
    // A null vector is recorded as zeros and looks the same as a real zero vector.
    if (v == nullptr) return {};
    return {v[0], v[1], v[2]};
  }
};

}  // namespace qx::test
