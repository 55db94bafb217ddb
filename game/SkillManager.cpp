/*
 * Answers questions about skills from the raw bytes of the skill table and runs the hero's
 * cool-downs. Numbers are decoded from fixed offsets at each call, and an unknown skill reads as
 * zeros. StartCooldown fills the hero's per-slot delays and TickCooldowns counts them down. The
 * table is not read-only: for two skill groups the cool-down is overwritten with a fixed value,
 * which later readers of the table then see.
 */
#include "game/SkillManager.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "game/HeroControlServices.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterFrameServices.h"

namespace qx::game {

namespace {

// Field offsets of a skill record.
constexpr size_t kRequiredLevel = 32;
constexpr size_t kDamage = 34;
constexpr size_t kManaCost = 36;
constexpr size_t kSecondCost = 38;
constexpr size_t kRange = 40;
constexpr size_t kCooldown = 44;
constexpr size_t kEnergyFactor = 48;
constexpr size_t kRequiredCommand = 52;
constexpr size_t kElement = 54;
constexpr size_t kRequiredStrength = 76;
constexpr size_t kRequiredDexterity = 80;

constexpr int kFastGroup = 26;
constexpr int kFastGroupAlias = 413;
constexpr int kSlowGroup = 234;
constexpr uint32_t kFastGroupCooldown = 1500;
constexpr uint32_t kSlowGroupCooldown = 3000;

// The mana factor of master skills by their tree level; a level past the
// table takes its last entry.
constexpr double kMasterManaFactor[20] = {1.0331, 1.0453, 1.0566, 1.0671999, 1.077,     1.086,  1.0943,
                                          1.1019, 1.1089, 1.1152, 1.1209,    1.126,     1.1306, 1.1346999,
                                          1.1382999, 1.1415, 1.1442, 1.1466,  1.1486,    1.1502};

// May stay null; GetSkillInfo then uses level 0.
MasterSkillLevelSource g_masterLevel = nullptr;

// The pointer leads into the shared table itself, so writes through it change the record for every
// reader. An id outside the table gives null, which the callers have to check.
uint8_t* Record(int skill) {
  std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return nullptr;
  return table[static_cast<size_t>(skill)].Bytes;
}

// Low byte first: the bytes 0x2C 0x01 read as 300. A missing record reads as 0, which callers
// cannot tell from a stored 0.
uint16_t U16(int skill, size_t offset) {
  const uint8_t* b = Record(skill);
  if (b == nullptr) return 0;
  return static_cast<uint16_t>(b[offset] | b[offset + 1] << 8);
}

uint32_t U32(int skill, size_t offset) {
  const uint8_t* b = Record(skill);
  if (b == nullptr) return 0;
  // Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more shifted by
  // 24 would not fit a signed int.
  return static_cast<uint32_t>(b[offset]) | static_cast<uint32_t>(b[offset + 1]) << 8 |
         static_cast<uint32_t>(b[offset + 2]) << 16 | static_cast<uint32_t>(b[offset + 3]) << 24;
}

void PutU32(int skill, size_t offset, uint32_t value) {
  uint8_t* b = Record(skill);
  if (b == nullptr) return;
  for (int i = 0; i < 4; ++i) b[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// Skill 413 shares the cool-down of skill 26; every other skill is its own group.
int GroupOf(int skill) { return skill == kFastGroupAlias ? kFastGroup : skill; }

// The fixed cool-down of the two groups (written back into the table), else the table's.
uint32_t CooldownOf(int skill) {
  const int group = GroupOf(skill);
  if (group == kFastGroup || group == kSlowGroup) {
    const uint32_t fixed = group == kFastGroup ? kFastGroupCooldown : kSlowGroupCooldown;
    // Written to the record of the skill asked for, not of its group's number: 413 gets 1500 in
    // its own record.
    PutU32(skill, kCooldown, fixed);
    return fixed;
  }
  return U32(skill, kCooldown);
}

// The totals are 64-bit so that base plus bonus cannot overflow, and so that a negative total
// still compares correctly with an unsigned 32-bit requirement.
int64_t StrengthTotal(const assets::CharacterAttribute& h) { return int64_t{h.strength} + h.add_strength; }
int64_t DexterityTotal(const assets::CharacterAttribute& h) { return int64_t{h.dexterity} + h.add_dexterity; }
int64_t EnergyTotal(const assets::CharacterAttribute& h) { return int64_t{h.energy} + h.add_energy; }
int64_t CommandTotal(const assets::CharacterAttribute& h) { return int64_t{h.charisma} + h.add_charisma; }

// The energy the stat rule asks: factor × level × 0.04 + 20, truncated.
int64_t StatRuleEnergy(int skill) {
  // With factor 40 and level 100 this gives 40 × 100 × 0.04 + 20 = 180. Multiplying as doubles
  // avoids a 32-bit overflow of factor times level.
  return static_cast<int64_t>(static_cast<double>(U32(skill, kEnergyFactor)) *
                                  static_cast<double>(U16(skill, kRequiredLevel)) * 0.04 +
                              20.0);
}

bool IsEmpireGuardianWorld(int world) { return world >= 69 && world <= 74; }

bool TargetPlayerAttackable() {
  const int target = world::CharacterFrameServices().SelectedCharacterIndex();
  // A negative index means that no character is selected and ends the check before the service is
  // asked.
  return target >= 0 && HeroControlServices().CanAttackCharacter(target);
}

bool OneOf(int skill, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), skill) != ids.end();
}

}  // namespace

void SetMasterSkillLevelSource(MasterSkillLevelSource source) { g_masterLevel = source; }

// Tests the world first, then the stats. A skill whose energy factor is 0 passes before the hero
// is looked at, so its other stat requirements are not checked and it is usable even without a
// hero record.
bool CSkillManager::CanUseSkill(uint16_t skill) {
  if (skill >= assets::kSkillRecords || Record(skill) == nullptr) return false;
  if (IsEmpireGuardianWorld(world::CurrentWorld()) && (skill == 6 || skill == 15)) return false;
  if (U32(skill, kEnergyFactor) == 0) return true;
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return false;
  if (StrengthTotal(*hero) < U32(skill, kRequiredStrength)) return false;
  if (DexterityTotal(*hero) < U32(skill, kRequiredDexterity)) return false;
  if (EnergyTotal(*hero) < StatRuleEnergy(skill)) return false;
  return CommandTotal(*hero) >= U16(skill, kRequiredCommand);
}

// Returns the next free line, so calls can be chained; when there is nothing to show it returns
// the line it was given. One call adds at most seven lines: a blank, the title, four requirements
// and the closing note.
int CSkillManager::AppendRequirementLines(int skill, int line, bool named) {
  if (skill < 1 || skill >= assets::kSkillRecords || line > 150 || Record(skill) == nullptr) return line;
  if (U32(skill, kEnergyFactor) == 0) return line;
  const assets::CharacterAttribute empty{};
  // Without a hero the totals come from a default record, so the requirements can still be listed.
  const assets::CharacterAttribute& hero = assets::CharacterAttr != nullptr ? *assets::CharacterAttr : empty;
  struct Requirement {
    const char* label;
    int64_t required;
    int64_t total;
  };
  const Requirement requirements[4] = {
      {"Energia", static_cast<uint16_t>(StatRuleEnergy(skill)), EnergyTotal(hero)},
      {"Força", U32(skill, kRequiredStrength), StrengthTotal(hero)},
      {"Agilidade", U32(skill, kRequiredDexterity), DexterityTotal(hero)},
      {"Comando", U16(skill, kRequiredCommand), CommandTotal(hero)},
  };
  ui::TooltipLineStore& lines = ui::TooltipLines();
  lines.Set(line++, "\n", 0, false);
  // One byte longer than the name field, so a name that uses all 32 bytes is still terminated.
  char name[33] = {};
  std::memcpy(name, Record(skill), 32);
  lines.Set(line++, named ? text::FormatTextArgs("Para usar a skill %s:", {name}) : "Requisitos para usar:", 3, true);
  bool missing = false;
  for (const Requirement& r : requirements) {
    if (r.required <= 0) continue;
    if (r.total < r.required) {
      // With 180 required and a total of 150, the line reports 30 points missing and the closing
      // note is added.
      missing = true;
      lines.Set(line++, text::FormatTextArgs("%s: %d  (faltam %d)", {r.label, r.required, r.required - r.total}), 2,
                false);
    } else {
      lines.Set(line++, text::FormatTextArgs("%s: %d", {r.label, r.required}), 4, false);
    }
  }
  if (missing)
    lines.Set(line++, named ? "A skill fica apagada até completar os pontos" : "Skill apagada: faltam pontos", 5,
              false);
  return line;
}

// Works in two passes: the first refreshes the fixed cool-downs in the table for the group skills
// the hero has, the second counts down all delays, including those of slots past skill_number.
void CSkillManager::TickCooldowns(int milliseconds) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  const int count = std::min<int>(hero->skill_number, assets::kHeroSkillSlots);
  for (int slot = 0; slot < count; ++slot) {
    const int skill = hero->skills[slot];
    // Called for its write into the table; the returned value is not needed.
    if (GroupOf(skill) == kFastGroup || skill == kSlowGroup) CooldownOf(skill);
  }
  for (int32_t& left : hero->skill_delay) {
    if (left <= 0) continue;
    left -= milliseconds;
    // Stops at 0: with 20 ms left and a step of 50 the delay becomes 0, not -30.
    if (left < 1) left = 0;
  }
}

// True means that the skill may go off now, and any delay it needs has been set. A refusal leaves
// the delays unchanged. The order of the checks matters, because a skill without a cool-down
// leaves early.
bool CSkillManager::StartCooldown(int slot) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr || slot < 0 || slot >= assets::kHeroSkillSlots) return false;
  const int skill = hero->skills[slot];
  const int group = GroupOf(skill);
  const uint32_t cooldown = CooldownOf(skill);
  // These four skills need an attackable target, and this is tested before the exit for skills
  // without a cool-down so that it holds for them too.
  if (OneOf(skill, {262, 264, 265, 270}) && !TargetPlayerAttackable()) return false;
  // Returns before the running delay and the command points are looked at, so neither can hold
  // back a skill without a cool-down.
  if (cooldown < 1) return true;
  if (hero->skill_delay[slot] >= 1) return false;
  if (CommandTotal(*hero) < U16(skill, kRequiredCommand)) return false;
  hero->skill_delay[slot] = static_cast<int32_t>(cooldown);
  // The whole group waits together: with skill 26 in slot 2 and 413 in slot 5, starting either one
  // sets both slots to 1500.
  if (group == kFastGroup || group == kSlowGroup) {
    const int count = std::min<int>(hero->skill_number, assets::kHeroSkillSlots);
    for (int other = 0; other < count; ++other)
      if (GroupOf(hero->skills[other]) == group) hero->skill_delay[other] = static_cast<int32_t>(cooldown);
  }
  return true;
}

float CSkillManager::GetSkillDistance(int skill, const world::CHARACTER* character) {
  if (Record(skill) == nullptr) return 0.0f;
  float distance = static_cast<float>(U32(skill, kRange));
  // Riding adds 2 to the table's range; an unknown skill stays at 0 even for a rider, because it
  // has returned already.
  if (character != nullptr && character->IsRidingHelper4()) distance += 2.0f;
  return distance;
}

// Each output may be null and is then skipped. An unknown skill gives an empty name and zeros.
void CSkillManager::GetSkillInfo(int skill, char* name, size_t nameSize, int* mana, int* distance, int* secondCost) {
  const uint8_t* record = Record(skill);
  if (name != nullptr && nameSize > 0) {
    name[0] = '\0';
    if (record != nullptr) {
      // Leaves room for the terminator: a buffer of 8 takes at most 7 characters, and a name
      // without a terminator is cut at 32.
      const size_t n = std::min(nameSize - 1, strnlen(reinterpret_cast<const char*>(record), 32));
      std::memcpy(name, record, n);
      name[n] = '\0';
    }
  }
  if (mana != nullptr) {
    const uint16_t cost = U16(skill, kManaCost);
    if (skill >= 300 && skill <= 617) {
      // The level indexes a table of 20 factors, so it is clamped to 0..19. A cost of 100 at level
      // 2 becomes 105, truncated from 105.66; at level 0 it is already 103.
      const int level = g_masterLevel != nullptr ? std::clamp(g_masterLevel(skill), 0, 19) : 0;
      *mana = static_cast<int>(static_cast<double>(cost) * kMasterManaFactor[level]);
    } else {
      *mana = cost;
    }
  }
  if (distance != nullptr) *distance = static_cast<int>(U32(skill, kRange));
  if (secondCost != nullptr) *secondCost = U16(skill, kSecondCost);
}

void CSkillManager::GetCommandRequirement(int skill, int* out) {
  if (out != nullptr) *out = U16(skill, kRequiredCommand);
}

void CSkillManager::GetSkillDamage(int skill, int* out) {
  if (out != nullptr) *out = U16(skill, kDamage);
}

void CSkillManager::GetEnergyRequirement(int skill, int* out) {
  if (out == nullptr) return;
  const uint32_t factorBits = U32(skill, kEnergyFactor);
  // Read as signed, so a factor of 0 or one with the top bit set means no energy requirement.
  if (static_cast<int32_t>(factorBits) <= 0) {
    *out = 0;
    return;
  }
  const float factor = static_cast<float>(factorBits);
  const float level = static_cast<float>(U16(skill, kRequiredLevel));
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  // Only the low four bits of the class code are compared, so 0x21 counts as class 1. Without a
  // hero the class is 0.
  const int baseClass = hero != nullptr ? (hero->class_code & 0x0F) : 0;
  // The class test comes first, so skills 223 to 225 also use the base of 10 for a class 1 hero.
  // With level 100 and factor 40 the results are 170 for class 1, 140 for skills 223 to 225 and
  // 180 otherwise.
  if (baseClass == 1) *out = static_cast<int>(level * factor * 0.04f + 10.0f);
  else if (skill >= 223 && skill <= 225) *out = static_cast<int>(level * factor * 0.03f + 20.0f);
  else *out = static_cast<int>(level * factor * 0.04f + 20.0f);
}

uint8_t CSkillManager::GetSkillElement(int skill) {
  const uint8_t* record = Record(skill);
  // 255 stands for an unknown skill, since 0 can be a stored value.
  return record != nullptr ? record[kElement] : 255;
}

// Reads the table as it stands; the fixed value of a group skill appears only once TickCooldowns
// or StartCooldown has written it.
uint32_t CSkillManager::GetSkillCooldown(int skill) { return U32(skill, kCooldown); }

// The groups are exact lists that begin with the number in the method's name, not ranges: 330 and
// 332 belong to group 41, while 331 between them belongs to group 42. A new skill id has to be
// added to its list by hand.
bool CSkillManager::IsSkillGroup40(int s) { return OneOf(s, {40, 261, 263, 392, 552, 555, 559}); }
bool CSkillManager::IsSkillGroup41(int s) { return OneOf(s, {41, 330, 332, 481}); }
bool CSkillManager::IsSkillGroup42(int s) { return OneOf(s, {42, 331, 333}); }
bool CSkillManager::IsSkillGroup43(int s) { return OneOf(s, {43, 336, 339, 342}); }
bool CSkillManager::IsSkillGroup48(int s) { return OneOf(s, {48, 356, 360, 363}); }
bool CSkillManager::IsSkillGroup55(int s) { return OneOf(s, {55, 490, 493}); }
bool CSkillManager::IsSkillGroup64(int s) { return OneOf(s, {64, 511, 515, 517, 522}); }
bool CSkillManager::IsSkillGroup232(int s) { return OneOf(s, {232, 337, 340, 343}); }
bool CSkillManager::IsSkillGroup235(int s) { return OneOf(s, {235, 411, 431}); }
bool CSkillManager::IsSkillGroup237(int s) { return OneOf(s, {237, 496}); }

}  // namespace qx::game
