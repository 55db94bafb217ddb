/*
 * Serialises move command rows into a four-byte row count followed by 84-byte records. The count
 * stays in the clear, while a record is filled in plain form first and then XORed with the
 * three-byte mask.
 */
#include "tools/writers/MoveCommandFileWriter.h"

#include <algorithm>

namespace qx::test {

namespace {

void PutI32(std::vector<uint8_t>& out, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

}  // namespace

std::vector<uint8_t> WriteMoveCommandFile(const std::vector<MoveCommandRow>& rows, const std::array<uint8_t, 3>& mask,
                                          std::optional<int32_t> count) {
  std::vector<uint8_t> file(4, 0);
  // A given count replaces the real number of rows in the header; the records written stay the
  // same.
  PutI32(file, 0, count.value_or(static_cast<int32_t>(rows.size())));
  for (const MoveCommandRow& row : rows) {
    std::vector<uint8_t> record(84, 0);
    PutI32(record, 0, row.id);
    for (size_t i = 0; i < row.name.size() && i < 64; ++i) record[4 + i] = static_cast<uint8_t>(row.name[i]);
    if (!row.secondName.empty()) {
      // The second name takes over the last 32 bytes of the 64-byte name field. Clearing them
      // first removes the tail of a first name longer than 32 bytes.
      std::fill(record.begin() + 36, record.begin() + 68, uint8_t{0});
      for (size_t i = 0; i < row.secondName.size() && i < 32; ++i)
        record[36 + i] = static_cast<uint8_t>(row.secondName[i]);
    }
    PutI32(record, 68, row.requiredLevel);
    PutI32(record, 72, 0x5A5A5A5A);  // not read
    PutI32(record, 76, row.requiredZen);
    PutI32(record, 80, row.gate);
    // The mask restarts with each record; applying it again restores the plain bytes.
    for (size_t i = 0; i < record.size(); ++i) record[i] ^= mask[i % 3];
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

std::vector<MoveCommandRow> SampleMoveCommands() {
  return {{1, "Vale das Brumas", 1, 0, 1, "Brumas"},
          {2, "Margem Leste", 10, 2000, 2, "Leste"},
          {3, "Colinas", 50, 15000, 3}};
}

}  // namespace qx::test
