/*
 * Decides whether a hero may put an item into a slot. CanEquipItem picks one of two paths by slot
 * number; both use the same class, off-hand and hand-pair checks, while only the equipment path
 * looks at evolution stage, stat requirements and the world. The hero's side comes in through
 * EquipHero, which CurrentEquipHero fills from the live hero. Its two record pointers refer to the
 * live records and are not copies, so what they show can change while the struct is held.
 */
#include "ui/inventory/EquipRules.h"

#include "assets/CharacterAttribute.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/ItemAttributes.h"
#include "world/items/MonkSystem.h"

namespace qx::ui {

namespace {

constexpr int kBowKind = 8, kCrossbowKind = 9, kArrowKind = 10, kBoltKind = 11, kBothAmmoKind = 75;
constexpr int kMonkClass = 6, kSummonerClass = 5, kDarkKnightClass = 3;
constexpr int kDarkSpirit = 6661, kDarkHorse = 6660, kFenrir = 6693;
constexpr int kGuardian = 6658, kUniria = 6659;

// Type 0 counts as an item; only a negative type means an empty record.
bool Empty(const assets::ITEM& item) { return item.Type < 0; }
bool Ammunition(int kind) { return kind == kArrowKind || kind == kBoltKind || kind == kBothAmmoKind; }
bool RangedWeapon(int kind) { return kind == kBowKind || kind == kCrossbowKind; }

// The class byte: the hero's own, or for base class 3 the classes 0 and 1 together.
bool ClassAllows(const EquipHero& hero, const world::ITEM_ATTRIBUTE& a, bool checkStage) {
  // Must come first, because baseClass indexes RequireClass below.
  if (hero.baseClass < 0 || hero.baseClass >= world::kItemClassFlags) return false;
  const int own = a.RequireClass[hero.baseClass];
  // A non-zero class byte doubles as the lowest stage allowed: with 2 stored, a hero at stage 1 is
  // refused when checkStage is on.
  if (own != 0) return !checkStage || hero.stage >= own;
  // Reached only when the hero's own byte is 0; no stage is compared on this path.
  return hero.baseClass == kDarkKnightClass && a.RequireClass[0] != 0 && a.RequireClass[1] != 0;
}

// Lets a one-handed item made for slot 0 go into slot 1. Classes 1, 3 and 6 may do this with any
// such item, class 5 only with types outside 2560 to 3072, and other classes not at all.
bool OffHandAllowed(const EquipHero& hero, const assets::ITEM& item, const world::ITEM_ATTRIBUTE& a) {
  if (a.TwoHand != 0) return false;
  if (hero.baseClass == 1 || hero.baseClass == kDarkKnightClass || hero.baseClass == kMonkClass) return true;
  return hero.baseClass == kSummonerClass && (item.Type < 2560 || item.Type > 3072);
}

// The ranged weapon and ammunition pairs of the two hands; other the record of the other hand.
bool HandsPair(int slotSide, const world::ITEM_ATTRIBUTE& a, const assets::ITEM& other) {
  // An empty other hand accepts everything, two-handed items included; the two-hand test at the
  // end matters only when both hands are filled.
  if (Empty(other)) return true;
  const world::ITEM_ATTRIBUTE& o = world::CGMItemMng::GetInstance().GetItemAttribute(other.Type);
  const int kind = a.Kind, otherKind = o.Kind;
  if (slotSide == 0) {
    // For slot 0, a bow (8) passes this step beside kind 10 or 75 but not beside 11, and a weapon
    // that is not ranged is refused beside ammunition.
    if (kind == kBowKind && !(otherKind == kArrowKind || otherKind == kBothAmmoKind)) return false;
    if (kind == kCrossbowKind && !(otherKind == kBoltKind || otherKind == kBothAmmoKind)) return false;
    if (!RangedWeapon(kind) && Ammunition(otherKind)) return false;
  } else {
    // The same pairs seen from slot 1: kind 75 needs a bow or crossbow in slot 0, and anything but
    // ammunition is refused beside either.
    if (kind == kArrowKind && otherKind != kBowKind) return false;
    if (kind == kBoltKind && otherKind != kCrossbowKind) return false;
    if (kind == kBothAmmoKind && !RangedWeapon(otherKind)) return false;
    if (!Ammunition(kind) && RangedWeapon(otherKind)) return false;
  }
  return a.TwoHand == 0 && o.TwoHand == 0;
}

bool WorldAllows(const EquipHero& hero, int type) {
  if ((type == kGuardian || type == kUniria) && hero.world == 7) return false;
  if (type == kGuardian && (hero.world == 10 || (hero.world == 39 && !hero.skyStage))) return false;
  // The two ranges differ by one type: 6661 is refused by the first, which ends there, but not by
  // the second, which ends at 6660.
  if (hero.chaosCastleWorld || hero.battleBuffLocked) {
    if ((type >= kGuardian && type <= kDarkSpirit) || type == kFenrir) return false;
  } else if (hero.modelNumber >= 233 && hero.modelNumber <= 236) {
    if ((type >= kGuardian && type <= kDarkHorse) || type == kFenrir) return false;
  }
  return true;
}

// The checks run in order from class and slot over hands and requirements to the world, and the
// first failure refuses the item.
bool EquipmentSlotAllows(const EquipHero& hero, int slot, const assets::ITEM& item, const world::ITEM_ATTRIBUTE& a) {
  if (!ClassAllows(hero, a, true)) return false;
  // An item made for slot 10 fits slot 11 as well.
  bool fits = slot == a.Slot || (a.Slot == 10 && slot == 11);
  bool offHand = false;
  if (!fits && a.Slot == 0 && slot == 1 && OffHandAllowed(hero, item, a)) fits = offHand = true;
  if (!fits) return false;
  // Each hand is compared with the opposite one, so the item already lying in the target slot
  // plays no part.
  if (slot == 0 && !HandsPair(0, a, hero.equipment[1])) return false;
  if ((slot == 1 || offHand) && !HandsPair(1, a, hero.equipment[0])) return false;
  if (hero.baseClass == kMonkClass) {
    if (slot == 5) return false;
    if (a.Slot == 0 && !world::GetMonkSystem().CanEquipInHand(slot, item.Type)) return false;
  }
  // The item's requirements (lowered by harmony and socket options once those are read).
  if (hero.strength < item.RequireStrength || hero.agility < item.RequireDexterity ||
      hero.energy < item.RequireEnergy || hero.vitality < item.RequireVitality ||
      hero.command < item.RequireCharisma || hero.level < item.RequireLevel)
    return false;
  // The command needed grows by 15 per level: at level 10 it is 10 * 15 + 185 = 335.
  if (item.Type == kDarkSpirit && hero.command < hero.darkSpiritLevel * 15 + 185) return false;
  return WorldAllows(hero, item.Type);
}

// Works like the equipment path on the cosmetic records, but with the class check made without the
// stage.
bool VisualSlotAllows(const EquipHero& hero, int slot, const assets::ITEM& item, const world::ITEM_ATTRIBUTE& a) {
  if (item.Type == kDarkSpirit) return false;
  if ((hero.baseClass == kMonkClass && slot == 251) || (hero.baseClass == kDarkKnightClass && slot == 248))
    return false;
  if (!ClassAllows(hero, a, false)) return false;
  // Brings 246..253 down to 0..7, the numbering that a.Slot and hero.visual use.
  const int k = slot - kVisualSlotFirst;
  bool offHand = false;
  if (a.Slot != k) {
    // The second hand is the only place where an item may differ from its own slot, and bows and
    // crossbows are kept out of it.
    if (!(a.Slot == 0 && k == 1 && OffHandAllowed(hero, item, a) && !RangedWeapon(a.Kind))) return false;
    offHand = true;
  }
  if (k == 0 && !HandsPair(0, a, hero.visual[1])) return false;
  if ((k == 1 || offHand) && !HandsPair(1, a, hero.visual[0])) return false;
  if (hero.baseClass == kMonkClass && a.Slot == 0) {
    const assets::ITEM& other = hero.visual[k == 0 ? 1 : 0];
    const world::CMonkSystem& monk = world::GetMonkSystem();
    // With both hands filled, the two items must agree: both are Monk weapons by index, or neither
    // is.
    if (!Empty(other) && monk.IsMonkWeaponIndex(item.Type) != monk.IsMonkWeaponIndex(other.Type)) return false;
  }
  return true;
}

}  // namespace

bool CanEquipItem(const EquipHero& hero, int slot, const assets::ITEM& item, const world::ITEM_ATTRIBUTE& a) {
  // An attribute record with neither width nor height is refused before any rule reads it.
  if (item.Type < 0 || (a.CellWidth == 0 && a.CellHeight == 0)) return false;
  if (slot >= 0 && slot < kEquipmentSlotCount) return EquipmentSlotAllows(hero, slot, item, a);
  if (slot >= kVisualSlotFirst && slot < kVisualSlotFirst + kVisualSlotCount) return VisualSlotAllows(hero, slot, item, a);
  return false;
}

EquipHero CurrentEquipHero() {
  // Static because the returned struct still points at it when there is no hero.
  static const assets::ITEM kEmpty[kEquipmentSlotCount] = {};
  EquipHero hero;
  hero.equipment = kEmpty;
  hero.visual = kEmpty;
  if (const assets::CharacterAttribute* a = assets::CharacterAttr) {
    hero.baseClass = world::CCharacterManager::GetBaseClass(a->class_code);
    hero.stage = world::CCharacterManager::GetEvolutionStage(a->class_code);
    // Requirements are compared with base and added points together.
    hero.strength = static_cast<int>(a->strength + a->add_strength);
    hero.agility = static_cast<int>(a->dexterity + a->add_dexterity);
    hero.energy = static_cast<int>(a->energy + a->add_energy);
    hero.vitality = static_cast<int>(a->vitality + a->add_vitality);
    hero.command = static_cast<int>(a->charisma + a->add_charisma);
    hero.level = a->level;
    hero.equipment = a->equipment;
    hero.visual = a->equipment_fake;
  }
  hero.world = world::CurrentWorld();
  hero.chaosCastleWorld = (hero.world >= 18 && hero.world <= 23) || hero.world == 53;
  return hero;
}

}  // namespace qx::ui
