// Records of the custom monster table and the monster names by position:
// decoding from pack bytes, the in-use test and the reset to empty.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::assets {

// Custom monsters use model type + this.
inline constexpr int32_t kCustomMonsterModelBase = 9406;

// One custom monster type (144 bytes in the pack).
struct CustomMonster {
  static constexpr size_t kPackSize = 144;
  int32_t type = -1;   // as sent by the server; -1 empty
  int32_t model = -1;  // -1 until loaded, then type + 9406
  int32_t kind = 0;    // low byte becomes the object kind; 2 and 4 have extra rules
  float scale = 0.0f;
  std::array<char, 32> name{};    // empty keeps the character's name
  std::array<char, 64> folder{};  // under "Data\", ending with '\'
  std::array<char, 32> file{};    // without ".bmd"

  // Type not -1 and file not empty.
  bool IsUsed() const;
  // Type -1, file and folder empty.
  void Reset();
};

// Reads one 144-byte record field by field (texts end with a zero even when
// the record's do not; the model field starts at -1 whatever is stored).
CustomMonster DecodeCustomMonster(const uint8_t* record);
// Decodes at most count records, and never more than size bytes hold.
std::vector<CustomMonster> DecodeCustomMonsters(const uint8_t* bytes, size_t size, int count);

// A monster name for a type at a position; x or y -1 matches any.
struct MonsterNameAt {
  int32_t type = -1;
  int32_t x = -1;
  int32_t y = -1;
  std::array<char, 32> name{};
  int32_t extra = -1;

  // Type not -1 and name not empty.
  bool IsUsed() const;
  // Type, x, y and the last value -1, name empty.
  void Reset();
};

}  // namespace qx::assets
