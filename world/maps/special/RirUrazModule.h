// The Riruraz fortress module (world 34; several of its monsters also fight
// in the Rarav Overar world 9): the monsters with their links, arrows,
// skill actions and sounds, the altars' ground rings, the fortress objects'
// lights, fires, smoke and clouds, and the drifting cloud overlay.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

inline constexpr int kRirUrazWorld = 34;

// The two ground rings under an altar (models 1239..1243): the colour (to
// be doubled when drawn) and the turns of the inner and outer ring, chosen
// by the altar's buffs (23 in contract, 22/25 red, 21/24 blue; the later
// match wins).
struct AltarRingLook {
  float colour[3] = {1.0f, 1.0f, 1.0f};
  float innerTurn = 0.0f;
  float outerTurn = 0.0f;
};
AltarRingLook AltarRings(const OBJECT& altar, double worldTimeMs);

// The body light of the gate object 81 (drawn in variant 2) by the event's
// bar: its red channel pulses ten times more strongly at 10 % or less.
void GateTint(int barPercent, double worldTimeMs, float out[3]);

// Set by an object of type 73 while the weather kind is 0; the front pass
// draws the overlay and clears it.
bool RirUrazCloudOverlayRequested();
// The two full-screen cloud layers over the 640 x 480 screen.
void RenderRirUrazCloudOverlay();

WorldModuleHooks RirUrazModuleHooks();

}  // namespace qx::world
