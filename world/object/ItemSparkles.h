// The built-in sparkles of nine item types: pulsing, slowly turning sprites
// at chosen bones of the item model; for 6324, 6325 and 2601 a trail of
// short-lived feathers or stars that leave the bones, drift, sway and fall;
// for 6327 orbiting sparks and two light beams. Drawn for every item linked
// to a character's bones, every frame; trails and beams are paced at 120 ms.
#pragma once

#include <cstddef>

#include "app/Matrix34.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// The trail of one (object, item type) holds at most this many particles
// before a spawn (each spawn adds two).
inline constexpr size_t kSparkleTrailCap = 24;
// Past this many states every trail starts again.
inline constexpr size_t kSparkleStateLimit = 1024;

// The decorations of item type itemType on the object whose model's bones
// are given (the shared bone buffer of the drawn item).
void DrawBuiltinItemSparkles(OBJECT* object, const assets::BMD* model, int itemType, const client::Matrix34* bones);
// Live trail particles of (object, item type); 0 without a state.
size_t ItemSparkleTrailSize(const OBJECT* object, int itemType);
size_t ItemSparkleStateCount();
// Forgets every state (tests).
void ResetItemSparkles();
// Puts count particles that never draw (no texture) and live a minute into
// the trail of (object, item type), creating its state (tests of the cap).
void FillItemSparkleTrail(const OBJECT* object, int itemType, size_t count, float startMs);

}  // namespace qx::world
