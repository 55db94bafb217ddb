// Frames of the hero-state answers as the game server sends them: vitals,
// experience, level up, statistics, revival, health bars, the skill list and
// the option data, and the set the loopback game server and the demo server
// send after the join map so that the hero enters with its numbers and skills.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// Head 0x26 or 0x27: byte 3 what (0xFF current, 0xFE maxima, ...), two 32-bit values.
Bytes MakeVitalsFrame(uint8_t head, uint8_t what, uint32_t first, uint32_t second);
// Head 0x16 (or 0x9C): key (bit 15: not the hero's blow), gain and damage big-endian, optional flags byte.
Bytes MakeExperienceFrame(uint16_t key, uint64_t gain, uint32_t damage, int flags = -1, uint8_t head = 0x16);

struct HeroLevelUp {
  uint16_t level = 0;
  uint32_t points = 0;
  uint32_t maxima[4] = {};  // life, mana, shield, AG
  uint64_t experience[3] = {};  // experience, level start, next level
  uint16_t shortValues[4] = {};
};
// 0xF3/0x05, 60 bytes.
Bytes MakeLevelUpFrame(const HeroLevelUp& fields);

struct HeroStats {
  uint16_t level = 1;
  uint32_t afterLevel = 0;
  uint32_t points = 0;
  uint32_t stats[5] = {};
  uint32_t life = 0, maxLife = 0, mana = 0, maxMana = 0, ag = 0, maxAg = 0, shield = 0, maxShield = 0;
  uint16_t shortValues[4] = {};
  uint64_t experience[3] = {};
};
// 0xF3/0xE0, 100 bytes.
Bytes MakeHeroStatsFrame(const HeroStats& fields);

// The values the server works out for the hero: vitals, stat bonuses, the
// damage ranges and rates, defence, the two speeds and the pet's values.
struct HeroCalculatedValues {
  uint32_t life = 0, maxLife = 0, mana = 0, maxMana = 0, ag = 0, maxAg = 0, shield = 0, maxShield = 0;
  uint32_t bonuses[5] = {};  // strength, dexterity, vitality, energy, charisma
  // physical min, max; magic min, max; curse min, max; physical increase, decrease;
  // magic increase, decrease; curse increase, decrease; magic rate, curse rate.
  int32_t damage[14] = {};
  uint32_t attackSpeed = 0, magicSpeed = 0;
  // PvM and PvP damage rates, defence, PvM and PvP defence rates, four further
  // values, then the pet's four.
  int32_t rest[13] = {};
};
// 0xF3/0xE1, 172 bytes.
Bytes MakeHeroCalculatedValuesFrame(const HeroCalculatedValues& fields);

struct HeroRevival {
  uint8_t x = 0, y = 0, world = 0, direction = 1;
  uint32_t life = 0, mana = 0, shield = 0, ag = 0;
  uint64_t experience = 0;
  uint64_t money = 0;
};
// 0xF3/0x04, 40 bytes.
Bytes MakeRevivalFrame(const HeroRevival& fields);

struct HeroStatPoints {
  uint32_t points = 0;
  uint32_t maxima[4] = {};  // life, mana, shield, AG
  uint32_t stats[5] = {};   // strength, agility, vitality, energy, command
};
// 0xF3/0x06, 48 bytes: the free points, the maxima and the five statistics after points were added.
Bytes MakeStatPointsFrame(const HeroStatPoints& fields);

struct HealthBarRecord {
  uint16_t key = 0;
  uint8_t lifePercent = 0;
  uint8_t shieldPercent = 0;
  uint16_t level = 0;
  uint32_t life = 0;
  uint32_t maxLife = 0;
};
// 0xF3/0xE2 (C1); declaredCount -1 gives the number of records.
Bytes MakeHealthBarFrame(const std::vector<HealthBarRecord>& records, int declaredCount = -1);

struct SkillListEntry {
  uint8_t position = 0;
  uint16_t skill = 0;
};
// 0xF3/0x11 with a count: mode 0 replace, 2 clear the listed, other set the listed.
Bytes MakeSkillListFrame(const std::vector<SkillListEntry>& entries, uint8_t mode, int declaredCount = -1);
// The skills the sample hero enters with, by position (his hot keys 1 to 3).
std::vector<SkillListEntry> SampleHeroSkills();
// 0xF3/0x11 with 0xFF (clear one) or 0xFE (set one).
Bytes MakeSkillEntryFrame(uint8_t what, uint8_t position, uint16_t skill = 0);
// 0xF3/0x30 carrying a 30-byte option block as saved.
Bytes MakeOptionDataFrame(const std::array<uint8_t, 30>& block);

// The sample hero's maxima of life, mana, shield and AG, as the entry frames give them.
inline constexpr uint32_t kSampleHeroMaxLife = 110, kSampleHeroMaxMana = 40, kSampleHeroShield = 60, kSampleHeroAg = 30;
// The sample hero's free points and five statistics (strength, agility,
// vitality, energy, command) as the entry frames give them.
inline constexpr uint32_t kSampleHeroFreePoints = 5;
inline constexpr uint32_t kSampleHeroStats[5] = {28, 20, 25, 10, 0};
// The sample hero's experience at the entry.
inline constexpr uint64_t kSampleHeroExperience = 12000;

// What the server works out for the sample hero with its sword and armour:
// the sheet's damage range, defence and attack and magic speeds.
inline constexpr int32_t kSampleHeroDamageMin = 15, kSampleHeroDamageMax = 27, kSampleHeroDefense = 18;
inline constexpr uint32_t kSampleHeroAttackSpeed = 21, kSampleHeroMagicSpeed = 11;
// 0xF3/0xE1 with that damage range and defence, the sample hero's speeds, those
// vitals and maxima, that magic and curse range and no stat bonuses.
Bytes MakeHeroSheetValuesFrame(int32_t damageMin, int32_t damageMax, int32_t defense, uint32_t life, uint32_t mana,
                               uint32_t maxLife, uint32_t maxMana, uint32_t shield, uint32_t ag,
                               std::array<int32_t, 4> magicAndCurse = {});
// 0xF3/0xE1 with the sample hero's values at that life and mana, no stat
// bonuses (of the maxima given, the sample hero's unless given).
Bytes MakeSampleHeroCalculatedValuesFrame(uint32_t life = kSampleHeroMaxLife, uint32_t mana = kSampleHeroMaxMana,
                                          uint32_t maxLife = kSampleHeroMaxLife, uint32_t maxMana = kSampleHeroMaxMana,
                                          uint32_t shield = kSampleHeroShield, uint32_t ag = kSampleHeroAg);

// Statistics (at the level), life and mana, a skill list and option data
// for a hero that has just entered the world, with that life and mana of
// the maxima (full unless given).
std::vector<Bytes> MakeHeroEntryFrames(uint16_t level = 12, uint32_t life = kSampleHeroMaxLife,
                                       uint32_t mana = kSampleHeroMaxMana);
// The same for a hero of those statistics and vitals (life, mana, shield
// and AG as the vitals frames give them, the maxima beside them).
std::vector<Bytes> MakeHeroEntryFrames(const HeroStats& stats);
// The join-map answer followed by the hero's entry frames.
std::vector<Bytes> WithHeroEntryFrames(const Bytes& joinMapAnswer, uint16_t level = 12,
                                       uint32_t life = kSampleHeroMaxLife, uint32_t mana = kSampleHeroMaxMana);
std::vector<Bytes> WithHeroEntryFrames(const Bytes& joinMapAnswer, const HeroStats& stats);

}  // namespace qx::test
