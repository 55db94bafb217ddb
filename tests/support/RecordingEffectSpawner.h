// An effect spawner that records every request, registered for its lifetime.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "app/FrameClock.h"
#include "world/EffectSpawner.h"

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

class RecordingEffectSpawner final : public world::IEffectSpawner {
 public:
  RecordingEffectSpawner() { world::SetEffectSpawner(this); }
  ~RecordingEffectSpawner() override { world::SetEffectSpawner(nullptr); }
  RecordingEffectSpawner(const RecordingEffectSpawner&) = delete;
  RecordingEffectSpawner& operator=(const RecordingEffectSpawner&) = delete;

  void SpawnEffectPaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        world::OBJECT* owner) override {
    if (DropsPaced()) return;
    records.push_back({SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
    records.back().paced = true;
  }
  void SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3], int subType,
                       world::OBJECT* owner, float scale) override {
    if (DropsPaced()) return;
    records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
    records.back().paced = true;
  }
  void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3],
                          int subType, float scale, world::OBJECT* owner = nullptr) override {
    if (DropsPaced()) return;
    records.push_back(
        {SpawnRecord::kParticle, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, owner});
    records.back().paced = true;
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

  // s goes to skillSlot, the link bone to variant.
  void SpawnEffectOnBone(int type, const float* position, const float* angle, const float* light, int subType,
                         world::OBJECT* owner, int s, int linkBone) override {
    records.push_back({SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
    records.back().skillSlot = s;
    records.back().variant = linkBone;
  }

  void SpawnParticle(int type, const float* position, const float* angle, const float* light, int subType,
                     float scale, world::OBJECT* owner = nullptr) override {
    records.push_back(
        {SpawnRecord::kParticle, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, owner});
  }
  void SpawnJoint(int type, const float* start, const float* target, const float* angle, int subType,
                  world::OBJECT* owner, float scale) override {
    records.push_back({SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
  }
  void SpawnEffectKeyed(int type, const float* position, const float* angle, const float* light, int subType,
                        world::OBJECT* owner, float scale, int targetKey, int skillSlot) override {
    records.push_back(
        {SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, owner});
    records.back().targetKey = targetKey;
    records.back().skillSlot = skillSlot;
  }
  void SpawnJointKeyed(int type, const float* start, const float* target, const float* angle, int subType,
                       world::OBJECT* owner, float scale, int targetKey, int skillSlot, int variant,
                       int characterIndex, bool paced) override {
    if (paced && DropsPaced()) return;
    records.push_back({SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
    records.back().targetKey = targetKey;
    records.back().skillSlot = skillSlot;
    records.back().variant = variant;
    records.back().paced = paced;
    records.back().characterIndex = characterIndex;
  }
  void SpawnJointLit(int type, const float* start, const float* target, const float* angle, const float* light,
                     int subType, world::OBJECT* owner, float scale, int firstValue = -1) override {
    records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), Copy(light), scale, owner});
    records.back().targetKey = firstValue;
  }
  void CreateAttackArrows(world::CHARACTER& /*caster*/, world::OBJECT& object, world::OBJECT* target, int skillSlot,
                          int flag, int skill) override {
    records.push_back({SpawnRecord::kArrows, skill, 0, {}, {}, {}, {}, 0.0f, target});
    records.back().skillSlot = skillSlot;
    records.back().variant = flag;
    records.back().target = Copy(object.Position);
  }
  void SpawnGroundBurstRing(const float* point, int kind) override {
    records.push_back({SpawnRecord::kBurstRing, 0, kind, Copy(point)});
  }
  void SpawnHitSparks(world::CHARACTER* /*target*/, const float* point, const float* casterAngle) override {
    records.push_back({SpawnRecord::kHitSparks, 0, 0, Copy(point), {}, Copy(casterAngle)});
  }
  void SpawnPointer(int type, const float* position, float angle, const float* light, float scale) override {
    records.push_back({SpawnRecord::kPointer, type, 0, Copy(position), {}, {angle, 0, 0}, Copy(light), scale});
  }
  void SpawnInwardBeams(world::OBJECT& object, const float* target) override {
    records.push_back({SpawnRecord::kInwardBeams, 0, 0, {}, Copy(target), {}, {}, 0.0f, &object});
  }
  void RemoveJoints(int type, const world::OBJECT* owner, int subType) override {
    records.push_back(
        {SpawnRecord::kRemoveJoints, type, subType, {}, {}, {}, {}, 0.0f, const_cast<world::OBJECT*>(owner)});
    Forget(SpawnRecord::kJoint, type, owner, subType);
  }
  void RemoveEffects(int type, const world::OBJECT* owner, int subType) override {
    removedEffects.push_back(
        {SpawnRecord::kEffect, type, subType, {}, {}, {}, {}, 0.0f, const_cast<world::OBJECT*>(owner)});
    Forget(SpawnRecord::kEffect, type, owner, subType);
  }
  bool HasJoint(int type, const world::OBJECT* owner, int subType) override {
    return tracksLive && Lives(SpawnRecord::kJoint, type, owner, subType);
  }
  bool HasEffect(int type, const world::OBJECT* owner, int subType) override {
    return tracksLive && Lives(SpawnRecord::kEffect, type, owner, subType);
  }

  // The records of one kind and type.
  int Count(SpawnRecord::Kind what, int type) const {
    int n = 0;
    for (const SpawnRecord& r : records) n += (r.what == what && r.type == type) ? 1 : 0;
    return n;
  }

  // The owners of the records of one kind, type and sub-type (-1 any), in
  // the order they came.
  std::vector<world::OBJECT*> Owners(SpawnRecord::Kind what, int type, int subType = -1) const {
    std::vector<world::OBJECT*> owners;
    for (const SpawnRecord& r : records)
      if (r.what == what && r.type == type && (subType == -1 || r.subType == subType)) owners.push_back(r.owner);
    return owners;
  }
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
  // The fire kind goes to subType, the offset to target.
  void EmitFireAtObjectOffset(int kind, world::OBJECT& object, const float* offset) override {
    records.push_back({SpawnRecord::kFire, 0, kind, {}, Copy(offset), {}, {}, 0.0f, &object});
  }

  std::vector<SpawnRecord> records;
  // RemoveEffects calls (type, sub-type and owner), apart from the spawns.
  std::vector<SpawnRecord> removedEffects;
  // When set, the live tests answer from the effects and joints recorded
  // since the last clear of records and not removed since, as the pools'
  // live tests do; otherwise nothing ever lives.
  bool tracksLive = false;

 private:
  // A null owner or a sub-type of -1 matches any.
  static bool Matches(const SpawnRecord& r, SpawnRecord::Kind what, int type, const world::OBJECT* owner,
                      int subType) {
    return r.what == what && r.type == type && (owner == nullptr || r.owner == owner) &&
           (subType == -1 || r.subType == subType);
  }
  bool Lives(SpawnRecord::Kind what, int type, const world::OBJECT* owner, int subType) const {
    return std::any_of(records.begin(), records.end(),
                       [&](const SpawnRecord& r) { return Matches(r, what, type, owner, subType); });
  }
  void Forget(SpawnRecord::Kind what, int type, const world::OBJECT* owner, int subType) {
    if (!tracksLive) return;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const SpawnRecord& r) { return Matches(r, what, type, owner, subType); }),
                  records.end());
  }
  bool DropsPaced() const { return pacedOnTicksOnly && !client::SDKChrono::Instance().IsLogicTick(); }
  static std::array<float, 3> Copy(const float* v) {
    return v != nullptr ? std::array<float, 3>{v[0], v[1], v[2]} : std::array<float, 3>{};
  }
};

}  // namespace qx::test
