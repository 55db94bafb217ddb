// The shared runtime systems created at start-up: buff states, pets and the
// follower manager; the map registry and the map manager are world/maps'.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/buffs/BuffStateSystem.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/pets/PetProcess.h"

namespace qx::assets {
struct BMD;
}

namespace qx::text {
class NumberedTextTable;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

// Deletes the follower manager when it exists.
void DeleteFollowerManager();

}  // namespace qx::world
