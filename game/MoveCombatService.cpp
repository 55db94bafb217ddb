/*
 * Carries the answers' requests to the subsystems that do the work: input state, summons, effects,
 * Monk skills, banner and shop titles. The class keeps no state of its own here; what changes
 * lives in globals and singletons. Most methods forward a single call, while the Monk skill and
 * the bone point first prepare the object that the called code reads.
 */
#include "game/MoveCombatService.h"

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/CastEffect.h"
#include "game/HeroControl.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/UIMapName.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/ObjectFallSequence.h"
#include "world/pets/DarkSpirit.h"
#include "world/character/StanceActions.h"
#include "world/character/SummonSystem.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/items/MonkSystem.h"

namespace qx::game {

// The held state and both edges go together; a leftover press or release could still be acted on
// after the button was let go.
void MoveCombatService::ClearSecondMouseButton() {
  client::RightButtonDown = 0;
  client::RightButtonPressed = 0;
  client::RightButtonReleased = 0;
}

void MoveCombatService::CreateSummon(world::CHARACTER& caster, int skill, int x, int y) {
  world::GetSummonSystem().CastByOther(skill, caster, caster.Object, x, y);
}

void MoveCombatService::StartDash(world::CHARACTER& caster, const float* point) {
  SpawnCastEffect(&caster.Object, &caster.Object, point);
}

// Does nothing before the attribute record exists, and the bonus is not remembered for later. The
// cast keeps the low eight bits, so the value has to lie in 0..255.
void MoveCombatService::SetHeroSkillReachBonus(int bonus) {
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->skill_reach_bonus = static_cast<uint8_t>(bonus);
}

// The namespace is needed: the bare name would find this method and call itself without end.
// ReturnPickedItem below qualifies its call for the same reason.
void MoveCombatService::ResetHeroControlAfterWarp() { game::ResetHeroControlAfterWarp(); }

void MoveCombatService::StartWorldTitle() {
  if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Show();
}

void MoveCombatService::ReturnPickedItem() { ui::ReturnPickedItem(); }

// Without a hero, -1 is passed in place of a key.
void MoveCombatService::DropOtherShopTitles() {
  ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveAllButHero(world::Hero != nullptr ? world::Hero->Key : -1);
}

void MoveCombatService::RefreshDarkSpirit(world::CHARACTER& character) { world::RefreshDarkSpirit(character); }

int MoveCombatService::Skill76Action(const world::CHARACTER& caster) { return world::Skill76ActionFor(caster); }

void MoveCombatService::RefreshHeroSideMark() { world::effects::RefreshHeroInfluenceGround(); }

void MoveCombatService::StartObjectAnimation(int world, int type, int stage, float speed) {
  world::StartObjectFallSequence(world, type, stage, speed);
}

void MoveCombatService::CreateMonkSkillEffect(world::OBJECT& object, int skill) {
  // The hero control puts the hero's target on its object before it asks;
  // the skill answers leave another caster's target on its character, and
  // each answer is a cast of its own.
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c != nullptr && &c->Object == &object && c != world::Hero) {
      // Set before CreateSkillEffect, which receives only the object and not the character. The
      // cast turns a target of -1 into 65535.
      object.LinkedTargetIndex = static_cast<uint16_t>(c->TargetIndex);
      world::GetMonkSystem().ClearSkillOnce();
      break;
    }
  }
  // For the hero, or an object that belongs to no character in the list, the loop changes nothing
  // and the object's present target stands.
  world::GetMonkSystem().CreateSkillEffect(object, skill);
}

int MoveCombatService::MonkCastCounter() { return world::GetMonkSystem().GetChargeCount(); }

void MoveCombatService::RaiseMonkCastCounter() { world::GetMonkSystem().TryUseCharge(); }

bool MoveCombatService::RandomBonePoint(world::CHARACTER& character, float* out) {
  if (out == nullptr) return false;
  // The shared step picks the bone of an effect's owner: a probe owned by
  // the character's object.
  world::OBJECT probe;
  // The probe lives on the stack and is passed for this one call; only its owner is filled in
  // here.
  probe.Owner = &character.Object;
  const float onTheBone[3] = {0.0f, 0.0f, 0.0f};
  // A local point, so that a failed pick leaves out unchanged.
  float point[3];
  if (!world::effects::RandomOwnerBonePoint(probe, onTheBone, point)) return false;
  for (int i = 0; i < 3; ++i) out[i] = point[i];
  return true;
}

}  // namespace qx::game
