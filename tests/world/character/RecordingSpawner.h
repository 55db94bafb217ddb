// A spawner for the character tests that keeps the kind, type and scale of
// each request (and the particles' positions), registered for its lifetime.
#pragma once

#include <string>
#include <vector>

#include "world/EffectSpawner.h"

namespace qx::test {

// One request as the tests compare it. `what` holds the label its override wrote, and scale is 0
// for effects and death bursts, whose calls carry no scale.
struct SpawnCall {
  std::string what;
  int type;
  float scale;
};

class RecordingSpawner final : public world::IEffectSpawner {
 public:
  // Takes the world's global spawner slot. The destructor stores null there, not the earlier
  // spawner, so the lifetimes of two of these must not overlap.
  RecordingSpawner() { world::SetEffectSpawner(this); }
  ~RecordingSpawner() override { world::SetEffectSpawner(nullptr); }
  void SpawnEffectPaced(int type, const float*, const float*, const float*, int, world::OBJECT*) override {
    calls.push_back({"effect paced", type, 0.0f});
  }
  void SpawnJointPaced(int type, const float*, const float*, const float*, int, world::OBJECT*, float s) override {
    calls.push_back({"joint paced", type, s});
  }
  void SpawnParticlePaced(int type, const float*, const float*, const float*, int, float s,
                          world::OBJECT* = nullptr) override {
    calls.push_back({"particle paced", type, s});
  }
  void SpawnSprite(int type, const float*, float s, const float*, world::OBJECT*, float, int) override {
    calls.push_back({"sprite", type, s});
  }
  void SpawnEffect(int type, const float*, const float*, const float*, int, world::OBJECT*) override {
    calls.push_back({"effect", type, 0.0f});
  }
  void SpawnJoint(int type, const float*, const float*, const float*, int, world::OBJECT*, float s) override {
    calls.push_back({"joint", type, s});
  }
  void SpawnParticle(int type, const float* p, const float*, const float*, int, float s,
                     world::OBJECT* = nullptr) override {
    calls.push_back({"particle", type, s});
    // p must point at three floats here; the other overrides leave their pointers unread.
    positions.push_back({p[0], p[1], p[2]});
  }
  void SpawnDeathBurst(world::OBJECT&) override { calls.push_back({"death burst", 0, 0.0f}); }
  // Both label and type must match exactly, so "particle" does not count a "particle paced"
  // request.
  int Count(const std::string& what, int type) const {
    int n = 0;
    for (const SpawnCall& c : calls) n += (c.what == what && c.type == type) ? 1 : 0;
    return n;
  }
  std::vector<SpawnCall> calls;
  // Runs parallel to the "particle" entries alone, not to all of calls: index 1 is the second
  // plain particle.
  std::vector<std::vector<float>> positions;
};

}  // namespace qx::test
