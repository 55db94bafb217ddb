#include "tools/writers/DemoHeroBuilds.h"

#include <algorithm>

#include "tools/writers/DemoServerIni.h"

namespace qx::test {

namespace {

struct ClassGrowth {
  std::array<uint32_t, 5> start;  // the statistics at level 1
  uint32_t pointsPerLevel;
  // Of every hundred points spent, how many go to each statistic.
  std::array<uint32_t, 5> spendShare;
  // Life and mana at level 1, then tenths gained per level and per point
  // of vitality (life) or energy (mana) beyond the start.
  uint32_t life, lifePerLevel10, lifePerVitality10;
  uint32_t mana, manaPerLevel10, manaPerEnergy10;
};

// By base class, the fifteen of the creation window: wizard, knight, elf,
// gladiator, lord, summoner, fighter, lancer, rune wizard, guardian, dark
// archer and the three after them. A class starts from the statistics the
// creation window shows for it, so a created hero enters as he was offered.
constexpr ClassGrowth kGrowth[] = {
    {{18, 18, 15, 30, 0}, 5, {10, 25, 15, 50, 0}, 60, 10, 20, 60, 20, 20},
    {{28, 20, 25, 10, 0}, 5, {50, 20, 30, 0, 0}, 110, 20, 30, 20, 5, 10},
    {{22, 25, 20, 15, 0}, 5, {20, 50, 20, 10, 0}, 80, 10, 20, 30, 15, 15},
    {{26, 26, 26, 26, 0}, 7, {40, 20, 20, 20, 0}, 110, 10, 20, 60, 10, 20},
    {{26, 20, 20, 15, 25}, 7, {35, 15, 20, 10, 20}, 90, 15, 20, 40, 10, 15},
    {{21, 21, 18, 23, 0}, 5, {10, 20, 20, 50, 0}, 70, 10, 20, 40, 15, 15},
    {{32, 27, 25, 20, 0}, 7, {40, 15, 35, 10, 0}, 100, 13, 20, 40, 10, 10},
    {{30, 30, 25, 24, 0}, 7, {35, 35, 20, 10, 0}, 90, 15, 20, 30, 10, 15},
    {{13, 18, 14, 40, 0}, 5, {10, 20, 20, 50, 0}, 60, 10, 20, 60, 20, 20},
    {{28, 30, 15, 10, 0}, 7, {40, 30, 30, 0, 0}, 110, 20, 30, 20, 5, 10},
    {{22, 18, 20, 25, 0}, 5, {25, 45, 20, 10, 0}, 80, 10, 20, 30, 15, 15},
    {{19, 19, 15, 30, 0}, 5, {10, 20, 20, 50, 0}, 60, 10, 20, 60, 20, 20},
    {{18, 18, 19, 30, 0}, 5, {10, 20, 20, 50, 0}, 70, 10, 20, 50, 15, 20},
    {{25, 28, 15, 15, 0}, 7, {30, 40, 20, 10, 0}, 90, 15, 20, 30, 10, 15},
    {{25, 28, 15, 15, 0}, 7, {30, 40, 20, 10, 0}, 90, 15, 20, 30, 10, 15},
};
constexpr uint32_t kKnight = 1;

uint32_t BaseClassOf(uint8_t packedClass) { return packedClass >> 4 & 0x0F; }

const ClassGrowth& GrowthOf(uint8_t packedClass) {
  const uint32_t base = BaseClassOf(packedClass);
  return kGrowth[base < std::size(kGrowth) ? base : kKnight];
}

}  // namespace

bool DemoKnowsClass(uint8_t packedClass) { return BaseClassOf(packedClass) < std::size(kGrowth); }

DemoHeroMaxima DemoHeroMaximaOf(uint16_t level, uint8_t packedClass, const std::array<uint32_t, 5>& stats) {
  const ClassGrowth& g = GrowthOf(packedClass);
  const uint32_t lv = std::max<uint32_t>(level, 1);
  const uint32_t vitality = stats[2] > g.start[2] ? stats[2] - g.start[2] : 0;
  const uint32_t energy = stats[3] > g.start[3] ? stats[3] - g.start[3] : 0;
  DemoHeroMaxima m;
  m.life = g.life + (g.lifePerLevel10 * (lv - 1) + g.lifePerVitality10 * vitality) / 10;
  m.mana = g.mana + (g.manaPerLevel10 * (lv - 1) + g.manaPerEnergy10 * energy) / 10;
  m.shield = lv * 2 + (stats[1] + stats[2]) / 4;
  m.ag = 20 + stats[3] / 2 + stats[1] / 4;
  return m;
}

DemoHeroBuild DemoHeroBuildOf(uint16_t level, uint8_t packedClass) {
  const ClassGrowth& g = GrowthOf(packedClass);
  const uint32_t lv = std::max<uint32_t>(level, 1);
  DemoHeroBuild build;
  // A few points wait to be spent, more for a hero of higher levels.
  const uint32_t earned = g.pointsPerLevel * (lv - 1);
  build.points = std::min(earned, 5 * (1 + lv / 100));
  const uint32_t spent = earned - build.points;
  uint32_t given = 0;
  for (size_t i = 0; i < build.stats.size(); ++i) {
    const uint32_t share = spent * g.spendShare[i] / 100;
    build.stats[i] = g.start[i] + share;
    given += share;
  }
  build.stats[0] += spent - given;  // what the shares round away goes to strength
  const DemoHeroMaxima m = DemoHeroMaximaOf(level, packedClass, build.stats);
  build.maxLife = m.life;
  build.maxMana = m.mana;
  build.shield = m.shield;
  build.ag = m.ag;
  return build;
}

JoinMapFields DemoHeroJoinMap(const DemoHeroBuild& build, JoinMapFields where, uint32_t life, uint32_t mana) {
  where.maxLife = build.maxLife;
  where.life = std::min(life, build.maxLife);
  where.maxMana = build.maxMana;
  where.mana = std::min(mana, build.maxMana);
  where.shield = where.maxShield = build.shield;
  where.ag = where.maxAg = build.ag;
  where.points = build.points;
  where.stats = build.stats;
  where.pkLevel = 3;  // a commoner, as a character is set up
  return where;
}

HeroStats DemoHeroStats(const DemoHeroBuild& build, uint16_t level, uint32_t life, uint32_t mana) {
  HeroStats stats;
  stats.level = level;
  stats.points = build.points;
  for (size_t i = 0; i < build.stats.size(); ++i) stats.stats[i] = build.stats[i];
  stats.maxLife = build.maxLife;
  stats.life = std::min(life, build.maxLife);
  stats.maxMana = build.maxMana;
  stats.mana = std::min(mana, build.maxMana);
  stats.shield = stats.maxShield = build.shield;
  stats.ag = stats.maxAg = build.ag;
  // The experience bar halfway into the level, as the sample's.
  stats.experience[0] = 12000;
  stats.experience[1] = 10000;
  stats.experience[2] = 15000;
  return stats;
}

DemoHeroBuild DemoRosterHeroBuild(const std::string& name) {
  for (const DemoRosterHero& hero : kDemoRoster)
    if (name == hero.name) return DemoHeroBuildOf(hero.level, hero.packedClass);
  return DemoHeroBuildOf(12, 0x10);
}

}  // namespace qx::test
