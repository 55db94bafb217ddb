// What each demo character wears and carries as he first enters the world,
// and the appearance words the character list dresses him in from it, so
// the character scene shows the gear the world entry gives him.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {

// By the class the roster gives the character: an elf carries the bow,
// quiver and wings (test::SampleBowHeroInventory), a wizard the staff
// (test::SampleSpellHeroInventory), any other the sample's sword and the
// rest (test::SampleHeroInventory). A character the account created
// (`created`: none of the account's own) wears nothing, as the roster showed
// him after his creation, and carries the sample's bag.
std::vector<test::InventoryRecord> DemoHeroInventory(const std::string& name, bool created = false);

// The 13 appearance words of the equipped items among the records (wire
// positions 0 to 8: the two hands, helm, armour, pants, gloves, boots, wings
// and the helper), each with its item level and excellent options; the
// empty word elsewhere.
std::array<uint32_t, 13> DemoHeroAppearance(const std::vector<test::InventoryRecord>& records);

}  // namespace qx::demo
