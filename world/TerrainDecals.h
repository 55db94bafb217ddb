// Textures laid flat on the ground around a world position, cell by cell
// along the height map: shadows, rings, ground marks and click pointers.
#pragma once

namespace qx::world {

// sizeX, sizeY in cells (the texture spans the larger), angle in degrees
// about the centre; heightOffset is added to the ground height, or is the
// height itself without followHeight. Draws through the current
// compatibility layer with the caller's blend state, and leaves the current
// colour white. A size or position that is zero, negative or not finite
// draws nothing.
void RenderTerrainBitmap(int texture, float x, float y, float sizeX, float sizeY, const float colour[3], float angle,
                         float alpha, float heightOffset, bool followHeight);

// Two rings of the texture on the ground turning against each other and
// pulsing with the world time: mode 128 darkens the ground (subtract
// blending), any other mode adds the colour.
constexpr int kSubtractGroundRings = 128;
void RenderPulsingGroundRings(int texture, int mode, float x, float y, float sizeX, float sizeY,
                              const float colour[3]);

// One cell's fan with its four texture coordinates; cells outside 0..254
// are skipped.
void DrawTerrainBitmapCell(float cx, float cy, float size, int step, const float uv[4][2], bool useLight, float alpha,
                           float heightOffset, bool followHeight);

}  // namespace qx::world
