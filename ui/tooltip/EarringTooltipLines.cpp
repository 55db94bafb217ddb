/*
 * Builds the earring rows of an item tooltip in the shared TooltipLines() store. The item type
 * gives a kind from 0 to 7 and a side; GetEarringOptionValues turns these, the level and the flags
 * into numbers, where 0 means no row. AddEarringOptionLines prints them, and
 * AddEarringSetOptionLines checks the hero's two earring slots and prints the pair's bonuses. Each
 * adder takes the next free row and returns the new one, so a caller has to keep the result.
 */
#include "ui/tooltip/EarringTooltipLines.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "assets/CharacterAttribute.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

namespace {

using text::FormatTextArgs;

// Eight left types, 6593 to 6600, are followed by eight right ones, so the two sides of a kind lie
// 8 apart: kind 2 is 6595 and 6603.
constexpr int kLeftEarring = 6593, kRightEarring = 6601, kLastEarring = 6608;  // NOLINT
constexpr int kRightEarringSlot = 15, kLeftEarringSlot = 16;
// The first row the helpers refuse: from 150 on they write nothing and return the index unchanged,
// so chains of calls need no checks of their own.
constexpr int kEarringLineLimit = 150;

// The three strings of an entry need the same placeholders in the same order, because the
// arguments do not depend on the language picked.
struct EarringTexts {
  const char* en;
  const char* pt;
  const char* es;
};
constexpr EarringTexts kEarringDamage{"Increases damage +%d", "Aumenta o dano +%d", "Aumenta el daño +%d"};
constexpr EarringTexts kEarringAttackSpeed{"Increases attack speed +%d", "Aumenta a velocidade de ataque +%d",
                             "Aumenta la velocidad de ataque +%d"};
constexpr EarringTexts kEarringCriticalRate{"Increases critical damage rate +%d%%", "Aumenta a taxa de dano crítico +%d%%",
                              "Aumenta la tasa de daño crítico +%d%%"};
constexpr EarringTexts kEarringDefense{"Increases defense +%d", "Aumenta a defesa +%d", "Aumenta la defensa +%d"};
constexpr EarringTexts kEarringPhysical{"Increases physical damage +%d", "Aumenta o dano físico +%d", "Aumenta el daño físico +%d"};
constexpr EarringTexts kEarringHpRecovery{"Increases HP recovery rate +%d%%", "Aumenta a taxa de recuperação de HP +%d%%",
                            "Aumenta la tasa de recuperación de HP +%d%%"};
constexpr EarringTexts kEarringDefensePercent{"Increases defense +%d%%", "Aumenta a defesa +%d%%", "Aumenta la defensa +%d%%"};
constexpr EarringTexts kEarringWizardry{"Increases wizardry damage +%d", "Aumenta o dano de feitiçaria +%d",
                          "Aumenta el daño de hechicería +%d"};
constexpr EarringTexts kEarringExcellentRate{"Increases excellent damage rate +%d%%", "Aumenta a taxa de dano excelente +%d%%",
                               "Aumenta la tasa de daño excelente +%d%%"};
constexpr EarringTexts kEarringAttackRange{"Attack / wizardry / curse: %d ~ %d", "Ataque / magia / maldição: %d ~ %d",
                             "Ataque / magia / maldición: %d ~ %d"};
constexpr EarringTexts kEarringMana{"Increases mana +%d", "Aumenta a mana +%d", "Aumenta el mana +%d"};
constexpr EarringTexts kEarringSkill{"Increases skill damage +%d", "Aumenta o dano de habilidade +%d",
                       "Aumenta el daño de habilidad +%d"};
constexpr EarringTexts kEarringCritical{"Increases critical damage +%d", "Aumenta o dano crítico +%d", "Aumenta el daño crítico +%d"};
constexpr EarringTexts kEarringExcellent{"Increases excellent damage +%d", "Aumenta o dano excelente +%d",
                           "Aumenta el daño excelente +%d"};
constexpr EarringTexts kEarringAgRecovery{"Automatic AG recovery +%d", "Recuperação automática de AG +%d",
                            "Recuperación automática de AG +%d"};
constexpr EarringTexts kEarringNoOptions{"This earring has no saved options.", "Este brinco não possui adicionais gravados.",
                           "Este pendiente no tiene opciones guardadas."};
constexpr EarringTexts kEarringLife{"Increases life +%s", "Aumenta a vida +%s", "Aumenta la vida +%s"};
constexpr EarringTexts kEarringTwoSet{"2 Set Effect", "Efeito de 2 Peças", "Efecto de 2 Piezas"};
constexpr EarringTexts kEarringIgnore{"Enemy's defense ignore rate %d%%", "Taxa de ignorar defesa do inimigo %d%%",
                        "Tasa de ignorar defensa enemiga %d%%"};
constexpr EarringTexts kEarringDouble{"Increases double damage rate +%d%%", "Aumenta a taxa de dano duplo +%d%%",
                        "Aumenta la tasa de daño doble +%d%%"};
constexpr EarringTexts kEarringAllStats{"All stats +%d", "Todos os atributos +%d", "Todos los atributos +%d"};
constexpr EarringTexts kEarringMastery{"Mastery final damage +%d", "Dano final Mastery +%d", "Daño final Mastery +%d"};

const char* PickEarringText(const EarringTexts& t) {
  switch (GetTooltipLanguageIndex()) {
    case 1: return t.pt;
    case 2: return t.es;
    default: return t.en;
  }
}

// The low two bits must read 1 or 2; 0 and 3 mean no set. A value of 5 has low bits 1 and passes.
bool IsSetEarring(int setBits) { return (setBits & 3) == 1 || (setBits & 3) == 2; }
// The level sits in bits 3 to 6: 75 >> 3 is 9, and the mask drops whatever lies above.
int EarringItemLevel(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

// A value of 0 takes no row, which lets callers list options an earring may lack without testing
// for them.
int AddEarringOptionLine(int line, const EarringTexts& t, int32_t value, int color) {
  if (value == 0 || line >= kEarringLineLimit) return line;
  TooltipLines().Set(line, FormatTextArgs(PickEarringText(t), {value}), color, false);
  return line + 1;
}

int AddLifeBonusLine(int line, int32_t value, int color) {
  if (value == 0 || line >= kEarringLineLimit) return line;
  TooltipLines().Set(line, FormatTextArgs(PickEarringText(kEarringLife), {ShortLifeText(value)}), color, false);
  return line + 1;
}

int AddEarringPlainLine(int line, const std::string& text, int color, bool bold) {
  if (line >= kEarringLineLimit) return line;
  TooltipLines().Set(line, text, color, bold);
  return line + 1;
}

const char* EarringKindName(int kind) { return world::EarringName(kind); }

}  // namespace

// The remainder folds both sides onto one kind: 6603 gives 10 % 8 = 2, like 6595. Without the
// range test other types would get a kind too.
int GetEarringKind(int type) {
  return type >= kLeftEarring && type <= kLastEarring ? (type - kLeftEarring) % 8 : -1;
}

std::string GetEarringSetPrefix(int kind) {
  static constexpr const char* kPrefixes[6] = {"Infinity", "Elune", "Burning", "Vesper", "Aurora", "Mastery"};
  return kind >= 0 && kind < 6 ? kPrefixes[kind] : "";
}

// Counts from the lowest bit and stops after three hits: flags 29 (bits 0, 2, 3 and 4) gives 13,
// leaving bit 4 out.
int PickEarringOptionBits(int flags) {
  int bits = 0, taken = 0;
  for (int b = 0; b < 5 && taken < 3; ++b)
    if ((flags >> b) & 1) {
      bits |= 1 << b;
      ++taken;
    }
  return bits;
}

// Kind 0 is flat. Otherwise a level adds 5 per step up to 15 and a negative one adds nothing: kind
// 5 at level 10 gives 50 + 150 + 35 = 235.
int EarringLevelValue(int kind, int level) {
  if (kind == 0) return 35;
  if (level < 0) return kind * 30 + 35;
  return std::min(level, 15) * 5 + kind * 30 + 35;
}

int EarringMasteryValue(int kind, int level) {
  if (kind < 3) return 0;
  return kind * 10 + 30 + (level >= 0 ? std::min(level, 15) * 6 : 0);
}

// Fields that a kind or side lacks stay 0, as does the whole struct for a type that is no earring.
// Level and flags matter from kind 5 on; below that the type alone fixes the numbers. The set bits
// are not read.
EarringOptionValues GetEarringOptionValues(int type, int level, int flags, int /*setBits*/) {
  EarringOptionValues v;
  const int k = GetEarringKind(type);
  if (k < 0) return v;
  const bool right = type >= kRightEarring;
  if (k == 0) {
    v.damage = 50;
    v.wizardryDamage = 50;
    v.attackSpeed = 10;
    if (right) {
      v.defense = 175;
      v.excellentDamageRate = 2;
    } else {
      v.life = 900;
      v.criticalDamageRate = 2;
    }
  } else if (k <= 4) {
    if (right) {
      v.excellentDamageRate = k + 1;
      v.defensePercent = 2 * k + 2;
      v.attackSpeed = 5 * k + 10;
      v.wizardryDamage = 50 * k + 150;
    } else {
      v.hpRecoveryRate = k + 1;
      v.damage = 50 * k + 150;
      v.life = 2000 * (k + 1);
      v.defense = 500 * (k + 1);
    }
  } else {
    // One base for each kind from 5 to 7; GetEarringKind returns at most 7, which keeps k - 5
    // inside the array.
    static constexpr int kBase[3] = {198, 230, 262};
    const int b = PickEarringOptionBits(flags);
    if (right) {
      if (b & 1) v.attackSpeed = 7;
      if (b & 2) v.excellentDamageRate = k + 4;
      if (b & 4) v.criticalDamageRate = k + 4;
      if (b & 8) v.automaticAgRecovery = 10;
      if (b & 16) v.mana = 1000;
    } else {
      if (b & 1) v.skillDamage = 2 * k + 17;
      // Multiplying before the division rounds down just once: kind 5 at level 15 gives (75 + 198)
      // * 5 / 9 = 1365 / 9 = 151.
      if (b & 2) v.damage = v.wizardryDamage = (std::clamp(level, 0, 15) * 5 + kBase[k - 5]) * 5 / 9;
      if (b & 4) v.excellentDamage = EarringLevelValue(k, level);
      if (b & 8) v.criticalDamage = EarringLevelValue(k, level);
      if (b & 16) v.life = 1000;
    }
  }
  return v;
}

// The order of the arguments matters: a right earring passed first fails the range test. Below
// kind 5 both must agree on being set earrings, so two without set bits also match here.
bool IsEarringPair(int leftType, int leftSet, int rightType, int rightSet) {
  if (leftType < kLeftEarring || leftType >= kRightEarring) return false;
  if (rightType < kRightEarring || rightType > kLastEarring) return false;
  const int k = GetEarringKind(leftType);
  if (k != GetEarringKind(rightType)) return false;
  return k >= 5 || IsSetEarring(leftSet) == IsSetEarring(rightSet);
}

// Steps run from largest to smallest, and the upper two start where rounding to tenths would reach
// 1000 of the smaller unit: 999949 gives 9999 tenths, "999.9k", while 999950 moves up to "1kk".
// Below 1000 the number is printed in full.
std::string ShortLifeText(int64_t value) {
  struct Step {
    int64_t from, divisor;
    const char* suffix;
  } steps[] = {{999950000, 1000000000, "kkk"}, {999950, 1000000, "kk"}, {1000, 1000, "k"}};
  for (const Step& s : steps) {
    if (value < s.from) continue;
    // Tenths, rounded half up.
    const int64_t tenths = (value * 10 + s.divisor / 2) / s.divisor;
    char out[40];
    if (tenths % 10 == 0) std::snprintf(out, sizeof out, "%" PRId64 "%s", tenths / 10, s.suffix);
    else std::snprintf(out, sizeof out, "%" PRId64 ".%" PRId64 "%s", tenths / 10, tenths % 10, s.suffix);
    return out;
  }
  return std::to_string(value);
}

// These calls fix the order of the rows. A new field in EarringOptionValues needs a call here to
// be seen.
int AddEarringOptionLines(const assets::ITEM& item, int line) {
  const int k = GetEarringKind(item.Type);
  if (k < 0) return line;
  const bool right = item.Type >= kRightEarring;
  const EarringOptionValues v = GetEarringOptionValues(item.Type, EarringItemLevel(item), item.ExcellentOption, item.AncientOption);
  const int c = right ? 13 : 12;
  // The break is written only if one more row still fits after it; 149 is the last row.
  if (line < 149) line = AddEarringPlainLine(line, "\n", 0, false);
  if (k == 0) {
    if (!right) {
      line = AddLifeBonusLine(line, v.life, c);
      line = AddEarringOptionLine(line, kEarringDamage, v.damage, c);
      line = AddEarringOptionLine(line, kEarringAttackSpeed, v.attackSpeed, c);
      line = AddEarringOptionLine(line, kEarringCriticalRate, v.criticalDamageRate, c);
    } else {
      line = AddEarringOptionLine(line, kEarringDefense, v.defense, c);
      line = AddEarringOptionLine(line, kEarringDamage, v.damage, c);
      line = AddEarringOptionLine(line, kEarringAttackSpeed, v.attackSpeed, c);
      line = AddEarringOptionLine(line, kEarringExcellentRate, v.excellentDamageRate, c);
    }
  } else if (k <= 4) {
    if (!right) {
      line = AddLifeBonusLine(line, v.life, c);
      line = AddEarringOptionLine(line, kEarringPhysical, v.damage, c);
      line = AddEarringOptionLine(line, kEarringDefense, v.defense, c);
      line = AddEarringOptionLine(line, kEarringHpRecovery, v.hpRecoveryRate, c);
    } else {
      line = AddEarringOptionLine(line, kEarringDefensePercent, v.defensePercent, c);
      line = AddEarringOptionLine(line, kEarringWizardry, v.wizardryDamage, c);
      line = AddEarringOptionLine(line, kEarringAttackSpeed, v.attackSpeed, c);
      line = AddEarringOptionLine(line, kEarringExcellentRate, v.excellentDamageRate, c);
    }
  } else {
    if ((item.DamageMin != 0 || item.DamageMax != 0) && line < kEarringLineLimit)
      line = AddEarringPlainLine(line, FormatTextArgs(PickEarringText(kEarringAttackRange), {item.DamageMin, item.DamageMax}), c, false);
    // Both sides share this list: fields of the other side and options not picked are 0, so at
    // most three of these bonus rows appear.
    line = AddLifeBonusLine(line, v.life, c);
    line = AddEarringOptionLine(line, kEarringMana, v.mana, c);
    line = AddEarringOptionLine(line, kEarringDamage, v.damage, c);
    line = AddEarringOptionLine(line, kEarringSkill, v.skillDamage, c);
    line = AddEarringOptionLine(line, kEarringAttackSpeed, v.attackSpeed, c);
    line = AddEarringOptionLine(line, kEarringCriticalRate, v.criticalDamageRate, c);
    line = AddEarringOptionLine(line, kEarringCritical, v.criticalDamage, c);
    line = AddEarringOptionLine(line, kEarringExcellentRate, v.excellentDamageRate, c);
    line = AddEarringOptionLine(line, kEarringExcellent, v.excellentDamage, c);
    line = AddEarringOptionLine(line, kEarringAgRecovery, v.automaticAgRecovery, c);
    // Tests the picked bits, not the rows written, so the note can follow an attack range printed
    // above.
    if (PickEarringOptionBits(item.ExcellentOption) == 0) line = AddEarringPlainLine(line, PickEarringText(kEarringNoOptions), 10, false);
  }
  return line;
}

// The block appears even when the pair is not worn; up to kind 4 the item itself needs set bits.
int AddEarringSetOptionLines(const assets::ITEM& item, int line) {
  const int k = GetEarringKind(item.Type);
  if (k < 0 || (k <= 4 && !IsSetEarring(item.AncientOption))) return line;
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  // Stands in for both slots when there is no hero, so the checks below need no null test. The
  // references may point to it, so it has to outlive them.
  const assets::ITEM empty{};
  const assets::ITEM& left = hero != nullptr ? hero->equipment[kLeftEarringSlot] : empty;
  const assets::ITEM& rightItem = hero != nullptr ? hero->equipment[kRightEarringSlot] : empty;
  // Worn means this kind's type in its slot with durability left and, up to kind 4, set bits.
  const bool leftWorn = left.Type == kLeftEarring + k && left.Durability != 0 && (k >= 5 || IsSetEarring(left.AncientOption));
  const bool rightWorn =
      rightItem.Type == kRightEarring + k && rightItem.Durability != 0 && (k >= 5 || IsSetEarring(rightItem.AncientOption));
  const bool pair = leftWorn && rightWorn &&
                    IsEarringPair(left.Type, left.AncientOption, rightItem.Type, rightItem.AncientOption);
  // A full pair uses the levels of the two worn earrings, even if the item shown is another one.
  // Otherwise the item's level counts for both sides: for kind 5 at level 10 the mastery is 140 +
  // 140 = 280, while a worn pair at 15 and 10 gives 170 + 140 = 310.
  const int a = pair ? EarringItemLevel(rightItem) : EarringItemLevel(item);
  const int b = pair ? EarringItemLevel(left) : EarringItemLevel(item);
  int32_t criticalRate = 0, ignore = 0, critical = 0, excellent = 0, defense = 0, doubled = 0, allStats = 0,
          mastery = 0;
  if (k >= 5) {
    allStats = k + 4;
    mastery = EarringMasteryValue(k, a) + EarringMasteryValue(k, b);
    ignore = k + 1;
  } else {
    // Bonuses accumulate with the kind: kind 0 has two of them, kind 4 has six.
    criticalRate = 10;
    ignore = k + 1;
    if (k >= 1) critical = 80;
    if (k >= 2) excellent = 80;
    if (k >= 3) defense = 80;
    if (k == 4) doubled = 1;
  }
  // Starting at row 140 at the latest fits the six fixed rows in 140 to 145; the helpers drop
  // bonus rows from 150 on.
  if (line >= 141) return line;
  const std::string prefix = GetEarringSetPrefix(k);
  auto side = [&](const char* which) {
    return prefix.empty() ? FormatTextArgs("Earring of %s (%s)", {EarringKindName(k), which})
                          : FormatTextArgs("%s Earring of %s (%s)", {prefix, EarringKindName(k), which});
  };
  line = AddEarringPlainLine(line, "Set Option", 9, true);
  line = AddEarringPlainLine(line, "\n", 0, false);
  line = AddEarringPlainLine(line, side("Left"), leftWorn ? 12 : 10, false);
  line = AddEarringPlainLine(line, side("Right"), rightWorn ? 13 : 10, false);
  line = AddEarringPlainLine(line, "\n", 0, false);
  line = AddEarringPlainLine(line, PickEarringText(kEarringTwoSet), 3, false);
  // The bonuses are listed either way, but one earring alone leaves them in the colour of a
  // missing side.
  const int c = pair ? 3 : 10;
  line = AddEarringOptionLine(line, kEarringCriticalRate, criticalRate, c);
  line = AddEarringOptionLine(line, kEarringIgnore, ignore, c);
  line = AddEarringOptionLine(line, kEarringCritical, critical, c);
  line = AddEarringOptionLine(line, kEarringExcellent, excellent, c);
  line = AddEarringOptionLine(line, kEarringDefense, defense, c);
  line = AddEarringOptionLine(line, kEarringDouble, doubled, c);
  line = AddEarringOptionLine(line, kEarringAllStats, allStats, c);
  line = AddEarringOptionLine(line, kEarringMastery, mastery, c);
  return line;
}

}  // namespace qx::ui
