// Effects scattered over the skinned corners of one mesh: stone pieces,
// gate and wall rubble, skin shells, sparks, spirit beams and bubbles, each
// spawned by chance at a corner of the last transformed model.
#pragma once

#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "world/CharacterLookup.h"

namespace qx::world {

class OBJECT;

// Spawn passes that MODEL_GOLEM_STONE makes at most in one call.
inline constexpr int kGolemStoneMaxPasses = 20;
// BITMAP_LIGHT sub-type 1 spawns only on every this-many-th polygon.
inline constexpr int kSpiritPolygonStep = 22;

// Walks every corner of mesh meshIndex in SkinnedPositions and spawns the
// kind's effects by chance through the effect spawner. ownerAngle and owner
// are read only by BITMAP_LIGHT sub-type 1 (both may be null otherwise; that
// kind spawns nothing without an owner).
void RenderMeshEffect(const assets::BMD& model, int meshIndex, int kind, int subType, const float* ownerAngle = nullptr,
                      world::OBJECT* owner = nullptr);

}  // namespace qx::world
