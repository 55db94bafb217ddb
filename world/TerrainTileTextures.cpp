/*
 * Chooses the texture files for a world's ground, grass and weather and hands each to the bitmap
 * loader under a fixed slot number. The base tiles come from a table with per-world replacements;
 * extension tiles, grass and weather are then picked by world number, or in some tests by the base
 * world that CustomMapTable gives. Some slots are requested twice in a fixed order, so rearranging
 * the calls changes which request comes last.
 */
#include "world/TerrainTileTextures.h"

#include <cstdio>

#include "assets/BitmapLoading.h"
#include "world/CustomMapTable.h"
#include "world/WorldFolders.h"

namespace qx::world {
namespace {

// GL enumerants of the loads (the world floor does not include GL).
constexpr int kNearestMipmapNearest = 0x2700;
constexpr int kLinearMipmapLinear = 0x2703;
constexpr int kRepeat = 0x2901;
constexpr int kLinear = 0x2601;
constexpr int kClampToEdge = 0x812F;

struct TileFile {
  int slot;
  const char* file;
};

constexpr TileFile kBaseTiles[] = {
    {30256, "TileGrass01.jpg"}, {30257, "TileGrass02.jpg"}, {30258, "TileGround01.jpg"},
    {30259, "TileGround02.jpg"}, {30260, "TileGround03.jpg"}, {30261, "TileWater01.jpg"},
    {30262, "TileWood01.jpg"},  {30263, "TileRock01.jpg"},  {30264, "TileRock02.jpg"},
    {30265, "TileRock03.jpg"},  {30266, "TileRock04.jpg"},  {30267, "TileRock05.jpg"},
    {30268, "TileRock06.jpg"},  {30269, "TileRock07.jpg"},
};

// The worlds that take another file for a base slot.
const char* BaseTileAlternative(int slot, int world) {
  // A nullptr result means the world keeps the file named in kBaseTiles.
  switch (slot) {
    case 30258: return (world == 51 || world == 77 || world == 78) ? "AlphaTileGround01.Tga" : nullptr;
    case 30259: return world == 39 ? "AlphaTileGround02.Tga" : nullptr;
    case 30260: return (world >= 45 && world <= 50) ? "AlphaTileGround03.Tga" : nullptr;
    case 30265: {
      // The test is on the base world, so any world whose base is 91 or 92 takes the replacement,
      // whatever its own number.
      const int base = CustomMapTable::Instance().GetBaseWorld(world);
      return (base == 91 || base == 92) ? "AlphaTile01.tga" : nullptr;
    }
    case 30266: return (world == 73 || world == 74) ? "AlphaTile01.Tga" : nullptr;
    case 30268: return (world == 80 || world == 81) ? "AlphaTile01.Tga" : nullptr;
    default: return nullptr;
  }
}

void Load(const std::string& folder, const char* file, int slot, int filter = kNearestMipmapNearest) {
  assets::LoadBitmap(folder + "\\" + file, slot, filter, kRepeat, false, false);
}

}  // namespace

void LoadTerrainTileTextures(const std::string& folder, int world) {
  for (const TileFile& tile : kBaseTiles) {
    // For these two worlds the tile lies outside the map folder, so Load, which prefixes that
    // folder, cannot be used.
    if (tile.slot == 30267 && (world == 63 || world == 66)) {
      assets::LoadBitmap(MapWorldAssetPath("Object64\\song_lava1.jpg"), tile.slot, kNearestMipmapNearest, kRepeat, false,
                         false);
      continue;
    }
    const char* alternative = BaseTileAlternative(tile.slot, world);
    Load(folder, alternative != nullptr ? alternative : tile.file, tile.slot);
  }
  // World 190 ends with its fourteen base tiles.
  if (world == 190) return;
  Load(folder, "AlphaTile01.Tga", 30270);
  // The loop covers slots 30270 to 30304. Its first file shares 30270 with the AlphaTile01 request
  // above, so world 132, which skips it, asks only for AlphaTile01 there.
  for (int i = 1; i <= 35; ++i) {
    if (world == 132 && i == 1) continue;
    char name[32];
    std::snprintf(name, sizeof(name), "ExtTile%02d.jpg", i);
    Load(folder, name, 30269 + i);
  }
  Load(folder, (world == 63 || world == 66) ? "TileGrass01_R.jpg" : "TileGrass01.tga", 30307, kLinearMipmapLinear);
  if (world != 37) Load(folder, "TileGrass02.tga", 30308, kLinearMipmapLinear);
  Load(folder, "TileGrass03.tga", 30309, kLinearMipmapLinear);
  // A second request for slot 30266, after the one in the base loop; for worlds 73 and 74 it names
  // the same file again.
  if (world >= 69 && world <= 74) Load(folder, "AlphaTile01.Tga", 30266);
}

void LoadTerrainWeatherTextures(const std::string& folder, int world) {
  const auto load = [](const std::string& path, int slot, int filter = kNearestMipmapNearest) {
    assets::LoadBitmap(path, slot, filter, kClampToEdge, false, false);
  };
  if (world == 132) {
    load(folder + "\\rain01.tga", 30379, kLinear);
    return;
  }
  if (world == 190) return;
  load(folder + "\\leaf01.tga", 30377);
  const int base = CustomMapTable::Instance().GetBaseWorld(world);
  if (base != 91 && base != 92) {
    // World 2 requests slot 30377 a second time, the jpg after the tga.
    if (world == 2) load(folder + "\\leaf01.jpg", 30377);
    load(folder + "\\leaf02.jpg", 30378);
  }
  if (base == 95 || base == 96 || base == 110 || base == 111) {
    load(folder + "\\rain01.tga", 30379);
    load(folder + "\\rain02.tga", 30374);
    load(folder + "\\rain03.tga", 30375);
    return;
  }
  load(world == 34 ? "World1\\rain011.tga" : "World1\\rain01.tga", 30379);
  load("World1\\rain02.tga", 30374);
  load("World10\\rain03.tga", 30375);
}

void ReleaseTerrainTileTextures() {
  // Walks the whole range without tracking what was loaded, so slots a world skipped are passed to
  // DeleteBitmap too.
  for (int slot = 30256; slot <= 30374; ++slot) assets::DeleteBitmap(slot, false);
}

}  // namespace qx::world
