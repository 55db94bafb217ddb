/*
 * Turns an item's packed level, excellent and set bytes, together with the table attributes of its
 * type, into the values the item carries: damage, defence, requirements and a list of special
 * options. ConvertItemValues unpacks the bytes once and works through numbered steps, where later
 * steps overwrite or add to earlier results. The helpers above it hold the per-type exceptions and
 * append to the option list. Types with a custom option entry get their list from a row table
 * instead, through EvaluateCustomOptionRows and MapCustomOptionCode. Services for pet parts and
 * extra options come from the registered item services.
 */
#include "world/items/ItemTypeRanges.h"
#include "world/items/ItemValueConversion.h"

#include <algorithm>

#include "assets/CharacterAttribute.h"
#include "world/ItemWings.h"
#include "world/character/ItemAttributes.h"
#include "world/items/CustomItemOptions.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

using assets::ITEM;

// The level growth of values at levels 10..15.
int ValueGrowthOfLevel(int level) {
  // These add to the 3 per level that callers count up to level 9, and the steps widen from 5 to
  // 9. Level 13 thus gives 3 × 9 + 22 = 49. The index holds only up to level 15, which the four
  // level bits guarantee.
  static constexpr int kGrowth[6] = {4, 9, 15, 22, 30, 39};
  return level >= 10 ? kGrowth[level - 10] : 0;
}

int DefenseGrowthOfWings(int level) {
  static constexpr int kGrowth[6] = {5, 11, 18, 26, 35, 45};
  return level >= 10 ? kGrowth[level - 10] : 0;
}

// For these types the excellent bits alone do not raise the values; a set byte of 1 or 2 in its
// low bits still does.
bool ExcludedFromValueBoost(int type) {
  switch (type) {
    case 19: case 1037: case 2066: case 2570: case 2596: case 6186: case 6187: case 6193: case 6194: case 6686:
      return true;
    default:
      return InRange(type, 6147, 6150) || InRange(type, 6180, 6184) || InRange(type, 6274, 6279);
  }
}

// A result other than 0 replaces the computed share of damage and magic power for that type.
int FixedValueBoost(int type) {
  switch (type) {
    case 1030: return 15;
    case 2054: return 30;
    case 2567: return 25;
    default: return 0;
  }
}

// Keeps the low 16 bits, so 65536 becomes 0 and a negative value wraps to a large one.
uint16_t CutU16(int64_t v) { return static_cast<uint16_t>(v); }
int64_t TruncToInt(float v) { return static_cast<int64_t>(v); }

bool NoLevelRequirementBoost(int type) {
  switch (type) {
    case 22: case 23: case 1038: case 2069: case 2572: case 2579: case 3627: case 4139:
      return true;
    default:
      return InRange(type, 3613, 3617) || InRange(type, 4125, 4129) || InRange(type, 4637, 4641) || InRange(type, 5149, 5153) ||
             InRange(type, 5661, 5665);
  }
}

// The first option of the list whose id is one of the ids; -1 when none.
int FindSpecialOption(const ITEM& item, std::initializer_list<int> ids) {
  // The item's list is the outer loop, so the earliest entry wins whatever the order of the ids.
  for (int i = 0; i < item.SpecialNum; ++i)
    for (int id : ids)
      if (item.Special[i] == id) return i;
  return -1;
}

// The option of step d for the wing types; false when the type has none.
bool WingAddOption(int type, const CustomWingEntry* wing, int n, int e, int& id, int& value) {
  const bool high = e >= 32;
  const bool bit4 = (e & 16) != 0;
  // The value is 4 per step unless withN replaces it by the step itself: with n = 3, type 6145
  // gives id 81 with 12, and type 6144 gives id 86 with 3.
  value = 4 * n;
  auto withN = [&](int optionId) { id = optionId; value = n; };
  if (wing != nullptr) {
    // Bit 16 wins over bit 32 when both are set, here and in the cases below that test both.
    const int row = bit4 ? 0 : high ? 1 : 2;
    id = wing->addOptions[row][0];
    value = wing->addOptions[row][1] * n;
    return true;
  }
  switch (type) {
    case 6144: withN(86); return true;
    case 6145: case 6185: id = 81; return true;
    case 6146: case 6686: id = 80; return true;
    case 6147: if (high) withN(86); else id = 80; return true;
    case 6148: if (high) id = 81; else withN(86); return true;
    case 6149: case 6193: if (high) id = 80; else withN(86); return true;
    case 6150: id = high ? 80 : 81; return true;
    case 6180: case 6182: case 6184: case 6194:
      if (bit4) id = 80; else if (high) id = 84; else withN(86);
      return true;
    case 6181: if (bit4) id = 81; else if (high) id = 84; else withN(86); return true;
    case 6183: if (bit4) id = 80; else if (high) id = 81; else withN(86); return true;
    case 6186: id = high ? 81 : 82; return true;
    case 6187: if (bit4) id = 81; else if (high) id = 82; else withN(86); return true;
    default: return false;
  }
}

// The option id and value a custom option code gives.
void MapCustomOptionCode(const CustomOptionCode& option, int level, int& id, int& value) {
  // The value passes through unchanged unless a case scales it by the item level: code 100 with
  // value 5 at level 10 gives 5 × 10 + 50 = 100. A code without a case gives id 0.
  value = option.value;
  switch (option.code) {
    case 80: id = 80; break;
    case 81: id = 81; break;
    case 83: id = 84; break;
    case 84: id = 85; break;
    case 85: id = 86; break;
    case 97: id = 98; break;
    case 100: id = 101; value = option.value * level + 50; break;
    case 101: id = 102; value = option.value * level + 50; break;
    case 102: id = 103; break;
    case 103: id = 104; break;
    case 105: id = 109; value = option.value * level + 10; break;
    case 109: id = 106; break;
    case 110: id = 107; break;
    case 111: id = 108; break;
    case 113: id = 82; break;
    case 116: id = 32512; break;
    default: id = 0; break;
  }
}

void AppendWingBits(ITEM& item, int type, const CustomWingEntry* wing, int e, int L) {
  // An entry in the wing table comes first and brings its own ids and values, so the type ranges
  // below apply only to wings without one.
  if (wing != nullptr) {
    for (int bit = 0; bit < 4; ++bit)
      if ((e & (1 << bit)) != 0) item.AddSpecial(wing->excellentOptions[bit][0], wing->excellentOptions[bit][1]);
  } else if (type == 6686 || type == 6193) {
    // Grows with the level: 50 at level 0 and 125 at level 15.
    if ((e & 1) != 0) item.AddSpecial(101, (L + 10) * 5);
    if ((e & 2) != 0) item.AddSpecial(102, (L + 10) * 5);
    if ((e & 4) != 0) item.AddSpecial(103, 3);
    if ((e & 8) != 0 && type != 6193) item.AddSpecial(172, (L + 2) * 5);
  } else if (InRange(type, 6180, 6184) || type == 6187 || type == 6194) {
    static constexpr int kIds[4] = {103, 106, 107, 108};
    for (int bit = 0; bit < 4; ++bit)
      if ((e & (1 << bit)) != 0) item.AddSpecial(kIds[bit], 5);
  } else if (InRange(type, 6147, 6150) || type == 6186) {
    if ((e & 1) != 0) item.AddSpecial(101, (L + 10) * 5);
    if ((e & 2) != 0) item.AddSpecial(102, (L + 10) * 5);
    if ((e & 4) != 0) item.AddSpecial(103, 3);
    if ((e & 8) != 0) item.AddSpecial(104, 50);
    if ((e & 16) != 0) item.AddSpecial(98, 5);
  }
}

bool TakesLuckOption(int type, const CustomWingEntry* wing) {
  if (wing != nullptr) return true;
  // The same two types are denied the add option in AppendAddOption.
  if (InRange(type, 0, 6143)) return type != 2055 && type != 2063;
  return InRange(type, 6144, 6150) || InRange(type, 6180, 6187) || type == 6193 || type == 6194 || type == 6686;
}

void AppendAddOption(ITEM& item, int type, const CustomWingEntry* wing, int n, int e) {
  // For this type the steps are read as three separate bits, not as an amount: n = 5 adds ids 105
  // and 98.
  if (type == 6659) {
    if ((n & 1) != 0) item.AddSpecial(105, 5);
    if ((n & 2) != 0) item.AddSpecial(104, 50);
    if (n >= 4) item.AddSpecial(98, 5);
    return;
  }
  auto withStrength = [&](int id, int value) {
    item.AddSpecial(id, value);
    // Adds to the requirement computed in step 10, so this must run after it; n = 4 asks 140 more
    // strength.
    item.RequireStrength = CutU16(item.RequireStrength + 35 * n);
  };
  if (InRange(type, 0, 2559)) {
    if (type != 2055 && type != 2063) withStrength(80, 30 * n);
  } else if (InRange(type, 2560, 3071)) {
    withStrength(81, 30 * n);
  } else if (InRange(type, 3072, 3583)) {
    withStrength(83, 35 * n);
  } else if (InRange(type, 3584, 6143)) {
    withStrength(84, 15 * n);
  } else if (InRange(type, 6144, 6655) || type == 6686) {
    int id = 0, value = 0;
    // A type in this range that is neither in the wing table nor in the switch gets no option.
    if (WingAddOption(type, wing, n, e, id, value)) item.AddSpecial(id, value);
  } else if (InRange(type, 6664, 7167)) {
    item.AddSpecial(type == 6680 ? 204 : type == 6684 ? 205 : 86, n);
  }
}

}  // namespace

int GetItemTypeFromBytes(const uint8_t* bytes) {
  // The type is spread over three bytes: byte 0 holds the low eight bits, the top bit of byte 3
  // adds 256 and the high half of byte 5 is the group. Bytes 15, 0x80 and 0x70 give 15 + 256 + 7 ×
  // 512 = 3855.
  return bytes[0] + ((bytes[3] & 0x80) != 0 ? 256 : 0) + 512 * (bytes[5] >> 4);
}

// These types do not gain the extra 2 per level of magic power in step 4.
bool IsFlatMagicPowerType(int itemType) { return InRange(itemType, 1032, 1039) || itemType == 1041 || itemType == 1042; }

int EvaluateCustomOptionRows(int itemType, int level, int skillFlag, int luckFlag, int addLevel, int excellent,
                             CustomOptionCode* out, int capacity) {
  const CustomOptionEntry* entry = FindCustomOptionEntry(itemType);
  if (entry == nullptr || level > 15 || addLevel > 7 || excellent > 63) return -1;
  const int first = std::max(0, entry->firstRow);
  // Both ends are held inside the row table, so an entry with a negative start or too many rows
  // cannot read past it.
  const int last = std::min<int>(first + std::max(0, entry->rowCount), static_cast<int>(kCustomOptionRowCount));
  int h = 0;
  for (int i = first; i < last; ++i) {
    const CustomOptionRow& row = kCustomOptionRows[i];
    // The last matching row wins. With masks 8 and 16 and excellent bits 24, h becomes 16, and
    // only kind 2 rows with mask 16 apply below.
    if (row.kind == 2 && row.excellentMask > 0 && (row.excellentMask & excellent) != 0) h = row.excellentMask;
  }
  int c = 0;
  int slot = 10;
  for (int i = first; i < last; ++i) {
    const CustomOptionRow& row = kCustomOptionRows[i];
    bool applies = skillFlag >= row.requiredSkill && luckFlag >= row.requiredLuck && addLevel >= row.requiredAddLevel;
    if (row.kind == 2)
      applies = applies && row.excellentMask == h;
    else
      applies = applies && (row.excellentMask == -1 || (row.excellentMask & excellent) != 0);
    if (!applies) continue;
    const bool twoOptions = row.code == 130;
    // A row with code 130 writes two options, so room for both is checked before either is
    // written.
    if (c + 1 + (twoOptions ? 1 : 0) > capacity) break;
    const int value = row.kind == 2 ? row.value * addLevel : row.value;
    if (twoOptions) {
      // The slot starts at 10 and moves with each option written, so a two-option row ends the
      // evaluation once three options stand before it.
      if (slot + 1 > 13) break;
      out[c++] = {81, value};
      out[c++] = {113, value};
      slot += 2;
    } else {
      out[c++] = {row.code, value};
      ++slot;
    }
  }
  return c;
}

// The attributes are looked up by item.Type, so the type must be set before the call.
void ConvertItemValues(ITEM& item, int levelByte, int excellentByte, int setByte) {
  ConvertItemValues(item, CGMItemMng::GetInstance().GetItemAttribute(item.Type), levelByte, excellentByte, setByte);
}

// Besides Type, this reads AncientOption, ExcellentOption and ExtraTier98 from the item and does
// not set them itself, so the caller must fill them first. Results are rebuilt from the table
// attributes rather than from old item values, which lets the same item be converted again without
// its growth adding up.
void ConvertItemValues(ITEM& item, const ITEM_ATTRIBUTE& attr, int levelByte, int excellentByte, int setByte) {
  const int type = item.Type;
  const CustomWingEntry* wing = CGMItemWings::GetInstance().FindWing(type);
  IItemTextHelpers& texts = GetItemTextHelpers();

  // Layout of the level byte: bit 7 skill, bits 3 to 6 level, bit 2 luck, bits 0 and 1 the add
  // steps, with bit 6 of the excellent byte adding 4 more. Bytes 0x6D and 0x41 give level 13, no
  // skill, luck, n = 5 and e = 1.
  const int L = (levelByte >> 3) & 15;
  const bool skill = (levelByte & 0x80) != 0;
  const bool luck = (levelByte & 0x04) != 0;
  const int n = (levelByte & 3) + ((excellentByte & 0x40) != 0 ? 4 : 0);
  const int e = excellentByte & 63;
  const bool A = (setByte & 3) == 1 || (setByte & 3) == 2;
  // A set item always counts as boosted; an excellent one does only outside the excluded types and
  // the wing table.
  const bool X = A || (e != 0 && !ExcludedFromValueBoost(type) && wing == nullptr);
  // Levels up to 9 count evenly through M, and K adds the steeper growth from level 10 on.
  const int M = std::min(L, 9);
  const int K = ValueGrowthOfLevel(L);
  const int T = FixedValueBoost(type);
  const int Lv = attr.Level;
  const bool wingKind = attr.Kind == 25 && wing == nullptr;

  // 1. Copies and starting values.
  item.Level = levelByte;
  item.Kind1 = attr.Kind1;
  item.Kind = attr.Kind;
  item.Kind3 = attr.Kind3;
  item.TwoHand = attr.TwoHand;
  item.AuxByte1 = attr.AuxByte1;
  item.AuxByte2 = attr.AuxByte2;
  item.AuxValue = attr.AuxValue;
  item.Width = CutU16(TruncToInt(attr.GetPixelWidth()));
  item.Height = CutU16(TruncToInt(attr.GetPixelHeight()));

  // 2, 3. Damage.
  auto grownDamage = [&](int value) {
    int v = value;
    // The share is taken from DamageMin for both ends, so the range shifts without widening. With
    // DamageMin 40, item level 50, level 11 and excellent bits only, the result is 40 + 25 + 27 +
    // 9 = 101. The test of Lv avoids a division by zero.
    if (X && Lv != 0) v += T != 0 ? T : attr.DamageMin * 25 / Lv + 5;
    if (A) v += (Lv + 30) / 40 + 5;
    return v + 3 * M + K;
  };
  item.DamageMin = attr.DamageMin != 0 ? CutU16(grownDamage(attr.DamageMin)) : attr.DamageMin;
  item.DamageMax = attr.DamageMax != 0 ? CutU16(grownDamage(attr.DamageMax)) : attr.DamageMax;

  // 4. Magic power.
  item.MagicPower = attr.MagicPower;
  if (attr.MagicPower != 0) {
    int v = attr.MagicPower;
    if (X && Lv != 0) v += T != 0 ? T : attr.MagicPower * 25 / Lv + 5;
    if (A) v += (Lv + 30) / 60 + 5;
    v += 3 * M + K;
    // Only the sum so far is halved, and the level bonus comes after it. An unboosted power of 60
    // at level 9 gives (60 + 27) / 2 = 43, then 61 with the bonus.
    v /= 2;
    if (!IsFlatMagicPowerType(type)) v += 2 * L;
    item.MagicPower = CutU16(v);
  }

  // 5. Blocking.
  item.SuccessfulBlocking = attr.SuccessfulBlocking;
  if (attr.SuccessfulBlocking != 0) {
    int v = attr.SuccessfulBlocking;
    if (X && Lv != 0) v += attr.SuccessfulBlocking * 25 / Lv + 5;
    // Stored in eight bits, so a sum above 255 would wrap.
    item.SuccessfulBlocking = static_cast<uint8_t>(v + 3 * M + K);
  }

  // 6, 7. Defence; type 6686 takes 15 as its table defence (kept here rather
  // than written into the shared table).
  const int attrDefense = type == 6686 ? 15 : attr.Defense;
  item.Defense = CutU16(attrDefense);
  if (attrDefense != 0) {
    int v = attrDefense;
    if (InRange(type, 3072, 3583)) {
      // Types of group 6 gain just 1 per level and skip both growth tables: a defence of 10 at
      // level 12 becomes 22.
      v += L;
      if (A) v += attrDefense * 20 / (Lv + 30) + 2;
    } else {
      if (X && Lv != 0) v += attrDefense * 12 / Lv + Lv / 5 + 4;
      if (A) v += attrDefense * 3 / (Lv + 30) + (Lv + 30) / 30 + 2;
      if (InRange(type, 6147, 6150) || type == 6186)
        v += 2 * M;
      else if (type == 6686 || type == 6193)
        v += 2 * M;
      else if (wing != nullptr)
        v += wing->defensePerLevel * M;
      else if (attr.Kind == 25)
        v += 4 * M;
      else
        v += 3 * M;
      // The steeper wing growth needs kind 25 and no wing table entry. Such a wing outside the
      // special types above gains 4 × 9 + 18 = 54 at level 12.
      v += wingKind ? DefenseGrowthOfWings(L) : K;
    }
    item.Defense = CutU16(v);
  }

  // 8. Magic defence.
  item.MagicDefense = attr.MagicDefense != 0 ? CutU16(attr.MagicDefense + 3 * M + K) : attr.MagicDefense;

  // 9. Level requirement.
  const int r = attr.RequireLevel;
  // The level requirement grows by 5 per level for these types and by 4 for the others that grow
  // at all; a table value of 0 stays 0.
  const int k = InRange(type, 6147, 6150) || type == 6186 ? 5 : 4;
  int R = r;
  if (r == 0)
    R = 0;
  else if (type != 6693 && (InRange(type, 6144, 6150) || type == 6185 || type == 6186 || type == 6193 || type >= 6656))
    R = r + k * L;

  // 10. Stat requirements.
  const int B = X ? Lv + 25 : Lv;
  auto physical = [&](int q) -> uint16_t {
    if (q == 0) return 0;
    // With item level 60, level 5 and a table value of 80, this gives 75 × 80 × 3 / 100 + 20 =
    // 200; boosted, it gives 260. The wide type holds the product before it is cut.
    if (Lv < 220) return CutU16(static_cast<int64_t>(B + 3 * L) * q * 3 / 100 + 20);
    // From item level 220 on, the requirement starts at the table value itself, with 2% of it per
    // level and 75% more when boosted.
    float v = static_cast<float>(q) + static_cast<float>(q) * 0.02f * static_cast<float>(L);
    if (X) v += static_cast<float>(q) * 0.75f;
    return CutU16(TruncToInt(v));
  };
  item.RequireStrength = physical(attr.RequireStrength);
  item.RequireDexterity = physical(attr.RequireDexterity);
  item.RequireVitality = physical(attr.RequireVitality);
  {
    // An item without an energy requirement needs none (the formulas would
    // ask 20 of every such item).
    const int q = attr.RequireEnergy;
    const float fq = static_cast<float>(q);
    if (q == 0)
      item.RequireEnergy = 0;
    else if (Lv < 221) {
      // Kind 14 counts the level once instead of three times, and kinds 36 and 37 below ignore it.
      if (attr.Kind == 14)
        item.RequireEnergy = CutU16(TruncToInt(static_cast<float>(B + L) * fq * 0.03f + 20.0f));
      else if ((attr.Kind == 36 || attr.Kind == 37) && B != 0)
        item.RequireEnergy = CutU16(TruncToInt(static_cast<float>(B) * fq * 0.04f + 20.0f));
      else
        item.RequireEnergy = CutU16(TruncToInt(static_cast<float>(B + 3 * L) * fq * 4.0f / 100.0f + 20.0f));
    } else {
      item.RequireEnergy = CutU16(TruncToInt((X ? 2.0f * fq : fq) + fq * 0.035f * static_cast<float>(L)));
    }
  }
  if (type == 6661)
    item.RequireCharisma = CutU16(attr.RequireCharisma * 15 + 185);
  else if (attr.RequireCharisma == 0)
    item.RequireCharisma = 0;
  else
    item.RequireCharisma = CutU16(static_cast<int64_t>(B + 3 * L) * attr.RequireCharisma * 3 / 100 + 20);
  // Overwrites everything step 10 computed with the plain table values, so it has to stay after
  // those formulas.
  if (attr.Kind1 == 10 && attr.Kind != 36 && attr.Kind != 37) {
    item.RequireStrength = attr.RequireStrength;
    item.RequireDexterity = attr.RequireDexterity;
    item.RequireEnergy = attr.RequireEnergy;
    item.RequireVitality = attr.RequireVitality;
    item.RequireCharisma = attr.RequireCharisma;
    if (type == 6155) {
      static constexpr uint16_t kEnergy[8] = {30, 60, 90, 130, 170, 210, 300, 500};
      // The array ends at level 7, so higher levels must not index it and get 0.
      item.RequireEnergy = L < 8 ? kEnergy[L] : 0;
    }
  }

  // 11. Level requirement adjustments.
  if (type == 6666) R = L < 3 ? 20 : 50;
  // Type 6666 takes the boost even if the exception list were to name it. The test of R keeps
  // items without a requirement free of one.
  if ((type == 6666 || !NoLevelRequirementBoost(type)) && X && R != 0 && type != 4651 && type != 5163 &&
      type != 5675 && type != 6693 && !IsZeroPriceItem(type))
    R += 20;
  // Replaces R entirely for these types, so neither the level growth nor the boost above counts;
  // the set mark is read from the item, not from setByte.
  if (InRange(type, 6593, 6608)) R = r + ((item.AncientOption & 3) == 1 || (item.AncientOption & 3) == 2 ? 20 : 0);
  item.RequireLevel = CutU16(R);

  // 12. Special options; every append stops at the list's capacity.
  item.SpecialNum = 0;
  AppendWingBits(item, type, wing, e, L);
  if (skill && attr.Skill != 0) item.AddSpecial(attr.Skill);
  if (luck && TakesLuckOption(type, wing)) item.AddSpecial(85);
  if (n > 0) {
    AppendAddOption(item, type, wing, n, e);
    if (GetItemCategory(type) == 2580) {
      const int i = FindSpecialOption(item, {81, 82});
      if (i >= 0) {
        // An entry already appended is rewritten in place, so the item does not end up with two
        // add options.
        item.Special[i] = 82;
        item.SpecialValue[i] = CutU16(30 * n);
      }
    }
    const bool addType = type == 6664 || type == 6665 || type == 6668 || type == 6669 || InRange(type, 6677, 6684);
    if (addType || attr.Kind == 77) {
      const int id = attr.Kind == 77 ? 83 : 86;
      const int value = attr.Kind == 77 ? 35 * n : n;
      const int i = FindSpecialOption(item, {86, 204, 205});
      // Rewrites the matching entry when there is one, and appends only when none was found.
      if (i >= 0) {
        item.Special[i] = static_cast<uint16_t>(id);
        item.SpecialValue[i] = CutU16(value);
      } else {
        item.AddSpecial(id, value);
      }
    }
  }
  if (type == 6660) {
    IItemPartServices& parts = GetItemPartServices();
    // By default an item without a pet status yields an empty part, and nothing is added.
    parts.ApplyPetPartOptions(item, parts.GetHeroWeaponPart(item));
  }
  if (InRange(type, 3072, 6143) || type == 6664 || type == 6665 || InRange(type, 6677, 6680) || attr.Kind == 31) {
    static constexpr int kArmourIds[6] = {92, 91, 90, 89, 88, 87};  // by bit 0..5
    // Runs from the high bit down, so e = 33 appends id 87 and then id 92.
    for (int bit = 5; bit >= 0; --bit)
      if ((e & (1 << bit)) != 0) item.AddSpecial(kArmourIds[bit]);
  }
  if (InRange(type, 0, 3071) || type == 6668 || type == 6669 || InRange(type, 6681, 6684) || attr.Kind == 29 ||
      attr.Kind == 30) {
    if ((e & 32) != 0) item.AddSpecial(93);
    if ((e & 16) != 0) {
      const bool magic = (InRange(type, 2560, 3071) || type == 6668 || type == 6681 || type == 6683) && attr.Kind != 29;
      const int heroLevel = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
      // The value is fixed at conversion time: hero level 400 gives 20, and a later level change
      // shows only after another conversion. Without a hero it is 0.
      item.AddSpecial(magic ? 96 : 94, static_cast<uint8_t>(TruncToInt(static_cast<float>(heroLevel) / 20.0f)));
    }
    if ((e & 8) != 0) item.AddSpecial(95, 2);
    if ((e & 4) != 0) item.AddSpecial(98, 7);
    if ((e & 2) != 0) item.AddSpecial(99);
    if ((e & 1) != 0) item.AddSpecial(100);
  }
  if (type == 6676 && (L == 0 || L == 3)) {
    item.AddSpecial(95, 10);
    item.AddSpecial(95, 10);
    item.AddSpecial(98, 10);
  } else if (type == 6763) {
    item.AddSpecial(97, 15);
    item.AddSpecial(95, 15);
    item.AddSpecial(98, 10);
  }
  if (texts.IsExtraOptionItem(type) && (item.ExcellentOption & 4) != 0) {
    static constexpr int kV[4] = {7, 7, 8, 10};
    // Tiers outside 1 to 3 fall back to 1, so the values are 28, 32 or 40. This must follow the
    // steps that append id 98, since it rewrites their entries.
    const int tier = item.ExtraTier98 >= 1 && item.ExtraTier98 <= 3 ? item.ExtraTier98 : 1;
    for (int i = 0; i < item.SpecialNum; ++i)
      if (item.Special[i] == 98) item.SpecialValue[i] = CutU16(4 * kV[tier]);
  }
  if (FindCustomOptionEntry(type) != nullptr) {
    // A custom entry discards every option gathered above, but strength added by AppendAddOption
    // stays in the requirement. The inputs are already masked to 15, 7 and 63, so the range checks
    // of the evaluation pass.
    item.SpecialNum = 0;
    CustomOptionCode options[assets::kItemSpecialOptions];
    const int count = EvaluateCustomOptionRows(type, L, skill ? 1 : 0, luck ? 1 : 0, n, e, options,
                                               assets::kItemSpecialOptions);
    for (int i = 0; i < count; ++i) {
      int id = 0, value = 0;
      MapCustomOptionCode(options[i], L, id, value);
      item.AddSpecial(id, value);
    }
  }

  // 13.
  item.Part = attr.Slot;
}

}  // namespace qx::world
