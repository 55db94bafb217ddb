/*
 * Serialises buff rows into fixed-size records, scrambles each one by itself, and frames the block
 * with a row count and a checksum. The sample writer sends its built-in rows through this with the
 * default key and stores the result in the folder of the given language.
 */
#include "tools/writers/BuffTableWriter.h"

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> WriteBuffTable(const std::vector<BuffRow>& rows, uint16_t key) {
  std::vector<uint8_t> block;
  for (const BuffRow& row : rows) {
    std::vector<uint8_t> record(158, 0);
    record[0] = static_cast<uint8_t>(row.id);
    record[1] = static_cast<uint8_t>(row.id >> 8);
    record[2] = row.group;
    record[3] = row.itemGroup;
    record[4] = row.itemIndex;
    // The name fills bytes 5 to 54, at most 49 characters; the zeroed record supplies the
    // terminator. The description's slot likewise ends exactly at the record's end, 58 + 100 =
    // 158.
    PutSlotText(record, 5, 50, row.name);
    record[55] = row.category;
    PutSlotText(record, 58, 100, row.description);
    ScrambleXor3(record, 0, record.size(), TestXorMask3());
    block.insert(block.end(), record.begin(), record.end());
  }
  std::vector<uint8_t> bytes;
  PutU32(bytes, static_cast<uint32_t>(rows.size()));
  bytes.insert(bytes.end(), block.begin(), block.end());
  // Taken after scrambling and over the records alone, so the count in front is not covered by it.
  PutU32(bytes, DataChecksum(block.data(), block.size(), key));
  return bytes;
}

std::vector<BuffRow> SampleBuffRows() {
  return {
      {1, 1, 255, 255, "Attack Power", 0, "Attack power +{1}"},
      {2, 2, 255, 255, "Defense Power", 0, "Defense power +{1}"},
      {4, 4, 255, 255, "Soul Barrier", 0, "Damage absorbed {1}%"},
      {8, 8, 255, 255, "Swell Life", 0, "Maximum life +%d"},
      {55, 0, 255, 255, "Poison", 1, "Losing life"},
      {56, 0, 255, 255, "Ice", 1, "Slowed down"},
      {98, 98, 255, 255, "Observador", 0, "Assistindo a um duelo"},
  };
}

void WriteSampleBuffTable(const std::filesystem::path& root, const std::string& language) {
  WriteFileUnder(root, "Data/Local/" + language + "/BuffEffect.bmd", WriteBuffTable(SampleBuffRows()));
}

}  // namespace qx::test
