// The one record of the hero's own numbers: written by the receive handlers,
// derived by the recalculation, read by windows, tooltips, the HUD and the
// script data modules. Reached through one global pointer.
#pragma once

#include <cstdint>

#include "assets/InventoryItem.h"

namespace qx::assets {

inline constexpr int kHeroSkillSlots = 650;
// Equipped positions the accessors answer for (0..21).
inline constexpr int kHeroEquipmentSlots = 22;
inline constexpr int kHeroFakeEquipmentSlots = 8;

struct CharacterAttribute;

// The derivation of the hero's bonus stats, damage ranges, ratings and
// blocking from the equipment, sets, sockets and buffs. It needs the item
// table, the character and the game systems above this floor, so the world
// floor registers it; without one the record's derived values stay as they are.
class IHeroAttributeRules {
 public:
  virtual ~IHeroAttributeRules() = default;
  // The whole derivation.
  virtual void Recalculate(CharacterAttribute& hero) = 0;
  // The four attack damage fields.
  virtual void CalculateDamage(CharacterAttribute& hero) = 0;
  // successful_blocking.
  virtual void CalculateBlocking(CharacterAttribute& hero) = 0;
  // The buff additions to the bonus block.
  virtual void ApplyBuffStatBonuses(CharacterAttribute& hero) = 0;
};

// Registers the rules (not owned); null leaves the derived values alone.
void SetHeroAttributeRules(IHeroAttributeRules* rules);
IHeroAttributeRules* GetHeroAttributeRules();

struct CharacterAttribute {
  char name[11] = {};
  uint8_t class_code = 0;  // base class in the low four bits, evolution flags 0x10, 0x20, 0x40
  uint8_t skin = 0;
  uint16_t level = 0;
  int32_t reset = 0;
  uint64_t experience = 0;
  uint64_t base_experience = 0;
  uint64_t next_experience = 0;
  int32_t max_character_level = 0;
  uint32_t strength = 0, dexterity = 0, vitality = 0, energy = 0, charisma = 0;
  uint32_t life = 0, mana = 0, life_max = 0, mana_max = 0, shield = 0, shield_max = 0;
  uint32_t attack_rating_pk = 0;
  uint32_t successful_blocking_pk = 0;
  uint32_t add_strength = 0, add_dexterity = 0, add_vitality = 0, add_energy = 0;
  uint32_t add_charisma = 0;
  uint32_t skill_mana = 0, skill_mana_max = 0;
  uint8_t ability = 0;
  uint16_t ability_times[3] = {};
  int16_t add_point = 0, max_add_point = 0;
  uint32_t minus_point = 0, max_minus_point = 0;
  // With magic_speed it sets the play speed of the hero's attack and skill
  // animations; the keep-alive request reports both.
  uint32_t attack_speed = 0;
  uint32_t attack_rating = 0;
  uint32_t attack_damage_min_right = 0, attack_damage_max_right = 0;
  uint32_t attack_damage_min_left = 0, attack_damage_max_left = 0;
  uint32_t magic_speed = 0;
  uint32_t magic_damage_min = 0, magic_damage_max = 0;
  uint32_t curse_damage_min = 0, curse_damage_max = 0;
  uint32_t critical_damage = 0;
  uint32_t successful_blocking = 0;
  uint32_t defense = 0;
  uint32_t magic_defense = 0;
  uint32_t walk_speed = 0;
  int32_t level_up_point = 0;
  // Points gained from statistic items, and the 16-bit counter their answer brings.
  uint32_t stat_item_total = 0;
  uint16_t stat_item_counter = 0;

  // Server values, from physical_damage_min to physical_damage_bonus.
  int32_t physical_damage_min = 0, physical_damage_max = 0;
  int32_t magic_damage_base_min = 0, magic_damage_base_max = 0;
  int32_t curse_damage_base_min = 0, curse_damage_base_max = 0;
  int32_t physical_damage_increase = 0, physical_damage_decrease = 0;
  int32_t magic_damage_increase = 0, magic_damage_decrease = 0;
  int32_t curse_damage_increase = 0, curse_damage_decrease = 0;
  int32_t magic_damage_rate = 0, curse_damage_rate = 0;
  int32_t pvm_damage_rate = 0, pvp_damage_rate = 0, defense_total = 0, pvm_defense_rate = 0, pvp_defense_rate = 0;
  int32_t further_server_values[4] = {};
  int32_t pet_stat_min = 0, pet_stat_max = 0, pet_stat_c = 0, pet_stat_d = 0;
  int32_t magic_damage_bonus = 0, physical_damage_bonus = 0;

  uint8_t skill_number = 0;
  uint8_t skill_master_number = 0;
  int32_t skills[kHeroSkillSlots] = {};
  uint8_t skill_level[kHeroSkillSlots] = {};
  int32_t skill_delay[kHeroSkillSlots] = {};
  uint32_t penalty_time_pk = 0;
  // The equipped items by position (0..21), then the appearance overrides
  // (position n at n + kAppearanceOverrideOffset).
  ITEM equipment[kEquipmentSlots];
  ITEM equipment_fake[kHeroFakeEquipmentSlots];
  int32_t gold_clamped = 0;
  uint64_t gold = 0;
  uint32_t coin1 = 0, coin2 = 0, coin3 = 0;
  uint64_t storage_gold = 0;

  // Target preview: inputs (never written by the client) and results.
  uint16_t target_damage_min = 0, target_damage_max = 0;
  int16_t target_defense = 0;
  uint16_t target_attack_rating = 0, target_blocking = 0;
  int16_t attack_damage_right = 0, attack_damage_left = 0;
  int16_t sample_critical_damage = 0;
  int16_t final_attack_damage_right = 0, final_attack_damage_left = 0, final_hit_point = 0;
  uint16_t final_attack_rating = 0, final_defense_rating = 0;
  uint8_t final_success_attack = 0, final_success_defense = 0;

  uint8_t effect_cast_count = 0;
  // The reach the answers of the reach skills grant (10 after one of them).
  uint8_t skill_reach_bonus = 0;
  // Volleys shot since start-up, wrapping at 256; the hero's arrows and missiles copy it.
  uint8_t ShotCounter = 0;
  uint8_t infinity_arrow_additional_mana = 0;
  uint8_t account_lock = 0;
  uint8_t account_level = 0;
  char account_expire_date[20] = {};
  uint8_t power_level_up = 0;
  int32_t power_level_up_value = 0;
  int32_t attack_state = 0;
  uint64_t power_level_up_time = 0;

  // Cleared when the hero dies.
  uint32_t ActionState = 0;
  // Recomputations asked for since start-up.
  int RecalculateCount = 0;
  // Set by the calculated-character answer with the five bonus values it
  // brought (strength, dexterity, vitality, energy, charisma); cleared by
  // another answer of that head code.
  uint8_t server_values_flag = 0;
  uint32_t server_add_values[5] = {};

  // Recomputes the hero's derived values (through the registered rules).
  void Recalculate();
  void CalculateDamage();
  void CalculateBlocking();
  void ApplyBuffStatBonuses();
  // magic_damage_min/max take the server's magic pair.
  void CopyShownMagicDamage();
  // For base class 5 only, curse_damage_min/max take the server's curse pair.
  void CopyShownCurseDamage();
  // defense takes defense_total.
  void CopyDefense();
  // Once a frame for the hero: each running ability countdown drops by one and
  // one at 0 clears its flag bit (0x01, 0x02, 0x08); while the second is 0 the
  // damage values are derived again and the shown magic and curse pairs restored.
  void StepAbilityCountdowns();
  // Puts the record into its start state and publishes its text variables.
  void Init();
  // Sets the money and its clamped copy (the "Gold" text variable).
  void SetGold(uint64_t value);

  // A second evolution and a level at the cap.
  bool IsMasterLevel() const;
  double GetExperiencePercent() const;
  int32_t ScaleByMaxLevel(int32_t value) const;
  // Null outside 0..21.
  ITEM* GetEquippedItem(int slot);
  // set 1 with a slot below 8 gives the kept-beside set; null outside 0..21.
  ITEM* GetItemSlot(int slot, int set);
  bool HasZeroDurabilitySlot() const;

  // min(current, maximum) / maximum; 0 for a maximum of 0.
  float GetRealLife() const;
  float GetRealMana() const;
  float GetRealShield() const;
  float GetRealSkillMana() const;

  void GetPhysicalDamageRange(int32_t& min, int32_t& max) const;
  void GetPhysicalDamageRangeWithBonus(int32_t& min, int32_t& max) const;
  void GetMagicDamageRange(int32_t& min, int32_t& max) const;
  void GetMagicDamageRangeAndRate(int32_t& min, int32_t& max, int32_t& rate) const;
  void GetCurseDamageRange(int32_t& min, int32_t& max) const;
  void GetCurseDamageRangeAndRate(int32_t& min, int32_t& max, int32_t& rate) const;
  void GetPetStatPair(int32_t& first, int32_t& second) const;
};

// Null until the game objects are allocated at start-up.
extern CharacterAttribute* CharacterAttr;

// Where Init publishes the hero's text variables: "$" + name bound to the
// field with the template store's type code (2 u16, 4 32-bit integer, 5 u32,
// 7 text). The text floor registers it at start-up; without one nothing is
// published.
using TextVariablePublisher = void (*)(const char* name, const void* address, int typeCode);
void SetTextVariablePublisher(TextVariablePublisher publisher);

}  // namespace qx::assets
