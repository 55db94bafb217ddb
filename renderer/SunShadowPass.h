// The sun shadows of the post-processed scene: the skinned casters and cloth
// grids collected while the world draws are rendered into a cascaded shadow
// map, then a fullscreen receiver darkens the drawn scene where the sun does
// not reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::client::graphics {

// At most this many bytes of grid vertices are collected in one frame.
inline constexpr size_t kMaxShadowGridBytes = 4000003;

struct ShadowGridRecord {
  int firstVertex = 0;
  int vertexCount = 0;
  unsigned texture = 0;
  bool alphaTest = false;
};

// Starts the frame's collection (clearing both caster lists); false while a
// latch keeps the shadows off, so the flat ground shadows stay.
bool BeginSunShadowCapture();
// The frame's collection is open.
bool IsSunShadowCaptureOn();
// Appends one cloth grid of columns x rows points (3 floats each, row after
// row) as two triangles per cell, when collecting and the grid fits.
void CaptureClothShadowGrid(const float* points, int columns, int rows, unsigned texture, bool alphaTest);
// The frame's grids: 5 floats (x, y, z, u, v) per vertex.
const std::vector<float>& CapturedGridVertices();
const std::vector<ShadowGridRecord>& CapturedGrids();

// The pass: casters into the cascades, then the receiver over the scene.
// Runs once per frame; ends the collection.
void RunObjectShadowPass();
// Deletes the maps and programs and forgets the latches (tests, fast exit).
void ShutdownSunShadowPass();

}  // namespace qx::client::graphics
