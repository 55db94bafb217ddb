// What the movement, teleport, action and skill answers reach through the
// move-combat services: the world load, the chat log, the sounds, the sky
// stage of world 39 and the mouse buttons the teleport answer lets go. What
// waits for its subsystem keeps the null service's least behaviour
// (docs/seams.md).
#pragma once

#include "answers/MoveCombatServices.h"

namespace qx::game {

class MoveCombatService final : public network::IMoveCombatServices {
 public:
  void ClearSecondMouseButton() override;
  // Another character's summon spell: the summon system's cast visuals.
  void CreateSummon(world::CHARACTER& caster, int skill, int x, int y) override;
  // Another caster's dash: the cast effect toward the point ahead of it.
  void StartDash(world::CHARACTER& caster, const float* point) override;
  // The reach byte of the hero's attribute record.
  void SetHeroSkillReachBonus(int bonus) override;
  // The hero control's delay, target slots and counters after a warp.
  void ResetHeroControlAfterWarp() override;
  // The map-name banner of the world the warp arrived in.
  void StartWorldTitle() override;
  void ReturnPickedItem() override;
  void DropOtherShopTitles() override;
  void RefreshDarkSpirit(world::CHARACTER& character) override;
  // Skill 76's action by the items in the caster's hands (262..265).
  int Skill76Action(const world::CHARACTER& caster) override;
  // The hero's ground ring of the PK field, made again where the server allows it.
  void RefreshHeroSideMark() override;
  // The object fall sequence of the world's objects of the type.
  void StartObjectAnimation(int world, int type, int stage, float speed) override;
  // Another character's Monk skill: the Monk system's group of effects,
  // aimed at the character's target.
  void CreateMonkSkillEffect(world::OBJECT& object, int skill) override;
  // The Monk system's charges.
  int MonkCastCounter() override;
  void RaiseMonkCastCounter() override;
  // A point on a random bone of the character's posed model; out keeps its
  // value when the model has no bones or matrices, or the bone is a dummy.
  bool RandomBonePoint(world::CHARACTER& character, float* out) override;
};

}  // namespace qx::game
