/*
 * Keeps one non-owning pointer to the registered match states and falls back to a static idle
 * object instead of null.
 */
#include "world/character/SideMatchStates.h"

namespace qx::world {

namespace {
ISideMatchStates g_idleSideMatchStates;
ISideMatchStates* g_sideMatchStates = &g_idleSideMatchStates;
}  // namespace

ISideMatchStates& SideMatchStates() { return *g_sideMatchStates; }

void SetSideMatchStates(ISideMatchStates* states) {
  g_sideMatchStates = states != nullptr ? states : &g_idleSideMatchStates;
}

}  // namespace qx::world
