#include "tests/support/ItemTableWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace qx::test {

namespace {

void Put16(std::vector<uint8_t>& r, size_t at, uint16_t v) {
  r[at] = static_cast<uint8_t>(v);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

std::vector<uint8_t> WriteItemTableRecord(const ItemTableRow& row) {
  std::vector<uint8_t> r(kItemTableRecordSize, 0);
  std::memcpy(r.data(), row.name.data(), std::min<size_t>(row.name.size(), 63));
  r[64] = row.kindGroup;
  r[65] = row.kind;
  r[66] = row.byte66;
  r[67] = row.twoHand;
  Put16(r, 68, row.level);
  r[70] = row.byte70;
  Put16(r, 72, row.skill);
  Put16(r, 76, row.damageMin);
  Put16(r, 78, row.damageMax);
  r[80] = row.blocking;
  Put16(r, 82, row.defense);
  Put16(r, 84, row.magicDefense);
  r[86] = row.byte86;
  r[87] = row.byte87;
  r[88] = row.durability;
  Put16(r, 90, row.magicPower);
  Put16(r, 92, row.requireStrength);
  Put16(r, 94, row.requireDexterity);
  Put16(r, 96, row.requireEnergy);
  Put16(r, 98, row.requireVitality);
  Put16(r, 100, row.requireCharisma);
  Put16(r, 102, row.requireLevel);
  r[104] = row.value;
  Put16(r, 108, static_cast<uint16_t>(row.zen));
  Put16(r, 110, static_cast<uint16_t>(row.zen >> 16));
  std::copy(row.requireClass.begin(), row.requireClass.end(), r.begin() + 113);
  Put16(r, 136, row.value136);
  r[138] = row.cellWidth;
  r[139] = row.cellHeight;
  return r;
}

std::vector<uint8_t> WriteItemTable(const std::vector<ItemTableRow>& rows) {
  std::vector<uint8_t> file(kItemTableRecordSize * kItemTableRecords, 0);
  for (const ItemTableRow& row : rows) {
    if (row.type < 0 || row.type >= kItemTableRecords) continue;
    const std::vector<uint8_t> record = WriteItemTableRecord(row);
    std::copy(record.begin(), record.end(), file.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row.type) * kItemTableRecordSize));
  }
  return file;
}

}  // namespace qx::test
