// The spot markers the game server sends for the map: their reception state.
#pragma once

namespace qx::game {

// Forgets the markers received so far and any reception under way.
void ResetSpotMarkers();

}  // namespace qx::game
