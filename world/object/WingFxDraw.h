// Draws the sprites of the wing effect table on the bones of a drawn wing:
// one-frame sprites, so the effect shows exactly while the wing is drawn.
#pragma once

#include "app/Matrix34.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// The sprites of item type itemType at level, at the bones (the drawn
// model's matrices) of the wing object; all entries share one random context.
void DrawWingFx(OBJECT& object, const assets::BMD& model, int itemType, int level, const client::Matrix34* bones);

}  // namespace qx::world
