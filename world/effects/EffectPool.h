// The effect pool: 200 world objects used as short-lived effects, beside the
// 100 slots of the skill-effect manager that takes a few of the hero's own
// skill effects. Creation searches from slot 0 up to the slot limit (the
// low-spec MaxEffects for effects the hero does not own), fills the common
// fields and runs the type's set-up; removal frees by type, owner and
// sub-type. Nothing here allocates.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

inline constexpr int kMaxEffects = 200;
// Draw and update loops walk the pool, then the manager's slots as 200..299.
inline constexpr int kEffectDrawSlots = 300;

// What the creator hands to the type's set-up (scale as given, before the
// 0.9 default).
struct EffectSpawnArgs {
  int type = 0;
  const float* position = nullptr;
  const float* angle = nullptr;
  const float* light = nullptr;
  int subType = 0;
  OBJECT* owner = nullptr;
  int16_t characterIndex = -1;
  uint16_t skill = 0;
  uint8_t flag = 0;
  uint8_t auxByte = 0;
  float scale = 0.0f;
  int16_t lastChoice = -1;
};

// Creates an effect in the first free slot below the limit (or in the
// manager when it claims it); returns the new effect's LifeFrames, 0 when
// nothing was created.
uint32_t SpawnEffect(int type, const float* position, const float* angle, const float* light, int subType,
                     OBJECT* owner, int16_t characterIndex = -1, uint16_t skill = 0, uint8_t flag = 0,
                     uint8_t auxByte = 0, float scale = 0.0f, int16_t lastChoice = -1);
uint32_t SpawnEffect(const EffectSpawnArgs& args);
// The same only on frames with the logic tick; 0 on other frames.
uint32_t SpawnEffectPaced(const EffectSpawnArgs& args);
// The slot the last successful SpawnEffect filled; null when it created nothing.
OBJECT* LastSpawnedEffect();

// An observer of every creation attempt (kind 2 for an effect), told before
// the slot search; tests watch what a step spawns through it. The admin
// tool's inspector hears creations through the model drawing's inspector.
using SpawnInspector = std::function<void(int kind, int type, int subType, const float* position)>;
void SetSpawnInspector(SpawnInspector inspector);

// The type's set-up, run by creation after the common fields; types without
// one keep the defaults and the life 0 (they live one update).
using EffectSetup = std::function<void(OBJECT& effect, const EffectSpawnArgs& args)>;
void SetEffectSetup(int type, EffectSetup setup);
void InitEffectByType(OBJECT& effect, const EffectSpawnArgs& args);

// Frees one effect of the pool or the manager with its type's clean-up.
void FreeEffect(OBJECT& effect);
// Frees every live effect of the type, owner and sub-type (-1 any); when the
// pool had none, the manager's answer.
bool RemoveEffects(int type, const void* owner, int subType);
// Frees every live effect of the type in the pool and the manager.
void RemoveEffectsByType(int type);
bool HasEffect(int type, const void* owner, int subType);
// Frees the first live particle of the type (its owner cleared); false when none.
bool RemoveParticleByType(int type);
// An object leaves its pool: every effect it owns lets go of it, and the
// types that cannot live without their owner end.
void DetachEffectsOfOwner(const OBJECT& owner);
// The same for every owner whose record lies in [first, last) (a whole pool going).
void DetachEffectsOwnedIn(const void* first, const void* last);
// The companion-pet form: the air-force effects whose owner is of that model.
void DetachEffectsOfOwnerType(int ownerType);
// A world change: every live effect of the pool and the manager is freed
// through FreeEffect, so none lives or reports on the next map.
void ClearEffects();

// Slot 0..199 of the pool.
OBJECT& EffectSlot(int slot);
// Draw-order slot 0..299 (the manager's slots after the pool's).
OBJECT& EffectDrawSlot(int slot);
// The slot limit for an effect of that owner.
int EffectSlotLimit(const OBJECT* owner);
bool IsHeroObject(const void* object);

// Hands the manager the effect system's per-type update and release (once).
void LinkSkillEffectManager();

// Empties the object's four motion tracks (keeping their storage).
void ClearMotionTracks(OBJECT& object);

}  // namespace qx::world::effects
