#include "world/character/SiegeDrawHooks.h"

namespace qx::world {

namespace {
ISiegeDrawHooks g_idleSiegeDrawHooks;
ISiegeDrawHooks* g_siegeDrawHooks = &g_idleSiegeDrawHooks;
}  // namespace

ISiegeDrawHooks& SiegeDrawHooks() { return *g_siegeDrawHooks; }

void SetSiegeDrawHooks(ISiegeDrawHooks* hooks) { g_siegeDrawHooks = hooks != nullptr ? hooks : &g_idleSiegeDrawHooks; }

}  // namespace qx::world
