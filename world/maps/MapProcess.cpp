/*
 * Builds the map objects, keeps them in one ordered list and passes each game hook on to them.
 * RegisterMaps fills the list from the built-in table and then from the custom-map records, with
 * Register deciding what gets in. Nearly every hook is a small step handed to Walk, which picks
 * the maps to ask and stops at the first true answer. Registration order therefore decides which
 * map answers first, both in Walk and in FindMap.
 */
#include "world/maps/MapProcess.h"

#include <array>
#include <initializer_list>

#include "app/PackSections.h"
#include "platform/ClientLogWrite.h"
#include "world/CustomMapTable.h"
#include "world/maps/MapClasses.h"
#include "world/maps/MapManager.h"

namespace qx::world {

// Holds null until the result of CreateMapProcess is stored here; GetMapProcess lends the pointer
// without sharing ownership.
std::shared_ptr<MapProcess> g_MapProcess;

namespace {

constexpr int kRefusedKeyWorld = 138;

struct BuiltInMap {
  MapClass mapClass;
  const char* name;
  std::initializer_list<int> worlds;
};

const BuiltInMap kBuiltInMaps[] = {
    {MapClass::kThornvale, "CGM_Thornvale", {57, 58}},
    {MapClass::kSantaTown, "CGMSantaTown", {62}},
    {MapClass::kPkField, "CGM_PK_Field", {63}},
    {MapClass::kDuelArena, "CGMDuelArena", {64}},
    {MapClass::kDoppelGanger1, "CGMDoppelGanger1", {65}},
    {MapClass::kDoppelGanger2, "CGMDoppelGanger2", {66}},
    {MapClass::kDoppelGanger3, "CGMDoppelGanger3", {67}},
    {MapClass::kDoppelGanger4, "CGMDoppelGanger4", {68}},
    {MapClass::kEmpireGuardian1, "GMEmpireGuardian1", {69}},
    {MapClass::kEmpireGuardian2, "GMEmpireGuardian2", {70}},
    {MapClass::kEmpireGuardian3, "GMEmpireGuardian3", {71}},
    {MapClass::kEmpireGuardian4, "GMEmpireGuardian4", {72}},
    {MapClass::kUnitedMarketPlace, "GMUnitedMarketPlace", {79}},
    {MapClass::kVashmir, "CGMVashmir1", {80, 81}},
    {MapClass::kCharacterScene, "CGMCharacterScene", {93}},
    {MapClass::kLogInScene, "CGMLogInScene", {94}},
};

// The custom classes in the order they are registered after the walk.
constexpr std::array<MapClass, 6> kCustomClasses = {MapClass::kVariziz,    MapClass::kZivorodu,
                                                    MapClass::kKorvathMountain, MapClass::kZoneZorath,
                                                    MapClass::kVevur,      MapClass::kNixiesLake};

int MapsActiveWorld() { return GetMapManager().WorldActive; }

}  // namespace

// The world is read once, so a hook that changes it does not alter which maps this walk asks. The
// iterator moves on before the step runs, so a hook may unlink its own map from the list without
// breaking the loop.
template <typename Step>
bool MapProcess::Walk(bool currentOnly, Step step) {
  const int world = MapsActiveWorld();
  for (auto it = Maps.begin(); it != Maps.end();) {
    // Held for the call, so a map cannot go while its hook runs.
    const std::shared_ptr<BaseMap> map = *it;
    if (!map) {
      it = Maps.erase(it);
      continue;
    }
    ++it;
    if (currentOnly && !map->Serves(world)) continue;
    if (step(*map)) return true;
  }
  return false;
}

// Built-in maps go in first, so a custom map whose key world is already served by one of them is
// dropped by Register. Custom records are gathered by class: two records whose bases bind the same
// class share one object that serves both indexes.
void MapProcess::RegisterMaps() {
  for (const BuiltInMap& entry : kBuiltInMaps) {
    std::shared_ptr<BaseMap> map = CreateMapObject(entry.mapClass);
    if (!map) {
      ClientLogWrite("[MAPS] %s: its factory made no map\r\n", entry.name);
      continue;
    }
    for (int world : entry.worlds) map->AddWorld(world);
    // Taken before the move below, which leaves map empty.
    names_[map.get()] = entry.name;
    Register(std::move(map));
  }
  const CustomMapTable& table = CustomMapTable::Instance();
  if (table.Records().empty()) return;
  std::array<std::shared_ptr<BaseMap>, kCustomClasses.size()> custom;
  for (const CustomMapTable::Record& record : table.Records()) {
    const int32_t index = client::RecordInt32(record.data(), 0);
    const int32_t base = client::RecordInt32(record.data(), 4);
    if (index == -1 || base == -1) continue;
    if (index == kRefusedKeyWorld) {
      ClientLogWrite("[MAPS] the custom map record of world 138 is skipped\r\n");
      continue;
    }
    const MapClass mapClass = CustomMapClassOf(base);
    if (mapClass == MapClass::kCount) continue;
    // The slot is the distance from kVariziz in the enum, so kZoneZorath gets 3 and kNixiesLake 5.
    // This needs the six custom classes to stay adjacent, with kVariziz first; any other class
    // bound here would index outside the array.
    const size_t slot = static_cast<size_t>(mapClass) - static_cast<size_t>(MapClass::kVariziz);
    // Made only when a record needs it, so a class without records leaves its slot null.
    if (!custom[slot]) custom[slot] = CreateMapObject(mapClass);
    if (!custom[slot]) continue;
    custom[slot]->AddWorld(index);
    // The first record to reach the class names it; later records with another base keep that
    // name.
    if (names_.find(custom[slot].get()) == names_.end())
      names_[custom[slot].get()] = "custom map of world " + std::to_string(base);
    ClientLogWrite("[MAPS] custom map %d is served by the map of world %d\r\n", index, base);
  }
  // Registered after the walk, when each object has all its worlds. Register ignores the null
  // slots.
  for (std::shared_ptr<BaseMap>& map : custom) Register(std::move(map));
}

// Only the key, the first world in the map's list, is checked against the maps already there.
// Another world of the list may be shared with an earlier map; FindMap then gives the earlier one,
// while Walk can reach both.
void MapProcess::Register(std::shared_ptr<BaseMap> map) {
  if (!map) return;
  if (map->Worlds().empty() || map->Worlds().front() == kRefusedKeyWorld) {
    ClientLogWrite("[MAPS] a map with %s is refused\r\n", map->Worlds().empty() ? "no worlds" : "key world 138");
    return;
  }
  const int key = map->Worlds().front();
  if (HasMap(key)) {
    ClientLogWrite("[MAPS] a map keyed to world %d is dropped: that world is served already\r\n", key);
    return;
  }
  Maps.push_back(std::move(map));
}

bool MapProcess::HasMap(int world) const { return FindMap(world) != nullptr; }

// The pointer serves only as a lookup key and is not followed, so null or an unknown map simply
// gives an empty name.
std::string MapProcess::NameOf(const BaseMap* map) const {
  const auto it = names_.find(map);
  return it != names_.end() ? it->second : std::string();
}

std::string MapProcess::NameServing(int world) const {
  const BaseMap* map = FindMap(world);
  return map != nullptr ? NameOf(map) : std::string();
}

// The set of makers is emptied when a call finds another world active than the last call did.
// Returning to a world logs its makers again only if some call came in between. The type logged is
// just the first one that maker made there.
void NoteWorldMaker(const std::string& who, int type) {
  static int world = -1;
  static std::set<std::string> noted;
  const int active = MapsActiveWorld();
  if (active != world) {
    world = active;
    noted.clear();
  }
  if (!noted.insert(who).second) return;
  ClientLogWrite("[MAPS] world %d: %s makes monster type %d\r\n", active, who.c_str(), type);
}

// Passes over empty entries but leaves them in the list, since this lookup is const; Walk is what
// unlinks them.
BaseMap* MapProcess::FindMap(int world) const {
  for (const std::shared_ptr<BaseMap>& map : Maps) {
    if (map && map->Serves(world)) return map.get();
  }
  return nullptr;
}

bool MapProcess::LoadMapAssets() {
  return Walk(true, [](BaseMap& m) { return m.LoadAssets(); });
}

bool MapProcess::SetupObject(OBJECT* object) {
  return Walk(true, [&](BaseMap& m) { return m.SetupObject(object); });
}

bool MapProcess::UpdateObject(OBJECT* object) {
  return Walk(true, [&](BaseMap& m) {
    // Comes before the update, so a map whose update answers false has still had its sound call.
    // Maps after the one that answers true get neither call.
    m.ObjectAmbientSound(object);
    return m.UpdateObject(object);
  });
}

bool MapProcess::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  return Walk(true, [&](BaseMap& m) { return m.RenderObjectVisual(object, model); });
}

bool MapProcess::RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) {
  return Walk(true, [&](BaseMap& m) { return m.RenderObjectMesh(object, model, flag); });
}

// The step answers false on purpose: a true would end the walk before the remaining maps had
// drawn.
void MapProcess::RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) {
  Walk(true, [&](BaseMap& m) {
    m.RenderObjectAfter(object, model, flag);
    return false;
  });
}

void MapProcess::RenderFrontPass() {
  Walk(true, [](BaseMap& m) {
    m.RenderFrontPass();
    return false;
  });
}

// Asks the maps of all worlds, not just the current one, and the first non-null character ends the
// walk. Null comes back when no map makes the type.
CHARACTER* MapProcess::CreateMonster(int type, int x, int y, int key) {
  CHARACTER* made = nullptr;
  Walk(false, [&](BaseMap& m) {
    made = m.CreateMonster(type, x, y, key);
    if (made != nullptr) NoteWorldMaker(NameOf(&m), type);
    return made != nullptr;
  });
  return made;
}

// Maps of other worlds are asked too, so a map must answer false for objects it does not handle,
// or the maps after it are not reached.
bool MapProcess::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  return Walk(false, [&](BaseMap& m) { return m.UpdateMonsterVisual(object, model); });
}

bool MapProcess::MonsterActionStart(CHARACTER* character, OBJECT* object) {
  return Walk(false, [&](BaseMap& m) { return m.MonsterActionStart(character, object); });
}

bool MapProcess::PlayMonsterSound(OBJECT* object) {
  return Walk(false, [&](BaseMap& m) { return m.PlayMonsterSound(object); });
}

// Unlike the other monster hooks, this one goes only to maps serving the current world.
void MapProcess::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  Walk(true, [&](BaseMap& m) {
    m.UpdateMonsterMove(character, object, model);
    return false;
  });
}

void MapProcess::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  Walk(false, [&](BaseMap& m) {
    m.RenderMonsterVisual(character, object, model);
    return false;
  });
}

void MapProcess::AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  Walk(false, [&](BaseMap& m) {
    m.AttackEffect(character, object, model);
    return false;
  });
}

// The factories and the custom-map table are read during this call, so both must be filled
// beforehand. The caller has to store the result, as g_MapProcess is not set here.
std::shared_ptr<MapProcess> CreateMapProcess() {
  auto process = std::make_shared<MapProcess>();
  process->RegisterMaps();
  return process;
}

MapProcess* GetMapProcess() { return g_MapProcess.get(); }

}  // namespace qx::world
