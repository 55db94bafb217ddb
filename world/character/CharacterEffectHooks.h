// What the attack timeline, weapon trails, monster visuals and monster attack
// effects ask of the subsystems above them (hero control, skills, the hero's
// attributes, map modules, the admin tool), and the ordered chains through
// which the map modules take over their own monster models. Each answer has a
// null form until its owner registers; the chains start empty.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

class ICharacterEffectHooks {
 public:
  virtual ~ICharacterEffectHooks() = default;

  // ---- Hero control and skills
  // The hero skill slot that holds the skill; 0 when none.
  virtual int FindHeroSkillIndex(int /*skill*/) { return 0; }
  // The key of the character the attack aims at (the hero's selection for the hero).
  virtual uint16_t GetAttackTargetKey(CHARACTER& /*character*/, int /*selectedIndex*/, int /*flag*/) { return 0; }
  // The pool index of the character the hero has selected; -1 none.
  virtual int SelectedCharacterIndex() { return -1; }
  // The reach of a skill in cells.
  virtual float SkillDistance(int /*skill*/) { return 0.0f; }
  // The kind column of the skill table.
  virtual int SkillTableKind(int /*skill*/) { return 0; }
  // The left Ctrl key is held (forced attack on players).
  virtual bool IsLeftControlHeld() { return false; }
  // The hero may attack the player (duel, war, PK rules).
  virtual bool HeroMayAttack(const CHARACTER& /*player*/) { return false; }
  // The weapon has a paired-item trail of its own.
  virtual bool IsPairedItem(int /*weaponType*/) { return false; }
  // The skill the arrows or the area-skill request used last.
  virtual int LastSkillNumber() { return 0; }
  // The client custom data's per-class value at index (base class mod 15).
  virtual uint32_t ClassCustomValue(int /*index*/) { return 0; }

  // ---- Worlds and map modules
  // The Rarav Overar world is the current one.
  virtual bool IsRaravOverarWorld() { return false; }
  // The Ruzoru module's ground hook at a cell.
  virtual void RuzoruGroundHook(int /*x*/, int /*y*/, int /*kind*/, int /*depth*/) {}
  // The Ruzoru module's attack effects of a monster on its target; true when handled.
  virtual bool RuzoruAttackEffect(CHARACTER& /*character*/, CHARACTER& /*target*/, OBJECT& /*object*/,
                                  OBJECT& /*targetObject*/, assets::BMD& /*model*/) {
    return false;
  }
  // The siege world's hit effects on the target.
  virtual void OnSiegeTargetHit(OBJECT& /*target*/) {}
  // The module of worlds 51, 73, 74, 77, 78 and the one of world 56 play a monster sound.
  virtual void PlayWorldModuleMonsterSound(OBJECT& /*object*/) {}

  // ---- Character services of the character pass
  // Stores world positions of bones into the object's bone anchors (b3..b6 may be -1).
  virtual void UpdateObjectBonePositions(OBJECT& /*object*/, assets::BMD& /*model*/, int /*b1*/, int /*b2*/,
                                         int /*b3*/, int /*b4*/, int /*b5*/, int /*b6*/) {}

  // ---- Ground light and the admin tool
  // Adds a light to the main terrain light map (default: the frame light of the grid).
  virtual void AddTerrainLight(float x, float y, const float colour[3], int radius);
  // The mesh inspector is on.
  virtual bool AdminInspectorOn() { return false; }
  // Remembers the inspect target and takes the object when none is set; the
  // answer is handed back to SetAdminInspectTarget.
  virtual const void* PushAdminInspectTarget(OBJECT* /*object*/, int /*mesh*/) { return nullptr; }
  virtual void SetAdminInspectTarget(const void* /*remembered*/) {}
};

// The registered hooks; never null.
ICharacterEffectHooks& CharacterEffectHooks();
// Registers the hooks (not owned); null puts the null answers back.
void SetCharacterEffectHooks(ICharacterEffectHooks* hooks);

// ---- Map module chains -------------------------------------------------------

// A map module's hook over one character; true when it handled it.
using MonsterHook = std::function<bool(CHARACTER&, OBJECT&, assets::BMD&)>;

// The map modules register their hooks here in the order they are asked; a
// chain stops at the first hook that reports the character handled (the
// trail chain asks every hook). The current map (MapProcess) is asked last
// by the callers.
struct MonsterHookChains {
  std::vector<MonsterHook> trail;
  std::vector<MonsterHook> visual;
  std::vector<MonsterHook> attackEffect;
};
MonsterHookChains& GetMonsterHookChains();

// Asks the hooks in order; true at the first that handled the character.
bool RunMonsterHooks(const std::vector<MonsterHook>& chain, CHARACTER& character, OBJECT& object,
                     assets::BMD& model);

}  // namespace qx::world
