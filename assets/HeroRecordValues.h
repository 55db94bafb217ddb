// A few values of the hero's record (assets/CharacterAttribute.h) for the
// sources that read or count no more of it, so a change to the record or to
// the items it holds does not recompile them. Each reads 0 while no hero
// record is set.
#pragma once

#include <cstdint>
#include <string>

namespace qx::assets {

// Whether a hero record is set.
bool HasHeroRecord();
// The hero's name (the record's bytes up to the first zero).
std::string HeroName();
// The hero's attack and magic speed.
uint32_t HeroAttackSpeed();
uint32_t HeroMagicSpeed();
// The hero's level, number of resets and money.
uint16_t HeroLevel();
int32_t HeroResets();
uint64_t HeroGold();
// The hero's shot counter, and one step up of it (it wraps as the record's byte does).
uint8_t HeroShotCounter();
void CountHeroShot();

}  // namespace qx::assets
