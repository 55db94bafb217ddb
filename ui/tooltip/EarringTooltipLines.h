// The earrings' tooltip lines: their option values, computed from the kind,
// side, level, excellent flags and set bits (the item tables hold none), the
// option block and the two-piece set block.
#pragma once

#include <cstdint>
#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

struct EarringOptionValues {
  int32_t damage = 0, wizardryDamage = 0, skillDamage = 0, life = 0, mana = 0, attackSpeed = 0,
          criticalDamageRate = 0, criticalDamage = 0, excellentDamageRate = 0, excellentDamage = 0,
          automaticAgRecovery = 0, defense = 0, defensePercent = 0, hpRecoveryRate = 0;
};

// (type − 6593) mod 8 for the sixteen earrings; −1 for other types.
int GetEarringKind(int type);
// "Infinity" .. "Mastery" for kinds 0..5; empty otherwise.
std::string GetEarringSetPrefix(int kind);
EarringOptionValues GetEarringOptionValues(int type, int level, int flags, int setBits);
// The lowest three of the flags' bits 0..4.
int PickEarringOptionBits(int flags);
bool IsEarringPair(int leftType, int leftSet, int rightType, int rightSet);
int EarringLevelValue(int kind, int level);
int EarringMasteryValue(int kind, int level);
// "1.2kk", "999.9k", "750": the life bonus written short.
std::string ShortLifeText(int64_t value);

// The option block and the set block from line on; each returns the next free line.
int AddEarringOptionLines(const assets::ITEM& item, int line);
int AddEarringSetOptionLines(const assets::ITEM& item, int line);

}  // namespace qx::ui
