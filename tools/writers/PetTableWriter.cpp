/*
 * Serialises pet rows into the table's bytes and writes the sample table into a game folder.
 * Records are built and scrambled one at a time, gathered into a block, and only then framed by
 * the header and the checksum. Numbers are stored low byte first.
 */
#include "tools/writers/PetTableWriter.h"

#include <cstring>

#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

void PutI32(std::vector<uint8_t>& bytes, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Stores the float's bit pattern unchanged, not a converted integer.
void PutF32(std::vector<uint8_t>& bytes, float value) {
  int32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  PutI32(bytes, bits);
}

}  // namespace

std::vector<uint8_t> WritePetTable(const std::vector<PetRow>& rows, int32_t slots, uint16_t key) {
  std::vector<uint8_t> block;
  for (const PetRow& row : rows) {
    std::vector<uint8_t> record;
    PutI32(record, row.index);
    PutI32(record, row.blendMesh);
    PutF32(record, row.scale);
    PutI32(record, row.used);
    // Every record gets exactly slots kinds and slots speeds: short lists are filled up with
    // zeros, longer ones are cut. With 2 slots a record is 32 bytes.
    for (int32_t i = 0; i < slots; ++i) PutI32(record, i < static_cast<int32_t>(row.kinds.size()) ? row.kinds[i] : 0);
    for (int32_t i = 0; i < slots; ++i) PutF32(record, i < static_cast<int32_t>(row.speeds.size()) ? row.speeds[i] : 0.0f);
    ScrambleXor3(record, 0, record.size(), TestXorMask3());
    block.insert(block.end(), record.begin(), record.end());
  }
  std::vector<uint8_t> bytes;
  PutI32(bytes, 0);
  PutI32(bytes, slots);
  PutI32(bytes, static_cast<int32_t>(rows.size()));
  bytes.insert(bytes.end(), block.begin(), block.end());
  // Taken over the scrambled records without the 12-byte header, so it must follow the scrambling.
  PutI32(bytes, static_cast<int32_t>(DataChecksum(block.data(), block.size(), key)));
  return bytes;
}

std::vector<PetRow> SamplePetRows() {
  return {
      {0, -1, 1.0f, 1, {1}, {0.4f}},  // the escort that hovers beside its owner
      {1, -1, 1.0f, 1, {4}, {0.5f}},  // the collector
  };
}

// Capacity 2 leaves the second slot of both sample rows zero; the file is 12 + 2 * 32 + 4 = 80
// bytes.
void WriteSamplePetTable(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Local/Pet.bmd", WritePetTable(SamplePetRows(), 2));
}

}  // namespace qx::test
