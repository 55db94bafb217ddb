// Where the joint and sprite instance batches are bound: the joint drawing
// takes its instanced path only when its batch is bound to the current
// compatibility layer, the billboard drawing offers its quads to the sprite
// batch only while one is bound.
#pragma once

#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

// Records the layer the joint instance batch is bound to (null: unbound).
void SetJointInstanceBatchLayer(const IGLCompatibility* layer);
// Records the layer the sprite instance batch is bound to (null: unbound).
void SetSpriteInstanceBatchLayer(const IGLCompatibility* layer);

// A joint instance batch is bound and its layer is the current one.
bool IsJointInstancingOnCurrentLayer();
// A sprite instance batch is bound to some layer.
bool IsSpriteInstanceBatchBound();

}  // namespace qx::client::graphics
