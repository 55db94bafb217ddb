/*
 * Reads the world file keys from the World section of the deployment text and provides the byte
 * transform that applies a scramble key. LoadWorldFileKeys fetches the text, ParseWorldFileKeys
 * turns it into a complete key set, and SetWorldFileKeys publishes it, so a failure in reading or
 * parsing leaves the previous keys in force.
 */
#include "world/WorldFileKeys.h"

#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "platform/ClientLogWrite.h"

namespace qx::world {

namespace {

constexpr const char* kSection = "World";

WorldFileKeys g_keys;

bool ReadNumbers(const std::string& text, const char* key, size_t count, unsigned long long maxValue,
                 std::vector<unsigned long long>& values, std::string& error) {
  return client::ReadDeploymentNumbers(text, kSection, key, count, maxValue, values, error);
}

// Seed, step and key bytes are each read with a maximum of 255, so the narrowing casts lose
// nothing. A failure can leave out partly filled, so pass a local that is dropped on false.
bool ReadScramble(const std::string& text, const char* keyName, const char* seedName, const char* stepName,
                  WorldScrambleKey& out, std::string& error) {
  std::vector<unsigned long long> values;
  if (!ReadNumbers(text, keyName, 16, 0xFF, values, error)) return false;
  for (size_t i = 0; i < 16; ++i) out.key[i] = static_cast<uint8_t>(values[i]);
  if (!ReadNumbers(text, seedName, 1, 0xFF, values, error)) return false;
  out.seed = static_cast<uint8_t>(values[0]);
  if (!ReadNumbers(text, stepName, 1, 0xFF, values, error)) return false;
  out.step = static_cast<uint8_t>(values[0]);
  return true;
}

}  // namespace

// Each call starts again from the seed and key byte 0, so a scrambled block must be passed whole,
// not in pieces.
void UnscrambleWorldBytes(const WorldScrambleKey& key, const uint8_t* stored, uint8_t* plain, size_t n) {
  uint8_t running = key.seed;
  for (size_t i = 0; i < n; ++i) {
    // Copied first because the next running value needs the stored byte, even when plain and
    // stored are the same buffer.
    const uint8_t in = stored[i];
    // With key byte 0x10, running value 0x05 and stored byte 0x20 the result is 0x30 - 0x05 =
    // 0x2B; a negative difference wraps modulo 256.
    plain[i] = static_cast<uint8_t>((key.key[i % 16] ^ in) - running);
    running = static_cast<uint8_t>(in + key.step);
  }
}

bool ParseWorldFileKeys(const std::string& text, WorldFileKeys& out, std::string& error) {
  WorldFileKeys parsed;
  if (!ReadScramble(text, "TerrainScrambleKey", "TerrainScrambleSeed", "TerrainScrambleStep", parsed.terrain,
                    error)) {
    return false;
  }
  if (!ReadScramble(text, "ObjectScrambleKey", "ObjectScrambleSeed", "ObjectScrambleStep", parsed.object, error)) {
    return false;
  }
  std::vector<unsigned long long> cells;
  std::vector<unsigned long long> values;
  // Entry i of the cells and entry i of the values form one check, so both lists are read with the
  // same count.
  if (!ReadNumbers(text, "AttributeCheckCells", kAttributeCheckWorlds, 0xFFFF, cells, error)) return false;
  if (!ReadNumbers(text, "AttributeCheckValues", kAttributeCheckWorlds, 0x7F, values, error)) return false;
  for (int i = 0; i < kAttributeCheckWorlds; ++i) {
    parsed.attributeChecks[static_cast<size_t>(i)] = {static_cast<uint16_t>(cells[static_cast<size_t>(i)]),
                                                      static_cast<uint8_t>(values[static_cast<size_t>(i)])};
  }
  // Assigned only after every read has succeeded, so out is unchanged on failure.
  out = parsed;
  return true;
}

void SetWorldFileKeys(const WorldFileKeys& keys) { g_keys = keys; }

const WorldFileKeys& GetWorldFileKeys() { return g_keys; }

bool LoadWorldFileKeys() {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    ClientLogWrite("[DEPLOY] %s: the file is missing\r\n", client::kDeploymentPath);
    return false;
  }
  WorldFileKeys keys;
  std::string error;
  if (!ParseWorldFileKeys(text, keys, error)) {
    ClientLogWrite("[DEPLOY] %s: %s\r\n", client::kDeploymentPath, error.c_str());
    return false;
  }
  SetWorldFileKeys(keys);
  return true;
}

}  // namespace qx::world
