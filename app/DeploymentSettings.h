// The deployment's own keys and masks, read once at start-up from
// Data\Custom\deployment.ini. A deployment for other servers changes only
// that file; nothing of it is compiled in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::client {

inline constexpr const char* kDeploymentPath = "Data\\Custom\\deployment.ini";

struct DeploymentSettings {
  // [Net] PacketKeyMask: four 32-bit words masking the stored packet key sets.
  std::array<uint32_t, 4> packetKeyMask{};
  // [Data] XorMask3: the three bytes of scrambled data records.
  std::array<uint8_t, 3> xorMask3{};
  // [Net] CipherCheckSeed and CipherLengthMask: the check seed and the
  // length mask of every packet cipher block.
  uint8_t cipherCheckSeed = 0;
  uint8_t cipherLengthMask = 0;
  // [Net] StreamScramble: the add key and the XOR key of the byte stream on
  // game-server ports.
  uint8_t streamScrambleAdd = 0;
  uint8_t streamScrambleXor = 0;
  // [Net] RequestFilter: the 32 bytes of the request filter.
  std::array<uint8_t, 32> requestFilter{};
  // [Net] WarpKeyMultipliers, WarpKeyAddends, WarpKeySubtrahends and
  // WarpKeyDivisors: the ten rows of four constants of the warp key chain's
  // generator (the last two are signed 32-bit values; no divisor is 0).
  std::array<uint32_t, 10> warpKeyMultipliers{};
  std::array<uint32_t, 10> warpKeyAddends{};
  std::array<uint32_t, 10> warpKeySubtrahends{};
  std::array<uint32_t, 10> warpKeyDivisors{};
};

// Reads key of section as count unsigned numbers (decimal or 0x hex, comma
// separated) no larger than maxValue; on failure error names the entry.
bool ReadDeploymentNumbers(const std::string& text, const char* section, const char* key, size_t count,
                           unsigned long long maxValue, std::vector<unsigned long long>& values, std::string& error);

// Parses the file's text. On failure error names the first missing or bad entry.
bool ParseDeploymentSettings(const std::string& text, DeploymentSettings& out, std::string& error);
// Reads the file and hands each value to the component that owns it.
bool LoadDeploymentSettings(std::string& error);

}  // namespace qx::client
