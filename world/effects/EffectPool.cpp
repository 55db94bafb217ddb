/*
 * Creates, finds and frees effects in a fixed array, with the skill-effect manager as a second
 * store behind the same calls. A creation tells the observers, picks a slot, resets the common
 * fields, runs the set-up registered for the type and only then turns the resulting LifeTime into
 * LifeFrames. A slot is free when Live is 0, and freeing works in place, so a kept reference stays
 * valid memory but may later hold a different effect. Clean-up that touches owners or joints sits
 * in ReleaseEffect, which the manager also receives as its release callback.
 */
#include "world/effects/EffectPool.h"

#include <algorithm>
#include <unordered_map>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "assets/AdminMeshInspector.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/SkillEffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::effects {

namespace {


// Types that are drawn on, or follow, their owner's bones and so end when
// the owner is gone.
constexpr int kOwnerBoundTypes[] = {623, 624, 660, 661, 662, 663, 664, 32380, 32431};

OBJECT g_effects[kMaxEffects];
// Cleared at the start of a creation and written at its very end, so when a set-up spawns further
// effects the outer caller still finds its own effect here.
OBJECT* g_lastSpawned = nullptr;

// A function-local static is built on first use, so types can be registered during static
// initialisation whatever the order of the source files.
std::unordered_map<int, EffectSetup>& Setups() {
  static std::unordered_map<int, EffectSetup> setups;
  return setups;
}

SpawnInspector& Inspector() {
  static SpawnInspector inspector;
  return inspector;
}

// Owners are compared by address, so a null owner matches only effects that have none.
bool Matches(const OBJECT& o, int type, const void* owner, int subType) {
  return o.Live != 0 && o.Type == type && o.Owner == owner && (subType == -1 || o.SubType == subType);
}

bool NeedsOwner(int type) {
  return std::find(std::begin(kOwnerBoundTypes), std::end(kOwnerBoundTypes), type) != std::end(kOwnerBoundTypes);
}

// The type's clean-up and the release of the slot; the manager's slots get
// it through the release the pool registers with the manager.
void ReleaseEffect(OBJECT& e) {
  if (e.Type == assets::MODEL_SUMMONER_SUMMON_LAGUL) {
    // The joints are found by this slot's address, so they must go before the slot is reused, or
    // they would pass for joints of its next effect.
    for (int s = 48; s <= 53; ++s) GetEffectSpawner().RemoveJoints(assets::BITMAP_JOINT_ENERGY, &e, s);
  } else if (e.Type == assets::MODEL_SKILL_WHEEL1) {
    // The wheel counts itself off at its owner. The owner may already have been detached, and the
    // count must not drop below zero.
    auto* owner = static_cast<OBJECT*>(e.Owner);
    if (owner != nullptr && owner->WheelCount > 0) --owner->WheelCount;
  }
  // Only these fields are reset. Type, position and the rest keep their old values, so readers
  // must test Live first.
  e.Live = 0;
  e.Owner = nullptr;
  e.LifeTime = {};
}

void SetVec(float out[3], const float* in, float fallback) {
  for (int i = 0; i < 3; ++i) out[i] = in != nullptr ? in[i] : fallback;
}

}  // namespace

OBJECT& EffectSlot(int slot) { return g_effects[slot]; }

OBJECT& EffectDrawSlot(int slot) {
  // Slot 200 is the manager's slot 0 and slot 299 its slot 99.
  return slot < kMaxEffects ? g_effects[slot] : GetSkillEffectMgr().GetSlot(slot - kMaxEffects);
}

OBJECT* LastSpawnedEffect() { return g_lastSpawned; }

bool IsHeroObject(const void* object) { return object != nullptr && Hero != nullptr && object == &Hero->Object; }

int EffectSlotLimit(const OBJECT* owner) {
  // With a setting of 60, effects the hero does not own compete for slots 0 to 59 while the hero's
  // may use all 200. A setting of 0 refuses the others entirely, ownerless ones included.
  if (IsHeroObject(owner)) return kMaxEffects;
  return std::clamp(client::LowSpecMaxEffects(), 0, kMaxEffects);
}

void SetSpawnInspector(SpawnInspector inspector) { Inspector() = std::move(inspector); }

void SetEffectSetup(int type, EffectSetup setup) {
  // An empty function removes the registration, so the lookup never finds an entry that cannot be
  // called.
  if (setup)
    Setups()[type] = std::move(setup);
  else
    Setups().erase(type);
}

void InitEffectByType(OBJECT& effect, const EffectSpawnArgs& args) {
  auto it = Setups().find(args.type);
  if (it != Setups().end()) it->second(effect, args);
}

uint32_t SpawnEffect(int type, const float* position, const float* angle, const float* light, int subType,
                     OBJECT* owner, int16_t characterIndex, uint16_t skill, uint8_t flag, uint8_t auxByte, float scale,
                     int16_t lastChoice) {
  EffectSpawnArgs a;
  a.type = type;
  a.position = position;
  a.angle = angle;
  a.light = light;
  a.subType = subType;
  a.owner = owner;
  a.characterIndex = characterIndex;
  a.skill = skill;
  a.flag = flag;
  a.auxByte = auxByte;
  a.scale = scale;
  a.lastChoice = lastChoice;
  return SpawnEffect(a);
}

uint32_t SpawnEffect(const EffectSpawnArgs& a) {
  LinkSkillEffectManager();
  g_lastSpawned = nullptr;
  CountFxCreation(FxKind::kEffect, a.type);
  if (assets::IAdminMeshInspector& inspector = assets::GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordSpawn(2, a.type, a.subType, a.position);
  if (Inspector()) Inspector()(2, a.type, a.subType, a.position);
  const int limit = EffectSlotLimit(a.owner);
  // Tested before the manager is asked, so a limit of zero also stops effects the manager would
  // claim. The observers have heard of the attempt by now.
  if (limit <= 0) return 0;
  CSkillEffectMgr& manager = GetSkillEffectMgr();
  OBJECT* slot = nullptr;
  if (manager.ClaimsEffect(a.type, a.subType, a.owner)) {
    OBJECT& candidate = manager.GetFreeSlot();
    // GetFreeSlot returns a reference and cannot answer "none", so a slot that is still live means
    // there is no room. A claimed effect does not fall back to the pool.
    if (candidate.Live == 0) slot = &candidate;
  } else {
    for (int i = 0; i < limit && slot == nullptr; ++i)
      if (g_effects[i].Live == 0) slot = &g_effects[i];
  }
  if (slot == nullptr) return 0;
  OBJECT& e = *slot;
  // Marked live before the set-up runs, so effects spawned by the set-up cannot be given this same
  // pool slot.
  e.Live = 1;
  e.Type = a.type;
  e.SubType = a.subType;
  e.LightEnable = 1;
  e.HiddenMesh = -1;
  e.BlendMesh = -1;
  e.BlendMeshLight = 1.0f;
  e.BlendMeshTexCoordU = e.BlendMeshTexCoordV = 0.0f;
  e.AnimationFrame = 0.0f;
  e.Alpha = 1.0f;
  e.PriorAnimationFrame = 0.0f;
  e.Scale = a.scale > 0.0f ? a.scale : 0.9f;
  e.Owner = a.owner;
  e.CharacterIndex = a.characterIndex;
  e.Flag = a.flag;
  e.Skill = a.skill;
  e.CurrentAction = 0;
  e.AuxByte = a.auxByte;
  e.PlaySpeed = 0.3f;
  e.RenderMode = 0;
  e.HitDelay = 0;
  e.LastChoice = a.lastChoice;
  // A point, angle or colour the creator leaves out starts from a defined
  // value (the origin, no turn, white) rather than the slot's last effect.
  SetVec(e.Light, a.light, 1.0f);
  SetVec(e.Angle, a.angle, 0.0f);
  SetVec(e.Position, a.position, 0.0f);
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  // The set-up starts from no life, whatever the slot held before.
  e.LifeTime = {};
  e.DrawAfter = 0;
  InitEffectByType(e, a);
  const double life = e.LifeTime.current;
  // Converted after the set-up because that is where a type sets its life. Fractions are cut
  // first, so 20.7 ticks count as 20, and a life of zero or less gives 0 frames.
  e.LifeFrames = static_cast<int32_t>(client::TicksToFrames(life > 0.0 ? static_cast<unsigned>(life) : 0u));
  g_lastSpawned = &e;
  return static_cast<uint32_t>(e.LifeFrames);
}

uint32_t SpawnEffectPaced(const EffectSpawnArgs& args) {
  // On a skipped frame nothing is touched, so LastSpawnedEffect still names the effect of an
  // earlier creation.
  if (!client::runtime::GetClockService().IsLogicTick()) return 0;
  return SpawnEffect(args);
}

void FreeEffect(OBJECT& effect) { ReleaseEffect(effect); }

bool RemoveEffects(int type, const void* owner, int subType) {
  bool freed = false;
  for (OBJECT& e : g_effects) {
    if (!Matches(e, type, owner, subType)) continue;
    FreeEffect(e);
    freed = true;
  }
  if (freed) return true;
  return GetSkillEffectMgr().RemoveByTypeAndOwner(type, owner, subType);
}

void RemoveEffectsByType(int type) {
  for (OBJECT& e : g_effects)
    if (e.Live != 0 && e.Type == type) FreeEffect(e);
  GetSkillEffectMgr().RemoveByType(type);
}

bool HasEffect(int type, const void* owner, int subType) {
  for (const OBJECT& e : g_effects)
    if (Matches(e, type, owner, subType)) return true;
  return GetSkillEffectMgr().HasEffect(type, owner, subType);
}

bool RemoveParticleByType(int type) {
  for (int i = 0; i < fx::kMaxParticles; ++i) {
    fx::ParticleRecord& p = fx::Particle(i);
    if (!p.Live || p.Type != type) continue;
    // Freed before the owner is cleared, so FreeParticle still sees the owner.
    fx::FreeParticle(p);
    p.Owner = nullptr;
    return true;
  }
  return false;
}

void DetachEffectsOwnedIn(const void* first, const void* last) {
  const auto* begin = static_cast<const char*>(first);
  const auto* end = static_cast<const char*>(last);
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    // The owner is only compared as an address and never read here, so its contents no longer
    // matter. The slots of both stores are checked.
    const auto* owner = static_cast<const char*>(e.Owner);
    if (owner == nullptr || owner < begin || owner >= end) continue;
    // The owner goes first, so the type's clean-up cannot reach it.
    e.Owner = nullptr;
    if (e.Live != 0 && NeedsOwner(e.Type)) FreeEffect(e);
  }
}

void DetachEffectsOfOwner(const OBJECT& owner) { DetachEffectsOwnedIn(&owner, &owner + 1); }

void DetachEffectsOfOwnerType(int ownerType) {
  if (ownerType < 0) return;
  for (OBJECT& e : g_effects) {
    // The owner's type is read through the pointer, so call this while the owners' records still
    // exist. The effects themselves live on without an owner.
    const auto* owner = static_cast<const OBJECT*>(e.Owner);
    if (e.Type == assets::MODEL_AIR_FORCE && owner != nullptr && owner->Type == ownerType) e.Owner = nullptr;
  }
}

void ClearEffects() {
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    // Freeing one by one runs the clean-up, which may lower a count in the owner, so owners must
    // still exist or have been detached beforehand.
    if (e.Live != 0) FreeEffect(e);
  }
}

// Creation does not empty the tracks, so a set-up that adds keys must call this first or the
// slot's earlier keys stay in front of its own.
void ClearMotionTracks(OBJECT& object) {
  for (VectorCurve& c : object.VectorCurves) c.clear();
  for (FloatCurve& c : object.FloatCurves) c.clear();
}

void LinkSkillEffectManager() {
  // The static's initialiser runs once, so both creation and the update loop can call this freely,
  // and whichever comes first makes the link.
  static const bool linked = [] {
    GetSkillEffectMgr().SetEffectSystem([](OBJECT& e, int index) { UpdateEffectByType(e, index); }, ReleaseEffect);
    return true;
  }();
  (void)linked;
}

}  // namespace qx::world::effects
