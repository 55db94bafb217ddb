/*
 * Turns a map class into a map object and a base world number into a map class. A factory
 * registered for a class takes precedence over the built-in choice, so registration has to come
 * before the creation it should affect. MapClass::kCount doubles as the table size and as the mark
 * for "no class", and both table functions turn it away before indexing.
 */
#include "world/maps/MapClasses.h"

#include <array>

#include "world/maps/KorvathMountainMap.h"
#include "world/maps/NixiesLakeMap.h"
#include "world/maps/SceneMaps.h"
#include "world/maps/VarizizMap.h"
#include "world/maps/VevurMap.h"
#include "world/maps/ZivoroduMap.h"
#include "world/maps/ZoneZorathMap.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardian2Map.h"
#include "world/maps/event/EmpireGuardian3Map.h"
#include "world/maps/event/EmpireGuardian4Map.h"
#include "world/maps/event/DoppelgangerMaps.h"
#include "world/maps/event/DuelArenaMap.h"
#include "world/maps/event/PkFieldMap.h"
#include "world/maps/event/ThornvaleMap.h"
#include "world/maps/event/SantaTownMap.h"
#include "world/maps/event/UnitedMarketPlaceMap.h"
#include "world/maps/event/VashmirMap.h"

namespace qx::world {

namespace {

std::array<MapFactory, static_cast<size_t>(MapClass::kCount)>& Factories() {
  // Being local to the function, the table is built on first use and so is ready even for a call
  // made during static initialisation. The braces leave each slot empty, which CreateMapObject
  // reads as "no factory".
  static std::array<MapFactory, static_cast<size_t>(MapClass::kCount)> factories{};
  return factories;
}

}  // namespace

void SetMapFactory(MapClass mapClass, MapFactory factory) {
  // kCount is one past the last slot, so using it as an index would write outside the array.
  if (mapClass == MapClass::kCount) return;
  // A later registration replaces an earlier one, and an empty factory brings the built-in choice
  // back.
  Factories()[static_cast<size_t>(mapClass)] = factory;
}

std::shared_ptr<BaseMap> CreateMapObject(MapClass mapClass) {
  if (mapClass == MapClass::kCount) return nullptr;
  // The factory's result is returned as it is; a null from it does not fall through to the switch.
  if (MapFactory factory = Factories()[static_cast<size_t>(mapClass)]) return factory();
  switch (mapClass) {
    case MapClass::kEmpireGuardian1: return CreateEmpireGuardian1Map();
    case MapClass::kEmpireGuardian2: return CreateEmpireGuardian2Map();
    case MapClass::kEmpireGuardian3: return CreateEmpireGuardian3Map();
    case MapClass::kEmpireGuardian4: return CreateEmpireGuardian4Map();
    case MapClass::kThornvale: return std::make_shared<TALVEN4A::CGM_Thornvale>();
    case MapClass::kPkField: return std::make_shared<CGM_PK_Field>();
    case MapClass::kDuelArena: return std::make_shared<CGMDuelArena>();
    case MapClass::kDoppelGanger1: return std::make_shared<CGMDoppelGanger1>();
    case MapClass::kDoppelGanger2: return std::make_shared<CGMDoppelGanger2>();
    case MapClass::kDoppelGanger3: return std::make_shared<CGMDoppelGanger3>();
    case MapClass::kDoppelGanger4: return std::make_shared<CGMDoppelGanger4>();
    case MapClass::kVashmir: return CreateVashmirMap();
    case MapClass::kSantaTown: return CreateSantaTownMap();
    case MapClass::kUnitedMarketPlace: return CreateUnitedMarketPlaceMap();
    case MapClass::kCharacterScene: return std::make_shared<CGMCharacterScene>();
    case MapClass::kLogInScene: return std::make_shared<CGMLogInScene>();
    case MapClass::kVariziz: return std::make_shared<CGMVariziz>();
    case MapClass::kZivorodu: return std::make_shared<CGMZivorodu>();
    case MapClass::kKorvathMountain: return std::make_shared<CGMKorvathMountain>();
    case MapClass::kZoneZorath: return std::make_shared<CGMZoneZorath>();
    case MapClass::kVevur: return std::make_shared<CGMVevur>();
    case MapClass::kNixiesLake: return std::make_shared<CGMNixiesLake>();
    // A class without a case of its own gets a plain BaseMap, so only kCount or a creating
    // function can lead to null.
    default: return std::make_shared<BaseMap>();
  }
}

// World 101 gives kKorvathMountain, for which CreateMapObject builds a CGMKorvathMountain unless a
// factory is registered. World 102 gives kCount, for which it returns null, so the result can be
// passed on unchecked.
MapClass CustomMapClassOf(int baseWorld) {
  switch (baseWorld) {
    case 91:
    case 92: return MapClass::kVariziz;
    case 95:
    case 96: return MapClass::kZivorodu;
    case 100:
    case 101: return MapClass::kKorvathMountain;
    case 110:
    case 111: return MapClass::kZoneZorath;
    case 112: return MapClass::kVevur;
    case 113: return MapClass::kNixiesLake;
    default: return MapClass::kCount;
  }
}

}  // namespace qx::world
