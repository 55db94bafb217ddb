// What the demo server works out for the character sheet from the hero's
// class, five statistics and worn gear: the damage range, the magic (and
// the summoner's curse) range from energy, and the defence it
// sends in the calculated values (0xF3/0xE1) at the world entry and after
// every stat the points box adds (test::MakeHeroSheetValuesFrame), so the
// sheet follows the hero.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {

struct DemoSheetFigures {
  int32_t damageMin = 0, damageMax = 0, defense = 0;
  // 0 for the classes that cast no spells (the sheet shows no magic line for them).
  int32_t magicMin = 0, magicMax = 0, curseMin = 0, curseMax = 0;
};

// packedClass is the character list's class byte (the base class in the high
// nibble); stats are strength, agility, vitality, energy and command; gear is
// the hero's records, of which the worn ones (wire positions 0 to 11) count:
// the hands' damage and every worn piece's defence from the sample's item table.
DemoSheetFigures DemoHeroSheetFigures(uint8_t packedClass, const std::array<uint32_t, 5>& stats,
                                      const std::vector<test::InventoryRecord>& gear);

}  // namespace qx::demo
