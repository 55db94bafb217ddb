#include "world/RuntimeSystems.h"

namespace qx::world {

void DeleteFollowerManager() {}

}  // namespace qx::world
