/*
 * Turns a world's files into the shared arrays of Terrain(): tile layers, attributes, heights and
 * base light. Mapping, attribute and camera files go through ReadTerrainFile, which takes off the
 * wrapper or the legacy scramble, while height and light bitmaps are read under the name
 * TerrainBitmapName builds. The mapping, attribute and 8-bit height loaders look at WorldActive,
 * so the active world must be set before they run. Some failures leave a default or flat grid and
 * others ask the client to quit.
 */
#include "world/TerrainFiles.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileHelpers.h"
#include "app/ExitPaths.h"
#include "app/LowSpecMode.h"
#include "assets/BitmapLoading.h"
#include "assets/DataFileCipher.h"
#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "platform/TextConversion.h"
#include "text/GlobalText.h"
#include "world/CustomMapTable.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/WorldFileKeys.h"
#include "world/WorldHeightHelpers.h"
#include "world/maps/MapPaths.h"

namespace qx::world {

namespace {

// Offsets into the file or the deciphered payload. The mapping payload holds three planes of 65536
// bytes after 2 leading bytes: layer 1 at 2, layer 2 at 65538 and alpha at 131074, ending at
// 196610, which is kTerrainMappingMinimum.
constexpr size_t kWrapperHeader = 4;
constexpr size_t kMappingLayer1 = 2;
constexpr size_t kMappingLayer2 = kMappingLayer1 + kTerrainCells;
constexpr size_t kMappingAlpha = kMappingLayer2 + kTerrainCells;
constexpr size_t kAttributeCells = 4;
constexpr size_t kHeightPrefix = 4;
constexpr int kNoGrassWorld = 190;
constexpr int kDoubleHeightWorld = 55;

// Indexes bytes 0 to 3 without a size check, so the caller checks the payload size first. Byte 1
// is left out because it carries the map number that LoadTerrainAttribute returns.
bool AttributeHeaderIsBad(const std::vector<uint8_t>& payload) {
  return payload[0] != 0 || payload[2] != 0xFF || payload[3] != 0xFF;
}

}  // namespace

void QuitShowingTerrainText(const std::string& text, int exitCode) {
  ClientLogWrite("%s\r\n", text.c_str());
  client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), u"", 0, exitCode);
}

// Three letters and the version must all match before the bytes count as a container. One
// difference sends the whole file, first four bytes included, through the legacy unscrambling.
bool ReadTerrainFile(const std::string& path, char m0, char m1, char m2, uint8_t version,
                     std::vector<uint8_t>& out) {
  out.clear();
  std::vector<uint8_t> bytes;
  if (path.empty() || !client::data::ReadDataFile(path, bytes) || bytes.size() < kWrapperHeader) return false;
  const bool wrapped = bytes[0] == static_cast<uint8_t>(m0) && bytes[1] == static_cast<uint8_t>(m1) &&
                       bytes[2] == static_cast<uint8_t>(m2) && bytes[3] == version;
  if (!wrapped) {
    // Sized beforehand because UnscrambleWorldBytes writes through a bare pointer, one output byte
    // for each input byte.
    out.resize(bytes.size());
    UnscrambleWorldBytes(GetWorldFileKeys().terrain, bytes.data(), out.data(), bytes.size());
    return true;
  }
  // The cipher works in place on out, so the four wrapper bytes are dropped first.
  out.assign(bytes.begin() + kWrapperHeader, bytes.end());
  // A container the cipher cannot open must not pass for deciphered bytes.
  if (!assets::GetDataFileCipher().DecryptFile(out)) {
    ClientLogWrite("[TERRAIN] %s: the enciphered payload is refused\r\n", path.c_str());
    out.clear();
    return false;
  }
  return true;
}

int LoadTerrainMapping(const std::string& path) {
  TerrainGrid& grid = Terrain();
  // Defaults go in before the file is read, so a failed load does not leave the tiles of the
  // previous world in the grid.
  grid.TerrainLayer1.fill(0);
  grid.TerrainLayer2.fill(255);
  grid.TerrainAlpha.fill(0.0f);
  // Quarter steps match the 0.25 of texture width that one grass quad covers: a random 7 gives 7 %
  // 4 = 3 and an offset of 0.75.
  for (float& offset : grid.TerrainGrassRowOffset) offset = static_cast<float>(client::Rand() % 4) * 0.25f;
  std::vector<uint8_t> payload;
  if (!ReadTerrainFile(path, 'M', 'A', 'P', 1, payload) || payload.size() < kTerrainMappingMinimum) return -1;
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) {
    grid.TerrainLayer1[i] = payload[kMappingLayer1 + i];
    grid.TerrainLayer2[i] = payload[kMappingLayer2 + i];
    // Byte alpha becomes 0 to 1, so 51 gives 0.2.
    grid.TerrainAlpha[i] = static_cast<float>(payload[kMappingAlpha + i]) / 255.0f;
  }
  CMapManager& maps = GetMapManager();
  // Grass needs both conditions here, and the next line can only switch it off again for Chaos
  // Castle and siege worlds.
  grid.TerrainGrassAllowed = !client::IsLowSpecGrassDisabled() && maps.WorldActive != kNoGrassWorld;
  if (maps.IsChaosCastleWorld() || maps.IsSiegeWorld()) grid.TerrainGrassAllowed = false;
  return payload[1];
}

bool ReadTerrainAttributePayload(const std::string& path, std::vector<uint8_t>& payload) {
  if (!ReadTerrainFile(path, 'A', 'T', 'T', 1, payload)) return false;
  // The size must match exactly, because it is also what later tells the two forms apart: 4 +
  // 65536 bytes hold one byte per cell, 4 + 131072 hold two.
  if (payload.size() != kTerrainAttributeLong && payload.size() != kTerrainAttributeShort) return false;
  client::ApplyXorMask3(payload.data(), payload.size());
  return true;
}

// Expects the payload with its mask already removed, as ReadTerrainAttributePayload leaves it. It
// changes nothing, so a file can be checked without loading it into the grid.
bool TerrainAttributePayloadPasses(const std::vector<uint8_t>& payload, int world) {
  if (payload.size() != kTerrainAttributeLong && payload.size() != kTerrainAttributeShort) return false;
  if (AttributeHeaderIsBad(payload)) return false;
  const bool wide = payload.size() == kTerrainAttributeLong;
  // Low byte of a cell in either form. Wide cells are stored low byte first, so cell 10 is read at
  // 4 + 20 = 24 in the wide form and at 14 in the short one.
  const auto low = [&](size_t cell) { return payload[kAttributeCells + (wide ? 2 * cell : cell)]; };
  // The range test guards the index into attributeChecks; other worlds are judged by the header
  // and the cell values alone.
  if (world >= 0 && world < kAttributeCheckWorlds) {
    const AttributeCheckCell& check = GetWorldFileKeys().attributeChecks[static_cast<size_t>(world)];
    if (low(check.cell) != check.value) return false;
  }
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i)
    if (low(i) >= 0x80) return false;
  return true;
}

// A result of -1 has two meanings, which quitShown separates: false means the payload could not be
// read and the grid is untouched, true means the cells were loaded but rejected and a quit was
// requested.
int LoadTerrainAttribute(const std::string& path, bool* quitShown) {
  if (quitShown != nullptr) *quitShown = false;
  std::vector<uint8_t> payload;
  if (!ReadTerrainAttributePayload(path, payload)) return -1;
  auto& words = Terrain().TerrainAttributes;
  const bool wide = payload.size() == kTerrainAttributeLong;
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) {
    words[i] = wide ? static_cast<uint16_t>(payload[kAttributeCells + 2 * i] |
                                            (payload[kAttributeCells + 2 * i + 1] << 8))
                    : payload[kAttributeCells + i];
  }
  // The check reads the payload rather than the grid, so the masking below does not affect its
  // verdict.
  const bool bad = !TerrainAttributePayloadPasses(payload, GetMapManager().WorldActive);
  // Only the low byte of a wide cell stays: stored bytes 05 01 form 0x0105 and end as 0x05. Both
  // forms therefore leave values of 0 to 255.
  for (uint16_t& word : words) word &= 0xFF;
  if (bad) {
    ClientLogWrite("[TERRAIN] %s: the attribute file is damaged\r\n", path.c_str());
    // Game texts are bytes in the system code page, not UTF-8.
    client::RequestQuitWithMessageS(text::GetGlobalText(kBadAttributeFileText), u"", 0, kDamagedWorldFileExitCode);
    if (quitShown != nullptr) *quitShown = true;
    return -1;
  }
  return payload[1];
}

// The dot stays in the stem, so "World1\Terrain.bmp" becomes "Data\World1\Terrain.OZB". The cut is
// at the first dot of the whole path, folders included. The 255 limit applies to the stem alone,
// before the prefix and suffix are added.
std::string TerrainBitmapName(const std::string& path) {
  const size_t dot = path.find('.');
  std::string stem = dot == std::string::npos ? path : path.substr(0, dot + 1);
  if (stem.size() > 255) stem.resize(255);
  return "Data\\" + stem + "OZB";
}

void LoadTerrainHeightFile(const std::string& path, bool wide) {
  Terrain().TerrainHeightLoaded = true;
  if (wide) {
    LoadTerrainHeightWide(path);
  } else {
    LoadTerrainHeight(path);
  }
}

bool LoadTerrainHeight(const std::string& path) {
  const std::string name = TerrainBitmapName(path);
  client::data::DataFileReader file;
  if (!file.Open(name)) {
    QuitShowingTerrainText(name + " - arquivo não encontrado.");
    return false;
  }
  // Zero-filled so that a file ending early yields height 0 for the cells it lacks. The size is
  // 1080 header bytes plus 65536 cells, counted from file offset 4.
  std::vector<uint8_t> bytes(kTerrainHeightRead, 0);
  const int read = file.Seek(static_cast<int>(kHeightPrefix), 0) ? file.Read(bytes.data(), static_cast<int>(bytes.size())) : 0;
  if (read < static_cast<int>(kTerrainHeightHeader)) {
    // The heights of the world before would stand under this one.
    ClientLogWrite("[TERRAIN] %s: %d bytes, too short for a height map; the ground is flat\r\n", name.c_str(),
                   read > 0 ? read : 0);
    Terrain().TerrainHeights.fill(0.0f);
    return false;
  }
  if (static_cast<size_t>(read) < bytes.size())
    ClientLogWrite("[TERRAIN] %s: the height map ends after %d of %zu bytes; the rest of the ground is flat\r\n",
                   name.c_str(), read, bytes.size());
  else if (bytes[0] != 'B' || bytes[1] != 'M')
    ClientLogWrite("[TERRAIN] %s: the height map has no bitmap header; its heights may be damaged\r\n", name.c_str());
  // One byte per cell gives coarse steps: a stored 100 becomes a height of 150, or 300 in world
  // 55.
  const float scale = GetMapManager().WorldActive == kDoubleHeightWorld ? 3.0f : 1.5f;
  TerrainFloatMap& heights = Terrain().TerrainHeights;
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) {
    heights[i] = static_cast<float>(bytes[kTerrainHeightHeader + i]) * scale;
  }
  return true;
}

bool LoadTerrainHeightWide(const std::string& path) {
  const std::string name = TerrainBitmapName(path);
  std::vector<uint8_t> bytes;
  TerrainFloatMap& heights = Terrain().TerrainHeights;
  if (!client::data::ReadDataFile(name, bytes) || bytes.size() < kTerrainWideHeightMinimum) {
    // The previous world's ground would stand under this one.
    ClientLogWrite("[TERRAIN] %s: the wide height file is missing or short (%u bytes); the ground is flat\r\n",
                        name.c_str(), static_cast<unsigned>(bytes.size()));
    heights.fill(0.0f);
    return false;
  }
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) {
    const size_t at = kTerrainBitmapPixels + 3 * i;
    // Three bytes, highest first, with 500 taken off so that ground can lie below zero: bytes 0,
    // 2, 188 give 512 + 188 - 500 = 200. The largest 24-bit value still fits a float exactly.
    heights[i] = static_cast<float>(bytes[at] * 65536 + bytes[at + 1] * 256 + bytes[at + 2]) - 500.0f;
  }
  return true;
}

bool UsesWideTerrainHeight(int world) {
  const CustomMapTable& table = CustomMapTable::Instance();
  int base = world;
  // Worlds from 82 up, except 132, may stand on a base world; -1 means none is recorded and the
  // world's own number is kept.
  if (world >= 82 && world != 132) {
    const int found = table.GetBaseWorld(world);
    if (found != -1) base = found;
  }
  // The map's own record is consulted only while the base is still 82 or higher. A world 90 with
  // base 30 is judged purely as world 30.
  return IsWideHeightWorld(base, base >= 82 && table.HasExtendedHeightMap(world));
}

void LoadTerrainLight(const std::string& path) {
  // Existence alone picks the branch. A wrapped picture that is present but does not decode leaves
  // the base light as it was, and the bitmap is not tried.
  if (client::graphics::WrappedImageFileExists("Data\\" + path)) {
    std::vector<float> light;
    if (assets::LoadImageAsFloatRGB(path, light)) {
      TerrainRgbMap& base = Terrain().TerrainBaseLight;
      // Bounded by both the picture and the grid, so a smaller picture fills only the first cells
      // and a larger one is cut off.
      const size_t pixels = std::min(light.size() / 3, static_cast<size_t>(kTerrainCells));
      for (size_t i = 0; i < pixels; ++i) base[i] = {light[3 * i], light[3 * i + 1], light[3 * i + 2]};
    }
  } else {
    LoadTerrainLightBitmap(path);
  }
  RecomputeTerrainNormals();
  RecomputeTerrainLitLight();
}

bool LoadTerrainLightBitmap(const std::string& path) {
  const std::string name = TerrainBitmapName(path);
  std::vector<uint8_t> bytes;
  if (!client::data::ReadDataFile(name, bytes) || bytes.size() <= kTerrainBitmapPixels) {
    QuitShowingTerrainText(name + " - Arquivo não encontrado.");
    return false;
  }
  TerrainRgbMap& base = Terrain().TerrainBaseLight;
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) {
    const size_t at = kTerrainBitmapPixels + 3 * i;
    // A short file stops the loop and the remaining cells keep their earlier light. With 64 bytes,
    // cells 0 and 1 are filled and cell 2 would need bytes up to 67.
    if (at + 3 > bytes.size()) break;
    // Pixels are stored blue, green, red, so the third byte supplies red.
    base[i] = {bytes[at + 2] / 255.0f, bytes[at + 1] / 255.0f, bytes[at] / 255.0f};
  }
  return true;
}

// On failure out keeps its former content, unlike ReadWholeDataFile, which empties it before
// reading.
bool ReadCameraAnglePositionFile(const std::string& folder, std::string& out) {
  std::vector<uint8_t> payload;
  if (!ReadTerrainFile("Data\\" + folder + "\\Camera_Angle_Position.bmd", 'M', 'A', 'P', 1, payload) ||
      payload.empty()) {
    return false;
  }
  out.assign(payload.begin(), payload.end());
  return true;
}

bool ReadWholeDataFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  return !path.empty() && client::data::ReadDataFile(path, out);
}

}  // namespace qx::world
