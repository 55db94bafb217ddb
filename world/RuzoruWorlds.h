// Which worlds are the Ruzoru sea worlds (24 to 29 and 36).
#pragma once

namespace qx::world {

// For the world, or the current world (the map manager's active one) for −1.
bool IsRuzoruWorld(int world = -1);

}  // namespace qx::world
