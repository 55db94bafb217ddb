/*
 * Builds a numbered text file in memory: ByteWriter lays out the header and each eight-byte record
 * head, and the masked text follows its head.
 */
#include "tools/writers/TextTableWriter.h"

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"

namespace qx::test {

std::vector<uint8_t> WriteTextTable(const TextTableFile& file, const std::array<uint8_t, 3>& mask) {
  ByteWriter out;
  out.U16(file.magic);
  out.U32(static_cast<uint32_t>(file.countOverride.value_or(static_cast<int32_t>(file.records.size()))));
  std::vector<uint8_t> bytes = out.Take();
  for (const TextTableRecord& record : file.records) {
    ByteWriter head;
    head.U32(record.number).U32(record.lengthOverride.value_or(static_cast<uint32_t>(record.text.size())));
    bytes.insert(bytes.end(), head.Bytes().begin(), head.Bytes().end());
    std::vector<uint8_t> text(record.text.begin(), record.text.end());
    // Masking a separate copy keeps the head plain and starts each text at offset 0, whatever came
    // before.
    ScrambleXor3(text, 0, text.size(), mask);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  return bytes;
}

}  // namespace qx::test
