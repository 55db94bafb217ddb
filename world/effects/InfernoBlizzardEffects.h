// The effects of spells, pets and monsters from the inferno on: the inferno's
// burning rings and rising flames, the blizzard's falling ice and its
// splashes, the capsule round a character that was hit, the dark-lord skill
// flashes, the stones that burst from the ground, the rising water wave and
// the flying skull that hunts above its owner. The hero's inferno asks the
// server once for the characters around it.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterInfernoBlizzardEffects();

}  // namespace qx::world::effects
