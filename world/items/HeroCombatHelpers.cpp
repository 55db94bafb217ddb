/*
 * Works out which attack range to show for the hero and whether a world counts as the PK field.
 * The range starts from one hand's stored damage and is replaced by a mix of both hands for some
 * base classes, with a flat bonus added last. The PK test rests on a reader function held in a
 * file-wide pointer, registered from outside.
 */
#include "world/items/HeroCombatHelpers.h"

#include "world/character/CharacterClasses.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {

namespace {

constexpr int kFirstHand = 0, kSecondHand = 1;
constexpr int kPkFieldWorld = 63;
ServerFlagsReader g_serverFlags = nullptr;

bool HandHoldsUpTo(const assets::ITEM& item, int lastType) { return item.Type >= 0 && item.Type <= lastType; }

}  // namespace

bool GetHeroDamageRange(const assets::CharacterAttribute* hero, int& minimum, int& maximum) {
  minimum = maximum = 0;
  if (hero == nullptr) return false;
  const assets::ITEM& first = hero->equipment[kFirstHand];
  const assets::ITEM& second = hero->equipment[kSecondHand];
  const int firstMin = static_cast<int>(hero->attack_damage_min_right);
  const int firstMax = static_cast<int>(hero->attack_damage_max_right);
  const int secondMin = static_cast<int>(hero->attack_damage_min_left);
  const int secondMax = static_cast<int>(hero->attack_damage_max_left);
  const bool firstIsStaff = first.Type >= 2560 && first.Type <= 3071;
  // The second hand's range is taken only without a ranged weapon, when the first hand is empty or
  // holds a type from 2560 to 3071.
  const bool useSecond = CCharacterManager::GetHeroRangedWeaponType() == 0 && (first.Type < 0 || firstIsStaff);
  int lo = useSecond ? secondMin : firstMin;
  int hi = useSecond ? secondMax : firstMax;
  bool combined = false;
  const int base = CCharacterManager::GetBaseClass(hero->class_code);
  CGMItemMng& items = CGMItemMng::GetInstance();
  if ((base == 1 || base == 3) && HandHoldsUpTo(first, 3071) && HandHoldsUpTo(second, 3071)) {
    // Each hand is scaled and truncated on its own before adding: minimums 9 and 9 give 4 + 4 = 8,
    // while scaling their sum would give 9.
    lo = secondMin * 55 / 100 + firstMin * 55 / 100;
    hi = secondMax * 55 / 100 + firstMax * 55 / 100;
    combined = true;
  } else if (base == 2 && first.Type >= 0 && second.Type >= 0) {
    const int firstKind = items.GetItemKind(first.Type);
    const int secondKind = items.GetItemKind(second.Type);
    // Only the answer changes here; the range stays that of the single hand chosen above.
    combined = (firstKind == 8 || firstKind == 9) && (secondKind == 10 || secondKind == 11 || secondKind == 75) &&
               second.ItemLevel() >= 1;
  } else if (base == 6 && HandHoldsUpTo(first, 1535) && HandHoldsUpTo(second, 1535)) {
    lo = (secondMin + firstMin) * 60 / 100;
    hi = (secondMax + firstMax) * 65 / 100;
    combined = true;
  }
  // Added after the scaling, so the 15 points reach the range undiminished.
  if ((hero->ability & 2) != 0) {
    lo += 15;
    hi += 15;
  }
  minimum = lo;
  maximum = hi;
  return combined;
}

void SetServerFlagsReader(ServerFlagsReader reader) { g_serverFlags = reader; }

// Without a reader the 0 leaves bit 0 clear, so IsPkFieldBattle then answers true for world 63.
uint8_t SelectedServerFlags() { return g_serverFlags != nullptr ? g_serverFlags() : 0; }

bool IsPkFieldBattle(int world) { return world == kPkFieldWorld && (SelectedServerFlags() & 0x01) == 0; }

}  // namespace qx::world
