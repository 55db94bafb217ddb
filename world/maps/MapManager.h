// The map manager: the one object that knows which world the hero is in. It
// answers the world-kind tests, names worlds, keeps the custom maps' music in
// step with the current world, and loads a world when the hero enters it.
#pragma once

#include <string>
#include <vector>

namespace qx::text {
class NumberedTextTable;
}

namespace qx::world {

// True when the world number lies in first..last (both included).
inline bool WorldIn(int world, int first, int last) { return world >= first && world <= last; }

class CustomMapTable;

class CMapManager {
 public:
  // The current world; -1 until a world is set.
  int WorldActive = -1;

  // World tests of this manager's current world; -1 asks about it.
  bool IsSiegeWorld(int world = -1) const;
  bool IsBloodCastleWorld(int world = -1) const;
  // The collapsing-floor match worlds, 18 to 23 and 53.
  bool IsChaosCastleWorld(int world = -1) const;
  bool IsDevilSquareWorld(int world = -1) const;
  bool IsRuzoruWorld(int world = -1) const;
  bool IsCursedTempleWorld(int world = -1) const;
  bool IsPkFieldWorld(int world = -1) const;
  bool IsDoppelGangerWorld() const;
  bool IsEmpireGuardianWorld() const;

  // The display name of a world (-1 the current one): four fixed names, the
  // numbered text of a built-in world, a custom map's own text, otherwise
  // text world + 30. From the main text table, or the table given.
  std::string GetWorldName(int world = -1) const;
  std::string GetWorldName(int world, const text::NumberedTextTable& texts) const;

  // Once a frame: plays the music of the current custom map and stops the
  // other custom maps' tracks. Records of no music ("None"), and names that
  // do not end within their field or are not plain relative paths, are left
  // alone (the last two logged once per record).
  void UpdateCustomMapMusic();

  // Enters the world: the previous world's resources go, the new world's
  // assets load, then its mapping, camera, attributes, objects, height,
  // light, tile and weather textures. The world must be the one stored in
  // WorldActive already. A missing or damaged mapping, attribute or object
  // file logs "<path> - arquivo corrompido.", shows it in a box and quits
  // with a non-zero code; false then, and the load stops there.
  bool LoadTerrainFiles(int world);
  bool LoadTerrainFiles() { return LoadTerrainFiles(WorldActive); }
  // Releases the world's models, object blocks, textures and effect pools.
  void ClearWorldResources();
  // The current world's object models, textures and sounds; worlds without
  // a block of their own ask the map registry.
  void LoadMapAssets();
  // The ground tiles of the world folder.
  void LoadTileTextures(const std::string& folder);
  // The leaf and rain textures.
  void LoadWeatherTextures(const std::string& folder);
};

// A custom map's own map-name banner image.
struct CustomMapBanner {
  int mapIndex = -1;
  std::string image;
};

// The banner images of the custom maps, in record order: every record with
// a map index other than -1 and a non-empty image name. A name that does not
// end within its 32 bytes or is not a plain relative path (a "..", a leading
// separator, a drive) is refused with a log line, once per record.
std::vector<CustomMapBanner> GetCustomMapBanners();

// Never null.
CMapManager& GetMapManager();
CustomMapTable* GetCustomMapTable();

// World tests that fetch the manager themselves.
bool IsDoppelGanger1World();
bool IsDoppelGanger2World();
bool IsDoppelGanger3World();
bool IsDoppelGanger4World();
bool IsEmpireGuardian1World();
bool IsEmpireGuardian2World();
bool IsEmpireGuardian3World();
bool IsEmpireGuardian4World();
// Tests of a world's base world (custom maps give their record's base; -1
// is the current world).
bool IsVarizizWorld(int world = -1);
bool IsZoneZorathWorld(int world = -1);
bool IsVevurWorld(int world = -1);
bool IsNixiesLakeWorld(int world = -1);
bool IsBaseWorld116To120(int world = -1);
bool IsBaseWorld122(int world = -1);
bool IsBaseWorld123To127(int world = -1);
bool IsBaseWorld128To130(int world = -1);
bool IsBaseWorld131(int world = -1);
bool IsCrimsonIcarusWorld(int world = -1);
bool IsBaseWorld133(int world = -1);
bool IsBaseWorld134(int world = -1);
bool IsBaseWorld136(int world = -1);
bool IsBaseWorld137(int world = -1);

}  // namespace qx::world
