/*
 * Answers the character effects' questions by forwarding them to the skill tables, the attack
 * rules, the Monk system, the Ruzoru map and the admin tools. The class holds no state, so each
 * answer reflects the hero record, tables and keys at the moment of the call.
 */
#include "game/HeroCharacterEffectServices.h"

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "game/AttackPermission.h"
#include "game/SkillManager.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminInspector.h"
#include "platform/VirtualKeys.h"
#include "ui/kit/KeyStates.h"
#include "world/effects/ArrowVolleys.h"
#include "world/items/MonkSystem.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::game {

namespace {
// Bounds the scan over the record's skills array, so it must not exceed that array's length.
constexpr int kHeroSkillListSize = 150;
}  // namespace

int HeroCharacterEffectServices::FindHeroSkillIndex(int skill) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return 0;
  for (int i = 0; i < kHeroSkillListSize; ++i)
    if (hero->skills[i] == skill) return i;
  // Position 0 is also a real slot, so a result of 0 alone does not prove that the hero has the
  // skill.
  return 0;
}

float HeroCharacterEffectServices::SkillDistance(int skill) { return CSkillManager::GetSkillDistance(skill, nullptr); }

int HeroCharacterEffectServices::SkillTableKind(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  // The sign is tested before the conversion, because a negative number would become a very large
  // index.
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return 0;
  return table[static_cast<size_t>(skill)].Kind();
}

bool HeroCharacterEffectServices::IsLeftControlHeld() {
  const int key = static_cast<int>(client::platform::VK_LCONTROL);
  // A key counts as pressed first and as repeating afterwards, so both states are needed to cover
  // the whole hold.
  return ui::IsKeyPress(key) || ui::IsKeyRepeat(key);
}

bool HeroCharacterEffectServices::HeroMayAttack(const world::CHARACTER& player) { return IsAttackableCharacter(player); }

int HeroCharacterEffectServices::LastSkillNumber() { return world::effects::LastSkill(); }

bool HeroCharacterEffectServices::IsPairedItem(int weaponType) {
  return world::GetMonkSystem().IsRegisteredWeaponModel(weaponType);
}

void HeroCharacterEffectServices::RuzoruGroundHook(int x, int y, int radius, int strength) {
  world::RuzoruMap::AddWaveRipple(x, y, radius, static_cast<float>(strength));
}

bool HeroCharacterEffectServices::RuzoruAttackEffect(world::CHARACTER& character, world::CHARACTER& target,
                                                     world::OBJECT& object, world::OBJECT& targetObject,
                                                     assets::BMD& model) {
  return world::RuzoruMap::AttackEffect(character, target, object, targetObject, model);
}

bool HeroCharacterEffectServices::AdminInspectorOn() { return AdminCaptureOn(); }

// The returned pointer is the context to hand back to SetAdminInspectTarget once the part is done.
const void* HeroCharacterEffectServices::PushAdminInspectTarget(world::OBJECT* object, int part) {
  return BeginAdminInspect(object, part);
}

void HeroCharacterEffectServices::SetAdminInspectTarget(const void* remembered) {
  RestoreAdminInspectContext(remembered);
}

bool HeroCharacterEffectServices::AdminMeshPreviewOn() { return GetAdminEffectTester().meshPreview; }

void HeroCharacterEffectServices::RenderAdminMeshPreview(world::OBJECT& object) {
  // The namespace qualifier is needed: the bare name would find this method and call itself
  // without end.
  game::RenderAdminMeshPreview(object);
}

}  // namespace qx::game
