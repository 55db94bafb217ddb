// The scenery of the duel arena (world 64) and the four Doppelganger worlds
// (65..68), per world: hidden emitter objects and the fire, smoke, spray,
// sparks, lightning and terrain light they throw, blend lights and scrolling
// textures, the passes kept for the after pass, and the statues of world 66.
// mapWorld picks the world's table; inWorld is the map's world test (the
// rows without one run whatever it says). The arena's update and visual
// answer false, so the other hooks still see its objects.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world::arena {

// Worlds 64 and 66: the emitters' view-test margin, without a world test.
bool SetupObject(int mapWorld, OBJECT& object);
bool UpdateObject(int mapWorld, bool inWorld, OBJECT& object);
bool RenderObjectVisual(int mapWorld, bool inWorld, OBJECT& object, assets::BMD& model);
bool RenderObjectMesh(int mapWorld, bool inWorld, OBJECT& object, assets::BMD& model);
void RenderObjectAfter(int mapWorld, bool inWorld, OBJECT& object, assets::BMD& model);

// What world 66 shares with the PK field (world 63).
// The emitters 0..6 (spray, smoke, clouds, sparks, torch), each hidden; the
// field's kind makes its particles on logic ticks only. False for other types.
bool FieldEmitter(OBJECT& object, bool fieldParticles);
// The statues' red glow and smoke differ between the two worlds.
struct StatueLook {
  float glow;      // alpha and blend light of the red pass
  int firstSmoke;  // the smoke sub-type of the statue of type 67
  bool pacedSmoke;
};
// Types 15 (a body with its texture running), 67 and 68 (the statues);
// false for other types.
bool FieldMesh(OBJECT& object, assets::BMD& model, const StatueLook& look);
// Type 16's body with its first mesh pulsing.
void PulsingBody(OBJECT& object, assets::BMD& model);

}  // namespace qx::world::arena
