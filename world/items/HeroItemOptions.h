// The item-option queries of the hero rules: whether the hero may use an
// item, the sums and percentages of its special options, the values of the
// extra-option items and the durability penalty. The hero is the record of
// assets::CharacterAttr with the class and buffs of world::Hero.
#pragma once

#include <cstdint>

#include "assets/CharacterAttribute.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// The hero's class code: world::Hero's when it exists, else the record's.
int HeroClassCode(const assets::CharacterAttribute& hero);
// Whether world::Hero carries the buff (false without a hero).
bool HeroHasBuff(int id);

// Whether the hero may use the item; false for null or without a hero record.
bool CheckItemRequirements(const assets::ITEM* item);
bool CheckItemRequirements(const assets::CharacterAttribute& hero, const assets::ITEM* item);
// Adds the item's values of an option id to total (wrapping 32-bit).
void SumItemOption(uint32_t& total, int id, const assets::ITEM& item);
// Raises value by percent per matching option (unsigned 32-bit).
void ApplyItemOptionPercent(uint32_t& value, int id, const assets::ITEM& item, int percent);
// The values of the extra-option items by option code and tier (1..3, else 1).
int32_t GetExtraOptionValue(int code, int tier);
// The base durability grown by the level steps, the set and excellent additions.
int MaxDurabilityOf(int baseDurability, int levelWord, int excellent, int setByte);
// 0.5, 0.3, 0.2 or 0 by how much of the maximum durability is lost.
float GetDurabilityPenalty(int durability, int baseDurability, int levelWord, int excellent, int setByte);
// x − (u16)(x × p).
uint32_t ReduceByPenalty(uint32_t x, float p);

}  // namespace qx::world
