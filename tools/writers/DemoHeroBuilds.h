// What the demo server makes of a character's class and level: his five
// statistics, the level-up points he has still to spend, and the life, mana,
// shield and AG they give. Each class starts from its own statistics, earns
// its points per level and spends them the way that class is played (a
// wizard on energy, an elf on agility, a knight on strength and vitality).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroStateFrameWriter.h"

namespace qx::test {

struct DemoHeroBuild {
  // Strength, agility, vitality, energy and command (0 for every class but the lord's).
  std::array<uint32_t, 5> stats{};
  uint32_t points = 0;  // free level-up points
  uint32_t maxLife = 0, maxMana = 0, shield = 0, ag = 0;
};

// The life, mana, shield and AG a hero of that level and class has with
// these statistics: each point of vitality beyond his class's start adds to
// his life, each point of energy to his mana. A stat the points box raised
// moves them as much as one his build spent.
struct DemoHeroMaxima {
  uint32_t life = 0, mana = 0, shield = 0, ag = 0;
};
DemoHeroMaxima DemoHeroMaximaOf(uint16_t level, uint8_t packedClass, const std::array<uint32_t, 5>& stats);

// packedClass is the class byte of the character list (the base class in
// the high nibble). False for a base class the demo has no build for: such a
// hero builds as a knight, and the server says so in its log.
bool DemoKnowsClass(uint8_t packedClass);
// A base class without a row builds as a knight.
DemoHeroBuild DemoHeroBuildOf(uint16_t level, uint8_t packedClass);
// The join map of a hero of that build entering at `where` with that life
// and mana (each within the build's maximum): his statistics, free points
// and vitals in place of `where`'s.
JoinMapFields DemoHeroJoinMap(const DemoHeroBuild& build, JoinMapFields where, uint32_t life, uint32_t mana);
// His statistics frame's fields at that level, life and mana.
HeroStats DemoHeroStats(const DemoHeroBuild& build, uint16_t level, uint32_t life, uint32_t mana);

// The build of the demo roster's character of that name (kDemoRoster);
// a name the roster lacks builds as a knight of level 12.
DemoHeroBuild DemoRosterHeroBuild(const std::string& name);

}  // namespace qx::test
