// The map classes the registry creates, each through a factory that the code
// of that map registers; the four fort maps, the two scene maps and the six
// custom-map classes are built in, and any other class without a factory is a plain BaseMap
// that serves its worlds and handles nothing.
#pragma once

#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

enum class MapClass {
  kThornvale,
  kSantaTown,
  kPkField,
  kDuelArena,
  kDoppelGanger1,
  kDoppelGanger2,
  kDoppelGanger3,
  kDoppelGanger4,
  kEmpireGuardian1,
  kEmpireGuardian2,
  kEmpireGuardian3,
  kEmpireGuardian4,
  kUnitedMarketPlace,
  kVashmir,
  kCharacterScene,
  kLogInScene,
  // Bound to custom maps by their base world.
  kVariziz,
  kZivorodu,
  kKorvathMountain,
  kZoneZorath,
  kVevur,
  kNixiesLake,
  kCount,
};

using MapFactory = std::shared_ptr<BaseMap> (*)();

// Sets the factory of a class (null: the plain BaseMap again). Registration
// reads it when the registry is created.
void SetMapFactory(MapClass mapClass, MapFactory factory);
// A new object of the class, with an empty world list.
std::shared_ptr<BaseMap> CreateMapObject(MapClass mapClass);
// The class a custom map's base world binds, or kCount for none.
MapClass CustomMapClassOf(int baseWorld);

}  // namespace qx::world
