/*
 * Works out the price of an item in numbered steps that must keep their order. A fixed money value
 * ends the calculation at once; otherwise SpecialTypePrice looks for a price of the type's own,
 * and GeneralPrice derives one from the record and the level when there is none. The result is
 * capped, reduced to a third for the sell and shown modes, replaced where FixedOverride knows the
 * type, lowered for wear when selling, and rounded. The sums run in 64 bits, except for products
 * deliberately kept to 32.
 */
#include "world/items/ItemTypeRanges.h"
#include "world/items/ItemPrices.h"

#include <algorithm>

#include "world/character/ItemAttributes.h"
#include "world/items/GemTable.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

using assets::ITEM;

// Price products are 32-bit; they keep their 32-bit results without
// signed overflow.
int32_t PriceMul32(int64_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// The list is indexed from level 0, and any level outside it gives the fallback. Callers whose
// list begins at level 1 pass L - 1, so level 0 becomes -1 and takes the fallback as well.
int64_t PriceByLevel(int level, std::initializer_list<int64_t> prices, int64_t otherwise) {
  if (level < 0 || level >= static_cast<int>(prices.size())) return otherwise;
  return *(prices.begin() + level);
}

// These types take the steeper cubic formula in GeneralPrice and are kept out of its simpler rule
// for group 12.
bool IsPricedAsWings(int type) {
  return InRange(type, 6144, 6150) || InRange(type, 6180, 6187) || type == 6194;
}

bool IsAddTypeOption(int id) {
  switch (id) {
    case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 56: case 234: case 235: case 238: case 260:
    case 261: case 327: case 414: case 482: case 523: case 551: case 552: case 554: case 555:
      return true;
    default:
      return false;
  }
}

// The fixed prices of step 6; true when the type has one.
bool FixedOverride(const ITEM& item, int64_t& price) {
  const int type = item.Type;
  // For the types priced by d the durability is the number of pieces: 20 of type 6688 cost 1000.
  const int64_t d = item.Durability;
  switch (type) {
    case 6688: price = d * 50; return true;
    case 6689: price = d * 100; return true;
    case 6690: price = d * 1000; return true;
    case 6691: price = d * 10000; return true;
    case 6692: price = 30000; return true;
    case 6693: price = 50000; return true;
    // CalculateItemPrice has already returned for an empty hand part, so there is a part to price
    // here.
    case 6660: case 6661: price = GetPetPartPrice(GetItemPartServices().GetHeroWeaponPart(item)); return true;
    case 6720: case 6721: case 6732: case 6736: case 7280: case 7281: price = 1000; return true;
    case 6778: case 6779: price = 2000; return true;
    default: break;
  }
  if (InRange(type, 6727, 6731)) { price = 2000000; return true; }
  if (InRange(type, 7213, 7218)) { price = d * 50; return true; }
  if (InRange(type, 6274, 6279)) { price = 80; return true; }
  if (InRange(type, 6765, 6771) || InRange(type, 7289, 7292)) { price = 1000; return true; }
  return false;
}

// Types listed here keep their full sell price whatever their durability. Several of them, such as
// 2055 and 6688, already have durability worked into the price, and step 7 would count it a second
// time.
bool FreeOfWear(int type) {
  switch (type) {
    case 6666: case 6676: case 6685: case 2055: case 2063: case 6663: case 6667: case 6692: case 6693: case 6720:
    case 6721: case 6732: case 6736: case 6778: case 6779: case 6660: case 6661:
      return true;
    default:
      return type >= 7168 || InRange(type, 6151, 6163) || InRange(type, 6670, 6675) || InRange(type, 6705, 6707) ||
             InRange(type, 6688, 6693) || InRange(type, 6727, 6731) || InRange(type, 6274, 6279) || InRange(type, 6765, 6771) ||
             InRange(type, 6784, 6790);
  }
}

// The base price of step 3 for the special types; false for the general rule.
bool SpecialTypePrice(const ITEM& item, const ITEM_ATTRIBUTE& attr, int L, int64_t& P) {
  const int type = item.Type;
  const int64_t d = item.Durability;
  // Scales the price by the durability left: type 2055 at level 1 with 127 of 255 gives 1400 * 127
  // / 255 = 697. A table durability of 0 yields 0 instead of a division by zero.
  auto wornShare = [&](int64_t base) { return attr.Durability == 0 ? 0 : base * d / attr.Durability; };
  switch (type) {
    case 2055: P = wornShare(PriceByLevel(L, {100, 1400, 2200, 3000}, 0)); return true;
    case 2063: P = wornShare(PriceByLevel(L, {70, 1200, 2000, 2800}, 0)); return true;
    default: break;
  }
  IItemPartServices& parts = GetItemPartServices();
  const int bundle = parts.GetGemBundleIndex(type, 2, 0);
  // An index of -1 means the type is no gem bundle; any other index is priced by bundle and level.
  if (bundle != -1) {
    P = GemBundleValueOf(bundle, L);
    return true;
  }
  switch (type) {
    case 7181: P = 9000000; return true;
    case 7182: P = 6000000; return true;
    case 6159: P = 810000; return true;
    case 7184: P = 45000000; return true;
    case 7190: P = 36000000; return true;
    case 7309: P = 672000; return true;
    case 7310: P = 546000; return true;
    case 7311: P = 471000; return true;
    case 7312: P = 363000; return true;
    case 6670: P = PriceByLevel(L, {180000, 7500000}, 0); return true;
    case 6659: {
      P = 960000;
      // Each matching option adds 300000, so two of them make 1560000.
      for (int i = 0; i < item.SpecialNum && i < assets::kItemSpecialOptions; ++i)
        if (item.Special[i] == 98 || item.Special[i] == 104 || item.Special[i] == 105) P += 300000;
      return true;
    }
    case 6671: P = 33000000; return true;
    case 6672: case 6673:
      P = PriceByLevel(L - 1, {10000, 50000, 100000, 300000, 500000, 800000, 1000000, 1200000}, 0);
      return true;
    // Level 1 is an exception to the rising formula: level 0 costs 540000, level 1 150000 and
    // level 2 660000.
    case 6674: P = 3 * (L == 1 ? 50000 : (L + 9) * 20000); return true;
    case 7196: case 7279: P = 600000; return true;
    case 7197: case 7278: P = d * 30000; return true;
    case 7270: case 7277: P = 30000; return true;
    case 7269: P = d * 30000; return true;
    case 6685: P = 5000; return true;
    case 7189: P = L <= 2 ? 9000 : L == 3 ? d * 3900 : 0; return true;
    case 7185:
      // Levels above 7 are priced as level 7 here and in the next two cases.
      P = PriceByLevel(std::min(L, 7), {30000, 10000, 50000, 100000, 300000, 500000, 800000, 1000000}, 0);
      return true;
    case 7186:
      P = PriceByLevel(std::min(L, 7), {30000, 15000, 75000, 150000, 450000, 750000, 1200000, 1500000}, 0);
      return true;
    case 7187:
      P = PriceByLevel(std::min(L, 7), {120000, 60000, 84000, 120000, 180000, 240000, 300000, 180000}, 0);
      return true;
    case 6705: case 6706: case 6707:
      // Levels 1 to 6 read the list; level 0 and levels from 7 up cost 9000.
      P = PriceByLevel(L - 1, {500000, 600000, 800000, 1000000, 1200000, 1400000}, 9000);
      return true;
    case 7188: P = 900; return true;
    case 7219: case 7231: P = 200000; return true;
    case 7220: P = 99; return true;
    case 7178: P = 750; return true;
    case 7199: P = 60000000; return true;
    case 7175: P = L == 0 ? d * 900000 : L == 1 ? d * 450000 : 0; return true;
    case 6663: P = PriceByLevel(L, {1500000, 1200000}, 0); return true;
    case 6667: P = PriceByLevel(L, {100000, 2400000}, 0); return true;
    case 7203: P = d * 2000; return true;
    case 7204: P = d * 4000; return true;
    case 7205: P = d * 6000; return true;
    case 7206: P = d * 2500; return true;
    case 7207: P = d * 5000; return true;
    case 7208: P = d * 7500; return true;
    case 7253: case 7254: case 7255: case 7258: case 7268: P = d * 300; return true;
    default: break;
  }
  if (InRange(type, 7271, 7276)) { P = d * 30000; return true; }
  if (InRange(type, 7191, 7194) || InRange(type, 7233, 7236)) { P = 9000; return true; }
  if (type == 7177 && L == 1) { P = 1000; return true; }
  return false;
}

// What one option adds to the equipment price (in double, truncated).
void ApplyOptionToPrice(const ITEM& item, int i, int64_t& P) {
  const int id = item.Special[i];
  const int value = item.SpecialValue[i];
  const int type = item.Type;
  // The share is taken of the running price, so options compound: two that add 1.5 each turn 1000
  // into 2500 and then 6250.
  auto addFraction = [&P](double factor) { P += static_cast<int64_t>(static_cast<double>(P) * factor); };
  // Only exact multiples of the step, up to four times it, raise the price. With step 4 a value of
  // 8 adds 140 percent, turning 100000 into 240000, while a value of 6 adds nothing.
  auto addByStep = [&](int k, int step) {
    if (k == step) addFraction(6.0 / 10);
    else if (k == 2 * step) addFraction(14.0 / 10);
    else if (k == 3 * step) addFraction(28.0 / 10);
    else if (k == 4 * step) addFraction(56.0 / 10);
  };
  if (IsAddTypeOption(id)) {
    addFraction(1.5);
  } else if (id == 80 || id == 81 || id == 82 || id == 84 || id == 86) {
    int k = value;
    // For these types the value counts single steps, so it is scaled to fit the step of 4: a value
    // of 2 becomes 8.
    if (id == 86 && (InRange(type, 6144, 6150) || InRange(type, 6180, 6187) || type == 6193 || type == 6194)) k *= 4;
    addByStep(k, 4);
  } else if (id == 83) {
    addByStep(value, 5);
  } else if (id == 85 || InRange(id, 101, 108)) {
    addFraction(25.0 / 100);
  } else if (InRange(id, 87, 100) || id == 110) {
    P *= 2;
  }
}

// The general rule of step 3; false when the price is final (the potions of 7168..7176).
bool GeneralPrice(const ITEM& item, const ITEM_ATTRIBUTE& attr, int L, int B, int mode, int64_t& P) {
  const int type = item.Type;
  const int group = type / 512;
  const int64_t v = attr.Value;
  if (v != 0) {
    // A table value of 30 gives 30 * 30 * 10 / 12 = 750.
    P = (type == 7171 || type == 7174) ? 1500 : v * v * 10 / 12;
    if (InRange(type, 7168, 7176)) {
      // Each level doubles the price of one piece. With value 30, level 1 and three pieces, 750
      // becomes 1500, the pile 4500, and the sell or shown price 4500 / 30 * 10 = 1500. Returning
      // false then skips the cap, the third and the rounding of the later steps.
      if (L != 0) P <<= L;
      P = item.Durability * (P / 10) * 10;
      if (mode != kPriceFull) P = P / 30 * 10;
      return false;
    }
    return true;
  }
  if (type == 6676) { P = L == 0 ? 3000 : 0; return true; }
  if (type == 6708 || type == 6709) { P = 3000000; return true; }
  if (type == 6687) { P = PriceByLevel(L, {30000000, 15000000}, 0); return true; }
  const bool optionGroup = group == 13 || group == 15 ||
                           (group == 12 && !InRange(type, 6144, 6150) && !InRange(type, 6180, 6187) && type != 6194);
  if (optionGroup) {
    // The price is the cube of B plus 100, and each option 86 multiplies it by its value plus one:
    // B = 30 gives 27100, and a value of 2 makes that 81300.
    P = static_cast<int64_t>(PriceMul32(PriceMul32(B, B), B)) + 100;
    for (int i = 0; i < item.SpecialNum && i < assets::kItemSpecialOptions; ++i)
      if (item.Special[i] == 86) P = P * (item.SpecialValue[i] + 1);
    return true;
  }
  if (type == 7221) { P = 0; return true; }

  // The level is used directly as the index, so it has to lie in 0..15.
  static constexpr int kLevelGrowth[16] = {0, 0, 0, 0, 0, 4, 10, 25, 45, 65, 95, 135, 185, 245, 305, 365};
  // With B = 61 at level 7, b is 61 + 25 = 86 and the ordinary formula gives 126 * 86 * 86 / 8 +
  // 100 = 116587.
  const int b = B + kLevelGrowth[L];
  // This product wraps at 32 bits and is read back as signed, so computing it in 64 bits would
  // change the price of large b.
  if (IsPricedAsWings(type) || type == 6686)
    P = static_cast<int32_t>(static_cast<uint32_t>(PriceMul32(PriceMul32(PriceMul32(b + 40, b), b), 11)) + 40000000u);
  else
    P = static_cast<int64_t>(b + 40) * b * b / 8 + 100;
  // Types below 3584 that are not two-handed cost a fifth less; 116587 becomes 93269.
  if (group < 7 && attr.TwoHand == 0) P = P * 80 / 100;
  for (int i = 0; i < item.SpecialNum && i < assets::kItemSpecialOptions; ++i) ApplyOptionToPrice(item, i, P);
  // The socket addition is worked out from the price with all options applied, so it must come
  // after the loop.
  P += GetSocketItemManager().PriceAddition(item, P);
  return true;
}

}  // namespace

// Digits are cut off, never rounded up: 12399 becomes 12300 and 457 becomes 450.
int64_t RoundItemPrice(int64_t x) {
  if (x >= 1000) return x / 100 * 100;
  if (x >= 100) return x / 10 * 10;
  return x;
}

uint32_t CalculateItemPrice(const ITEM& item, int mode) {
  if (item.Type == -1) return 0;
  // Only the wear step uses the maximum durability, and it runs for the sell mode alone.
  const int maxDurability = mode == kPriceSell ? GetItemTextHelpers().GetItemMaxDurability(item) : 0;
  return CalculateItemPrice(item, CGMItemMng::GetInstance().GetItemAttribute(item.Type), maxDurability, mode);
}

uint32_t CalculateItemPrice(const ITEM& item, const ITEM_ATTRIBUTE& attr, int maxDurability, int mode) {
  if (item.Type == -1) return 0;
  const int type = item.Type;
  // This test comes before all pricing, so the value with all bits set is returned in every mode
  // and even when the record has a money value.
  if ((type == 6660 || type == 6661) && GetItemPartServices().GetHeroWeaponPart(item).empty) return 0xFFFFFFFFu;

  // 1. A fixed money value.
  if (attr.Zen != 0) {
    // Neither level, options, wear nor the zero-price list affect this value: 1000 gives 1000 in
    // full and 333, cut to 330, in the other modes.
    const int64_t m = attr.Zen;
    return static_cast<uint32_t>(mode == kPriceFull ? RoundItemPrice(m) : RoundItemPrice(m / 3));
  }

  // 2.
  const int L = item.ItemLevel();
  // One option in 87..100 is enough, and further ones do not raise the 25 again. Table level 40 at
  // +5 with such an option gives B = 15 + 40 + 25 = 80.
  bool excellent = false;
  for (int i = 0; i < item.SpecialNum && i < assets::kItemSpecialOptions; ++i)
    if (InRange(item.Special[i], 87, 100)) excellent = true;
  const int B = 3 * L + attr.Level + (excellent ? 25 : 0);

  // 3.
  int64_t P = 0;
  // The general rule runs only if the type has no special price, and its false answer means P is
  // already final.
  if (!SpecialTypePrice(item, attr, L, P) && !GeneralPrice(item, attr, L, B, mode, P)) return static_cast<uint32_t>(P);

  // 4, 5.
  if (P > 2999999999LL) P = 3000000000LL;
  // The two modes differ in when they round: 1999 sells for 666, cut to 660 in step 8, but is
  // shown as 1900 / 3 = 633, cut to 630.
  if (mode == kPriceSell) P = P / 3;
  if (mode == kPriceShown) P = RoundItemPrice(P) / 3;

  // 6.
  int64_t fixed = 0;
  // The fixed price replaces the third taken above, and FreeOfWear covers all the types it prices,
  // so it is the same in every mode.
  if (FixedOverride(item, fixed)) P = fixed;

  // 7. Wear; a maximum durability of 0 removes nothing.
  if (mode == kPriceSell && !FreeOfWear(type) && type != 6687) {
    const int max = maxDurability;
    if (max > 0) {
      // Wear takes at most 60 percent, in proportion to the durability lost: at 50 of 100 a price
      // of 10000 drops to 7000.
      const float lost = 1.0f - static_cast<float>(item.Durability) / static_cast<float>(max);
      P -= static_cast<int64_t>(static_cast<float>(P) * 0.6f * lost);
    }
  }

  // 8, 9, 10.
  P = RoundItemPrice(P);
  // Tested last, so it overrides the price of every step that did not return early.
  if (IsZeroPriceItem(type)) return 0;
  return static_cast<uint32_t>(P);
}

}  // namespace qx::world
