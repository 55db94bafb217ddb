/*
 * Reads the deployment text, parses its model section into a local key set, and installs that set
 * in two places: the shared data file cipher and the scramble keys the model reader uses. Parsing
 * stops at the first failing entry, and keys are applied only after a complete parse. Loading has
 * to come before a protected model is decoded, since decoding uses whatever keys are current.
 */
#include "assets/ModelCipherKeys.h"

#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "platform/ClientLogWrite.h"

namespace qx::assets {

namespace {

constexpr const char* kSection = "Model";

// Values arrive as wide integers, and the 0xFF limit handed to the reader is what keeps the
// narrowing cast lossless: 255 fits, 256 would turn into 0. out needs room for count bytes.
bool ReadBytes(const std::string& text, const char* key, size_t count, uint8_t* out, std::string& error) {
  std::vector<unsigned long long> values;
  if (!client::ReadDeploymentNumbers(text, kSection, key, count, 0xFFull, values, error)) return false;
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(values[i]);
  return true;
}

}  // namespace

bool ParseModelCipherKeys(const std::string& text, ModelCipherKeys& out, std::string& error) {
  // Filled locally and copied out only at the end, so a failure halfway cannot leave the caller
  // with a mix of old and new keys.
  ModelCipherKeys parsed;
  if (!ReadBytes(text, "CipherKey", parsed.cipherKey.size(), parsed.cipherKey.data(), error)) return false;
  if (!ReadBytes(text, "ScrambleKeyA", 16, parsed.scrambleA.key.data(), error)) return false;
  if (!ReadBytes(text, "ScrambleSeedA", 1, &parsed.scrambleA.seed, error)) return false;
  if (!ReadBytes(text, "ScrambleStepA", 1, &parsed.scrambleA.step, error)) return false;
  if (!ReadBytes(text, "ScrambleKeyB", 16, parsed.scrambleB.key.data(), error)) return false;
  // B has no step entry: UnscrambleModelB derives its running byte from the index, key byte and
  // stored byte, so step stays 0.
  if (!ReadBytes(text, "ScrambleSeedB", 1, &parsed.scrambleB.seed, error)) return false;
  out = parsed;
  return true;
}

void ApplyModelCipherKeys(const ModelCipherKeys& keys) {
  GetDataFileCipher().SetFixedKey(keys.cipherKey);
  SetModelScrambleKeys(keys.scrambleA, keys.scrambleB);
}

bool LoadModelCipherKeys() {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    ClientLogWrite("[DEPLOY] %s: the file is missing\r\n", client::kDeploymentPath);
    return false;
  }
  ModelCipherKeys keys;
  std::string error;
  if (!ParseModelCipherKeys(text, keys, error)) {
    ClientLogWrite("[DEPLOY] %s: %s\r\n", client::kDeploymentPath, error.c_str());
    return false;
  }
  ApplyModelCipherKeys(keys);
  return true;
}

}  // namespace qx::assets
