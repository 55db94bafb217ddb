/*
 * Resets the hero's record and publishes its text variables, hands the derivation of bonus, damage
 * and blocking values to the registered rules, and turns raw server numbers into the values to
 * show. The rules and the publisher are file-wide pointers that may be null, in which case calls
 * through them do nothing. The damage range getters share one path through DisplayRange and
 * ApplyPercentages and leave the record unchanged. The free Hero functions read through
 * CharacterAttr and answer zero or an empty text while it is null.
 */
#include "assets/CharacterAttribute.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/HeroRecordValues.h"

namespace qx::assets {

CharacterAttribute* CharacterAttr = nullptr;

namespace {

TextVariablePublisher g_publisher = nullptr;
IHeroAttributeRules* g_heroRules = nullptr;

void Publish(const char* name, const void* address, int typeCode) {
  if (g_publisher != nullptr) g_publisher(name, address, typeCode);
}

float FillRatio(uint32_t current, uint32_t maximum) {
  // An unknown maximum (0) reads as empty rather than not-a-number.
  if (maximum == 0) return 0.0f;
  return static_cast<float>(std::min(current, maximum)) / static_cast<float>(maximum);
}

// Applies the server's increase and decrease percentages to one value.
int32_t ApplyPercentages(int32_t value, int32_t increase, int32_t decrease) {
  // The increase is applied and truncated to a whole number before the decrease is taken from that
  // result. For 19 with +10 and -1, 20.9 becomes 20, then 19.8 becomes 19, where a single
  // truncation at the end would give 20.
  const double v = static_cast<double>(static_cast<int32_t>(value * static_cast<double>(increase) * 0.01 + value));
  return static_cast<int32_t>(v - v * static_cast<double>(decrease) * 0.01);
}

// The bonus goes in before the percentages and so is scaled by them. The maximum gets one and a
// half times the bonus, truncated: a bonus of 5 adds 5 to min and 7 to max.
void DisplayRange(int32_t min, int32_t max, int32_t bonus, int32_t increase, int32_t decrease, int32_t& outMin,
                  int32_t& outMax) {
  min += bonus;
  max += static_cast<int32_t>(1.5 * bonus);
  outMin = ApplyPercentages(min, increase, decrease);
  outMax = ApplyPercentages(max, increase, decrease);
}

int32_t Rate(int32_t max, int32_t rate) { return static_cast<int32_t>(max * static_cast<double>(rate) * 0.01); }

}  // namespace

// Must come before Init, which publishes nothing while no publisher is set.
void SetTextVariablePublisher(TextVariablePublisher publisher) { g_publisher = publisher; }

void SetHeroAttributeRules(IHeroAttributeRules* rules) { g_heroRules = rules; }
IHeroAttributeRules* GetHeroAttributeRules() { return g_heroRules; }

void CharacterAttribute::Recalculate() {
  ++RecalculateCount;
  if (g_heroRules != nullptr) g_heroRules->Recalculate(*this);
}

void CharacterAttribute::CalculateDamage() {
  if (g_heroRules != nullptr) g_heroRules->CalculateDamage(*this);
}

void CharacterAttribute::CalculateBlocking() {
  if (g_heroRules != nullptr) g_heroRules->CalculateBlocking(*this);
}

void CharacterAttribute::ApplyBuffStatBonuses() {
  if (g_heroRules != nullptr) g_heroRules->ApplyBuffStatBonuses(*this);
}

void CharacterAttribute::CopyShownMagicDamage() {
  magic_damage_min = static_cast<uint32_t>(magic_damage_base_min);
  magic_damage_max = static_cast<uint32_t>(magic_damage_base_max);
}

void CharacterAttribute::CopyShownCurseDamage() {
  // The mask drops the evolution flags, so 0x35 still counts as base class 5.
  if ((class_code & 0x0F) != 5) return;
  curse_damage_min = static_cast<uint32_t>(curse_damage_base_min);
  curse_damage_max = static_cast<uint32_t>(curse_damage_base_max);
}

void CharacterAttribute::CopyDefense() { defense = static_cast<uint32_t>(defense_total); }

void CharacterAttribute::StepAbilityCountdowns() {
  static constexpr uint8_t kFlags[3] = {0x01, 0x02, 0x08};
  for (int i = 0; i < 3; ++i) {
    // The test before the decrement keeps an unsigned countdown from wrapping to 65535. One that
    // drops from 1 to 0 loses its flag in the same call, and a flag whose countdown was already 0
    // is cleared too.
    if (ability_times[i] != 0) --ability_times[i];
    if (ability_times[i] == 0) ability = static_cast<uint8_t>(ability & ~kFlags[i]);
  }
  if (ability_times[1] != 0) return;
  // The copies follow the derivation so that the server's pairs are what stays in the shown
  // fields.
  CalculateDamage();
  CopyShownMagicDamage();
  CopyShownCurseDamage();
}

void CharacterAttribute::Init() {
  reset = 0;
  max_character_level = 400;
  penalty_time_pk = 0;
  for (ITEM& item : equipment) item.Type = -1;
  gold_clamped = 0;
  gold = 0;
  storage_gold = 0;
  effect_cast_count = 0;
  infinity_arrow_additional_mana = 0;
  account_level = 0;
  power_level_up = 0;
  power_level_up_value = 0;
  attack_state = 0;
  physical_damage_min = physical_damage_max = 0;
  magic_damage_base_min = magic_damage_base_max = 0;
  curse_damage_base_min = curse_damage_base_max = 0;
  physical_damage_increase = physical_damage_decrease = 0;
  magic_damage_increase = magic_damage_decrease = 0;
  curse_damage_increase = curse_damage_decrease = 0;
  magic_damage_rate = curse_damage_rate = 0;
  pvm_damage_rate = pvp_damage_rate = defense_total = pvm_defense_rate = pvp_defense_rate = 0;
  for (int32_t& value : further_server_values) value = 0;
  pet_stat_min = pet_stat_max = pet_stat_c = pet_stat_d = 0;
  magic_damage_bonus = physical_damage_bonus = 0;

  // The publisher gets addresses, not values, so the record must stay in place while the variables
  // are read, and each type code must match its field's width. "Gold" is bound to the clamped copy
  // because code 4 is a 32-bit integer.
  Publish("Name", name, 7);
  Publish("Level", &level, 2);
  Publish("Gold", &gold_clamped, 4);
  Publish("Coin1", &coin1, 5);
  Publish("Coin2", &coin2, 5);
  Publish("Coin3", &coin3, 5);
  Publish("Resets", &reset, 4);
}

// Both fields must change together: 3000000000 is kept whole in gold, while the clamped copy
// becomes 2147483647.
void CharacterAttribute::SetGold(uint64_t value) {
  gold = value;
  gold_clamped = static_cast<int32_t>(std::min<uint64_t>(value, 2147483647u));
}

bool CharacterAttribute::IsMasterLevel() const {
  // The second-evolution test of the class rules (bits 0x20 and 0x40).
  return (class_code & 0x60) != 0 && static_cast<int32_t>(level) >= max_character_level;
}

double CharacterAttribute::GetExperiencePercent() const {
  // Keeps the span above zero and the unsigned subtraction below from wrapping. Experience under
  // the base comes out negative and is clamped to 0; with base 1000, next 3000 and experience 1500
  // the result is 25.
  if (base_experience >= next_experience) return 0.0;
  const double gained = static_cast<double>(experience) - static_cast<double>(base_experience);
  const double span = static_cast<double>(next_experience - base_experience);
  return std::clamp(gained * 100.0 / span, 0.0, 100.0);
}

// Values are on a scale for level 400: with a cap of 600, 100 becomes 150, and a cap up to 400
// changes nothing.
int32_t CharacterAttribute::ScaleByMaxLevel(int32_t value) const {
  if (max_character_level <= 400) return value;
  return static_cast<int32_t>(value / 400.0 * max_character_level);
}

ITEM* CharacterAttribute::GetEquippedItem(int slot) {
  if (slot < 0 || slot >= kHeroEquipmentSlots) return nullptr;
  return &equipment[slot];
}

ITEM* CharacterAttribute::GetItemSlot(int slot, int set) {
  if (slot < 0 || slot >= kHeroEquipmentSlots) return nullptr;
  // Slots 8 to 21 have no second copy, so set 1 falls through to the worn item there.
  if (set == 1 && slot < kHeroFakeEquipmentSlots) return &equipment_fake[slot];
  return &equipment[slot];
}

bool CharacterAttribute::HasZeroDurabilitySlot() const {
  return std::any_of(equipment, equipment + kHeroEquipmentSlots, [](const ITEM& item) { return item.Durability == 0; });
}

float CharacterAttribute::GetRealLife() const { return FillRatio(life, life_max); }
float CharacterAttribute::GetRealMana() const { return FillRatio(mana, mana_max); }
float CharacterAttribute::GetRealShield() const { return FillRatio(shield, shield_max); }
float CharacterAttribute::GetRealSkillMana() const { return FillRatio(skill_mana, skill_mana_max); }

void CharacterAttribute::GetPhysicalDamageRange(int32_t& min, int32_t& max) const {
  DisplayRange(physical_damage_min, physical_damage_max, 0, physical_damage_increase, physical_damage_decrease, min,
               max);
}

void CharacterAttribute::GetPhysicalDamageRangeWithBonus(int32_t& min, int32_t& max) const {
  DisplayRange(physical_damage_min, physical_damage_max, physical_damage_bonus, physical_damage_increase,
               physical_damage_decrease, min, max);
}

void CharacterAttribute::GetMagicDamageRange(int32_t& min, int32_t& max) const {
  DisplayRange(magic_damage_base_min, magic_damage_base_max, magic_damage_bonus, magic_damage_increase,
               magic_damage_decrease, min, max);
}

void CharacterAttribute::GetMagicDamageRangeAndRate(int32_t& min, int32_t& max, int32_t& rate) const {
  GetMagicDamageRange(min, max);
  // Taken from the finished maximum, bonus and percentages included: 250 at a rate of 15 gives 37.
  rate = Rate(max, magic_damage_rate);
}

void CharacterAttribute::GetCurseDamageRange(int32_t& min, int32_t& max) const {
  // The record has no curse bonus of its own; the magic bonus is added here.
  DisplayRange(curse_damage_base_min, curse_damage_base_max, magic_damage_bonus, curse_damage_increase,
               curse_damage_decrease, min, max);
}

void CharacterAttribute::GetCurseDamageRangeAndRate(int32_t& min, int32_t& max, int32_t& rate) const {
  GetCurseDamageRange(min, max);
  rate = Rate(max, curse_damage_rate);
}

void CharacterAttribute::GetPetStatPair(int32_t& first, int32_t& second) const {
  first = pet_stat_min;
  second = pet_stat_max;
}

bool HasHeroRecord() { return CharacterAttr != nullptr; }
std::string HeroName() {
  if (CharacterAttr == nullptr) return {};
  // The bound lets a name that fills all 11 bytes without a terminator be read without running
  // past the field.
  return std::string(CharacterAttr->name, strnlen(CharacterAttr->name, sizeof CharacterAttr->name));
}
uint32_t HeroAttackSpeed() { return CharacterAttr != nullptr ? CharacterAttr->attack_speed : 0; }
uint32_t HeroMagicSpeed() { return CharacterAttr != nullptr ? CharacterAttr->magic_speed : 0; }
uint16_t HeroLevel() { return CharacterAttr != nullptr ? CharacterAttr->level : 0; }
int32_t HeroResets() { return CharacterAttr != nullptr ? CharacterAttr->reset : 0; }
uint64_t HeroGold() { return CharacterAttr != nullptr ? CharacterAttr->gold : 0; }
uint8_t HeroShotCounter() { return CharacterAttr != nullptr ? CharacterAttr->ShotCounter : 0; }
void CountHeroShot() {
  if (CharacterAttr != nullptr) ++CharacterAttr->ShotCounter;
}

}  // namespace qx::assets
