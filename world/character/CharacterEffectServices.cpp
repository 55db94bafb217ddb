/*
 * Answers the effect code's questions about worlds, terrain light and bone anchors by default, and
 * holds the pointer to the registered services. The overrides here forward to the map modules, the
 * siege code and the terrain grid; the remaining answers are the fixed ones in the class.
 */
#include "world/character/CharacterEffectServices.h"

#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterRelease.h"
#include "world/maps/MapManager.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/maps/event/GMNewTown.h"
#include "world/maps/event/GMSwampOfQuiet.h"

namespace qx::world {

void ICharacterEffectServices::UpdateObjectBonePositions(OBJECT& object, assets::BMD& model, int b1, int b2, int b3,
                                                         int b4, int b5, int b6) {
  // Qualified so that the free function is called; the bare name would be this same virtual member
  // and recurse.
  world::UpdateObjectBonePositions(object, model, b1, b2, b3, b4, b5, b6);
}

void ICharacterEffectServices::OnSiegeTargetHit(OBJECT& target) { SiegeStructureHitEffects(target); }
void ICharacterEffectServices::PlayWorldModuleMonsterSound(OBJECT& object) {
  // The first module whose world is current plays the sound, and in other worlds nothing plays.
  if (GMNewTown::IsNewTownWorld()) GMNewTown::PlayMonsterSound(object);
  else if (GMSwampOfQuiet::IsSwampWorld()) GMSwampOfQuiet::PlayMonsterSound(object);
}

void ICharacterEffectServices::AddTerrainLight(float x, float y, const float colour[3], int radius) {
  // The light goes into the grid's TerrainFrameLight, the map passed as the last argument.
  world::AddTerrainLight(x, y, colour, radius, Terrain().TerrainFrameLight);
}

// The Rarav Overar world is the world the map manager's devil-square test names.
bool ICharacterEffectServices::IsRaravOverarWorld() { return GetMapManager().IsDevilSquareWorld(); }

namespace {

ICharacterEffectServices g_nullEffectServices;
ICharacterEffectServices* g_effectServices = &g_nullEffectServices;

}  // namespace

ICharacterEffectServices& CharacterEffectServices() { return *g_effectServices; }
// Compares addresses, so it turns false again once null has been registered.
bool CharacterEffectServicesRegistered() { return g_effectServices != &g_nullEffectServices; }

void SetCharacterEffectServices(ICharacterEffectServices* services) {
  g_effectServices = services != nullptr ? services : &g_nullEffectServices;
}

}  // namespace qx::world
