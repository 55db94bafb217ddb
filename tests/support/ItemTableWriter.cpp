/*
 * Builds an item table in three layers: a row becomes a fixed-size record, records are placed by
 * item type in a zeroed table, and the file form scrambles that table and appends a checksum.
 * Bytes of a record that no field covers stay 0.
 */
#include "tests/support/ItemTableWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "tests/support/DataFileScrambler.h"
#include "tests/support/GameFolderWriter.h"

namespace qx::test {

namespace {

// Low byte first: 0x1234 at 68 stores 0x34 in byte 68 and 0x12 in byte 69.
void Put16(std::vector<uint8_t>& r, size_t at, uint16_t v) {
  r[at] = static_cast<uint8_t>(v);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

std::vector<uint8_t> WriteItemTableRecord(const ItemTableRow& row) {
  std::vector<uint8_t> r(kItemTableRecordSize, 0);
  // At most 63 bytes are copied, so byte 63 stays 0 and ends even a longer name.
  std::memcpy(r.data(), row.name.data(), std::min<size_t>(row.name.size(), 63));
  r[64] = row.kind1;
  r[65] = row.kind;
  r[66] = row.kind3;
  r[67] = row.twoHand;
  Put16(r, 68, row.level);
  r[70] = row.slot;
  Put16(r, 72, row.skill);
  r[74] = row.cellWidth;
  r[75] = row.cellHeight;
  Put16(r, 76, row.damageMin);
  Put16(r, 78, row.damageMax);
  r[80] = row.blocking;
  Put16(r, 82, row.defense);
  Put16(r, 84, row.magicDefense);
  r[86] = row.auxByte1;
  r[87] = row.auxByte2;
  r[88] = row.durability;
  Put16(r, 90, row.magicPower);
  Put16(r, 92, row.requireStrength);
  Put16(r, 94, row.requireDexterity);
  Put16(r, 96, row.requireEnergy);
  Put16(r, 98, row.requireVitality);
  Put16(r, 100, row.requireCharisma);
  Put16(r, 102, row.requireLevel);
  r[104] = row.value;
  // Two 16-bit halves, low first: 100000 (0x186A0) becomes A0 86 01 00 in bytes 108 to 111.
  Put16(r, 108, static_cast<uint16_t>(row.zen));
  Put16(r, 110, static_cast<uint16_t>(row.zen >> 16));
  r[112] = row.ancientBonusStat;
  std::copy(row.requireClass.begin(), row.requireClass.end(), r.begin() + 113);
  Put16(r, 136, row.auxValue);
  return r;
}

std::vector<uint8_t> WriteItemTable(const std::vector<ItemTableRow>& rows, int count) {
  std::vector<uint8_t> file(kItemTableRecordSize * static_cast<size_t>(std::max(count, 0)), 0);
  for (const ItemTableRow& row : rows) {
    // Rows outside the table are dropped; of two rows with one type the later wins.
    if (row.type < 0 || row.type >= count) continue;
    const std::vector<uint8_t> record = WriteItemTableRecord(row);
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row.type) * kItemTableRecordSize));
  }
  return file;
}

std::vector<uint8_t> WriteItemTableFile(const std::vector<ItemTableRow>& rows, int count, uint16_t key) {
  std::vector<uint8_t> file = WriteItemTable(rows, count);
  for (size_t at = 0; at < file.size(); at += kItemTableRecordSize)
    ScrambleXor3(file, at, kItemTableRecordSize, TestXorMask3());
  // Taken over the scrambled bytes, so it must follow the loop above; its own four bytes go on
  // unscrambled, low byte first.
  const uint32_t checksum = DataChecksum(file.data(), file.size(), key);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
  return file;
}

}  // namespace qx::test
