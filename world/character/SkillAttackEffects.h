// The skill content of the attack timeline: the per-frame wind-up of a skill
// (attack time, wind-up effects, the forced attack moment) and the three
// stages of the attack moment (the skill's own effects, the hit on the target
// with arrows, blood and target effects, and the hit sound).
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// The per-frame part, run while AttackTimer is at least 1: sets AttackTime
// (CharacterUpdate.h; the class rule of ClassAttackTimeOf, 15 for skill 57),
// spawns the wind-up effects and may force the attack moment into this frame.
void UpdateSkillAttackEffects(CHARACTER& character, OBJECT& object);

// ---- The attack moment ----------------------------------------------------------
// workingLight is the update's working light: (1, 1, 1) when the update
// starts, changed by the particle step of the update and by the rows of
// stage 1 that set it, and read by stage 2.

// Stage 1: the skill's own effects and sound.
void RunAttackMomentSkillEffects(CHARACTER& character, OBJECT& object, float workingLight[3]);

enum class AttackHitResult {
  kNoTarget,       // arrows only; no hit sound follows
  kTargetHit,      // the target's blood and effects ran; the hit sound follows
  kTargetMissing,  // the target index names no record: the caster's update ends for this frame
};
// Stage 2: arrows, blood, sparks and the target effects of the skill.
AttackHitResult RunAttackMomentHit(CHARACTER& character, OBJECT& object, bool bowAttackPending,
                                   const float workingLight[3]);
// Stage 3: the hit sound after a target was hit.
void PlayAttackMomentHitSound(const CHARACTER& character);

// The three stages in order; false when the caster's update ends for this frame.
bool RunAttackMoment(CHARACTER& character, OBJECT& object, bool bowAttackPending, float workingLight[3]);

}  // namespace qx::world
