// Writes connection records (Data/Local/Connect.msil): 444 bytes of fields at
// their offsets, scrambled with the 3-byte mask, then the keyed checksum of
// the scrambled bytes as a little-endian word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct ConnectRecordFields {
  std::string firstText = "Za2";
  std::string serverAddress = "127.0.0.1";
  uint16_t port = 44405;
  // "d.dd.dd"
  std::string version = "1.04.05";
  // 16 characters.
  std::string serial = "k1Lm9PqR3sT5uV7w";
  std::string title = "Za2";
  std::string screenshotFormat;
  std::string titleSuffix;
};

// The 444 plain bytes; texts longer than their slot are cut to it.
std::vector<uint8_t> ConnectRecordPlainBytes(const ConnectRecordFields& fields);
// The 448-byte file of plain record bytes.
std::vector<uint8_t> WriteConnectRecordFileFrom(std::vector<uint8_t> plain, const std::array<uint8_t, 3>& mask,
                                                uint16_t key);
std::vector<uint8_t> WriteConnectRecordFile(const ConnectRecordFields& fields, const std::array<uint8_t, 3>& mask,
                                            uint16_t key);

// The two derived check bytes the client should find for these fields under a seed.
std::array<uint8_t, 2> ExpectedCheckBytes(const ConnectRecordFields& fields, uint32_t seed);

}  // namespace qx::test
