// The two event scripts the cinematic direction carries, its per-frame step
// over them and its reset.
#pragma once

#include "world/maps/MvpDirection.h"
#include "world/maps/ReravorDirection.h"

namespace qx::world {

CReravorDirection& GetReravorDirection();
CMVP1STDirection& GetMvpDirection();

// Once a frame: the Riruraz script, then the world 39 script.
void UpdateEventDirections();
// The direction's own reset, the Riruraz script idle again and the world 39
// script's bytes cleared.
void ResetCinematicDirection();
// Leaving the game: the direction reset and its actors deleted, so no
// cut-scene state or actor outlives the session.
void ResetDirectionOnLeavingGame();

}  // namespace qx::world
