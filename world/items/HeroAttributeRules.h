// The derivation of the hero's bonus stats, attack damage ranges, attack
// rating, blocking rates and magic defence from the base values, the
// equipment, its options, sockets, item sets and the active buffs.
#pragma once

#include "assets/CharacterAttribute.h"

namespace qx::world {

class HeroAttributeRules : public assets::IHeroAttributeRules {
 public:
  void Recalculate(assets::CharacterAttribute& hero) override;
  void CalculateDamage(assets::CharacterAttribute& hero) override;
  void CalculateBlocking(assets::CharacterAttribute& hero) override;
  void ApplyBuffStatBonuses(assets::CharacterAttribute& hero) override;
};

// The one instance the boot registers with assets::SetHeroAttributeRules.
HeroAttributeRules& GetHeroAttributeRules();

}  // namespace qx::world
