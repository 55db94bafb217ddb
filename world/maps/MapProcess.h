// The registry of the map objects: created once at start-up with every map
// registered for its worlds, and the one entry point through which the
// object, character, effect and scene code reach the maps. Object hooks go
// only to the maps serving the current world, monster hooks to every map.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "world/maps/BaseMap.h"

namespace qx::world {

class MapProcess {
 public:
  MapProcess() = default;
  MapProcess(const MapProcess&) = delete;
  MapProcess& operator=(const MapProcess&) = delete;
  virtual ~MapProcess() = default;

  // Creates the built-in maps in their fixed order, then binds the custom
  // maps of the custom-map table to the classes of their base worlds.
  void RegisterMaps();
  // Appends the map. A null map is ignored; one with no worlds or the key
  // world 138 is refused, and one whose key world is served already is
  // dropped; both with a log line.
  void Register(std::shared_ptr<BaseMap> map);
  bool HasMap(int world) const;
  // The first map serving the world, or null (no ownership passes).
  BaseMap* FindMap(int world) const;
  BaseMap* GetMap(int world) const { return FindMap(world); }
  size_t MapCount() const { return Maps.size(); }

  // Current world's maps, first true ends the walk.
  bool LoadMapAssets();
  bool SetupObject(OBJECT* object);
  // Each current-world map's ambient sound, then its update; the first
  // update that answers true ends the walk.
  bool UpdateObject(OBJECT* object);
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model);
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag);
  // Every map serving the current world is called.
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag);
  void RenderFrontPass();
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model);
  // Every map: the first character made.
  CHARACTER* CreateMonster(int type, int x, int y, int key);
  // Every map, first true ends the walk.
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model);
  bool MonsterActionStart(CHARACTER* character, OBJECT* object);
  bool PlayMonsterSound(OBJECT* object);
  // Every map is called; the answers are not used.
  void RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model);
  void AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model);

  // The maps in registration order.
  std::list<std::shared_ptr<BaseMap>> Maps;

  // The class name a registered map was made as ("" for one registered from outside).
  std::string NameOf(const BaseMap* map) const;
  // The name of the first map serving the world; "" when none does.
  std::string NameServing(int world) const;

 private:
  std::map<const BaseMap*, std::string> names_;
  // Calls step on each map (the current world's only when currentOnly) until
  // it answers true; an empty entry met on the way is unlinked.
  template <typename Step>
  bool Walk(bool currentOnly, Step step);
};

// Once per world entered and maker: the log line that the map or module
// (who, e.g. "GMEmpireGuardian1" or "module Ruzoru") made a monster of
// the type there, so the log shows which of them serves the world.
void NoteWorldMaker(const std::string& who, int type);

// The registry's owner from start-up to shutdown.
extern std::shared_ptr<MapProcess> g_MapProcess;

// A new registry with its maps registered.
std::shared_ptr<MapProcess> CreateMapProcess();
// The registry the start-up made, or null before it and after shutdown.
MapProcess* GetMapProcess();

}  // namespace qx::world
