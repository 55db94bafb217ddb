// The flee walk: on the server's command the hero walks away from a cell for
// a while, choosing a new escape cell every 450 ms.
#pragma once

#include <cstdint>

namespace qx::world {

class CHARACTER;

// The answer body after the 4-byte header: flee cell x, y (bytes 4, 5) and
// the duration in ms (bytes 6-7, little-endian, 1..15000). Anything else is
// ignored.
void StartFleeWalk(const uint8_t* packet, int size);
void StopFleeWalk();
// Every frame before the hero control's own input; true while the flee walk
// is in charge of the hero.
bool UpdateFleeWalk(CHARACTER* character);
bool IsFleeWalkActive();

}  // namespace qx::world
