/*
 * Turns the hero's record, the skill list and the party into new Lua tables, and supplies the
 * number helpers for bars and their texts. Each Make function leaves one table on the stack for
 * its caller, and nested tables are built on top and then taken in as fields. They read the
 * client's global records at the time of the call and keep nothing, so a table is a snapshot and
 * does not follow later changes. Without a hero record the two character tables hold only "valid"
 * as false, which scripts must test before reading anything else.
 */
#include "script/ScriptHeroTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "assets/CharacterAttribute.h"
#include "net/SocialState.h"
#include "script/ScriptItemTables.h"
#include "script/ScriptTableFields.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutNumber;
using fields::PutText;

namespace {

// A resource bar's current value of a maximum in percent; 0 without a maximum.
double HeroBarPercent(uint32_t value, uint32_t maximum) {
  // The product is formed in double, so large values do not overflow 32 bits. Nothing is capped:
  // 150 of 100 gives 150.
  return maximum == 0 ? 0.0 : static_cast<double>(value) * 100.0 / static_cast<double>(maximum);
}

// The machine table's "real_" ratios: 1 unless the maximum is above the value.
double HeroBarRealRatio(uint32_t value, uint32_t maximum) {
  // This also catches a maximum of 0, so the division below never meets it. 50 of 200 gives 0.25,
  // while 0 of 0 gives 1, where HeroBarPercent gives 0.
  if (maximum <= value) return 1.0;
  return static_cast<double>(static_cast<float>(value) / static_cast<float>(maximum));
}

// Writes three fields from one name: for "life" at 30 of 120 they are life = 30, life_max = 120
// and life_percent = 25.
void PutHeroBar(lua_State* L, const char* name, uint32_t value, uint32_t maximum) {
  const std::string base = name;
  PutNumber(L, base.c_str(), value);
  PutNumber(L, (base + "_max").c_str(), maximum);
  PutNumber(L, (base + "_percent").c_str(), HeroBarPercent(value, maximum));
}

// Drops the fraction toward zero. Casting NaN or a double outside the range is undefined, so NaN
// becomes 0 and the rest stops at the limits before the cast is reached.
int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is the first double past the signed range.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// Compares the names byte by byte, upper and lower case apart. Neither array needs a terminator:
// both lengths stop at the array's width, and the bytes are compared only when the lengths are
// equal. Without a hero no name matches.
bool IsHeroName(const char* name, size_t width) {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  const size_t length = strnlen(name, width);
  return length == strnlen(hero->Name, sizeof(hero->Name)) && std::memcmp(name, hero->Name, length) == 0;
}

}  // namespace

void MakeCharacterAttributeTable(lua_State* L) {
  lua_newtable(L);
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  PutBool(L, "valid", hero != nullptr);
  if (hero == nullptr) return;
  // The length is bounded by the array, since a name that fills it has no terminator.
  PutText(L, "name", std::string_view(hero->name, strnlen(hero->name, sizeof(hero->name))));
  PutInteger(L, "class", hero->class_code);
  PutInteger(L, "skin", hero->skin);
  PutInteger(L, "level", hero->level);
  PutNumber(L, "reset", hero->reset);
  PutNumber(L, "experience", static_cast<double>(hero->experience));
  PutNumber(L, "base_experience", static_cast<double>(hero->base_experience));
  PutNumber(L, "next_experience", static_cast<double>(hero->next_experience));
  PutNumber(L, "exp_percent", hero->GetExperiencePercent());
  PutBool(L, "is_master_level", hero->IsMasterLevel());
  PutNumber(L, "max_character_level", hero->max_character_level);
  PutNumber(L, "strength", hero->strength);
  PutNumber(L, "dexterity", hero->dexterity);
  PutNumber(L, "vitality", hero->vitality);
  PutNumber(L, "energy", hero->energy);
  PutNumber(L, "charisma", hero->charisma);
  PutHeroBar(L, "life", hero->life, hero->life_max);
  PutHeroBar(L, "mana", hero->mana, hero->mana_max);
  PutHeroBar(L, "shield", hero->shield, hero->shield_max);
  PutHeroBar(L, "skill_mana", hero->skill_mana, hero->skill_mana_max);
  PutNumber(L, "attack_rating", hero->attack_rating);
  PutNumber(L, "attack_rating_pk", hero->attack_rating_pk);
  PutNumber(L, "successful_blocking", hero->successful_blocking);
  PutNumber(L, "successful_blocking_pk", hero->successful_blocking_pk);
  PutNumber(L, "defense", hero->defense);
  PutNumber(L, "magic_defense", hero->magic_defense);
  PutNumber(L, "critical_damage", hero->critical_damage);
  PutNumber(L, "walk_speed", hero->walk_speed);
  PutInteger(L, "level_up_point", hero->level_up_point);
  PutInteger(L, "add_point", hero->add_point);
  PutInteger(L, "max_add_point", hero->max_add_point);
  PutNumber(L, "minus_point", hero->minus_point);
  PutNumber(L, "max_minus_point", hero->max_minus_point);
  PutInteger(L, "ability", hero->ability);
  // The three times become a list at 1 to 3, from the array's 0 to 2.
  lua_createtable(L, 3, 0);
  for (int i = 0; i < 3; ++i) {
    lua_pushinteger(L, hero->ability_times[i]);
    lua_rawseti(L, -2, i + 1);
  }
  lua_setfield(L, -2, "ability_times");
  PutNumber(L, "penalty_time_pk", hero->penalty_time_pk);
  PutInteger(L, "skill_number", hero->skill_number);
  PutInteger(L, "skill_master_number", hero->skill_master_number);
  // The list is left on top of the stack, where the next line takes it in as a field; nothing may
  // be pushed in between.
  MakeSkillListTable(L, hero);
  lua_setfield(L, -2, "skills");
}

// Covers the money, account, combat and equipment values that the attribute table does not carry.
// It reads the same record, and a script that wants both sets calls for both tables.
void MakeCharacterMachineTable(lua_State* L) {
  lua_newtable(L);
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  PutBool(L, "valid", hero != nullptr);
  if (hero == nullptr) return;
  PutNumber(L, "gold", static_cast<double>(hero->gold));
  PutNumber(L, "coin1", hero->coin1);
  PutNumber(L, "coin2", hero->coin2);
  PutNumber(L, "coin3", hero->coin3);
  // Always a float, whatever the amount, so scripts meet one number kind.
  PutNumber(L, "storage_gold", static_cast<double>(hero->storage_gold));
  PutInteger(L, "account_level", hero->account_level);
  PutText(L, "account_expire_date",
          std::string_view(hero->account_expire_date, strnlen(hero->account_expire_date, sizeof(hero->account_expire_date))));
  PutNumber(L, "attack_damage_right", hero->attack_damage_right);
  PutNumber(L, "attack_damage_left", hero->attack_damage_left);
  // The key is the same as in the attribute table but the value comes from another field of the
  // record, so the two may differ.
  PutNumber(L, "critical_damage", hero->sample_critical_damage);
  PutNumber(L, "final_attack_damage_right", hero->final_attack_damage_right);
  PutNumber(L, "final_attack_damage_left", hero->final_attack_damage_left);
  PutNumber(L, "final_hit_point", hero->final_hit_point);
  PutNumber(L, "final_attack_rating", hero->final_attack_rating);
  PutNumber(L, "final_defense_rating", hero->final_defense_rating);
  PutBool(L, "final_success_attack", hero->final_success_attack != 0);
  PutBool(L, "final_success_defense", hero->final_success_defense != 0);
  // These are ratios where 1 means full, not percentages as in the attribute table.
  PutNumber(L, "real_life", HeroBarRealRatio(hero->life, hero->life_max));
  PutNumber(L, "real_mana", HeroBarRealRatio(hero->mana, hero->mana_max));
  PutNumber(L, "real_shield", HeroBarRealRatio(hero->shield, hero->shield_max));
  PutNumber(L, "real_skill_mana", HeroBarRealRatio(hero->skill_mana, hero->skill_mana_max));
  PutInteger(L, "infinity_arrow_additional_mana", hero->infinity_arrow_additional_mana);
  PutBool(L, "power_level_up", hero->power_level_up != 0);
  PutInteger(L, "attack_state", hero->attack_state);
  MakeEquipmentTable(L, hero->equipment, assets::kHeroEquipmentSlots);
  lua_setfield(L, -2, "equipment");
  // The record keeps the display list for its first positions only.
  MakeEquipmentTable(L, hero->equipment_fake, assets::kHeroFakeEquipmentSlots);
  lua_setfield(L, -2, "equipment_fake");
}

// Skips empty slots and closes the gaps, so the list has no holes and its length can be trusted by
// scripts. The "slot" field keeps the original place, counted from 0: skills 7, 0, 9 give two
// entries with slots 0 and 2. A null record gives an empty list.
void MakeSkillListTable(lua_State* L, const assets::CharacterAttribute* hero) {
  lua_newtable(L);
  if (hero == nullptr) return;
  lua_Integer position = 0;
  for (int i = 0; i < assets::kHeroSkillSlots; ++i) {
    if (hero->skills[i] == 0) continue;
    lua_createtable(L, 0, 4);
    PutInteger(L, "slot", i);
    PutInteger(L, "type", hero->skills[i]);
    PutInteger(L, "level", hero->skill_level[i]);
    PutInteger(L, "delay", hero->skill_delay[i]);
    lua_rawseti(L, -2, ++position);
  }
}

// The position counts from 0 and decides both the "slot", which is one higher, and the leader, who
// is the member at 0.
void MakePartyMemberTable(lua_State* L, const network::PartyMemberEntry& member, int position) {
  const int32_t index = member.viewportIndex;
  const int32_t current = static_cast<int32_t>(member.life);
  const int32_t maximum = static_cast<int32_t>(member.maxLife);
  lua_createtable(L, 0, 16);
  PutInteger(L, "slot", position + 1);
  PutText(L, "name", std::string_view(member.name, strnlen(member.name, sizeof(member.name))));
  PutInteger(L, "number", member.number);
  PutInteger(L, "map", member.map);
  PutInteger(L, "x", member.x);
  PutInteger(L, "y", member.y);
  PutInteger(L, "current_hp", current);
  PutInteger(L, "max_hp", maximum);
  // A maximum of 0 or below gives 0 and is never divided by. The factor is 100.0 so that the sum
  // runs in double: 50 of 200 gives 25.0.
  PutNumber(L, "hp_percent", maximum <= 0 ? 0.0 : current * 100.0 / maximum);
  PutInteger(L, "step_hp", member.lifeLevel);
  PutInteger(L, "index", index);
  PutBool(L, "is_leader", position == 0);
  // The three states come from the viewport index and can overlap: 0 and up is online, -1 is
  // offline only, and -2 is both pending and offline.
  PutBool(L, "is_online", index >= 0);
  PutBool(L, "is_pending", index == -2);
  PutBool(L, "is_offline", index < 0);
  // Recognised by name, so it does not depend on the viewport index.
  PutBool(L, "is_me", IsHeroName(member.name, sizeof(member.name)));
}

void MakePartyTable(lua_State* L) {
  // The count is held within the array's size before it steers the loop, and a negative one
  // becomes 0.
  const int count = std::clamp<int32_t>(network::g_nPartyCount, 0, network::kMaxPartyMembers);
  lua_createtable(L, 0, 5);
  lua_createtable(L, count, 0);
  for (int p = 0; p < count; ++p) {
    MakePartyMemberTable(L, network::g_PartyMembers[static_cast<size_t>(p)], p);
    lua_rawseti(L, -2, p + 1);
  }
  lua_setfield(L, -2, "members");
  PutInteger(L, "count", count);
  PutBool(L, "has_party", count > 0);
  // The reference can be taken at any count, but the name behind it is used only when the count is
  // above 0. An entry left there from before therefore does not name a leader once the party is
  // empty.
  const network::PartyMemberEntry& leader = network::g_PartyMembers[0];
  PutText(L, "leader_name",
          count > 0 ? std::string_view(leader.name, strnlen(leader.name, sizeof(leader.name))) : std::string_view());
  PutBool(L, "is_leader",
          count > 0 && IsHeroName(leader.name, sizeof(leader.name)));
}

// Fractions are cut, not rounded: 99.9 and 150 give "99/150".
std::string FormatCurrentMax(double current, double maximum) {
  return std::to_string(TruncateToInt64(current)) + "/" + std::to_string(TruncateToInt64(maximum));
}

// A maximum of 0, below 0 or NaN gives 0. The result is not capped, so a value above its maximum
// gives more than 100.
double PercentOf(double value, double maximum) { return maximum > 0.0 ? value * 100.0 / maximum : 0.0; }

double RatioOf(double value, double maximum) {
  // Written as a negated test so that NaN, for which every comparison is false, is caught along
  // with 0 and negative maximums.
  if (!(maximum > 0.0)) return 0.0;
  const double ratio = value / maximum;
  // NaN can still come from the value, or from infinity over infinity, and clamp would pass it on,
  // so it is turned into 0 first.
  if (std::isnan(ratio)) return 0.0;
  // 3 of 4 gives 0.75, 5 of 4 gives 1 and -1 of 4 gives 0.
  return std::clamp(ratio, 0.0, 1.0);
}

}  // namespace qx::script
