/*
 * Checks which items a hero may put in which slot by running tables of cases through CanEquipItem.
 * Each row builds a new Fixture, so nothing worn in one case reaches the next. The tested item's
 * attributes are passed in directly, while those of a weapon already held are looked up by type in
 * the shared CGMItemMng. The ammunition test therefore fills that table before its cases and
 * clears it afterwards.
 */
#include "ui/inventory/EquipRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/InventoryItem.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {
namespace equip_rules_test {

// The hero points into this object's own arrays, so a copied Fixture would still refer to the
// original's equipment. Stats of 50 and level 10 are the baseline for the limits in the tables:
// strength 50 passes and 51 fails.
struct Fixture {
  assets::ITEM equipment[kEquipmentSlotCount];
  assets::ITEM visual[kVisualSlotCount];
  EquipHero hero;
  Fixture() {
    hero.baseClass = 0;
    hero.stage = 1;
    hero.strength = hero.agility = hero.energy = hero.vitality = hero.command = 50;
    hero.level = 10;
    hero.equipment = equipment;
    hero.visual = visual;
  }
};

// Builds a one-cell item open to base classes 0 and 1 from stage 1, so a row changes just what it
// tests.
world::ITEM_ATTRIBUTE Attribute(int slot, int kind = 0, int twoHand = 0) {
  world::ITEM_ATTRIBUTE a;
  a.CellWidth = a.CellHeight = 1;
  a.Slot = static_cast<uint8_t>(slot);
  a.Kind = static_cast<uint8_t>(kind);
  a.TwoHand = static_cast<uint8_t>(twoHand);
  a.RequireClass[0] = 1;
  a.RequireClass[1] = 1;
  return a;
}

assets::ITEM Item(int type) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  return item;
}

TEST(EquipRulesTest, ClassSlotAndStatsDecide) {
  struct Case {
    const char* name;
    int baseClass, stage, slot, itemSlot, requireStrength, requireLevel;
    uint8_t classByte0, classByte1;
    bool allowed;
  };
  // A class byte is the lowest stage allowed, so byte 2 refuses stage 1. Base class 3 has no byte
  // of its own here and needs those of classes 0 and 1 together. The ring rule runs one way: an
  // item of slot 10 also fits slot 11, but not the reverse.
  const std::vector<Case> cases = {
      {"its own slot", 0, 1, 3, 3, 0, 0, 1, 1, true},
      {"another slot", 0, 1, 4, 3, 0, 0, 1, 1, false},
      {"a ring in either ring slot", 0, 1, 11, 10, 0, 0, 1, 1, true},
      {"a slot-11 item is no ring for slot 10", 0, 1, 10, 11, 0, 0, 1, 1, false},
      {"a class without the flag", 2, 1, 3, 3, 0, 0, 1, 1, false},
      {"a stage below the flag", 0, 1, 3, 3, 0, 0, 2, 1, false},
      {"base class 3 takes what classes 0 and 1 both use", 3, 1, 3, 3, 0, 0, 1, 1, true},
      {"base class 3 not when only class 0 uses it", 3, 1, 3, 3, 0, 0, 1, 0, false},
      {"strength short", 0, 1, 3, 3, 51, 0, 1, 1, false},
      {"strength met", 0, 1, 3, 3, 50, 0, 1, 1, true},
      {"level short", 0, 1, 3, 3, 0, 11, 1, 1, false},
      {"a weapon in the off hand for base class 1", 1, 1, 1, 0, 0, 0, 1, 1, true},
      {"not for base class 0", 0, 1, 1, 0, 0, 0, 1, 1, false},
      {"a slot past the equipment", 0, 1, 22, 3, 0, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.hero.baseClass = c.baseClass;
    f.hero.stage = c.stage;
    world::ITEM_ATTRIBUTE a = Attribute(c.itemSlot);
    a.RequireClass[0] = c.classByte0;
    a.RequireClass[1] = c.classByte1;
    assets::ITEM item = Item(100);
    item.RequireStrength = static_cast<uint16_t>(c.requireStrength);
    item.RequireLevel = static_cast<uint16_t>(c.requireLevel);
    EXPECT_EQ(CanEquipItem(f.hero, c.slot, item, a), c.allowed) << c.name;
  }
}

TEST(EquipRulesTest, RangedWeaponsPairWithTheirAmmunition) {
  constexpr int kBow = 8, kArrows = 10, kBolts = 11, kBoth = 75;
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  items.Clear();
  // Types 1 to 5 exist only to give the held item a kind; the held column of the table refers to
  // them.
  items.GetItemAttribute(1).Kind = kBow;
  items.GetItemAttribute(2).Kind = kArrows;
  items.GetItemAttribute(3).Kind = kBolts;
  items.GetItemAttribute(4).Kind = kBoth;
  items.GetItemAttribute(5).Kind = 1;
  struct Case {
    const char* name;
    int held, slot, kind;
    bool allowed;
  };
  // held: the type in slot 0 for a slot-1 test, in slot 1 for a slot-0 test.
  const std::vector<Case> cases = {
      {"bolts beside a bow", 1, 1, kBolts, false},
      {"either ammunition beside a bow", 1, 1, kBoth, true},
      {"arrows beside a bow", 1, 1, kArrows, true},
      {"a shield beside a bow", 1, 1, 12, false},
      {"arrows beside a sword", 5, 1, kArrows, false},
      {"a bow before arrows", 2, 0, kBow, true},
      {"a bow before bolts", 3, 0, kBow, false},
      {"a sword before arrows", 2, 0, 1, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Attribute() admits base class 1, so a refusal below comes from the pairing and not from the
    // class.
    f.hero.baseClass = 1;
    // The held item goes in the hand opposite the tested slot. In the first row type 1, a bow of
    // kind 8, sits in slot 0 while bolts of kind 11 are tried in slot 1 and refused.
    f.equipment[c.slot == 1 ? 0 : 1] = Item(c.held);
    const world::ITEM_ATTRIBUTE a = Attribute(c.slot, c.kind);
    EXPECT_EQ(CanEquipItem(f.hero, c.slot, Item(100), a), c.allowed) << c.name;
  }
  // The manager is a singleton, so entries left here would be seen by later tests.
  items.Clear();
}

TEST(EquipRulesTest, WorldsAndCosmeticSlotsHaveTheirOwnLimits) {
  struct Case {
    const char* name;
    int world, slot, type, itemSlot, strength;
    bool allowed;
  };
  // Cosmetic slots match the item's slot plus 246: 248 takes slot 2, while 249 would need slot 3.
  // Type 6661 does match 247 with its slot 1, so it is refused for its type. Strength 999 against
  // the hero's 50 shows that cosmetic slots skip the stat check.
  const std::vector<Case> cases = {
      {"a mount in an ordinary world", 0, 8, 6659, 8, 0, true},
      {"that mount in world 7", 7, 8, 6659, 8, 0, false},
      {"the guardian in world 10", 10, 8, 6658, 8, 0, false},
      {"a mount in a chaos-castle world", 18, 8, 6660, 8, 0, false},
      {"a cosmetic helm ignores the stats", 0, 248, 100, 2, 999, true},
      {"the dark spirit is no cosmetic", 0, 247, 6661, 1, 0, false},
      {"a cosmetic of another slot", 0, 249, 100, 2, 0, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.hero.world = c.world;
    // The rules read this flag from the hero, so the test must derive it from the world number; 18
    // to 23 set it.
    f.hero.chaosCastleWorld = c.world >= 18 && c.world <= 23;
    assets::ITEM item = Item(c.type);
    item.RequireStrength = static_cast<uint16_t>(c.strength);
    EXPECT_EQ(CanEquipItem(f.hero, c.slot, item, Attribute(c.itemSlot)), c.allowed) << c.name;
  }
}

}  // namespace equip_rules_test
}  // namespace qx::ui
