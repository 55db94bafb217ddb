#include "game/SpotMarkers.h"

namespace qx::game {

// No markers are received yet, so there is nothing to forget.
void ResetSpotMarkers() {}

}  // namespace qx::game
