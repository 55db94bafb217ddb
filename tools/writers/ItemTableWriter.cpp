/*
 * Packs row structs into the fixed-size binary records of three item tables, and writes the custom
 * wing list as plain text. Each binary table starts as a zeroed buffer, and a row is placed by its
 * type, or by its table and number, so the order of rows matters only when two claim the same
 * place. Rows outside the table are dropped without an error. Scrambling comes after all rows are
 * in, and the item table alone then gets a checksum.
 */
#include "tools/writers/ItemTableWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

// Writes the low byte first, in place: r must already reach at + 1, since nothing is appended.
void Put16(std::vector<uint8_t>& r, size_t at, uint16_t v) {
  r[at] = static_cast<uint8_t>(v);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

std::vector<uint8_t> WriteItemTableRecord(const ItemTableRow& row) {
  // The zero fill is part of the layout: bytes no field claims, such as 71, 81, 89, 105..107 and
  // 128..135, stay zero.
  std::vector<uint8_t> r(kItemTableRecordSize, 0);
  // At most 63 bytes are copied, so byte 63 stays zero and ends even a name that was cut.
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
  // The two halves form one little-endian 32-bit number: 0x00012345 is stored as 45 23 01 00.
  Put16(r, 108, static_cast<uint16_t>(row.zen));
  Put16(r, 110, static_cast<uint16_t>(row.zen >> 16));
  r[112] = row.ancientBonusStat;
  std::copy(row.requireClass.begin(), row.requireClass.end(), r.begin() + 113);
  Put16(r, 136, row.auxValue);
  return r;
}

std::vector<uint8_t> WriteItemTable(const std::vector<ItemTableRow>& rows, int count) {
  // A negative count gives an empty table; cast to size_t unclamped, it would wrap to a huge size.
  std::vector<uint8_t> file(kItemTableRecordSize * static_cast<size_t>(std::max(count, 0)), 0);
  for (const ItemTableRow& row : rows) {
    // Keeps the copy below inside the buffer. When two rows share a type, the later one replaces
    // the whole record, including fields it leaves at their defaults.
    if (row.type < 0 || row.type >= count) continue;
    const std::vector<uint8_t> record = WriteItemTableRecord(row);
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row.type) * kItemTableRecordSize));
  }
  return file;
}

std::vector<uint8_t> WriteItemTableFile(const std::vector<ItemTableRow>& rows, int count, uint16_t key) {
  std::vector<uint8_t> file = WriteItemTable(rows, count);
  // The checksum is taken over the scrambled bytes, so this loop has to finish first.
  for (size_t at = 0; at < file.size(); at += kItemTableRecordSize)
    ScrambleXor3(file, at, kItemTableRecordSize, TestXorMask3());
  const uint32_t checksum = DataChecksum(file.data(), file.size(), key);
  // Appended low byte first and left unscrambled. With the default 8192 records the file is
  // 1146880 + 4 bytes long.
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
  return file;
}

std::vector<uint8_t> WriteSocketItemTable(const std::vector<SocketOptionRow>& rows) {
  constexpr size_t kRecord = 104;
  std::vector<uint8_t> file(3 * 50 * kRecord, 0);
  for (const SocketOptionRow& row : rows) {
    // This check has to come before the offset is computed: number 50 of table 0 would otherwise
    // land on number 0 of table 1.
    if (row.table < 0 || row.table > 2 || row.number < 0 || row.number >= 50) continue;
    // Tables follow one another, 50 records each: table 2, number 3 is record 103, at byte 10712.
    const size_t at = (static_cast<size_t>(row.table) * 50 + static_cast<size_t>(row.number)) * kRecord;
    // Offsets are relative to this row's record. Going through uint32_t keeps the bit pattern of
    // negative values, so -1 becomes four FF bytes.
    auto put32 = [&](size_t offset, int32_t v) {
      for (int i = 0; i < 4; ++i) file[at + offset + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    put32(0, row.effect);
    put32(4, row.element);
    std::memcpy(file.data() + at + 8, row.name.data(), std::min<size_t>(row.name.size(), 63));
    file[at + 72] = static_cast<uint8_t>(row.valueType);
    // The five values fill bytes 76..95 and the needs 96..101, which leaves 102 and 103 zero.
    for (size_t i = 0; i < 5; ++i) put32(76 + 4 * i, row.values[i]);
    std::copy(row.elementNeed.begin(), row.elementNeed.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 96));
  }
  // No checksum follows here, so the file is exactly 150 * 104 = 15600 bytes.
  for (size_t at = 0; at < file.size(); at += kRecord) ScrambleXor3(file, at, kRecord, TestXorMask3());
  return file;
}

std::vector<uint8_t> WriteItemAddOptionTable(const std::vector<ItemAddOptionRow>& rows) {
  constexpr size_t kRecord = 16;
  std::vector<uint8_t> file(8192 * kRecord, 0);
  for (const ItemAddOptionRow& row : rows) {
    if (row.type < 0 || row.type >= 8192) continue;
    // The record's position is the only place the type is stored. Bytes 1, 5 and 8..11 stay zero.
    uint8_t* r = file.data() + static_cast<size_t>(row.type) * kRecord;
    r[0] = row.kind1;
    r[2] = static_cast<uint8_t>(row.value1);
    r[3] = static_cast<uint8_t>(row.value1 >> 8);
    r[4] = row.kind2;
    r[6] = static_cast<uint8_t>(row.value2);
    r[7] = static_cast<uint8_t>(row.value2 >> 8);
    for (int i = 0; i < 4; ++i) r[12 + i] = static_cast<uint8_t>(row.duration >> (8 * i));
  }
  // One call covers all 131072 bytes, not one call per record as in the other two tables.
  ScrambleXor3(file, 0, file.size(), TestXorMask3());
  return file;
}

std::string WriteCustomWingText(const std::vector<CustomWingTextRow>& rows) {
  std::string text = "// group index defence rates options excellent class \"name\"\n";
  for (const CustomWingTextRow& row : rows) {
    // A line holds the group, the index, the twenty values and the quoted name, parted by single
    // spaces.
    text += std::to_string(row.group) + " " + std::to_string(row.index);
    for (int v : row.values) text += " " + std::to_string(v);
    text += " \"" + row.name + "\"\n";
  }
  return text + "end\n";
}

}  // namespace qx::test
