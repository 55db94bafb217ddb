/*
 * Hands out one shared registry, built on the first call.
 */
#include "world/PetCustomItems.h"

namespace qx::world {

PetCustomItems& GetPetCustomItems() {
  static PetCustomItems items;
  return items;
}

}  // namespace qx::world
