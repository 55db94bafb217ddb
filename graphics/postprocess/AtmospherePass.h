// The atmosphere of each world over the drawn scene: distance fog that starts
// behind the hero, height fog, the aerial tint towards the sky tone, the
// group's colour grade, the caustics of flat ground under water and, in the
// cinematic look, a rippling refraction of the scene over the GPU ground's
// water; one draw multiplies the scene and lights it.
#pragma once

namespace qx::client::graphics {

// Runs once per frame after the sun shadows, in the main game scene with a
// hero, while the scene target and its depth exist.
void RunAtmospherePass();
// Deletes the programs and the scene colour copy and forgets the latch.
void ShutdownAtmospherePass();
// Tests: draws with the programs built with the refraction, the caustics and
// the height fog as given (compiled in, so taken where the frame's values ask
// for them) instead of the ones the frame chooses; off restores the frame's
// choice.
void ForceAtmosphereProgramsForTest(bool on, bool refraction, bool caustics, bool heightFog);

}  // namespace qx::client::graphics
