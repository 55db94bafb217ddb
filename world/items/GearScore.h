// The Gear Score: the server's rating rules (197 integers and per-item
// overrides), the hero's and every character's score from the server, and
// the score of an item computed with those rules in table or formula mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

inline constexpr int kGearScoreConfigSize = 197;
inline constexpr int kGearScoreOverrideRows = 512;

using GearScoreConfig = std::array<int32_t, kGearScoreConfigSize>;

struct GearScoreOverride {
  int32_t type = 0;
  int32_t base = 0;  // negative: keep the computed base
  int32_t multiplier = 0;
};

struct GearScoreInput {
  int type = -1;
  int kind = -1;
  bool attributeFlag = false;
  std::array<int64_t, 10> numbers{};
  int level = 0;
  bool skill = false, luck = false;
  int optionLevel = 0;
  int excellentFlags = 0;
  int tierSum = 0, optionValueSum = 0;
  int setOption = 0, setStamina = 0;
  int harmonyType = 0, harmonyLevel = 0;
  std::array<uint8_t, 5> sockets{255, 255, 255, 255, 255};
  int socketBonus = 0;
  bool flagBit3 = false;
  int grade = 0;
};

struct GearScoreResult {
  int64_t base = 0;
  int64_t multiplier = 100;
  int64_t flat = 0;
  int64_t total = 0;
};

// The defaults at start-up.
const GearScoreConfig& DefaultGearScoreConfig();
const GearScoreConfig& GetGearScoreConfig();
const GearScoreOverride* GearScoreOverrides();
int GearScoreOverrideCount();
// Back to the defaults, the overrides and the scores empty.
void ResetGearScores();

// Head 0xF3: sub-code 0xF7 (C2) the rules or overrides, 0xF8 (C2) the
// characters' scores, 0xCF (C1) the hero's two scores. Frames of another
// shape are ignored.
void ReceiveGearScoreConfig(const uint8_t* packet, size_t size);
void ReceiveGearScoreList(const uint8_t* packet, size_t size);
void ReceiveHeroGearScore(const uint8_t* packet, size_t size);

int32_t GetHeroGearScore();
int32_t GetHeroEquipmentScore();
bool IsGearScoreInCharacterWindow();
bool IsGearScoreOverHeads();

bool BuildGearScoreInput(const assets::ITEM* item, GearScoreInput& input);
// The base points of the built-in table; -1 for a type without a row.
int FindTableGearScore(int type);
int64_t ComputeGearScore(const GearScoreConfig& config, const GearScoreOverride* overrides, int count,
                         const GearScoreInput& input, GearScoreResult* result);
// The table base (table mode) or the score of the bare item (formula mode).
int64_t ComputeGearScoreBase(const GearScoreConfig& config, const GearScoreInput& input);

}  // namespace qx::world
