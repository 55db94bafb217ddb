/*
 * Draws the tails of the live joints as textured quads, one per tail segment and strip. DrawJoints
 * walks the pool, sets blend, colour and texture on the joint layer and sends each joint either
 * segment by segment or, for lightning joints on the fast path, as one reserved block of the
 * instance batch. Reserved blocks may wait in a queue that keeps pointers to the joints, so the
 * queue is filled in and emptied before the batch is ended. JointSegmentU supplies the texture
 * coordinates on both paths.
 */
#include "world/fx/JointDrawing.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/CompatPipelines.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/JointInstancing.h"
#include "graphics/ThreadLanePool.h"
#include "world/effects/FxProf.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::fx {

namespace {

bool JointPassAdmits(const JointRecord& j, int pass) {
  if (pass == 1) return j.DrawPass != 2;
  if (pass == 2) return j.DrawPass != 1;
  return true;
}

// The layer's own state: its batches are drawn under it at the flush.
void ChooseJointBlend(client::graphics::IGLCompatibility& layer, uint8_t kind) {
  switch (kind) {
    case 1: layer.BlendAdditive(); break;
    case 2: layer.AlphaTest(true); break;
    case 3: layer.BlendSubtract(); break;
    case 4: layer.BlendInverseAdd(); break;
    default: break;
  }
}

bool IsBoltJoint(const JointRecord& j) { return j.Type == assets::BITMAP_JOINT_THUNDER || j.Type == 32135; }

// One strip of segment i through corners a and b.
void DrawJointSegment(const JointRecord& j, int i, int a, int b, float u0, float u1, float vA, float vB) {
  namespace gfx = client::graphics;
  // The corners go round the quad, a and b at point i, then b and a at point i + 1; the texture
  // pairs follow the same order.
  const float* p0 = j.Tail[i][a];
  const float* p1 = j.Tail[i][b];
  const float* p2 = j.Tail[i + 1][b];
  const float* p3 = j.Tail[i + 1][a];
  const float uv[8] = {u0, vA, u0, vB, u1, vB, u1, vA};
  if (gfx::IsJointInstancingActive() && gfx::AppendJointQuad(p0, p1, p2, p3, uv)) return;
  gfx::CompatBegin(gfx::kCompatQuads);
  const float* corners[4] = {p0, p1, p2, p3};
  for (int c = 0; c < 4; ++c) {
    gfx::CompatTexCoord2f(uv[c * 2], uv[c * 2 + 1]);
    gfx::CompatVertex3fv(corners[c]);
  }
  gfx::CompatEnd();
}

void DrawSegments(const JointRecord& j, float s) {
  // TailCount counts segments, not points: a count of 3 reads points 0 to 3.
  const int n = j.TailCount;
  for (int i = 0; i < n; ++i) {
    float u0, u1;
    JointSegmentU(j, i, s, u0, u1);
    float v23[2] = {1.0f, 0.0f}, v01[2] = {0.0f, 1.0f};
    if (j.UVMode == 1) {
      std::swap(v23[0], v23[1]);
      std::swap(v01[0], v01[1]);
    }
    if (j.FaceMask & 1) DrawJointSegment(j, i, 2, 3, u0, u1, v23[0], v23[1]);
    if (j.FaceMask & 2) {
      // For a bolt u already holds -s, so adding 2s gives +s and the second strip scrolls against
      // the first in the ordinary mapping.
      const float shift = IsBoltJoint(j) ? 2.0f * s : 0.0f;
      DrawJointSegment(j, i, 0, 1, u0 + shift, u1 + shift, v01[0], v01[1]);
    }
  }
}

// Has to match the strips FillJointStripVertices writes, since the reservation is sized from this:
// 19 segments with both strips make 38 quads.
int StripCount(const JointRecord& j) { return ((j.FaceMask & 1) ? 1 : 0) + ((j.FaceMask & 2) ? 1 : 0); }

// Every quad of the tail: the corners of the two points, the colour, the
// texture coordinates (the strip through corners 0 and 1 shifted by 2s).
void FillJointStripVertices(const JointRecord& j, float* out, const float colour[4], float s) {
  // Each quad takes 24 floats: 12 of position, 4 of colour and 8 of texture coordinates.
  auto put = [&out](const float* p) {
    for (int k = 0; k < 3; ++k) *out++ = p[k];
  };
  for (int i = 0; i < j.TailCount; ++i) {
    float u0, u1;
    JointSegmentU(j, i, s, u0, u1);
    for (int strip = 0; strip < 2; ++strip) {
      if (!(j.FaceMask & (strip == 0 ? 1 : 2))) continue;
      const int a = strip == 0 ? 2 : 0, b = strip == 0 ? 3 : 1;
      // No type test is needed, as DrawJoints sends only BITMAP_JOINT_THUNDER joints here.
      const float shift = strip == 0 ? 0.0f : 2.0f * s;
      const float vA = strip == 0 ? 1.0f : 0.0f, vB = 1.0f - vA;
      put(j.Tail[i][a]);
      put(j.Tail[i][b]);
      put(j.Tail[i + 1][b]);
      put(j.Tail[i + 1][a]);
      for (int k = 0; k < 4; ++k) *out++ = colour[k];
      const float uv[8] = {u0 + shift, vA, u0 + shift, vB, u1 + shift, vB, u1 + shift, vA};
      for (float v : uv) *out++ = v;
    }
  }
}

// A fast-drawn joint whose quads are written by the fill pass.
struct FillItem {
  const JointRecord* Joint = nullptr;
  // A place in the batch, not an address: it becomes Data once no further reservation can come.
  size_t Batch = 0;
  size_t Offset = 0;
  float* Data = nullptr;
  float Colour[4] = {};
  float TimeOffset = 0.0f;
};

std::vector<FillItem>& FillQueue() {
  static std::vector<FillItem> queue;
  return queue;
}

// -1 means not read yet; the first use then stores 0 or 1.
int g_fillThreads = -1;

bool JointFillThreadsOn() {
  if (g_fillThreads < 0) g_fillThreads = clientconfig::ReadConfigIntCached("FPS", "JointFillThreads", 1) != 0 ? 1 : 0;
  return g_fillThreads != 0;
}

// The whole tail of a lightning joint as reserved quads, now or queued for
// the fill pass; false when no instance batch is bound.
bool FillBoltStrips(const JointRecord& j, float s) {
  namespace gfx = client::graphics;
  const size_t quads = static_cast<size_t>(j.TailCount) * static_cast<size_t>(StripCount(j));
  if (JointFillThreadsOn()) {
    FillItem item;
    if (!gfx::ReserveJointQuadsAt(quads, &item.Batch, &item.Offset, item.Colour)) return false;
    item.Joint = &j;
    item.TimeOffset = s;
    FillQueue().push_back(item);
    return true;
  }
  float colour[4];
  float* out = gfx::ReserveJointQuads(quads, colour);
  if (!out) return false;
  FillJointStripVertices(j, out, colour, s);
  return true;
}

// Runs every queued fill, on the joint lane pool when more than seven wait.
void FillJointVerticesWorker() {
  std::vector<FillItem>& queue = FillQueue();
  if (queue.empty()) return;
  // The reservations are final now: their places are resolved on this thread.
  for (FillItem& item : queue) item.Data = client::graphics::JointInstanceData(item.Batch, item.Offset);
  auto body = [&queue](uint32_t i) {
    const FillItem& item = queue[i];
    if (item.Data) FillJointStripVertices(*item.Joint, item.Data, item.Colour, item.TimeOffset);
  };
  client::graphics::ThreadLanePool& pool = JointLanePool();
  // Each item writes its own reserved range, so the lanes need no order among them. Eight items or
  // more go to the pool if it has more than one lane.
  if (queue.size() > 7 && pool.LaneCount() > 1)
    pool.ParallelFor(static_cast<uint32_t>(queue.size()), body);
  else
    for (uint32_t i = 0; i < queue.size(); ++i) body(i);
  queue.clear();
}

}  // namespace

void JointSegmentU(const JointRecord& j, int i, float s, float& u0, float& u1) {
  const int n = j.TailCount;
  const int c = j.TailCapacity;
  // Keeps the division valid for capacities of 1 or less.
  const float span = c > 1 ? static_cast<float>(c - 1) : 1.0f;
  if (j.TileMapping) {
    u0 = static_cast<float>(n - i) * 0.0625f;
    u1 = static_cast<float>(n - i - 1) * 0.0625f;
  } else if (j.UVMode == 3) {
    u0 = 1.0f - static_cast<float>(i) / span;
    u1 = 1.0f - static_cast<float>(i + 1) / span;
  } else {
    // u falls to 0 at the oldest point: capacity 21 and 10 segments give 0.5 to 0.45 for the
    // first. Mode 3 above counts down from 1 at the head instead.
    u0 = static_cast<float>(n - i) / span;
    u1 = static_cast<float>(n - i - 1) / span;
  }
  if (IsBoltJoint(j)) {
    u0 = 2.0f * u0 - s;
    u1 = 2.0f * u1 - s;
  }
  // These joints throw away the values so far and repeat over half the capacity: capacity 21 with
  // 20 segments starts at 2 - s. The range 11 to 13 counts for any type.
  if ((j.Type == 32230 && j.SubType >= 0 && j.SubType <= 4) || (j.SubType >= 11 && j.SubType <= 13)) {
    const int h = (c - 1) / 2;
    const float half = h > 0 ? static_cast<float>(h) : 1.0f;
    u0 = static_cast<float>(n - i) / half - s;
    u1 = static_cast<float>(n - i - 1) / half - s;
  }
  if (j.TileMapping) {
    const float s2 = 2.0f * s;
    u0 = 2.0f * u0 - s2;
    u1 = 2.0f * u1 - s2;
  }
  // Mirrored last, so that the scroll is turned round as well.
  if (j.UVMode == 2) {
    u0 = 1.0f - u0;
    u1 = 1.0f - u1;
  }
}

void OverrideJointFillThreads(int on) { g_fillThreads = on; }

void DrawJoints(int pass) {
  namespace gfx = client::graphics;
  if (!EffectsOn()) return;
  gfx::IGLCompatibility& layer = gfx::GetCompatPipeline(gfx::CompatPass::kJoint);
  gfx::IGLCompatibility* previous = &gfx::GetGLCompatibility();
  gfx::SetGLCompatibility(&layer);
  layer.SetSubmitOrder(0);
  gfx::BeginJointInstancing(&layer);
  const double ms = client::runtime::GetClockService().ElapsedMs();
  // 0 to 0.999 within each second: 12345 ms gives 0.345. All joints of a pass share it.
  const float s = static_cast<float>(static_cast<int64_t>(ms) % 1000) * 0.001f;
  for (int slot = 0; slot < kMaxJoints; ++slot) {
    const JointRecord& j = Joint(slot);
    // A count of -1 or 0 has no segment to draw yet.
    if (!j.Live || j.TailCount <= 0 || j.FaceMask == 0 || !JointPassAdmits(j, pass)) continue;
    const effects::FxProfScope drawn(effects::FxKind::kJoint, j.Type);
    ChooseJointBlend(layer, j.BlendKind);
    // The colour has to be set before FillBoltStrips, whose reservation hands a colour back for
    // the quads.
    gfx::CompatColor3fv(j.Light);
    gfx::CompatSetTexture(j.TextureIndex);
    const bool fast = j.Type == assets::BITMAP_JOINT_THUNDER && (j.SubType < 11 || j.SubType > 13) && JointFastDrawOn();
    if (fast && FillBoltStrips(j, s)) continue;
    DrawSegments(j, s);
  }
  FillJointVerticesWorker();
  gfx::EndJointInstancing();
  gfx::CompatFlush();
  layer.Reset();
  gfx::SetGLCompatibility(previous == &layer ? nullptr : previous);
}

}  // namespace qx::world::fx
