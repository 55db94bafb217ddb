// Writes the terrain and world-object files of a world: the wrapped and the
// legacy-scrambled terrain data files, mapping and attribute payloads, the
// 8-bit and wide height bitmaps, the light bitmap and JPEG, the scrambled
// world object file, and a whole small world folder. The [World] deployment
// values of the test and sample folders live here (GameFolderWriter writes them).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// ---- [World] deployment values ----------------------------------------------

struct WorldScrambleValues {
  std::array<uint8_t, 16> key;
  uint8_t seed;
  uint8_t step;
};
const WorldScrambleValues& TestTerrainScramble();
const WorldScrambleValues& TestObjectScramble();
// The cell and the value the attribute file of worlds 0 to 4 must hold there.
struct AttributeCheckValue {
  uint16_t cell;
  uint8_t value;
};
const std::array<AttributeCheckValue, 5>& TestAttributeChecks();

// ---- Terrain data files ------------------------------------------------------

// scrambled[i] = (r + plain[i]) ^ key[i % 16], r = seed, then scrambled[i] + step.
std::vector<uint8_t> ScrambleWorldBytes(const WorldScrambleValues& key, const std::vector<uint8_t>& plain);
// magic (3 letters), version, then payload in a cipher container under the
// test keys.
std::vector<uint8_t> WrapTerrainPayload(const char* magic, uint8_t version, const std::vector<uint8_t>& payload,
                                        uint8_t cipherIndex = 3);
// The whole payload under the legacy terrain scramble.
std::vector<uint8_t> LegacyTerrainFile(const std::vector<uint8_t>& payload);

inline constexpr int kCells = 65536;

struct TerrainMappingSpec {
  uint8_t mapNumber = 1;
  std::vector<uint8_t> layer1 = std::vector<uint8_t>(kCells, 0);
  std::vector<uint8_t> layer2 = std::vector<uint8_t>(kCells, 255);
  std::vector<uint8_t> alpha = std::vector<uint8_t>(kCells, 0);
};
// 196,610 bytes: 0, map number, layer 1, layer 2, alpha.
std::vector<uint8_t> TerrainMappingPayload(const TerrainMappingSpec& spec);

// 0, map number, 0xFF, 0xFF, then the cells (16-bit words in the long form,
// low bytes in the short one), all under the test 3-byte mask. header bytes
// 0, 2, 3 can be overridden to make bad files.
struct TerrainAttributeSpec {
  uint8_t mapNumber = 1;
  std::vector<uint16_t> cells = std::vector<uint16_t>(kCells, 0);
  bool longForm = true;
  std::array<uint8_t, 3> header{0x00, 0xFF, 0xFF};
};
std::vector<uint8_t> TerrainAttributePayload(const TerrainAttributeSpec& spec);
// The cells of an attribute file that passes the fixed-cell check of world.
std::vector<uint16_t> CheckedAttributeCells(int world, uint16_t fill = 0);

// 4-byte prefix, 1,080-byte bitmap header with a grey palette, 65,536 pixels.
std::vector<uint8_t> TerrainHeightBitmap(const std::vector<uint8_t>& pixels);
// 4-byte prefix, 54-byte header, per cell the bytes of height + 500 (high first).
std::vector<uint8_t> TerrainWideHeightBitmap(const std::vector<int>& heights);
// 4-byte prefix, 54-byte header, per cell blue, green, red.
std::vector<uint8_t> TerrainLightBitmap(const std::vector<std::array<uint8_t, 3>>& rgb);
// A wrapped JPEG (.OZJ) of 256 x 256 pixels; file row r is cell row 255 - r.
std::vector<uint8_t> TerrainLightJpeg(const std::vector<uint8_t>& rgbPixels);

// ---- World object file ---------------------------------------------------------

struct WorldObjectSpec {
  uint16_t type = 0;
  std::array<float, 3> position{};
  std::array<float, 3> angle{};
  float scale = 1.0f;
  uint8_t lightEnable = 0;
  uint8_t flag2 = 0;
  uint8_t flag3 = 0;
  std::array<float, 3> light{};
};
// The plain bytes: version, map number, count, then the records of the
// version's layout. count defaults to the number of records.
std::vector<uint8_t> WorldObjectPlainBytes(uint8_t version, uint8_t mapNumber,
                                           const std::vector<WorldObjectSpec>& records, int count = -1);
// The same under the object-file scramble.
std::vector<uint8_t> WorldObjectFile(uint8_t version, uint8_t mapNumber, const std::vector<WorldObjectSpec>& records,
                                     int count = -1);

// ---- A small world ---------------------------------------------------------------

// Writes the five terrain files of a world under root/Data/<folder> (folder
// "World<file number>", or under Data/Maps when maps is set): a gentle hill
// of 8-bit heights, a few objects, a warm light picture and walls round the edge.
// The world also gets its ground tiles (tiles 0 to 3 and water 5) and one
// grass texture (WriteTerrainTileTextures).
void WriteSampleWorld(const std::filesystem::path& root, int world, int fileNumber, bool maps = false);
// The short wall of blocked cells (attribute 0x04) the sample world has east
// of the join cell: column kSampleWallX, rows kSampleWallTopY..kSampleWallBottomY.
inline constexpr int kSampleWallX = 138;
inline constexpr int kSampleWallTopY = 118;
inline constexpr int kSampleWallBottomY = 124;
// The hill of the sample world at cell (x, y), its 8-bit height picture's
// pixel there, and the ground height the client reads from it (1.5 units a step).
float SampleWorldHill(int x, int y);
uint8_t SampleWorldHeightPixel(int x, int y);
float SampleWorldGroundHeight(int x, int y);

// Writes a flat water world under root/Data/World<file number>: ground tile
// 2 everywhere at kWaterWorldGroundHeight, a square lake of water tile 5 over
// cells kWaterWorldLakeFirst..kWaterWorldLakeLast in both directions, an even
// light, walls round the edge, no objects, and the ground tiles.
void WriteWaterWorld(const std::filesystem::path& root, int world, int fileNumber);
inline constexpr int kWaterWorldLakeFirst = 122;
inline constexpr int kWaterWorldLakeLast = 133;
inline constexpr float kWaterWorldGroundHeight = 120.0f;

// A 64 x 64 ground tile: the colour with a faint checker, so the texture's
// repeat shows; returns the wrapped JPEG (.OZJ).
std::vector<uint8_t> TerrainTileJpeg(const std::array<uint8_t, 3>& colour);
// Tiles 0, 1, 2, 3 and 5 (TileGrass01, TileGrass02, TileGround01,
// TileGround02, TileWater01) and the grass blades TileGrass01.tga under
// root/<folder>.
void WriteTerrainTileTextures(const std::filesystem::path& folder);
// The colours of those tiles, for tests that read the ground back.
const std::array<std::array<uint8_t, 3>, 6>& TerrainTileColours();

// ---- Fuzz seeds ---------------------------------------------------------------------

// Writes the seed inputs of the world object file and terrain file fuzz
// targets into corpusRoot/world_object_file and corpusRoot/terrain_files.
void WriteWorldFuzzSeeds(const std::filesystem::path& corpusRoot);

}  // namespace qx::test
