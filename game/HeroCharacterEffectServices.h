// What the character effects ask of the hero: the slot of a skill in the
// hero's skill list, a skill's reach, the left Ctrl key of the in-game key
// table, the attack rules for a player, and the Monk system's paired weapons.
#pragma once

#include "world/character/CharacterEffectServices.h"

namespace qx::game {

class HeroCharacterEffectServices : public world::ICharacterEffectServices {
 public:
  // The first of the hero's 150 skill list positions that holds the skill; 0
  // when none does or no hero record exists.
  int FindHeroSkillIndex(int skill) override;
  // The skill table's range of the skill (0 for a skill outside the table).
  float SkillDistance(int skill) override;
  // The use-type byte of the skill's record (0 outside the table).
  int SkillTableKind(int skill) override;
  // The left Ctrl key is pressed or held this frame.
  bool IsLeftControlHeld() override;
  // The attack rules of the hero control for the player (the hidden-hero rule aside).
  bool HeroMayAttack(const world::CHARACTER& player) override;
  // The skill of the last arrow or area-skill request.
  int LastSkillNumber() override;
  // The weapons of the Monk system's pair table.
  bool IsPairedItem(int weaponType) override;
  // The Ruzoru module's wave ripple under a cell and its families' attacks.
  void RuzoruGroundHook(int x, int y, int radius, int strength) override;
  bool RuzoruAttackEffect(world::CHARACTER& character, world::CHARACTER& target, world::OBJECT& object,
                          world::OBJECT& targetObject, assets::BMD& model) override;
  // The admin tool's draw inspector: its capture and inspect context.
  bool AdminInspectorOn() override;
  const void* PushAdminInspectTarget(world::OBJECT* object, int part) override;
  void SetAdminInspectTarget(const void* remembered) override;
  bool AdminMeshPreviewOn() override;
  void RenderAdminMeshPreview(world::OBJECT& object) override;
};

}  // namespace qx::game
