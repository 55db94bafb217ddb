// The deployment's keys of the world files: the [World] section of
// Data\Custom\deployment.ini (the legacy terrain scramble, the object-file
// scramble and the fixed attribute cell checked in worlds 0 to 4), and the
// byte chain both scrambles use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::world {

// A byte chain scramble: a 16-byte key, the start value of the running byte
// and the constant added to it after each byte.
struct WorldScrambleKey {
  std::array<uint8_t, 16> key{};
  uint8_t seed = 0;
  uint8_t step = 0;
};

// plain[i] = (key[i % 16] ^ stored[i]) - r, r starting at seed and becoming
// stored[i] + step after each byte. stored and plain may be the same buffer.
void UnscrambleWorldBytes(const WorldScrambleKey& key, const uint8_t* stored, uint8_t* plain, size_t n);

// The cell of the attribute file that must hold a fixed value in each of the
// worlds 0 to 4.
struct AttributeCheckCell {
  uint16_t cell = 0;
  uint8_t value = 0;
};
inline constexpr int kAttributeCheckWorlds = 5;

struct WorldFileKeys {
  // TerrainScrambleKey (16 bytes), TerrainScrambleSeed, TerrainScrambleStep.
  WorldScrambleKey terrain;
  // ObjectScrambleKey (16 bytes), ObjectScrambleSeed, ObjectScrambleStep.
  WorldScrambleKey object;
  // AttributeCheckCells (five cell indices) and AttributeCheckValues (five bytes).
  std::array<AttributeCheckCell, kAttributeCheckWorlds> attributeChecks{};
};

// Parses the [World] section of the deployment file's text. On failure error
// names the first missing or bad entry and out is untouched.
bool ParseWorldFileKeys(const std::string& text, WorldFileKeys& out, std::string& error);
// Makes the keys current; all zero until then.
void SetWorldFileKeys(const WorldFileKeys& keys);
const WorldFileKeys& GetWorldFileKeys();
// Reads the section from Data\Custom\deployment.ini and makes it current. A
// missing file or an incomplete section writes one "[DEPLOY]" log line and
// returns false; start-up must then stop.
bool LoadWorldFileKeys();

}  // namespace qx::world
