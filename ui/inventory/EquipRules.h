// The rule that decides whether an item may go into an equipment slot
// (0..21) or a cosmetic slot (246..253 stand for slots 0..7): the hero's
// class and evolution stage, the slot the item is made for, the ranged
// weapon and ammunition pairs, the Monk's hands, stats and level, and the
// worlds where mounts and pets are not allowed.
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
struct ITEM_ATTRIBUTE;
}

namespace qx::ui {

inline constexpr int kEquipmentSlotCount = 22;
inline constexpr int kVisualSlotFirst = 246;
inline constexpr int kVisualSlotCount = 8;

// What the rule reads of the hero.
struct EquipHero {
  int baseClass = 0;
  int stage = 1;  // evolution stage 1..4
  int strength = 0, agility = 0, energy = 0, vitality = 0, command = 0;
  int level = 0;
  int world = 0;
  int modelNumber = 0;
  bool chaosCastleWorld = false;
  bool skyStage = false;  // the sky-like stages of world 39
  bool battleBuffLocked = false;
  int darkSpiritLevel = 0;
  // Records of slots 0..21 and the eight cosmetic records; never null.
  const assets::ITEM* equipment = nullptr;
  const assets::ITEM* visual = nullptr;
};

bool CanEquipItem(const EquipHero& hero, int slot, const assets::ITEM& item, const world::ITEM_ATTRIBUTE& attribute);

// The hero record's equipment and cosmetic records, the world and the
// hero's values, read now (empty records when there is no hero).
EquipHero CurrentEquipHero();

}  // namespace qx::ui
