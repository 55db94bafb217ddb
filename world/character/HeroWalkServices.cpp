/*
 * Holds the current hero walk service and falls back to a plain one, so HeroWalkServices always
 * has an object to return.
 */
#include "world/character/HeroWalkServices.h"

#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {
IHeroWalkServices g_plainHeroWalk;
IHeroWalkServices* g_heroWalk = &g_plainHeroWalk;
}  // namespace

void IHeroWalkServices::StartHeroWalk(CHARACTER& character, OBJECT& /*object*/) { character.Movement = 1; }

void IHeroWalkServices::SetWalkTargetCell(CHARACTER& character, int x, int y) {
  // The cast keeps the low eight bits, enough for cells 0 to 255.
  character.TargetX = static_cast<uint8_t>(x);
  character.TargetY = static_cast<uint8_t>(y);
}

IHeroWalkServices& HeroWalkServices() { return *g_heroWalk; }
bool HeroWalkServicesRegistered() { return g_heroWalk != &g_plainHeroWalk; }
void SetHeroWalkServices(IHeroWalkServices* services) {
  // The pointer is not owned: the registered object must live until it is replaced. Null restores
  // the plain one.
  g_heroWalk = services != nullptr ? services : &g_plainHeroWalk;
}

}  // namespace qx::world
