// Instanced drawing of sprites and particles: while a pass is bound to its
// compatibility layer, each camera-facing rectangle becomes one instance
// record of a per-state batch, drawn at the end of the pass with one
// instanced call per batch.
#pragma once

#include <cstddef>

#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

// Centre (view space), half width, half height, cos and sin, colour, texture rectangle.
inline constexpr size_t kSpriteInstanceFloats = 15;

// Binds the pass to layer when sprite instancing is switched on, the modern
// compatibility path is available and the program builds.
void BeginSpriteInstancing(IGLCompatibility* layer);
// A sprite pass is bound.
bool IsSpriteInstancingBound();
// One rectangle around the view-space centre, turned by angle degrees; false
// unless the pass's layer is current.
bool AppendSpriteInstance(const float centre[3], float halfWidth, float halfHeight, float angleDegrees,
                          const float color[4], float leftU, float topV, float rightU, float bottomV);
// Draws the batches and unbinds the pass.
void FlushSpriteInstances();

// The sprite batches in use (tests and diagnostics).
size_t ActiveSpriteBatchCount();
// Forgets program, buffer and failure (a new GL context) and unbinds.
void ResetSpriteInstancingForTests();

}  // namespace qx::client::graphics
