// An effect spawner that records every request, registered for its lifetime.
#pragma once

#include <array>
#include <vector>

#include "world/EffectSpawner.h"

namespace qx::test {

struct SpawnRecord {
  enum Kind { kEffect, kJoint, kParticle, kSprite, kFire } what = kEffect;
  int type = 0;
  int subType = 0;
  std::array<float, 3> position{};
  std::array<float, 3> target{};
  std::array<float, 3> angle{};
  std::array<float, 3> light{};
  float scale = 0.0f;
  world::OBJECT* owner = nullptr;
};

class RecordingEffectSpawner final : public world::IEffectSpawner {
 public:
  RecordingEffectSpawner() { world::SetEffectSpawner(this); }
  ~RecordingEffectSpawner() override { world::SetEffectSpawner(nullptr); }
  RecordingEffectSpawner(const RecordingEffectSpawner&) = delete;
  RecordingEffectSpawner& operator=(const RecordingEffectSpawner&) = delete;

  void SpawnEffectPaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        world::OBJECT* owner) override {
    records.push_back({SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
  }
  void SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3], int subType,
                       world::OBJECT* owner, float scale) override {
    records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
  }
  void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3],
                          int subType, float scale) override {
    records.push_back(
        {SpawnRecord::kParticle, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, nullptr});
  }
  void SpawnSprite(int type, const float position[3], float scale, const float light[3], world::OBJECT* owner,
                   float angle, int subType) override {
    records.push_back(
        {SpawnRecord::kSprite, type, subType, Copy(position), {}, {angle, 0, 0}, Copy(light), scale, owner});
  }

  void SpawnEffect(int type, const float* position, const float* angle, const float* light, int subType,
                   world::OBJECT* owner) override {
    records.push_back({SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
  }

  void SpawnJoint(int type, const float* start, const float* target, const float* angle, int subType,
                  world::OBJECT* owner, float scale) override {
    SpawnJointPaced(type, start, target, angle, subType, owner, scale);
  }

  void SpawnParticle(int type, const float* position, const float* angle, const float* light, int subType,
                     float scale) override {
    SpawnParticlePaced(type, position, angle, light, subType, scale);
  }
  // The fire kind goes to subType, the offset to target.
  void EmitFireAtObjectOffset(int kind, world::OBJECT& object, const float* offset) override {
    records.push_back({SpawnRecord::kFire, 0, kind, {}, Copy(offset), {}, {}, 0.0f, &object});
  }

  std::vector<SpawnRecord> records;

 private:
  static std::array<float, 3> Copy(const float* v) {
    return v != nullptr ? std::array<float, 3>{v[0], v[1], v[2]} : std::array<float, 3>{};
  }
};

}  // namespace qx::test
