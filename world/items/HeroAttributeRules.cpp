/*
 * Rebuilds the hero's derived values from base stats, equipment, set options, sockets and buffs.
 * Recalculate drives it: it first settles the five added stats, then runs CalculateDamage and
 * CalculateBlocking, which read those sums, and finally fills the ratings and the target preview.
 * Results are written into the hero record itself. The set option and socket services keep state
 * between calls, so their refresh, clear and summary calls have to come before the queries that
 * rely on them.
 */
#include "world/items/HeroAttributeRules.h"

#include <algorithm>

#include "platform/Random.h"
#include "world/character/CharacterClasses.h"
#include "world/character/ItemAttributes.h"
#include "world/items/HeroItemOptions.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

using assets::CharacterAttribute;
using assets::ITEM;

// Indices into the hero's equipment array.
constexpr int kRightHand = 0, kLeftHand = 1, kWings = 7, kPendant = 9, kFirstRing = 10, kSecondRing = 11;

// The buff value A(n): value 1 of the add-option record of item type 14 × 512 + n.
uint32_t HeroBuffValue(int n) { return static_cast<uint32_t>(GetItemAddOptionTable().GetValue1(14 * 512 + n)); }

int HeroBaseClass(const CharacterAttribute& hero) { return CCharacterManager::GetBaseClass(HeroClassCode(hero)); }

bool IsOccupiedSlot(const ITEM& item) { return item.Type != -1; }
// A worn-out item, at durability 0, counts as absent for hand and jewellery bonuses.
bool IsOccupiedWithDurability(const ITEM& item) { return item.Type != -1 && item.Durability != 0; }

uint32_t ItemOptionTotal(int id, const ITEM& item) {
  uint32_t total = 0;
  SumItemOption(total, id, item);
  return total;
}

// The full durability comes from the item attribute table, while the item itself holds what is
// left.
float WearPenaltyOf(const ITEM& item, int excellent, int setByte) {
  const int base = CGMItemMng::GetInstance().GetItemAttribute(item.Type).Durability;
  return GetDurabilityPenalty(item.Durability, base, item.Level, excellent, setByte);
}

int HeroRangedWeaponType(const ITEM& item) {
  const int kind = CGMItemMng::GetInstance().GetItemKind(item.Type);
  return kind == 8 ? 1 : kind == 9 ? 2 : 0;
}

bool IsStaffRangeType(int type) { return type >= 2560 && type <= 3072; }

// The damage of one hand: its range and options 80, reduced by its wear.
void HandDamageOf(const ITEM& item, uint32_t& a, uint32_t& b) {
  const float p = WearPenaltyOf(item, item.ExcellentOption, item.AncientOption);
  // Option 80 joins both ends of the range before the wear reduction, so it shrinks together with
  // the weapon's own damage.
  const uint32_t option = ItemOptionTotal(80, item);
  a = ReduceByPenalty(item.DamageMin + option, p);
  b = ReduceByPenalty(item.DamageMax + option, p);
  if (IsStaffRangeType(item.Type)) {
    // Staff-range damage is kept to 16 bits, so a value of 65536 or more wraps.
    a = static_cast<uint16_t>(a);
    b = static_cast<uint16_t>(b);
  }
}

// Flat option 94 goes in before option 95, so what 95 works out from the field already includes
// it. Both act on the running total, which makes the order of the calls in CalculateDamage matter.
void AddDamageOptions94And95(uint32_t& min, uint32_t& max, const ITEM& item) {
  SumItemOption(min, 94, item);
  SumItemOption(max, 94, item);
  ApplyItemOptionPercent(min, 95, item, 2);
  ApplyItemOptionPercent(max, 95, item, 2);
}

// x += (u16)(x × ((2L + 1) × 0.01) + 1.0), in float.
void GrowByPairedLevel(uint32_t& x, int level) {
  // For x = 210 and level 5 this is 210 × 0.11 + 1 = 24.1, so x becomes 234. The added 1.0 gives
  // even a tiny x some growth.
  const float grown = static_cast<float>(x) * (static_cast<float>(2 * level + 1) * 0.01f) + 1.0f;
  x += static_cast<uint16_t>(static_cast<int64_t>(grown));
}

// The step through a 64-bit integer makes a value above 65535 wrap. Converting such a float
// straight to 16 bits would be undefined.
uint16_t TruncToU16(float value) { return static_cast<uint16_t>(static_cast<int64_t>(value)); }

}  // namespace

HeroAttributeRules& GetHeroAttributeRules() {
  static HeroAttributeRules rules;
  return rules;
}

// Adds to the fields and never clears them, so it has to run once on freshly set values; a second
// run would count the buffs twice.
void HeroAttributeRules::ApplyBuffStatBonuses(CharacterAttribute& hero) {
  uint32_t* fields[5] = {&hero.add_strength, &hero.add_dexterity, &hero.add_vitality, &hero.add_energy,
                         &hero.add_charisma};
  for (int i = 0; i < 5; ++i) {
    // Buff 50 + i pairs with value record 78 + i and field i, so buff 52 adds record 80 to
    // vitality. The break lets only the lowest-numbered buff present count.
    if (HeroHasBuff(50 + i)) {
      *fields[i] += HeroBuffValue(78 + i);
      break;
    }
  }
  // Below 380 energy the buff adds nothing (the unsigned formula would give its cap).
  if (HeroHasBuff(130) && hero.energy >= 380)
    hero.add_vitality += std::min<uint32_t>((hero.energy - 380) / 10 + 30, 200);
}

// Needs the final add_ stats and socket totals, so Recalculate calls it after settling them. The
// steps run on shared running totals: percentages cover what was added before them and not what
// follows, so moving a step changes the result.
void HeroAttributeRules::CalculateDamage(CharacterAttribute& hero) {
  const uint32_t S = hero.strength + hero.add_strength;
  const uint32_t D = hero.dexterity + hero.add_dexterity;
  const uint32_t V = hero.vitality + hero.add_vitality;
  const uint32_t E = hero.energy + hero.add_energy;
  ITEM* e = hero.equipment;

  uint32_t min = 0, max = 0;
  // The right hand alone decides whether the ranged formula applies, and a worn-out weapon there
  // falls back to the class formula.
  const int ranged = HeroRangedWeaponType(e[kRightHand]);
  if ((ranged == 1 || ranged == 2) && e[kRightHand].Durability != 0) {
    // Each term is divided on its own and loses its fraction: D = 700 and S = 140 give a minimum
    // of 100 + 10 = 110 and a maximum of 175 + 17 = 192.
    min = D / 7 + S / 14;
    max = D / 4 + S / 8;
  } else {
    switch (HeroBaseClass(hero)) {
      case 1: min = S / 6; max = S / 4; break;
      case 2: case 5: min = (S + D) / 7; max = (S + D) / 4; break;
      case 3: min = E / 12 + S / 6; max = S / 4 + E / 9; break;
      case 4: min = E / 14 + S / 7; max = E / 10 + S / 5; break;
      case 6: min = V / 15 + S / 7; max = V / 12 + S / 5; break;
      default: min = S / 8; max = S / 4; break;
    }
  }
  // These are references into the hero record, so each step below changes the stored result
  // directly.
  uint32_t& rightMin = hero.attack_damage_min_right;
  uint32_t& rightMax = hero.attack_damage_max_right;
  uint32_t& leftMin = hero.attack_damage_min_left;
  uint32_t& leftMax = hero.attack_damage_max_left;
  uint32_t* all[4] = {&leftMin, &leftMax, &rightMin, &rightMax};
  rightMin = min;
  rightMax = max;
  leftMin = min;
  leftMax = max;
  auto addAll = [&all](uint32_t v) {
    for (uint32_t* f : all) *f += v;
  };

  const ITEM& wings = e[kWings];
  // Unlike the other slots, wings are not dropped at durability 0; they go through the wear
  // penalty instead. Wings whose table durability is 0 are left out.
  if (IsOccupiedSlot(wings)) {
    const int base = CGMItemMng::GetInstance().GetItemAttribute(wings.Type).Durability;
    if (base != 0) {
      const float p = GetDurabilityPenalty(wings.Durability, base, wings.Level, 0, 0);
      addAll(ReduceByPenalty(ItemOptionTotal(80, wings), p));
    }
  }

  const ITEM& right = e[kRightHand];
  if (IsOccupiedWithDurability(right)) {
    uint32_t a = 0, b = 0;
    HandDamageOf(right, a, b);
    if (IsStaffRangeType(right.Type)) {
      // A staff-range item in the right hand puts its damage into the left-hand fields.
      leftMin += a;
      leftMax += b;
    } else {
      rightMin += a;
      rightMax += b;
    }
    AddDamageOptions94And95(rightMin, rightMax, right);
  }

  const ITEM& left = e[kLeftHand];
  if (IsOccupiedWithDurability(left)) {
    uint32_t a = 0, b = 0;
    HandDamageOf(left, a, b);
    leftMin += a;
    leftMax += b;
    AddDamageOptions94And95(leftMin, leftMax, left);
  }

  const ITEM& pendant = e[kPendant];
  if (IsOccupiedWithDurability(pendant)) {
    // The pendant belongs to neither hand, so its options go to both.
    AddDamageOptions94And95(rightMin, rightMax, pendant);
    AddDamageOptions94And95(leftMin, leftMax, pendant);
  }

  for (int slot : {kFirstRing, kSecondRing}) {
    const ITEM& ring = e[slot];
    if (!IsOccupiedWithDurability(ring)) continue;
    // Rings give only option 95, and pass their own second special value where the other items
    // pass a fixed 2.
    for (uint32_t* f : all) ApplyItemOptionPercent(*f, 95, ring, ring.SpecialValue[1]);
  }

  IItemSetOptions& sets = GetItemSetOptions();
  // Counted options are not counted again until the flags are cleared, so this lets the queries
  // below start fresh.
  sets.ClearCountedFlags();
  uint32_t v = 0;
  sets.AddSetOptionValue(v, 210);
  // The product is formed in 64 bits so that a large field times v cannot overflow. A field of 250
  // with v = 10 becomes 275.
  for (uint32_t* f : all) *f += static_cast<uint32_t>(static_cast<uint64_t>(*f) * v / 100u);

  // Each query counts its options once; its sum goes to every field named.
  uint32_t minimumBonus = 0, maximumBonus = 0, dexterityBonus = 0, strengthBonus = 0;
  sets.AddSetOptionValue(minimumBonus, 173);
  sets.AddSetOptionValue(maximumBonus, 174);
  leftMin += minimumBonus;
  rightMin += minimumBonus;
  leftMax += maximumBonus;
  rightMax += maximumBonus;
  sets.AddSetOptionPerStat(dexterityBonus, D, 193);
  addAll(dexterityBonus);
  sets.AddSetOptionPerStat(strengthBonus, S, 192);
  addAll(strengthBonus);

  const auto inGroup4 = [](const ITEM& item) { return item.Type >= 2048 && item.Type <= 2559; };
  // With both hands in group 4, an item of type 2055 on the left strengthens the right-hand
  // damage, and one of type 2063 on the right strengthens the left. At most one of the two
  // applies, and level 0 gives nothing.
  if (inGroup4(left) && inGroup4(right)) {
    if (left.Type == 2055 && left.ItemLevel() >= 1) {
      GrowByPairedLevel(rightMin, left.ItemLevel());
      GrowByPairedLevel(rightMax, left.ItemLevel());
    } else if (right.Type == 2063 && right.ItemLevel() >= 1) {
      GrowByPairedLevel(leftMin, right.ItemLevel());
      GrowByPairedLevel(leftMax, right.ItemLevel());
    }
  }

  // These three buffs are independent and can all count at once, unlike buffs 50 to 54.
  if (HeroHasBuff(46)) addAll(HeroBuffValue(74));
  if (HeroHasBuff(36)) addAll(HeroBuffValue(47));
  if (HeroHasBuff(80)) addAll(HeroBuffValue(87));

  const SocketItemTotals sockets = GetSocketItemManager().Totals();
  leftMin += sockets.damageMin;
  rightMin += sockets.damageMin;
  leftMax += sockets.damageMax;
  rightMax += sockets.damageMax;

  // At level 300 this adds 145. Coming last, it is not raised by any percentage above.
  if (HeroHasBuff(91)) addAll(hero.level / 3u + 45u);
  if (HeroHasBuff(94)) addAll(30);
}

// Reads the added dexterity and the socket totals, so both must be up to date. The class sets the
// divisor for dexterity, and item bonuses are added on top.
void HeroAttributeRules::CalculateBlocking(CharacterAttribute& hero) {
  const uint32_t D = hero.dexterity + hero.add_dexterity;
  uint32_t value = 0;
  switch (HeroBaseClass(hero)) {
    case 2: case 5: value = D / 4; break;
    case 4: value = D / 7; break;
    case 6: value = D / 10; break;
    default: value = D / 3; break;
  }
  const ITEM* e = hero.equipment;
  const ITEM& left = e[kLeftHand];
  if (IsOccupiedWithDurability(left)) {
    // The same wear penalty reduces the item's own blocking and its option 83, each separately.
    const float p = WearPenaltyOf(left, left.ExcellentOption, left.AncientOption);
    value += ReduceByPenalty(left.SuccessfulBlocking, p);
    value += ReduceByPenalty(ItemOptionTotal(83, left), p);
    ApplyItemOptionPercent(value, 91, left, 10);
  }
  for (int slot : {2, 3, 4, 5, 6, 11, 10}) ApplyItemOptionPercent(value, 91, e[slot], 10);
  const float factor = GetSocketItemManager().Totals().blockingFactor;
  // The socket factor scales the finished sum and the fraction is cut: 133 with a factor of 1.05
  // gives 139.
  hero.successful_blocking = static_cast<uint32_t>(static_cast<int64_t>(static_cast<float>(value) * factor));
}

// The order is part of the contract: clear the added stats, collect them, let server values
// replace them, then derive damage, blocking and ratings. Calling it again starts over, because
// the added stats are reset and not carried on.
void HeroAttributeRules::Recalculate(CharacterAttribute& hero) {
  IItemSetOptions& sets = GetItemSetOptions();
  ISocketItemManager& sockets = GetSocketItemManager();
  sets.RefreshActiveSetOptions(hero.equipment, assets::kHeroEquipmentSlots);
  sets.ClearCountedFlags();

  // Everything below only adds to these fields, so without the reset each recalculation would pile
  // onto the last one.
  hero.add_strength = hero.add_dexterity = hero.add_vitality = hero.add_energy = hero.add_charisma = 0;

  // Has to run before Totals, which CalculateDamage and CalculateBlocking also read later.
  sockets.RunSummarySteps(hero.equipment, assets::kHeroEquipmentSlots);
  const SocketItemTotals socketTotals = sockets.Totals();
  hero.add_strength += socketTotals.strength;
  hero.add_dexterity += socketTotals.dexterity;
  hero.add_vitality += socketTotals.vitality;
  hero.add_energy += socketTotals.energy;

  GetItemTextHelpers().AddItemExtraStatOptions(hero.equipment, assets::kHeroEquipmentSlots, hero.add_strength,
                                               hero.add_dexterity, hero.add_vitality, hero.add_energy,
                                               hero.add_charisma);
  ApplyBuffStatBonuses(hero);

  uint32_t values[5] = {};
  sets.GetEquipmentStatValues(values);
  // Only the first present buff of 50..53 counts.
  uint32_t buffed[4] = {};  // strength, dexterity, vitality, energy
  for (int i = 0; i < 4; ++i) {
    if (HeroHasBuff(50 + i)) {
      buffed[i] = HeroBuffValue(78 + i);
      break;
    }
  }
  // Built from its own sources and not from the add_ fields. Energy comes before vitality here,
  // the reverse of the buffed array, so the indices 3 and 2 are crossed on purpose.
  const uint32_t totals[5] = {
      hero.strength + socketTotals.strength + buffed[0] + values[0],
      hero.dexterity + socketTotals.dexterity + buffed[1] + values[1],
      hero.energy + socketTotals.energy + buffed[3] + values[2],
      hero.vitality + socketTotals.vitality + buffed[2] + values[3],
      hero.charisma + values[4],
  };
  sets.AddEquipmentStatBonuses(totals, hero);

  sets.RefreshActiveSetOptions(hero.equipment, assets::kHeroEquipmentSlots);

  const ITEM& wings = hero.equipment[kWings];
  // The requirement check receives the hero after the bonuses above have been added. Charisma
  // gained here is lost again if server values are in use, because they overwrite the field.
  if (wings.Type == 6686 && CheckItemRequirements(hero, &wings)) {
    for (int i = 0; i < wings.SpecialNum && i < assets::kItemSpecialOptions; ++i)
      if (wings.Special[i] == 172 && wings.Durability != 0) hero.add_charisma += wings.SpecialValue[i];
  }

  // The buff additions count once: with the server's values they are added
  // again on top of them, without they were added above.
  if (hero.server_values_flag != 0) {
    // Plain assignment: the socket, item and set additions collected so far are replaced, not
    // topped up.
    hero.add_strength = hero.server_add_values[0];
    hero.add_dexterity = hero.server_add_values[1];
    hero.add_vitality = hero.server_add_values[2];
    hero.add_energy = hero.server_add_values[3];
    hero.add_charisma = hero.server_add_values[4];
    ApplyBuffStatBonuses(hero);
  }

  CalculateDamage(hero);
  hero.CopyShownMagicDamage();
  hero.CopyShownCurseDamage();

  // Computed only now, so these sums include either the server's additions or the local ones. For
  // the common formula, S = 100, D = 200 and L = 100 give 25 + 300 + 500 = 825.
  const uint32_t S = hero.strength + hero.add_strength;
  const uint32_t D = hero.dexterity + hero.add_dexterity;
  const uint32_t C = hero.charisma + hero.add_charisma;
  const uint32_t L = hero.level;
  const int baseClass = HeroBaseClass(hero);
  if (baseClass == 4)
    hero.attack_rating = static_cast<uint16_t>(5 * L + 5 * D / 2 + C / 10 + S / 6);
  else if (baseClass == 6)
    hero.attack_rating = 3 * L + 5 * D / 4 + S / 6;
  else
    hero.attack_rating = static_cast<uint16_t>(S / 4 + 3 * D / 2 + 5 * L);
  sets.AddSetOptionValue(hero.attack_rating, 177);
  hero.attack_rating += socketTotals.attackRating;

  CalculateBlocking(hero);
  hero.CopyDefense();

  for (int slot = 2; slot <= 7; ++slot) {
    const ITEM& item = hero.equipment[slot];
    if (item.Durability != 0) hero.magic_defense = IsOccupiedSlot(item) ? item.MagicDefense : 0;
  }

  // Dexterity is cut to 16 bits before it is scaled, so a sum of 65536 or more wraps.
  const float d16 = static_cast<float>(static_cast<uint16_t>(hero.add_dexterity + hero.dexterity));
  const float lv = static_cast<float>(hero.level);
  struct PkFactors {
    float blockLevel, blockDex, attackLevel, attackDex;
  };
  static constexpr PkFactors kPk[7] = {
      {2.0f, 0.25f, 3.0f, 4.0f}, {2.0f, 0.5f, 3.0f, 4.5f}, {2.0f, 0.1f, 3.0f, 0.6f},  {2.0f, 0.25f, 3.0f, 3.5f},
      {2.0f, 0.5f, 3.0f, 4.0f},  {2.0f, 0.5f, 3.0f, 3.5f}, {1.5f, 0.2f, 2.6f, 3.6f},
  };
  // The class indexes the table, so a value outside 0 to 6 must not reach it. Class 0 at level 400
  // with 1000 dexterity gets 800 + 250 = 1050 blocking and 1200 + 4000 = 5200 attack.
  if (baseClass >= 0 && baseClass <= 6) {
    const PkFactors& k = kPk[baseClass];
    hero.successful_blocking_pk = TruncToU16(k.blockLevel * lv + k.blockDex * d16);
    hero.attack_rating_pk = TruncToU16(k.attackLevel * lv + k.attackDex * d16);
  } else {
    hero.successful_blocking_pk = 0;
    hero.attack_rating_pk = 0;
  }

  // Target preview, in 16-bit arithmetic.
  hero.final_attack_damage_right = static_cast<int16_t>(hero.attack_damage_right - hero.target_defense);
  hero.final_attack_damage_left = static_cast<int16_t>(hero.attack_damage_left - hero.target_defense);
  int randomTerm = 0;
  // The test keeps the divisor at 1 or more. A range of 20 to 30 draws 0 to 10, both ends
  // included, and a reversed range adds 0.
  if (hero.target_damage_max >= hero.target_damage_min)
    randomTerm = client::Rand() % (hero.target_damage_max - hero.target_damage_min + 1);
  hero.final_hit_point =
      static_cast<int16_t>(static_cast<uint16_t>(hero.target_damage_min + randomTerm - static_cast<uint16_t>(hero.defense)));
  hero.final_attack_rating =
      std::min<uint16_t>(static_cast<uint16_t>(static_cast<uint16_t>(hero.attack_rating) - hero.target_blocking), 100);
  hero.final_defense_rating = std::min<uint16_t>(
      static_cast<uint16_t>(static_cast<uint16_t>(hero.successful_blocking) - hero.target_attack_rating), 100);
  // The draw is 0 to 99, so a rating of 100 always succeeds and 0 never does. Each recalculation
  // rolls again, so the two flags can change while the stats stay the same.
  hero.final_success_attack = client::Rand() % 100 < hero.final_attack_rating ? 1 : 0;
  hero.final_success_defense = client::Rand() % 100 < hero.final_defense_rating ? 1 : 0;
}

}  // namespace qx::world
