/*
 * Owns the fixed array of joints and builds their tails. SpawnJoint takes the first free slot from
 * the hint onwards, lets the type's settings run in ticks and converts life and capacity to frames
 * last. Tail points are stored newest first; pushes go straight into the joint or, when the
 * thread's lane state is batching that joint, wait until FlushJointTailBatch merges them. Slots
 * below the hint are all live as long as joints are ended through FreeJoint or ClearJoints, which
 * lower it.
 */
#include "world/fx/JointPool.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "app/Math3D.h"
#include "assets/AdminMeshInspector.h"
#include "world/CharacterLookup.h"
#include "world/effects/FxProf.h"
#include "world/fx/JointCreation.h"

namespace qx::world::fx {

namespace {

JointRecord g_joints[kMaxJoints];
int g_jointHint = 0;

// The limit can shrink while joints live above it; it bounds the search for a free slot, not
// removal or lookup.
int ActiveJointEnd() { return std::clamp(client::LowSpecMaxJoints(), 0, kMaxJoints); }

// Point 0 from the head, the rotation and the half width; corners 2 and 3 on
// the local y axis in the axis variant, on z otherwise.
void ComputePoint(const JointRecord& joint, const client::Matrix34 rotation, bool yAxis, TailPoint out) {
  const float h = joint.Scale * 0.5f;
  const float local[4][3] = {
      {-h, 0.0f, 0.0f}, {h, 0.0f, 0.0f}, {0.0f, yAxis ? -h : 0.0f, yAxis ? 0.0f : -h},
      {0.0f, yAxis ? h : 0.0f, yAxis ? 0.0f : h}};
  for (int c = 0; c < 4; ++c) {
    float r[3];
    client::RotateVector(local[c], rotation, r);
    for (int k = 0; k < 3; ++k) out[c][k] = joint.Position[k] + r[k];
  }
}

// One push: the tail moves back one place (the oldest falls off when full)
// and point 0 takes the new corners.
void PushPoint(JointRecord& joint, const TailPoint point) {
  // The count leaves out point 0, so capacity 30 stops at 29 with points 0 to 29 in use. From -1
  // the first push gives 0 and moves nothing.
  joint.TailCount = std::min(joint.TailCount + 1, joint.TailCapacity - 1);
  if (joint.TailCount < 0) joint.TailCount = 0;  // a capacity below 1 keeps point 0 only
  if (joint.TailCount > 0)
    std::memmove(&joint.Tail[1], &joint.Tail[0], sizeof(TailPoint) * static_cast<size_t>(joint.TailCount));
  std::memcpy(joint.Tail[0], point, sizeof(TailPoint));
}

// SpawnJoint leaves point 0 alone for these. The 440 rows, for one, place the head in their
// settings and push the point themselves.
bool FirstPointWaitsForItsType(int type, int subType) {
  switch (type) {
    case 32230: return subType >= 5 && subType <= 7;
    case 32236: return subType == 6;
    case 440: return subType >= 5 && subType <= 7;
    default: return false;
  }
}

bool StartsWithoutAPoint(int type, int subType) {
  switch (type) {
    case 32132: return subType == 8;
    case 32256:
    case 32499: return true;
    case 32223:
      return subType == 10 || subType == 11 || subType == 14 || subType == 15 || (subType >= 55 && subType <= 57);
    default: return false;
  }
}

}  // namespace

JointLaneState& ThisJointLane() {
  // One state per thread, so a batch or generator set on one lane is not seen by another.
  static thread_local JointLaneState state;
  return state;
}

int JointRand() {
  client::RandomGenerator* own = ThisJointLane().Random;
  return own ? own->Next() : client::Rand();
}

JointRecord& Joint(int slot) { return g_joints[slot]; }
int JointHint() { return g_jointHint; }

int JointIndex(const JointRecord* joint) {
  // Compared as integers because the pointer may be null or lie outside the array. An address
  // inside a record but not at its start gives -1 as well.
  const auto address = reinterpret_cast<uintptr_t>(joint);
  const auto first = reinterpret_cast<uintptr_t>(&g_joints[0]);
  if (address < first || address >= first + sizeof(g_joints)) return -1;
  if ((address - first) % sizeof(JointRecord) != 0) return -1;
  return static_cast<int>((address - first) / sizeof(JointRecord));
}

int32_t JointTicksToFrames(double ticks) {
  if (!(ticks == ticks)) return 0;  // NaN
  const double whole = std::trunc(ticks);
  // Cut to UINT_MAX before the cast, as a larger double cannot be converted to unsigned. The sign
  // comes back afterwards: -2.7 is converted as 2 ticks and negated.
  const double magnitude = std::min(std::fabs(whole), static_cast<double>(UINT_MAX));
  const int64_t frames = client::TicksToFrames(static_cast<unsigned>(magnitude));
  const int64_t signedFrames = whole < 0 ? -frames : frames;
  return static_cast<int32_t>(std::clamp<int64_t>(signedFrames, INT32_MIN, INT32_MAX));
}

void SpawnJoint(int type, const float* position, const float* target, const float* angle, int subType,
                OBJECT* owner, float scale, int16_t paramA, int16_t paramB, uint8_t paramC, int characterRef,
                const float* light, int16_t paramD) {
  // The profiler counts the attempt, a full pool's too.
  effects::CountFxCreation(effects::FxKind::kJoint, type);
  if (assets::IAdminMeshInspector& inspector = assets::GetAdminMeshInspector(); inspector.IsMeshCaptureActive())
    inspector.RecordSpawn(3, type, subType, position);
  const int end = ActiveJointEnd();
  if (g_jointHint >= end) {
    g_jointHint = end;
    return;
  }
  int i = g_jointHint;
  while (i < end && g_joints[i].Live) ++i;
  if (i >= end) {
    g_jointHint = end;
    return;
  }
  // Everything up to i is live by now, so the next search starts after it.
  g_jointHint = i + 1;
  JointRecord& j = g_joints[i];
  JointLaneState& lane = ThisJointLane();
  if (lane.BatchedJoint == &j) {
    // A stale batch of the slot's last occupant is dropped, not merged.
    lane.BatchedJoint = nullptr;
    lane.BatchCount = 0;
  }
  // A slot taken again starts zero-filled: nothing of its last occupant
  // (life, tail, per-type values) is left behind.
  j = JointRecord{};
  j.Live = true;
  j.Type = j.TextureIndex = type;
  j.SubType = subType;
  j.ParamA = paramA;
  j.ParamB = paramB;
  j.ParamC = paramC;
  j.ParamD = paramD;
  j.Scale = scale;
  if (position) std::copy(position, position + 3, j.Position);
  if (angle) std::copy(angle, angle + 3, j.Angle);
  for (int k = 0; k < 3; ++k) j.Light[k] = light ? light[k] : 1.0f;
  // With an owner the target is not stored, sub type 2 of 440 aside; a settings table reads it
  // from the arguments.
  if (!owner) {
    if (target) std::copy(target, target + 3, j.TargetPoint);
  } else {
    j.Owner = owner;
    if (type == 440) {
      if (subType == 2 && target) std::copy(target, target + 3, j.TargetPoint);
      if ((subType == 4 || subType == 9) && characterRef != -1) j.CharacterRef = characterRef;
      // 10 and 11 are given a character key: its pool index, 400 when none.
      if ((subType == 10 || subType == 11) && characterRef != -1) j.CharacterRef = FindCharacterIndex(characterRef);
    }
  }
  j.TailCount = 0;
  if (StartsWithoutAPoint(type, subType)) {
    j.TailCount = -1;
  } else if (!FirstPointWaitsForItsType(type, subType)) {
    // Point 0 comes from the spawn position, angle and scale, before the settings can change them.
    client::Matrix34 rotation;
    client::EulerDegreesToMatrix(j.Angle, rotation);
    ComputePoint(j, rotation, false, j.Tail[0]);
  }
  // The settings read local copies of the caller's angle and target.
  JointSpawnArgs args;
  if (target) std::copy(target, target + 3, args.Target);
  if (angle) std::copy(angle, angle + 3, args.Angle);
  args.HasTarget = target != nullptr;
  args.Scale = scale;
  args.ParamA = paramA;
  args.ParamB = paramB;
  args.CharacterRef = characterRef;
  if (light) std::copy(light, light + 3, args.Light);
  args.HasLight = light != nullptr;
  ApplyJointCreationSettings(j, args);
  // A negative capacity counts as 0, and the cap limits how far back a push can write in the tail.
  const int64_t capacity = client::TicksToFrames(static_cast<unsigned>(std::max(j.TailCapacity, 0)));
  j.TailCapacity = static_cast<int32_t>(std::min<int64_t>(capacity, kMaxTailPoints));
  j.LifeFrames = JointTicksToFrames(j.Life);
  j.LifeTicks = static_cast<int32_t>(std::clamp(std::trunc(j.Life), -2147483648.0, 2147483647.0));
}

void SpawnJointPaced(int type, const float* position, const float* target, const float* angle, int subType,
                     OBJECT* owner, float scale, int16_t paramA, int16_t paramB, uint8_t paramC, int characterRef,
                     const float* light, int16_t paramD) {
  // Calls between logic ticks are dropped, which keeps the spawn rate independent of the frame
  // rate.
  if (!client::runtime::GetClockService().IsLogicTick()) return;
  SpawnJoint(type, position, target, angle, subType, owner, scale, paramA, paramB, paramC, characterRef, light,
             paramD);
}

void PushJointTail(JointRecord& joint, const client::Matrix34 rotation, bool smooth) {
  JointLaneState& lane = ThisJointLane();
  TailPoint point;
  ComputePoint(joint, rotation, false, point);
  // Batched points stay out of the joint until the flush. A smooth push needs the real Tail[0] for
  // its midpoint, so it flushes first and writes directly.
  if (lane.BatchedJoint == &joint && !smooth) {
    if (lane.BatchCount >= kTailBatchPoints) FlushJointTailBatch();
    std::memcpy(lane.Batch[lane.BatchCount++], point, sizeof(TailPoint));
    return;
  }
  if (lane.BatchedJoint == &joint) FlushJointTailBatch();
  if (smooth) {
    TailPoint middle;
    std::memcpy(middle, point, sizeof(TailPoint));
    // The midpoint needs a count above 1 after the push; otherwise the same point goes in twice.
    // Old x 4 and new x 10 push 7, then 10.
    if (std::min(joint.TailCount + 1, joint.TailCapacity - 1) > 1)
      for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k) middle[c][k] = (point[c][k] + joint.Tail[0][c][k]) * 0.5f;
    PushPoint(joint, middle);
  }
  PushPoint(joint, point);
}

void PushJointTailAxis(JointRecord& joint, const client::Matrix34 rotation, bool flat) {
  // Waiting points are older than this one and have to go in first.
  if (ThisJointLane().BatchedJoint == &joint) FlushJointTailBatch();
  TailPoint point;
  ComputePoint(joint, rotation, flat, point);
  PushPoint(joint, point);
}

void FlushJointTailBatch() {
  JointLaneState& lane = ThisJointLane();
  const int n = lane.BatchCount;
  lane.BatchCount = 0;
  JointRecord* j = lane.BatchedJoint;
  if (!j || n == 0) return;
  // Same result as n single pushes: count 5, 3 new points and capacity 7 give last 6, so old
  // points 0 to 3 move to 3 to 6. From count -1 the 3 points give last 2 and nothing moves.
  const int last = std::max(std::min(j->TailCount + n, j->TailCapacity - 1), 0);
  if (last >= n)
    std::memmove(&j->Tail[n], &j->Tail[0], sizeof(TailPoint) * static_cast<size_t>(last - n + 1));
  // Newest first: point 0 is the last batched point.
  const int copied = std::min(n - 1, last);
  for (int p = 0; p <= copied; ++p) std::memcpy(j->Tail[p], lane.Batch[n - 1 - p], sizeof(TailPoint));
  j->TailCount = last;
}

void FreeJoint(JointRecord* joint) {
  // A joint dying on a lane waits for the replay on the main thread.
  assert(!ThisJointLane().Commands && "FreeJoint on a lane");
  const int slot = JointIndex(joint);
  if (slot < 0) return;
  g_joints[slot].Live = false;
  // The hint has to drop to the lowest free slot, or SpawnJoint would not find it again.
  if (slot < g_jointHint) g_jointHint = slot;
}

void RemoveJoints(int type, const OBJECT* owner, int subType) {
  for (int i = 0; i < kMaxJoints; ++i) {
    JointRecord& j = g_joints[i];
    if (!j.Live || j.Type != type) continue;
    // A null owner matches every joint here, while in HasJoint it matches only joints without one.
    if (owner && j.Owner != owner) continue;
    if (subType != -1 && j.SubType != subType) continue;
    FreeJoint(&j);
  }
}

bool HasJoint(int type, const OBJECT* owner, int subType) {
  for (const JointRecord& j : g_joints)
    if (j.Live && j.Type == type && j.Owner == owner && (subType == -1 || j.SubType == subType)) return true;
  return false;
}

void ResetJointHint() { g_jointHint = 0; }

void ClearJoints() {
  // Clearing Live is enough, since SpawnJoint resets the whole record.
  for (JointRecord& j : g_joints) j.Live = false;
  ResetJointHint();
}

void JointWobble(float seed, float out[3], float frequency) {
  const double t = client::runtime::GetClockService().TotalTicks() + seed;
  const double d = (t + 55555.0) * 0.048 * frequency;
  const double e = 0.0613 * frequency * t;
  const double u = (t + 11111.0) * 0.1113 * frequency;
  // The three values form a vector of length 1, apart from rounding, that turns with the clock.
  // The seed shifts the time, so joints with different seeds do not wobble in step.
  out[0] = static_cast<float>(std::sin(e) * std::sin(d) * std::cos(u) - std::cos(d) * std::sin(u));
  out[1] = static_cast<float>(std::cos(d) * std::cos(u) + std::sin(e) * std::sin(d) * std::sin(u));
  out[2] = static_cast<float>(std::cos(e) * std::sin(d));
}

}  // namespace qx::world::fx
