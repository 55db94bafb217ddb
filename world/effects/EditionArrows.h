// The thirteen arrows of the newer bows and crossbows (types 761 to 773),
// each with its own size, speed, life, colour and trail, and their two
// companions: the dark-angel shell (774) and the ring of power (775).
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterEditionArrows();
// The impact of an arrow of 761..773 on a character; hit is set when the
// hero's own arrow reported the hit.
void EditionArrowImpact(OBJECT& arrow, bool hit);

}  // namespace qx::world::effects
