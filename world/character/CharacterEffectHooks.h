// The attack and visual effects the per-frame character update hands off:
// per-model visuals of a visible character, the wind-up and the three stages
// of the attack moment, weapon trails with the map modules' monster hooks,
// monster attack effects and monster sounds. The default hooks run the
// character effect code (MonsterVisuals, SkillAttackEffects,
// MonsterAttackEffects, MonsterSounds, WeaponTrail); tests register recorders.
#pragma once

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

class ICharacterEffectHooks {
 public:
  virtual ~ICharacterEffectHooks() = default;

  // Per-frame lights, sparkles, head turns and step effects of the model
  // (only for characters inside the view this frame).
  virtual void UpdateMonsterVisuals(CHARACTER& character, OBJECT& object);
  // Every frame of a running attack: sets AttackTime (the caller has set it
  // to the class rule already), spawns the wind-up effects and may pull the
  // attack moment forward by setting AttackTimer. light is this update's
  // working light.
  virtual void UpdateSkillAttackEffects(CHARACTER& character, OBJECT& object, float* light);
  // Every frame of a running attack: the attack effects of the monster type.
  virtual void UpdateMonsterAttackEffects(CHARACTER& character, OBJECT& object);
  // Attack moment, stage 1: the skill's own effects. light is this update's
  // working light, which the stage may change for the stages after it.
  virtual void AttackMomentSkillEffects(CHARACTER& character, OBJECT& object, float* light);
  // Attack moment, stages 2 and 3: arrows, the hit on the target and the hit
  // sound. target is null when the attack has none (TargetIndex -1); the
  // caller has already ended the update when TargetIndex names no record.
  // bowPending tells that a bow action was playing during the attack.
  virtual void AttackMomentHit(CHARACTER& character, OBJECT& object, CHARACTER* target, bool bowPending,
                               float* light);
  // The monster's idle or walk sound when an action ended on action 0 or 1.
  virtual void PlayMonsterSound(CHARACTER& character, OBJECT& object);
  // Weapon trails of the swinging weapon and the map modules' monster hooks.
  virtual void UpdateWeaponTrail(CHARACTER& character, OBJECT& object, assets::BMD& model);
};

// The registered hooks; never null.
ICharacterEffectHooks& CharacterEffectHooks();
// Registers the hooks (not owned); null puts the default hooks back.
void SetCharacterEffectHooks(ICharacterEffectHooks* hooks);

}  // namespace qx::world
