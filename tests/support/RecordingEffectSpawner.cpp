/*
 * Turns spawn calls on the world's effect-spawner interface into SpawnRecord entries, so a test
 * can check what was asked for and in what order. The nested Service implements the interface and
 * works on the flags and lists of the recorder that owns it. Constructing the recorder registers
 * the Service, and destroying it registers null. The records double as the live set: with
 * tracksLive on, removals erase matching entries and the live tests search what is left.
 */
#include "tests/support/RecordingEffectSpawner.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"

namespace qx::test {

// Records are filled by position (kind, type, subType, position, target, angle, light, scale,
// owner), so reordering SpawnRecord's fields would shift the braced lists here. Fields left off a
// list keep their defaults, such as characterIndex -1.
class RecordingEffectSpawner::Service final : public world::IEffectSpawner {
 public:
  explicit Service(RecordingEffectSpawner& owner) : owner_(owner) {}

  void SpawnEffectPaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        world::OBJECT* owner) override {
    // Tested before the push, so a dropped call leaves no trace in records.
    if (DropsPaced()) return;
    owner_.records.push_back(
        {SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
    // The flag lies beyond the fields the list fills, so it is set on the entry just pushed.
    owner_.records.back().paced = true;
  }
  void SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3], int subType,
                       world::OBJECT* owner, float scale) override {
    if (DropsPaced()) return;
    // A joint keeps its start in position and its end in target; light stays zero because this
    // call carries none.
    owner_.records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
    owner_.records.back().paced = true;
  }
  void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                          float scale, world::OBJECT* owner = nullptr) override {
    if (DropsPaced()) return;
    owner_.records.push_back(
        {SpawnRecord::kParticle, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, owner});
    owner_.records.back().paced = true;
  }
  void SpawnSprite(int type, const float position[3], float scale, const float light[3], world::OBJECT* owner,
                   float angle, int subType) override {
    // The single angle goes into the first component: 45 is recorded as {45, 0, 0}.
    owner_.records.push_back(
        {SpawnRecord::kSprite, type, subType, Copy(position), {}, {angle, 0, 0}, Copy(light), scale, owner});
  }

  void SpawnEffect(int type, const float* position, const float* angle, const float* light, int subType,
                   world::OBJECT* owner) override {
    // An unpaced spawn is kept on every frame, even with pacedOnTicksOnly set.
    owner_.records.push_back(
        {SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
  }

  // s goes to skillSlot, the link bone to variant.
  void SpawnEffectOnBone(int type, const float* position, const float* angle, const float* light, int subType,
                         world::OBJECT* owner, int s, int linkBone) override {
    owner_.records.push_back(
        {SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), 0.0f, owner});
    owner_.records.back().skillSlot = s;
    owner_.records.back().variant = linkBone;
  }

  void SpawnParticle(int type, const float* position, const float* angle, const float* light, int subType, float scale,
                     world::OBJECT* owner = nullptr) override {
    owner_.records.push_back(
        {SpawnRecord::kParticle, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, owner});
  }
  void SpawnJoint(int type, const float* start, const float* target, const float* angle, int subType,
                  world::OBJECT* owner, float scale) override {
    owner_.records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
  }
  void SpawnEffectKeyed(int type, const float* position, const float* angle, const float* light, int subType,
                        world::OBJECT* owner, float scale, int targetKey, int skillSlot) override {
    owner_.records.push_back(
        {SpawnRecord::kEffect, type, subType, Copy(position), {}, Copy(angle), Copy(light), scale, owner});
    owner_.records.back().targetKey = targetKey;
    owner_.records.back().skillSlot = skillSlot;
  }
  void SpawnJointKeyed(int type, const float* start, const float* target, const float* angle, int subType,
                       world::OBJECT* owner, float scale, int targetKey, int skillSlot, int variant, int characterIndex,
                       bool paced) override {
    // Pacing is an argument here, so an unpaced keyed joint is kept on a frame without a logic
    // tick.
    if (paced && DropsPaced()) return;
    owner_.records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), {}, scale, owner});
    owner_.records.back().targetKey = targetKey;
    owner_.records.back().skillSlot = skillSlot;
    owner_.records.back().variant = variant;
    owner_.records.back().paced = paced;
    owner_.records.back().characterIndex = characterIndex;
  }
  void SpawnJointLit(int type, const float* start, const float* target, const float* angle, const float* light,
                     int subType, world::OBJECT* owner, float scale, int firstValue = -1) override {
    owner_.records.push_back(
        {SpawnRecord::kJoint, type, subType, Copy(start), Copy(target), Copy(angle), Copy(light), scale, owner});
    // The default of -1 is stored too, which differs from the 0 that a joint without a key leaves
    // in targetKey.
    owner_.records.back().targetKey = firstValue;
  }
  void CreateAttackArrows(world::CHARACTER& /*caster*/, world::OBJECT& object, world::OBJECT* target, int skillSlot,
                          int flag, int skill) override {
    // The skill is recorded as the type and the object shot at as the owner, so Owners(kArrows,
    // skill) lists targets, not shooters.
    owner_.records.push_back({SpawnRecord::kArrows, skill, 0, {}, {}, {}, {}, 0.0f, target});
    owner_.records.back().skillSlot = skillSlot;
    owner_.records.back().variant = flag;
    // Despite the field's name, this is where the shooting object stood at the time of the call.
    owner_.records.back().target = Copy(object.Position);
  }
  void SpawnGroundBurstRing(const float* point, int kind) override {
    // The kind goes to subType and type stays 0, so Count(kBurstRing, 0) counts rings of every
    // kind.
    owner_.records.push_back({SpawnRecord::kBurstRing, 0, kind, Copy(point)});
  }
  void SpawnHitSparks(world::CHARACTER* /*target*/, const float* point, const float* casterAngle) override {
    // The struck character is not recorded, and owner stays null.
    owner_.records.push_back({SpawnRecord::kHitSparks, 0, 0, Copy(point), {}, Copy(casterAngle)});
  }
  void SpawnPointer(int type, const float* position, float angle, const float* light, float scale) override {
    owner_.records.push_back({SpawnRecord::kPointer, type, 0, Copy(position), {}, {angle, 0, 0}, Copy(light), scale});
  }
  void SpawnInwardBeams(world::OBJECT& object, const float* target) override {
    owner_.records.push_back({SpawnRecord::kInwardBeams, 0, 0, {}, Copy(target), {}, {}, 0.0f, &object});
  }
  void RemoveJoints(int type, const world::OBJECT* owner, int subType) override {
    // This entry has its own kind, so the Forget below, which looks for kJoint, leaves it in
    // place. The const_cast only fits the pointer to the field's type; nothing here writes through
    // it.
    owner_.records.push_back(
        {SpawnRecord::kRemoveJoints, type, subType, {}, {}, {}, {}, 0.0f, const_cast<world::OBJECT*>(owner)});
    Forget(SpawnRecord::kJoint, type, owner, subType);
  }
  void RemoveEffects(int type, const world::OBJECT* owner, int subType) override {
    // The entry has kind kEffect, so in records it would be counted as a spawn and could pass for
    // a live effect; hence the separate list.
    owner_.removedEffects.push_back(
        {SpawnRecord::kEffect, type, subType, {}, {}, {}, {}, 0.0f, const_cast<world::OBJECT*>(owner)});
    Forget(SpawnRecord::kEffect, type, owner, subType);
  }
  bool HasJoint(int type, const world::OBJECT* owner, int subType) override {
    return owner_.tracksLive && Lives(SpawnRecord::kJoint, type, owner, subType);
  }
  bool HasEffect(int type, const world::OBJECT* owner, int subType) override {
    return owner_.tracksLive && Lives(SpawnRecord::kEffect, type, owner, subType);
  }

  // The fire kind goes to subType, the offset to target.
  void EmitFireAtObjectOffset(int kind, world::OBJECT& object, const float* offset) override {
    owner_.records.push_back({SpawnRecord::kFire, 0, kind, {}, Copy(offset), {}, {}, 0.0f, &object});
  }

 private:
  // A null owner or a sub-type of -1 matches any.
  static bool Matches(const SpawnRecord& r, SpawnRecord::Kind what, int type, const world::OBJECT* owner, int subType) {
    // The wildcards work on the query side only: owner null with sub-type -1 finds all records of
    // that kind and type, but a record whose owner is null is not found by a query for a
    // particular object.
    return r.what == what && r.type == type && (owner == nullptr || r.owner == owner) &&
           (subType == -1 || r.subType == subType);
  }
  bool Lives(SpawnRecord::Kind what, int type, const world::OBJECT* owner, int subType) const {
    return std::any_of(owner_.records.begin(), owner_.records.end(),
                       [&](const SpawnRecord& r) { return Matches(r, what, type, owner, subType); });
  }
  // Erases from records itself, so Count and Owners lose the entries as well, and references into
  // the vector may no longer hold. The remaining records keep their order. With tracksLive off the
  // full history stays.
  void Forget(SpawnRecord::Kind what, int type, const world::OBJECT* owner, int subType) {
    if (!owner_.tracksLive) return;
    owner_.records.erase(std::remove_if(owner_.records.begin(), owner_.records.end(),
                                        [&](const SpawnRecord& r) { return Matches(r, what, type, owner, subType); }),
                         owner_.records.end());
  }
  // The clock is asked only when pacedOnTicksOnly is set; otherwise paced calls are recorded on
  // every frame.
  bool DropsPaced() const { return owner_.pacedOnTicksOnly && !client::SDKChrono::Instance().IsLogicTick(); }
  // Copies the values, so a record does not change when the caller reuses its buffer. Null gives
  // {0, 0, 0}, which looks the same as a zero vector; any other pointer must reach three floats.
  static std::array<float, 3> Copy(const float* v) {
    return v != nullptr ? std::array<float, 3>{v[0], v[1], v[2]} : std::array<float, 3>{};
  }

  RecordingEffectSpawner& owner_;
};

// The Service only stores the reference while it is built, and it must exist before Register hands
// out its pointer.
RecordingEffectSpawner::RecordingEffectSpawner() : service_(std::make_unique<Service>(*this)) { Register(); }

// Runs before service_ is destroyed, so the registration never points at a dead Service. It sets
// null and does not bring back a spawner registered earlier.
RecordingEffectSpawner::~RecordingEffectSpawner() { world::SetEffectSpawner(nullptr); }

void RecordingEffectSpawner::Register() { world::SetEffectSpawner(service_.get()); }

world::IEffectSpawner& RecordingEffectSpawner::Spawner() { return *service_; }

bool RecordingEffectSpawner::HasJoint(int type, const world::OBJECT* owner, int subType) {
  return service_->HasJoint(type, owner, subType);
}

bool RecordingEffectSpawner::HasEffect(int type, const world::OBJECT* owner, int subType) {
  return service_->HasEffect(type, owner, subType);
}

// Sub-type and owner are ignored. With tracksLive on, the number falls again when matching effects
// or joints are removed.
int RecordingEffectSpawner::Count(SpawnRecord::Kind what, int type) const {
  int n = 0;
  for (const SpawnRecord& r : records) n += (r.what == what && r.type == type) ? 1 : 0;
  return n;
}

std::vector<world::OBJECT*> RecordingEffectSpawner::Owners(SpawnRecord::Kind what, int type, int subType) const {
  std::vector<world::OBJECT*> owners;
  // Adds one entry per record, so an object that spawned twice appears twice, and null owners are
  // included.
  for (const SpawnRecord& r : records)
    if (r.what == what && r.type == type && (subType == -1 || r.subType == subType)) owners.push_back(r.owner);
  return owners;
}

}  // namespace qx::test
