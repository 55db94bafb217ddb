/*
 * Keeps the siege hooks the draw pass calls, with a static idle set in place of null, and forwards
 * the default side test and aura to siege code.
 */
#include "world/character/SiegeDrawHooks.h"

#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {
ISiegeDrawHooks g_idleSiegeDrawHooks;
ISiegeDrawHooks* g_siegeDrawHooks = &g_idleSiegeDrawHooks;
}  // namespace

bool ISiegeDrawHooks::IsSameSiegeSide(const CHARACTER& a, const CHARACTER& b) {
  // The world:: qualifier is needed: inside this method the bare name would find the member
  // itself, not the function on side codes.
  return world::IsSameSiegeSide(a.CostumeKind, b.CostumeKind);
}

void ISiegeDrawHooks::DrawSiegeMarks(CHARACTER& character, OBJECT& object) {
  SpawnSiegeAuraParticles(character, object, CharacterNeighbours().MainSceneFrameCounter(), CharacterLogicTick());
}

ISiegeDrawHooks& SiegeDrawHooks() { return *g_siegeDrawHooks; }

void SetSiegeDrawHooks(ISiegeDrawHooks* hooks) { g_siegeDrawHooks = hooks != nullptr ? hooks : &g_idleSiegeDrawHooks; }

}  // namespace qx::world
