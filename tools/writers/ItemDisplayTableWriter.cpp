/*
 * Packs the rows into one buffer, scrambles that buffer in place and wraps it in a count and a
 * checksum, both left unscrambled.
 */
#include "tools/writers/ItemDisplayTableWriter.h"

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"

namespace qx::test {

std::vector<uint8_t> WriteItemDisplayTable(const std::vector<ItemDisplayRow>& rows, const std::array<uint8_t, 3>& mask,
                                           uint16_t key, int64_t countOverride) {
  ByteWriter records;
  for (const ItemDisplayRow& row : rows) {
    records.U32(static_cast<uint32_t>(row.itemType))
        .F32(row.offsetX)
        .F32(row.offsetY)
        .F32(row.depth)
        .F32(row.angleX)
        .F32(row.angleY)
        .F32(row.angleZ)
        .F32(row.scale);
  }
  std::vector<uint8_t> scrambled = records.Take();
  // The mask restarts by a call for each record: 32 is no multiple of 3, so one run over the whole
  // buffer would start the second record on the mask's third byte.
  for (size_t offset = 0; offset < scrambled.size(); offset += 32) ScrambleXor3(scrambled, offset, 32, mask);

  ByteWriter file;
  // An override of 0 also replaces the row count. The checksum doesn't cover the count, so a wrong
  // count still leaves a matching checksum.
  file.U32(static_cast<uint32_t>(countOverride >= 0 ? countOverride : static_cast<int64_t>(rows.size())));
  std::vector<uint8_t> out = file.Take();
  out.insert(out.end(), scrambled.begin(), scrambled.end());
  ByteWriter check;
  check.U32(DataChecksum(scrambled.data(), scrambled.size(), key));
  out.insert(out.end(), check.Bytes().begin(), check.Bytes().end());
  return out;
}

}  // namespace qx::test
