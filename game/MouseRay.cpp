/*
 * Turns a point of the window into a world segment by running it backwards through the
 * view-projection matrix, and keeps one such segment at file scope for later readers.
 * CaptureMouseRay must come first in a pass: it stores the projection, and AimMouseRayAt then
 * works from that stored copy however often it is called. A segment given through SetMouseRay, or
 * a clear, drops the projection, so aiming fails until the next capture. Readers have to check the
 * returned bool, since the outputs are not filled without a kept segment.
 */
#include "game/MouseRay.h"

#include <cmath>

#include "app/InputState.h"
#include "graphics/ProjectionState.h"

namespace qx::game {

namespace {

// The zeros in the two arrays below are not a segment; they mean something only while this flag is
// true.
bool g_hasRay = false;
float g_rayStart[3] = {};
float g_rayEnd[3] = {};
// The projection of the pass that kept the segment, and the point of the
// window it was aimed through.
bool g_hasProjection = false;
client::graphics::ProjectionState g_projection;
float g_aimX = 0.0f;
float g_aimY = 0.0f;

// The inverse of a column-major 4x4 matrix by cofactors; false when singular.
bool InvertMatrix(const float m[16], float out[16]) {
  // The result is built in a local array, so out keeps its value on failure and may even be the
  // same array as m.
  float inv[16];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // Expands along the matrix's first column, reusing the four cofactors already computed for the
  // first row of the inverse.
  const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // The isfinite test also stops a matrix holding NaN or infinity, which would pass the comparison
  // with zero.
  if (det == 0.0f || !std::isfinite(det)) return false;
  for (int i = 0; i < 16; ++i) out[i] = inv[i] / det;
  return true;
}

// Multiplies by a column vector with w = 1: with column-major storage, row 1 takes inv[1], inv[5],
// inv[9] and inv[13].
bool ToWorld(const float inv[16], float x, float y, float z, float out[3]) {
  const float in[4] = {x, y, z, 1.0f};
  float r[4];
  for (int row = 0; row < 4; ++row)
    r[row] = inv[row] * in[0] + inv[4 + row] * in[1] + inv[8 + row] * in[2] + inv[12 + row] * in[3];
  // With w at zero the point lies at infinity and the divide below has no finite answer; out is
  // left alone.
  if (r[3] == 0.0f) return false;
  for (int i = 0; i < 3; ++i) out[i] = r[i] / r[3];
  return true;
}

void KeepSegment(const float start[3], const float end[3]) {
  for (int i = 0; i < 3; ++i) {
    g_rayStart[i] = start[i];
    g_rayEnd[i] = end[i];
  }
  g_hasRay = true;
}

}  // namespace

// Window y grows downwards and NDC y upwards, hence the flipped sign. In an 800 by 600 viewport at
// the origin, the pixel (400, 150) gives ndcX = 0 and ndcY = 0.5. When only the far point fails,
// start is already written, so neither output counts after a false.
bool UnprojectSegment(const float viewProjection[16], int vx, int vy, int vw, int vh, float px, float py,
                      float start[3], float end[3]) {
  if (vw <= 0 || vh <= 0) return false;
  float inv[16];
  if (!InvertMatrix(viewProjection, inv)) return false;
  const float ndcX = (px - static_cast<float>(vx)) / static_cast<float>(vw) * 2.0f - 1.0f;
  const float ndcY = 1.0f - (py - static_cast<float>(vy)) / static_cast<float>(vh) * 2.0f;
  return ToWorld(inv, ndcX, ndcY, -1.0f, start) && ToWorld(inv, ndcX, ndcY, 1.0f, end);
}

void CaptureMouseRay() {
  g_projection = client::graphics::GetProjectionState();
  g_hasProjection = true;
  // Cleared before aiming, so a matrix that cannot be inverted leaves no segment at all instead of
  // the one from the pass before.
  g_hasRay = false;
  AimMouseRayAt(client::PointerPixelX, client::PointerPixelY);
}

bool AimMouseRayAt(float pixelX, float pixelY) {
  if (!g_hasProjection) return false;
  const client::graphics::ProjectionState& state = g_projection;
  float start[3];
  float end[3];
  if (!UnprojectSegment(state.viewProjection, state.viewportX, state.viewportY, state.viewportWidth,
                        state.viewportHeight, pixelX, pixelY, start, end))
    return false;
  KeepSegment(start, end);
  g_aimX = pixelX;
  g_aimY = pixelY;
  return true;
}

// Exact float comparison is enough because the aim point is stored unchanged. Both flags are
// needed: after a failed capture or a directly set segment, the aim point still holds older
// values.
bool MouseRayAimedAt(float pixelX, float pixelY) { return g_hasRay && g_hasProjection && g_aimX == pixelX && g_aimY == pixelY; }

void SetMouseRay(const float start[3], const float end[3]) {
  // A segment set directly was taken through no projection: there is none to aim again.
  g_hasProjection = false;
  KeepSegment(start, end);
}

void ClearMouseRay() {
  g_hasRay = false;
  g_hasProjection = false;
}

bool MouseRayOfFrame(float start[3], float end[3]) {
  if (!g_hasRay) return false;
  for (int i = 0; i < 3; ++i) {
    start[i] = g_rayStart[i];
    end[i] = g_rayEnd[i];
  }
  return true;
}

}  // namespace qx::game
