// The seasonal event items that burst out of a character or an event object
// and tumble to the ground: the Christmas, New Year's day and harvest-moon
// items, the Halloween candies with the burst that throws 24 of them, and
// the harvest moon with its streaks.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterFestivalBursts();

}  // namespace qx::world::effects
