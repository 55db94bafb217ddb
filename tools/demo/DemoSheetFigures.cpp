#include "tools/demo/DemoSheetFigures.h"

#include <map>

#include "tools/writers/GameDataTableWriter.h"

namespace qx::demo {

namespace {

// The worn positions of the records: both hands, helm, armour, pants, gloves,
// boots, wings, helper, pendant and the two rings.
constexpr uint16_t kLastWornPosition = 11;

const std::map<int, test::ItemTableRow>& ItemRows() {
  static const std::map<int, test::ItemTableRow> rows = [] {
    std::map<int, test::ItemTableRow> byType;
    for (const test::ItemTableRow& row : test::SampleItemTableRows()) byType[row.type] = row;
    return byType;
  }();
  return rows;
}

}  // namespace

DemoSheetFigures DemoHeroSheetFigures(uint8_t packedClass, const std::array<uint32_t, 5>& stats,
                                      const std::vector<test::InventoryRecord>& gear) {
  const int32_t S = static_cast<int32_t>(stats[0]), D = static_cast<int32_t>(stats[1]);
  const int32_t V = static_cast<int32_t>(stats[2]), E = static_cast<int32_t>(stats[3]);
  DemoSheetFigures f;
  // Each class's damage from its statistics, and its share of agility as defence.
  const int base = packedClass >> 4 & 0x0F;
  switch (base) {
    case 1: f.damageMin = S / 6; f.damageMax = S / 4; f.defense = D / 3; break;
    case 2: case 5: f.damageMin = (S + D) / 7; f.damageMax = (S + D) / 4; f.defense = D / 4; break;
    case 3: f.damageMin = E / 12 + S / 6; f.damageMax = S / 4 + E / 9; f.defense = D / 4; break;
    case 4: f.damageMin = E / 14 + S / 7; f.damageMax = E / 10 + S / 5; f.defense = D / 7; break;
    case 6: f.damageMin = V / 15 + S / 7; f.damageMax = V / 12 + S / 5; f.defense = D / 10; break;
    default: f.damageMin = S / 8; f.damageMax = S / 4; f.defense = D / 4; break;
  }
  // The wizard, the gladiator and the summoner cast: their spells' range
  // grows with energy alone; the summoner's curses the same way.
  if (base == 0 || base == 3 || base == 5) {
    f.magicMin = E / 9;
    f.magicMax = E / 4;
  }
  if (base == 5) {
    f.curseMin = E / 9;
    f.curseMax = E / 4;
  }
  for (const test::InventoryRecord& record : gear) {
    if (record.position > kLastWornPosition) continue;
    const auto row = ItemRows().find(test::ItemTypeOfBytes(record.item));
    if (row == ItemRows().end()) continue;
    if (record.position <= 1) {
      f.damageMin += row->second.damageMin;
      f.damageMax += row->second.damageMax;
    }
    f.defense += row->second.defense;
  }
  return f;
}

}  // namespace qx::demo
