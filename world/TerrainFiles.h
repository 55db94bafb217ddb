// The terrain files that fill the grid when a world is entered: the common
// wrapper of the mapping, attribute and camera files, the mapping and
// attribute files, the height file (8-bit and wide forms) and the light file
// (wrapped JPEG or bitmap).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {

inline constexpr size_t kTerrainMappingMinimum = 196610;
inline constexpr size_t kTerrainAttributeLong = 131076;
inline constexpr size_t kTerrainAttributeShort = 65540;
inline constexpr size_t kTerrainHeightRead = 66616;
inline constexpr size_t kTerrainHeightHeader = 1080;
inline constexpr size_t kTerrainWideHeightMinimum = 196666;
inline constexpr size_t kTerrainBitmapPixels = 58;
// The text shown for a bad attribute file.
inline constexpr int kBadAttributeFileText = 11;

// Writes text (UTF-8) to the client log, shows it in a message box and asks
// the client to quit with the exit code.
void QuitShowingTerrainText(const std::string& text, int exitCode = 0);

// Reads a terrain data file into out (emptied first). A file that begins with
// the magic letters and the version is a cipher container after those four
// bytes; any other file is the legacy scramble over all its bytes. False for a
// missing file, one under 4 bytes, a short read or a container the cipher
// refuses.
bool ReadTerrainFile(const std::string& path, char m0, char m1, char m2, uint8_t version,
                     std::vector<uint8_t>& out);

// Tile layers and alpha from the mapping file; the map number, or -1. The
// layers are reset (and the grass offsets drawn again) even when it fails.
int LoadTerrainMapping(const std::string& path);
// The attribute file's payload with its 3-byte mask removed; false when it
// cannot be read or is of neither the long nor the short size.
bool ReadTerrainAttributePayload(const std::string& path, std::vector<uint8_t>& payload);
// Whether such a payload holds the header, the fixed check cell of world
// (worlds 0 to 4) and the cell values that the world load accepts.
bool TerrainAttributePayloadPasses(const std::vector<uint8_t>& payload, int world);
// Cell attributes from the attribute file; the map number, or -1. A file whose
// header or cells break the rules makes the client quit with text 11 and a
// non-zero exit code (its cells stay loaded); quitShown, when given, tells whether that happened.
int LoadTerrainAttribute(const std::string& path, bool* quitShown = nullptr);

// "Data\" + path up to its first '.' + "OZB".
std::string TerrainBitmapName(const std::string& path);
// Marks the height as loaded, then reads the wide or the 8-bit form.
void LoadTerrainHeightFile(const std::string& path, bool wide);
// The 8-bit form; a missing file quits with "<file> - arquivo não encontrado.".
bool LoadTerrainHeight(const std::string& path);
// The 24-bit form; a missing or short file is logged and leaves a flat grid.
bool LoadTerrainHeightWide(const std::string& path);
// Whether the world's height comes from the wide file (custom maps ask their
// base world and their record).
bool UsesWideTerrainHeight(int world);

// Base light from the wrapped JPEG of "Data\" + path when it exists, else from
// the bitmap; then the normals and the lit light of the whole grid.
void LoadTerrainLight(const std::string& path);
// The bitmap form; a file of 58 bytes or less quits with
// "<file> - Arquivo não encontrado.".
bool LoadTerrainLightBitmap(const std::string& path);

// "Data\<folder>\Camera_Angle_Position.bmd" through the wrapper (magic MAP);
// false when it cannot be read or is empty.
bool ReadCameraAnglePositionFile(const std::string& folder, std::string& out);
// The whole data file into out (emptied first).
bool ReadWholeDataFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace qx::world
