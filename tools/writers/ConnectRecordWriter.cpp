/*
 * Lays out a 444-byte record, masks it and appends a checksum, and also computes the two check
 * bytes expected for the same fields. Both paths start from ConnectRecordPlainBytes, so its
 * offsets must stay in step with those ExpectedCheckBytes reads.
 */
#include "tools/writers/ConnectRecordWriter.h"

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"

namespace qx::test {

std::vector<uint8_t> ConnectRecordPlainBytes(const ConnectRecordFields& fields) {
  // The slots lie end to end up to byte 442; byte 443 stays zero.
  std::vector<uint8_t> record(444, 0);
  PutSlotText(record, 0, 32, fields.firstText);
  PutSlotText(record, 32, 32, fields.serverAddress);
  record[64] = static_cast<uint8_t>(fields.port);
  record[65] = static_cast<uint8_t>(fields.port >> 8);
  PutSlotText(record, 66, 8, fields.version);
  PutSlotText(record, 74, 17, fields.serial);
  PutSlotText(record, 91, 32, fields.title);
  PutSlotText(record, 123, 64, fields.screenshotFormat);
  PutSlotText(record, 187, 256, fields.titleSuffix);
  return record;
}

std::vector<uint8_t> WriteConnectRecordFileFrom(std::vector<uint8_t> plain, const std::array<uint8_t, 3>& mask,
                                                uint16_t key) {
  // Shorter input is zero-padded and longer input is cut, so the result is 448 bytes long.
  plain.resize(444, 0);
  ScrambleXor3(plain, 0, plain.size(), mask);
  // The checksum covers the masked bytes, so it must follow the scrambling. It is stored low byte
  // first.
  const uint32_t check = DataChecksum(plain.data(), plain.size(), key);
  for (int shift = 0; shift < 32; shift += 8) plain.push_back(static_cast<uint8_t>(check >> shift));
  return plain;
}

std::vector<uint8_t> WriteConnectRecordFile(const ConnectRecordFields& fields, const std::array<uint8_t, 3>& mask,
                                            uint16_t key) {
  return WriteConnectRecordFileFrom(ConnectRecordPlainBytes(fields), mask, key);
}

std::array<uint8_t, 2> ExpectedCheckBytes(const ConnectRecordFields& fields, uint32_t seed) {
  const std::vector<uint8_t> record = ConnectRecordPlainBytes(fields);
  uint32_t h = 0x811C9DC5u ^ seed;
  auto mix = [&h](uint8_t b) {
    h ^= b;
    h *= 0x01000193u;
  };
  // At most 31 bytes of the first text count, up to its zero. The single zero mixed in next marks
  // where the text ends, before the 16 serial bytes, which are taken whole with their padding.
  for (size_t i = 0; i < 31 && record[i] != 0; ++i) mix(record[i]);
  mix(0);
  for (size_t i = 74; i < 90; ++i) mix(record[i]);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8)};
}

}  // namespace qx::test
