// The coloured mask an object leaves in the focus-glow pass, and the sparkle
// sprites that twinkle on random vertices of wing models.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// True when it drew the mask.
bool RenderPartSelectOutline(OBJECT& object, assets::BMD& model, int type, bool translate);
void RenderPartSparkles(OBJECT& object, assets::BMD& model, int type, bool sharedBones, bool translate);

// The integer hash the sparkles mix their seeds with (lowbias32).
uint32_t SparkleMix(uint32_t x);

}  // namespace qx::world
