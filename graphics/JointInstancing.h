// Instanced drawing of joints (beams, trails, chains): while a joint pass is
// bound to its compatibility layer, each quad or smooth trail segment becomes
// one instance record of a per-state batch, and a flush draws every batch
// with one instanced call whose vertex stage builds the quad.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/GLBatchTypes.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

// Floats of one instance: four corners, colour, two texture-coordinate pairs each.
inline constexpr size_t kJointQuadFloats = 24;
// Two edges of four Catmull-Rom control points, texture values, colour.
inline constexpr size_t kSmoothSegmentFloats = 32;
// Sub-segments the vertex stage evaluates per smooth segment.
inline constexpr int kSmoothSubSegments = 4;

// Instance forms of a joint batch.
enum JointInstanceForm : uint8_t { kJointPlainQuad = 0, kJointSmoothSegment = 1 };

// Binds the pass to layer when joint instancing is switched on, the modern
// compatibility path is available and the programs build; otherwise leaves
// instancing unbound for the pass.
void BeginJointInstancing(IGLCompatibility* layer);
// A pass is bound and its layer is the current one.
bool IsJointInstancingActive();
// Smooth trail segments are accepted.
uint8_t IsTrailSmoothEnabled();
// One plain quad with the layer's current colour; false unless the pass's
// layer is current. uv holds u and v of P0..P3.
bool AppendJointQuad(const float* p0, const float* p1, const float* p2, const float* p3, const float uv[8]);
// One smooth segment between edge A (a0..a3) and edge B (b0..b3); false
// unless the layer is current and smooth trails are on.
bool AppendSmoothSegment(const float* a0, const float* a1, const float* a2, const float* a3, const float* b0,
                         const float* b1, const float* b2, const float* b3, float startU, float endU, float vA,
                         float vB);
// Room for n plain quads in the batch of the current key; the first new float,
// or null when unbound or n is 0. colorOut (may be null) gets the colour.
float* ReserveJointQuads(size_t n, float* colorOut);
// As ReserveJointQuads, but answers where the room lies, for fills after
// every reservation of the pass.
bool ReserveJointQuadsAt(size_t n, size_t* batchIndex, size_t* floatOffset, float* colorOut);
// The float at a reservation; resolve only after the pass's last reservation.
float* JointInstanceData(size_t batchIndex, size_t floatOffset);
// Draws and empties the batches; the pass stays bound.
void FlushJointQuads();
// Flushes and unbinds the pass.
void EndJointInstancing();

// The joint batches in use (tests and diagnostics).
size_t ActiveJointBatchCount();
// Forgets programs, buffer and failure (a new GL context) and unbinds.
void ResetJointInstancingForTests();

}  // namespace qx::client::graphics
