/*
 * Connects the per-frame character update to the effect code. Each default hook forwards to a free
 * function, dropping the arguments that function does not take, and callers reach the hooks
 * through one replaceable pointer.
 */
#include "world/character/CharacterEffectHooks.h"

#include "world/character/MonsterAttackEffects.h"
#include "world/character/MonsterSounds.h"
#include "world/character/MonsterVisuals.h"
#include "world/character/SkillAttackEffects.h"
#include "world/character/WeaponTrail.h"

namespace qx::world {

namespace {
ICharacterEffectHooks g_defaultEffectHooks;
ICharacterEffectHooks* g_effectHooks = &g_defaultEffectHooks;
}  // namespace

void ICharacterEffectHooks::UpdateMonsterVisuals(CHARACTER& character, OBJECT& object) {
  // The world:: prefix is needed: without it the name would find this member first and the call
  // would recurse without end.
  world::UpdateMonsterVisuals(character, object);
}

void ICharacterEffectHooks::UpdateSkillAttackEffects(CHARACTER& character, OBJECT& object, float* /*light*/) {
  world::UpdateSkillAttackEffects(character, object);
}

void ICharacterEffectHooks::UpdateMonsterAttackEffects(CHARACTER& character, OBJECT& /*object*/) {
  world::UpdateMonsterAttackEffects(character);
}

void ICharacterEffectHooks::AttackMomentSkillEffects(CHARACTER& character, OBJECT& object, float* light) {
  // The light pointer is passed on unchanged, so what this stage writes there is what the caller
  // hands to the later stages.
  RunAttackMomentSkillEffects(character, object, light);
}

// The hit sound plays for kTargetHit alone; other results stay silent.
void ICharacterEffectHooks::AttackMomentHit(CHARACTER& character, OBJECT& object, CHARACTER* /*target*/,
                                            bool bowPending, float* light) {
  // The hit looks the target up again through the pool; the caller has
  // already ended the update when that look-up fails.
  if (RunAttackMomentHit(character, object, bowPending, light) == AttackHitResult::kTargetHit)
    PlayAttackMomentHitSound(character);
}

void ICharacterEffectHooks::PlayMonsterSound(CHARACTER& /*character*/, OBJECT& object) {
  world::PlayMonsterSound(object);
}

void ICharacterEffectHooks::UpdateWeaponTrail(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  world::UpdateWeaponTrail(character, object, model);
}

ICharacterEffectHooks& CharacterEffectHooks() { return *g_effectHooks; }
// The pointer is replaced at once, so the next CharacterEffectHooks call already returns the new
// hooks. They must outlive their registration.
void SetCharacterEffectHooks(ICharacterEffectHooks* hooks) {
  g_effectHooks = hooks != nullptr ? hooks : &g_defaultEffectHooks;
}

}  // namespace qx::world
