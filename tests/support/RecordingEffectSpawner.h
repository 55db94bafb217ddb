// An effect spawner that records every request, registered for its lifetime.
// The spawner interface stays in the source: a test that reads the records
// does not recompile when the interface gains a call.
#pragma once

#include <array>
#include <memory>
#include <vector>

namespace qx::world {
class IEffectSpawner;
class OBJECT;
}

namespace qx::test {

struct SpawnRecord {
  enum Kind { kEffect, kJoint, kParticle, kSprite, kFire, kArrows, kBurstRing, kHitSparks, kPointer, kInwardBeams,
              kRemoveJoints } what = kEffect;
  int type = 0;
  int subType = 0;
  std::array<float, 3> position{};
  std::array<float, 3> target{};
  std::array<float, 3> angle{};
  std::array<float, 3> light{};
  float scale = 0.0f;
  world::OBJECT* owner = nullptr;
  // Keyed spawns: the target key, the skill slot and (joints) the variant
  // byte; arrows: the flag in variant and the skill in skillSlot.
  int targetKey = 0;
  int skillSlot = 0;
  int variant = 0;
  // A paced call (acts only on frames whose logic tick fired).
  bool paced = false;
  // Keyed joints: the character the joint belongs to (-1 none).
  int characterIndex = -1;
};

class RecordingEffectSpawner final {
 public:
  RecordingEffectSpawner();
  ~RecordingEffectSpawner();
  RecordingEffectSpawner(const RecordingEffectSpawner&) = delete;
  RecordingEffectSpawner& operator=(const RecordingEffectSpawner&) = delete;

  // Registers this spawner again, after a test put another one in its place.
  void Register();
  // The spawner the records come from, to hand to what wraps a spawner.
  world::IEffectSpawner& Spawner();
  // What the spawner's live tests answer (see tracksLive).
  bool HasJoint(int type, const world::OBJECT* owner, int subType);
  bool HasEffect(int type, const world::OBJECT* owner, int subType);

  // The records of one kind and type.
  int Count(SpawnRecord::Kind what, int type) const;
  // The owners of the records of one kind, type and sub-type (-1 any), in
  // the order they came.
  std::vector<world::OBJECT*> Owners(SpawnRecord::Kind what, int type, int subType = -1) const;
  // Calls frame until a record of the kind, type and sub-type (-1 any) comes,
  // at most tries times (random gates let most calls make nothing), and
  // returns the owners of those records.
  template <class Frame>
  std::vector<world::OBJECT*> OwnersOnceSpawned(SpawnRecord::Kind what, int type, int subType, int tries,
                                                Frame frame) {
    for (int i = 0; i < tries && Owners(what, type, subType).empty(); ++i) frame();
    return Owners(what, type, subType);
  }

  // When set, paced calls on frames without a logic tick are dropped, as the
  // real pools drop them.
  bool pacedOnTicksOnly = false;
  // Every request in the order it came. Fires: the kind goes to subType, the
  // offset to target; bone effects: s to skillSlot, the link bone to variant.
  std::vector<SpawnRecord> records;
  // RemoveEffects calls (type, sub-type and owner), apart from the spawns.
  std::vector<SpawnRecord> removedEffects;
  // When set, the live tests answer from the effects and joints recorded
  // since the last clear of records and not removed since, as the pools'
  // live tests do; otherwise nothing ever lives.
  bool tracksLive = false;

 private:
  class Service;
  std::unique_ptr<Service> service_;
};

}  // namespace qx::test
