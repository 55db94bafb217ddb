// The deployment's keys of the protected model files: the [Model] section of
// Data\Custom\deployment.ini (the container's fixed key and the two byte
// scramble keys).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assets/DataFileCipher.h"
#include "assets/ModelFileReader.h"

namespace qx::assets {

struct ModelCipherKeys {
  // CipherKey: 32 bytes, the fixed key of the container's segment layer.
  std::array<uint8_t, kCipherKeyLength> cipherKey{};
  // ScrambleKeyA (16 bytes), ScrambleSeedA, ScrambleStepA.
  ModelScrambleKey scrambleA;
  // ScrambleKeyB (16 bytes), ScrambleSeedB.
  ModelScrambleKey scrambleB;
};

// Parses the [Model] section of the deployment file's text. On failure error
// names the first missing or bad entry and out is untouched.
bool ParseModelCipherKeys(const std::string& text, ModelCipherKeys& out, std::string& error);
// Hands the keys to the shared container handler and the model reader.
void ApplyModelCipherKeys(const ModelCipherKeys& keys);
// Reads the section from Data\Custom\deployment.ini and applies it. A missing
// file or an incomplete section writes one log line and returns false; start-up
// must then stop.
bool LoadModelCipherKeys();

}  // namespace qx::assets
