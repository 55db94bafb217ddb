// The cape list's records and its text file: the 144-byte cape entry of the
// custom data pack, the wing item types a cape may be, and the parser of
// "Data\Local\CustomCape.tv21.txt", which applies whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::assets {

inline constexpr size_t kCapeEntrySize = 144;
inline constexpr size_t kCapeNameBytes = 32;
inline constexpr uint16_t kNoCapeTexture = 0xFFFF;
inline constexpr uint8_t kNoCapeMesh = 255;
inline constexpr const char* kCapeListFile = "Data\\Local\\CustomCape.tv21.txt";
inline constexpr size_t kCapeListMaxBytes = 65536;

struct CapeEntry {
  int32_t Type = -1;
  uint8_t Kind = 0;
  uint8_t Flag = 0;
  uint8_t HiddenMeshA = 0;
  uint8_t HiddenMeshB = 0;
  uint16_t MainTexture = 0;
  uint16_t MainGlowTexture = 0;
  uint16_t SideTexture = 0;
  uint16_t SideGlowTexture = 0;
  // At most 31 characters each (the record's 32 bytes hold the terminator).
  std::string MainTextureFile;
  std::string SideTextureFile;
  std::string MainGlowTextureFile;
  std::string SideGlowTextureFile;

  bool operator==(const CapeEntry&) const = default;
};

// Reads one unmasked record of kCapeEntrySize bytes; a name without a zero
// inside its 32 bytes is cut to 31 characters.
CapeEntry DecodeCapeEntry(const uint8_t* record);
// Writes the record layout (names zero-padded, cut to 31 characters).
void EncodeCapeEntry(const CapeEntry& entry, uint8_t* record);

// True for the item types of the built-in wing item table.
bool IsCapeWingItemType(int32_t type);

// Parses the text file. True with out holding the entries in file order when
// every line is valid and an "end" line was seen; false with out empty
// otherwise.
bool ParseCapeListText(std::string_view text, std::vector<CapeEntry>& out);

// Merges parsed entries into the list in order: an entry of a listed type
// replaces that entry in place, any other is appended.
void MergeCapeEntries(std::vector<CapeEntry>& list, const std::vector<CapeEntry>& parsed);

}  // namespace qx::assets
