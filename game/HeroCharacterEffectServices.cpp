#include "game/HeroCharacterEffectServices.h"

#include "assets/CharacterAttribute.h"
#include "game/SkillManager.h"
#include "platform/VirtualKeys.h"
#include "ui/kit/KeyStates.h"
#include "world/effects/ArrowVolleys.h"
#include "world/items/MonkSystem.h"

namespace qx::game {

namespace {
constexpr int kHeroSkillListSize = 150;
}  // namespace

int HeroCharacterEffectServices::FindHeroSkillIndex(int skill) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return 0;
  for (int i = 0; i < kHeroSkillListSize; ++i)
    if (hero->skills[i] == skill) return i;
  return 0;
}

float HeroCharacterEffectServices::SkillDistance(int skill) { return CSkillManager::GetSkillDistance(skill, nullptr); }

bool HeroCharacterEffectServices::IsLeftControlHeld() {
  const int key = static_cast<int>(client::platform::VK_LCONTROL);
  return ui::IsKeyPress(key) || ui::IsKeyRepeat(key);
}

int HeroCharacterEffectServices::LastSkillNumber() { return world::effects::LastSkill(); }

bool HeroCharacterEffectServices::IsPairedItem(int weaponType) {
  return world::GetMonkSystem().IsRegisteredWeaponModel(weaponType);
}

}  // namespace qx::game
