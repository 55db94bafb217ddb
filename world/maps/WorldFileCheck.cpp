/*
 * Names the terrain files a world reads and tries them in the order mapping, attribute, object,
 * height and light, returning the path of the first that fails. The two name helpers also serve
 * CMapManager::LoadTerrainFiles, so the check and the load pick the same siege or Riruraz variant.
 */
#include "world/maps/WorldFileCheck.h"

#include <vector>

#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"
#include "world/TerrainFiles.h"
#include "world/WorldFileKeys.h"
#include "world/WorldFolders.h"
#include "world/WorldObjectFile.h"
#include "world/maps/MapPaths.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/SiegeState.h"

namespace qx::world {

namespace {

constexpr int kSiegeFileWorld = 30;
constexpr int kRirUrazCheckedWorld = 34;

}  // namespace

int WorldAttributeFileNumber(int world, int number) {
  // The variant is a digit written after the number: 31 becomes 31 * 10 + 2 = 312 while the battle
  // is on.
  if (world == kSiegeFileWorld) return IsSiegeBattleOn() ? number * 10 + 2 : number;
  if (world == kRirUrazCheckedWorld) {
    const uint8_t variant = GetRirUrazVariant();
    if (variant == 1) return number * 10 + 1;
    if (variant == 2) return number * 10 + 2;
  }
  return number;
}

const char* WorldLightFileName(int world) {
  if (world == kSiegeFileWorld && IsSiegeBattleOn()) return "TerrainLight2.jpg";
  if (world == kRirUrazCheckedWorld) {
    const uint8_t variant = GetRirUrazVariant();
    if (variant == 1) return "TerrainLight1.jpg";
    if (variant == 2) return "TerrainLight2.jpg";
  }
  return "TerrainLight.jpg";
}

std::string FindUnreadableWorldFile(int world) {
  // The load enters world 9 for 32 (see CMapManager::LoadTerrainFiles).
  if (world == 32) world = 9;
  // Looked up after the swap above, so the number, the folder and the later checks are those of
  // world 9.
  const int number = GetWorldFileNumber(world);
  const std::string folder = FindWorldFolderName(number);
  std::vector<uint8_t> payload;

  std::string path;
  if (!FormatMapPath(path, "Data\\%s\\EncTerrain%d.map", folder, number) ||
      !ReadTerrainFile(path, 'M', 'A', 'P', 1, payload) || payload.size() < kTerrainMappingMinimum)
    return path;
  if (!FormatMapPath(path, "Data\\%s\\EncTerrain%d.att", folder, WorldAttributeFileNumber(world, number)) ||
      !ReadTerrainAttributePayload(path, payload) || !TerrainAttributePayloadPasses(payload, world))
    return path;
  WorldObjectList objects;
  if (!FormatMapPath(path, "Data\\%s\\EncTerrain%d.obj", folder, number) ||
      !LoadScrambledWorldObjectData(path, objects))
    return path;
  // The wide height form is logged and left flat when missing; the 8-bit one ends the load.
  if (!UsesWideTerrainHeight(world)) {
    path = TerrainBitmapName(folder + "\\TerrainHeight.bmp");
    if (!client::data::DataFileExists(path)) return path;
  }
  const std::string light = folder + "\\" + WorldLightFileName(world);
  // The wrapped picture only has to exist. Without it the bitmap must be readable and larger than
  // kTerrainBitmapPixels bytes; one of exactly that size still fails.
  if (!client::graphics::WrappedImageFileExists("Data\\" + light)) {
    path = TerrainBitmapName(light);
    if (!client::data::ReadDataFile(path, payload) || payload.size() <= kTerrainBitmapPixels) return path;
  }
  return {};
}

}  // namespace qx::world
