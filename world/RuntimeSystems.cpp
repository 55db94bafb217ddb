/*
 * Clears the registered follower manager before deleting the Goboid one when both are the same
 * object, so the registration does not outlive it.
 */
#include "world/RuntimeSystems.h"

#include "world/creatures/FollowerManager.h"
#include "world/pets/CompanionRouting.h"

namespace qx::world {

void DeleteFollowerManager() {
  if (&FollowerManager() == &GoboidFollowerManager()) SetFollowerManager(nullptr);
  DeleteGoboidManager();
}

}  // namespace qx::world
