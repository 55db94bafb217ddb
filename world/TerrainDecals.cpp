/*
 * Lays textured pictures on the ground by drawing them cell by cell, so that they can follow its
 * height. RenderPulsingGroundRings sets a blend mode and calls RenderTerrainBitmap twice; that
 * works out rotated UVs for each cell around the centre and passes them to DrawTerrainBitmapCell,
 * which emits the fan. Colour and texture are current state of the compatibility layer, so they
 * must be set before the cells are drawn.
 */
#include "world/TerrainDecals.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "world/TerrainGrid.h"

namespace qx::world {

namespace gfx = client::graphics;

// Takes cx, cy and size in cells, not world units. The size sets where the quad lies, while step
// chooses the grid corners that give its height and light. With useLight off, the current colour
// is kept and alpha has no effect.
void DrawTerrainBitmapCell(float cx, float cy, float size, int step, const float uv[4][2], bool useLight, float alpha,
                           float heightOffset, bool followHeight) {
  // NaN would pass the range test below, and converting it to int is undefined.
  if (!std::isfinite(cx) || !std::isfinite(cy)) return;
  const float tx = std::trunc(cx), ty = std::trunc(cy);
  if (tx < 0 || ty < 0 || tx >= 255 || ty >= 255) return;
  const int x = static_cast<int>(tx), y = static_cast<int>(ty);
  // Shortens the step so the far corners stay on the grid: at x = 254 a step of 4 becomes 1.
  const int s = std::clamp(step, 0, 255 - std::max(x, y));
  const int idx[4] = {GetTerrainIndex(x, y), GetTerrainIndex(x + s, y), GetTerrainIndex(x + s, y + s),
                      GetTerrainIndex(x, y + s)};
  const float px[4] = {cx, cx + size, cx + size, cx};
  const float py[4] = {cy, cy, cy + size, cy + size};
  const auto& grid = Terrain();
  auto& layer = gfx::GetGLCompatibility();
  layer.Begin(gfx::kCompatTriangleFan);
  for (int k = 0; k < 4; ++k) {
    const size_t i = static_cast<size_t>(idx[k]);
    if (useLight) {
      const auto& l = grid.TerrainFrameLight[i];
      if (alpha == 1.0f) layer.Color3f(l[0], l[1], l[2]); else layer.Color4f(l[0], l[1], l[2], alpha);
    }
    layer.TexCoord2f(uv[k][0], uv[k][1]);
    // Without followHeight the offset is the absolute height, which gives a level quad.
    const float z = followHeight ? grid.TerrainHeights[i] + heightOffset : heightOffset;
    layer.Vertex3f(px[k] * 100.0f, py[k] * 100.0f, z);
  }
  layer.End();
}

// Position is in world units and size in cells. Cells beyond the picture are drawn too, with UVs
// outside 0 to 1, so their look depends on the texture's edge and wrap mode.
void RenderTerrainBitmap(int texture, float x, float y, float sizeX, float sizeY, const float colour[3], float angle,
                         float alpha, float heightOffset, bool followHeight) {
  // A bad size would divide by zero or loop without end; a bad position would
  // reach the int conversions.
  const bool usable = std::isfinite(x) && std::isfinite(y) && std::isfinite(sizeX) && std::isfinite(sizeY) &&
                      sizeX > 0 && sizeY > 0 && x >= 0 && y >= 0 && x < 25600.0f && y < 25600.0f;
  if (!usable) return;
  auto& layer = gfx::GetGLCompatibility();
  if (alpha == 1.0f) layer.Color3f(colour[0], colour[1], colour[2]);
  else layer.Color4f(colour[0], colour[1], colour[2], alpha);
  const float angles[3] = {0, 0, angle};
  client::Matrix34 r;
  client::EulerDegreesToMatrix(angles, r);
  layer.SetTexture(texture);
  const float cx = x / 100.0f, cy = y / 100.0f;
  const int ix = static_cast<int>(cx), iy = static_cast<int>(cy);
  const float m = std::max(sizeX, sizeY);
  // Puts the middle of the texture at the exact position, not at a cell corner. For x = 1050 and m
  // = 4, cx is 10.5 and ox is 1.5, so cell 10 covers u from 0.375 to 0.625, with 0.5 at its
  // middle.
  const float ox = static_cast<float>(ix) - cx + m / 2, oy = static_cast<float>(iy) - cy + m / 2;
  const float k = 1.0f / m;
  const float aspect = sizeX / sizeY;
  // Never more cells than the grid has.
  const int n = std::min(static_cast<int>(std::min(m, 512.0f)) + 1, 256);
  for (int b = -n; b <= n; ++b) {
    for (int c = -n; c <= n; ++c) {
      const int cellX = ix + c, cellY = iy + b;
      if (cellX < 0 || cellY < 0 || cellX >= 255 || cellY >= 255) continue;
      const float fc = static_cast<float>(c), fb = static_cast<float>(b);
      const float base[4][2] = {{(fc + ox) * k, (fb + oy) * k},
                                {(fc + ox + 1) * k, (fb + oy) * k},
                                {(fc + ox + 1) * k, (fb + oy + 1) * k},
                                {(fc + ox) * k, (fb + oy + 1) * k}};
      float uv[4][2];
      for (int q = 0; q < 4; ++q) {
        // Rotation has to go around the texture's middle, so 0.5 is taken off first and added back
        // afterwards.
        const float in[3] = {base[q][0] - 0.5f, base[q][1] - 0.5f, 0};
        float out[3];
        client::RotateVector(in, r, out);
        uv[q][0] = aspect * out[0] + 0.5f;
        uv[q][1] = out[1] + 0.5f;
      }
      DrawTerrainBitmapCell(static_cast<float>(cellX), static_cast<float>(cellY), 1.0f, 1, uv, false, alpha,
                            heightOffset, followHeight);
    }
  }
  // The decal's colour must not outlive it: the unlit model draws that follow
  // (the map objects after a blood pool, a ring or a glow on the ground) take
  // the current colour as their own and would be drawn in the decal's dark red.
  layer.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void RenderPulsingGroundRings(int texture, int mode, float x, float y, float sizeX, float sizeY,
                              const float colour[3]) {
  namespace gfx = client::graphics;
  const double time = client::WorldTimeMs;
  // Swings between 0.4 and 1.0, about once every 4.2 seconds.
  const float pulse = static_cast<float>(std::sin(time * 0.0015)) * 0.3f + 0.7f;
  float c[3];
  if (mode == kSubtractGroundRings) {
    gfx::EnableBlendSubtract();
    c[0] = c[1] = c[2] = pulse;
  } else {
    gfx::EnableBlendAdditive();
    for (int i = 0; i < 3; ++i) c[i] = colour[i] * pulse;
  }
  // Ten degrees per second; the second ring gets the negative angle and turns the other way.
  const float turn = static_cast<float>(time * 0.01);
  RenderTerrainBitmap(texture, x, y, sizeX, sizeY, c, turn, 1.0f, 0.0f, true);
  // In subtract mode the second ring is scaled once more, to pulse * (1 - pulse): 0.24 at a pulse
  // of 0.4 and nothing at 1. This must follow the first draw, which uses the unscaled colour.
  if (mode == kSubtractGroundRings)
    for (float& v : c) v *= 1.0f - pulse;
  RenderTerrainBitmap(texture, x, y, sizeX, sizeY, c, -turn, 1.0f, 0.0f, true);
}

}  // namespace qx::world
