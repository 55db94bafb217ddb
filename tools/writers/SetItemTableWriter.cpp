/*
 * Builds the set files as byte buffers at fixed offsets. The option and type tables start as full
 * tables of empty records, take the given rows by index and pass through SealSetFile, which
 * scrambles them and adds a checksum. The ancient file is instead a plain file with a 24-byte
 * header, counted records and a hash. WriteSampleSetTables fills the two tables with one small set
 * and writes them under the game folder.
 */
#include "tools/writers/SetItemTableWriter.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

// The checksum is taken after scrambling, over the stored bytes, and is appended low byte first
// without being scrambled. The file's length must be a multiple of recordSize, so that the last
// record is whole.
std::vector<uint8_t> SealSetFile(std::vector<uint8_t> file, size_t recordSize, uint16_t key) {
  for (size_t at = 0; at < file.size(); at += recordSize) ScrambleXor3(file, at, recordSize, TestXorMask3());
  const uint32_t checksum = DataChecksum(file.data(), file.size(), key);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
  return file;
}

void PutSet16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutSet32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> WriteItemSetOptionTable(const std::vector<SetOptionRow>& rows, uint16_t key) {
  constexpr size_t kSize = 118;
  std::vector<uint8_t> file(256 * kSize, 0);
  // Byte 92 is the count, and 255 there marks a record without a set; a row given for the index
  // overwrites it.
  for (size_t i = 0; i < 256; ++i) file[i * kSize + 92] = 255;
  for (const SetOptionRow& row : rows) {
    if (row.index < 0 || row.index > 255) continue;
    uint8_t* r = file.data() + static_cast<size_t>(row.index) * kSize;
    // At most 63 bytes are copied, so byte 63 stays zero and ends the name.
    std::memcpy(r, row.name.data(), std::min<size_t>(row.name.size(), 63));
    for (int i = 0; i < 6; ++i)
      for (int k = 0; k < 2; ++k) {
        // Ids fill bytes 64 to 75 and values 76 to 87, two per step, so a value lies 12 bytes
        // after its id: ids[1][0] is at 66 and values[1][0] at 78.
        r[64 + i * 2 + k] = row.ids[static_cast<size_t>(i)][static_cast<size_t>(k)];
        r[76 + i * 2 + k] = row.values[static_cast<size_t>(i)][static_cast<size_t>(k)];
      }
    for (int k = 0; k < 2; ++k) {
      r[88 + k] = row.extIds[static_cast<size_t>(k)];
      r[90 + k] = row.extValues[static_cast<size_t>(k)];
    }
    r[92] = row.count;
    for (int k = 0; k < 5; ++k) {
      r[93 + k] = row.fullIds[static_cast<size_t>(k)];
      r[98 + k] = row.fullValues[static_cast<size_t>(k)];
    }
    std::copy(row.classRule.begin(), row.classRule.end(), r + 103);
  }
  return SealSetFile(std::move(file), kSize, key);
}

std::vector<uint8_t> WriteItemSetTypeTable(const std::vector<SetTypeRow>& rows, uint16_t key) {
  std::vector<uint8_t> file(8192 * 4, 0);
  for (size_t t = 0; t < 8192; ++t) file[t * 4] = file[t * 4 + 1] = 255;
  for (const SetTypeRow& row : rows) {
    // Types outside the table are skipped, as they would write past its end. Of two rows with the
    // same type, the later one wins.
    if (row.type < 0 || row.type >= 8192) continue;
    file[static_cast<size_t>(row.type) * 4] = row.slot1;
    file[static_cast<size_t>(row.type) * 4 + 1] = row.slot2;
  }
  return SealSetFile(std::move(file), 4, key);
}

std::vector<uint8_t> WriteAncientSetFile(const std::vector<AncientSetFileSet>& sets,
                                         const std::vector<AncientSetFileItem>& items, uint32_t version,
                                         uint32_t hashOverride, const char* signature) {
  // The size is exact: a set record ends at 76 + 22 * 4 = 164 bytes and an item record takes 8.
  // Signature and name are copied without a terminator when they fill their fields.
  std::vector<uint8_t> file(24 + 164 * sets.size() + 8 * items.size(), 0);
  std::memcpy(file.data(), signature, std::min<size_t>(std::strlen(signature), 8));
  PutSet32(file, 8, version);
  PutSet32(file, 12, static_cast<uint32_t>(sets.size()));
  PutSet32(file, 16, static_cast<uint32_t>(items.size()));
  size_t at = 24;
  for (const AncientSetFileSet& s : sets) {
    PutSet16(file, at, s.id);
    PutSet16(file, at + 2, s.index);
    std::memcpy(file.data() + at + 4, s.name.data(), std::min<size_t>(s.name.size(), 64));
    std::copy(s.classRule.begin(), s.classRule.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 68));
    file[at + 75] = s.reserved;
    for (size_t e = 0; e < 22; ++e) {
      // An entry left at its default 0, 0 is written as 0xFFFF, 0, the same bytes kNoAncientOption
      // gives. Id 0 with a non-zero value is kept as it stands.
      const bool unset = s.options[e][0] == 0 && s.options[e][1] == 0;
      PutSet16(file, at + 76 + 4 * e, unset ? 0xFFFF : s.options[e][0]);
      PutSet16(file, at + 78 + 4 * e, unset ? 0 : s.options[e][1]);
    }
    at += 164;
  }
  for (const AncientSetFileItem& it : items) {
    PutSet16(file, at, it.type);
    PutSet16(file, at + 2, it.slot1);
    PutSet16(file, at + 4, it.slot2);
    file[at + 6] = it.kind;
    file[at + 7] = it.reserved;
    at += 8;
  }
  // FNV-1a in 32 bits over the records alone. The header is left out, so another version or
  // signature does not change the hash.
  uint32_t hash = 2166136261u;
  for (size_t i = 24; i < file.size(); ++i) {
    hash ^= file[i];
    hash *= 16777619u;
  }
  // Zero means no override, so a stored hash of 0 cannot be asked for this way.
  PutSet32(file, 20, hashOverride != 0 ? hashOverride : hash);
  return file;
}

void WriteSampleSetTables(const std::filesystem::path& root, const std::string& language) {
  SetOptionRow vale;
  // This index links the two tables: the type rows below name 200 in their first slot, so both
  // must change together. Type 8 * 512 + 2 is record 4098, at byte 16392.
  vale.index = 200;
  vale.name = "Vale";
  vale.ids[0] = {0, 10};    // strength +10, defence +20 with two pieces
  vale.values[0] = {10, 20};
  vale.ids[1] = {11, 255};  // life +30 with three
  vale.values[1] = {30, 0};
  vale.count = 4;
  vale.fullIds = {12, 255, 255, 255, 255};  // mana +40 with the whole set
  vale.fullValues = {40, 0, 0, 0, 0};
  WriteFileUnder(root, "Data/Local/" + language + "/ItemSetOption.bmd", WriteItemSetOptionTable({vale}));
  WriteFileUnder(root, "Data/Local/ItemSetType.bmd",
                 WriteItemSetTypeTable({{8 * 512 + 2, 200, 255}, {11 * 512 + 2, 200, 255}, {6 * 512 + 4, 200, 255}}));
}

}  // namespace qx::test
