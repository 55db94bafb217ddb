/*
 * Drives six sword and strike models through one set-up and one step, with SubType as the role.
 * Set-up turns a role into key tracks over progress, which runs from 0 to 1 as the role's life
 * runs out, and the step samples those tracks and adds trails, fire, light, sound and camera
 * shake. Roles chain themselves: near its end a thrown or launched sword spawns the effect that
 * follows, handing on owner, scale and Light. Light carries the target point, not a colour, so it
 * has to survive unchanged through the chain. OnceFlag holds the role's full life and must be set
 * before progress is asked for.
 */
#include "world/effects/BossSwordEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/EffectSpawner.h"
#include "world/effects/BlurTrails.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectTracks.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace boss_swords {

using namespace family;

// Roles, passed as SubType by whoever spawns the sword. The two back roles differ in length, 24
// and 14 units of life, and in the fire they show.
constexpr int kHeld = 0, kThrown = 1, kLaunched = 3, kBackLong = 11, kBackShort = 12, kCopy = 20;
// The identities of the swords' own trails.
constexpr int kFirstTrailId = 113, kLastTrailId = 157;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
// Glow colours are constants because a sword's Light is taken up by its target point.
constexpr float kBlueGlow[3] = {0.0f, 0.2f, 0.9f};
constexpr float kFireGlow[3] = {0.9f, 0.4f, 0.1f};

// The range tests here and below rely on the id order: the four side swords first, the main sword
// right after them. The frame strike lies outside that range and is tested separately.
bool IsSword(int type) { return (type >= assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ && type <= assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_) || type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE; }
bool IsSideSword(int type) { return type >= assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ && type <= assets::MODEL_SWORDRIGHT02_EMPIREGUARDIAN_BOSS_VARKON_; }
bool IsCurved(int type) { return type == assets::MODEL_SWORDLEFT02_EMPIREGUARDIAN_BOSS_VARKON_ || type == assets::MODEL_SWORDRIGHT02_EMPIREGUARDIAN_BOSS_VARKON_; }

// Compares addresses only and never reads through the pointer, so it can be asked about any owner,
// including null or one outside the pool.
bool IsEffectSlot(const OBJECT* o) {
  for (int i = 0; i < kMaxEffects; ++i)
    if (o == &EffectSlot(i)) return true;
  return false;
}

// life is how long the effect lasts, roleLife the span progress is measured against; the two may
// differ. roleLife is stored in 8 bits, so it must stay within 255; the longest here is 60.
void SetRoleLife(OBJECT& e, int life, int roleLife) {
  e.LifeTime = {static_cast<double>(life), static_cast<double>(life)};
  e.OnceFlag = static_cast<uint8_t>(roleLife);
}

// With OnceFlag 35 and 14 units of life left this gives 0.6. A role without a span counts as
// finished, which also avoids dividing by zero.
float Progress(const OBJECT& e) {
  return e.OnceFlag == 0 ? 1.0f : static_cast<float>(1.0 - Life(e) / e.OnceFlag);
}

// The bone of the owner's model that holds each sword. The frame strike has none, and its -1 makes
// HeldPoints refuse.
int HandBone(int type) {
  switch (type) {
    case assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_: return 4;
    case assets::MODEL_SWORDLEFT02_EMPIREGUARDIAN_BOSS_VARKON_: return 2;
    case assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_: return 8;
    case assets::MODEL_SWORDRIGHT02_EMPIREGUARDIAN_BOSS_VARKON_: return 10;
    case assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_: return 6;
    default: return -1;
  }
}

void Vec(float out[3], float x, float y, float z) { out[0] = x, out[1] = y, out[2] = z; }
void Copy(const float in[3], float out[3]) { std::copy(in, in + 3, out); }

// Returns the length before scaling. A zero vector gives a zero direction instead of dividing by
// zero, so a target at the sword's own position yields no NaN.
float Normalized(const float d[3], float out[3]) {
  const float l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  for (int i = 0; i < 3; ++i) out[i] = l > 0.0f ? d[i] / l : 0.0f;
  return l;
}

// Start and end are fractions of the role's life, not ticks. Keys are added to whatever the track
// already holds, so the slot's tracks must have been cleared first.
void AngleKey(OBJECT& e, float start, float end, const float from[3], const float to[3]) {
  Vec3Key k;
  k.Start = start, k.End = end;
  Copy(from, k.From);
  Copy(to, k.To);
  AddVec3Key(AngleTrack(e), k);
}

void PositionKey(OBJECT& e, float start, float end, const float from[3], const float to[3]) {
  Vec3Key k;
  k.Start = start, k.End = end;
  Copy(from, k.From);
  Copy(to, k.To);
  AddVec3Key(PositionTrack(e), k);
}

void AlphaKey(OBJECT& e, float start, float end, float from, float to) { AddFloatKey(AlphaTrack(e), {start, end, from, to}); }

// The creator passes the target point in the light argument.
void TargetOf(const EffectSpawnArgs& a, const OBJECT& e, float out[3]) {
  // Without a light argument the sword's own position becomes the target.
  for (int i = 0; i < 3; ++i) out[i] = a.light != nullptr ? a.light[i] : e.Position[i];
}

// ---- Set-up by role -------------------------------------------------------

void SetUpStraightThrow(OBJECT& e, const float target[3]) {
  SetRoleLife(e, 35, 35);
  e.HiddenMesh = 1;
  e.Alpha = 1.0f;
  // Angle keys hold turns relative to the launch angle, which is kept here; LayTrail adds it back
  // when it poses the sword.
  Copy(e.Angle, e.AuxVector);
  Copy(e.Position, e.StartPosition);
  const float d[3] = {target[0] - e.Position[0], target[1] - e.Position[1], target[2] - e.Position[2]};
  const float length = Normalized(d, e.Direction);
  const OBJECT* owner = OwnerOf(e);
  const float* from = owner != nullptr ? owner->Position : e.Position;
  const float ab[3] = {target[0] - from[0], target[1] - from[1], 0.0f};
  float w[3];
  Normalized(ab, w);
  const float m = 0.3f * length;
  // The path runs flat, 100 above the target's height, along the line from owner to target. The
  // first key only brings the sword onto that line; the second carries it to 1700 units out,
  // whatever the target's distance.
  const float base[3] = {e.Position[0], e.Position[1], target[2] + 100.0f};
  float p1[3], p2[3];
  for (int i = 0; i < 3; ++i) {
    p1[i] = base[i] + m * w[i];
    p2[i] = base[i] + 1700.0f * w[i];
  }
  // Splits the time in proportion to distance, so both legs have nearly the same ground speed. A
  // length of 1000 gives m = 300 and t1 = 0.18. The keys stay in order only while the length is
  // under about 5700.
  const float t1 = m / 1700.0f;
  float zero[3] = {}, pitched[3], spun[3];
  Vec(pitched, 90.0f, 0.0f, 0.0f);
  // 1560 degrees is four and a third turns; the left sword spins the opposite way to the right
  // one.
  Vec(spun, 90.0f, 0.0f, e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ ? -1560.0f : 1560.0f);
  AngleKey(e, 0.0f, t1, zero, pitched);
  AngleKey(e, t1, 1.01f, pitched, spun);
  const float start[3] = {e.Position[0], e.Position[1], e.Position[2]};
  PositionKey(e, 0.0f, t1, start, p1);
  PositionKey(e, t1, 1.01f, p1, p2);
  // Applies the start of the tracks now, so the sword does not wait for its first step to take its
  // place.
  SampleTracks(e, 0.0f, false);
}

// Throws the sword in a bend: out to one side of the target line, then across to the other side
// and past the target, with left and right roughly mirrored. For a length of 1000 the bend lies
// 400 units out and the end 1700. The sword keeps full alpha until progress 0.75 and then fades.
void SetUpCurvedThrow(OBJECT& e, const float target[3]) {
  SetRoleLife(e, 30, 30);
  e.HiddenMesh = 1;
  e.Alpha = 1.0f;
  Copy(e.Angle, e.AuxVector);
  const float s[3] = {e.Position[0], e.Position[1], e.Position[2]};
  Copy(s, e.StartPosition);
  const float d[3] = {target[0] - s[0], target[1] - s[1], target[2] - s[2]};
  const float length = Normalized(d, e.Direction);
  const float flat[3] = {d[0], d[1], 0.0f};
  float h[3];
  Normalized(flat, h);
  const bool left = e.Type == assets::MODEL_SWORDLEFT02_EMPIREGUARDIAN_BOSS_VARKON_;
  const float a1 = left ? 50.0f : -40.0f, a2 = left ? -26.0f : 24.0f, z2 = left ? 280.0f : 290.0f;
  const float k = left ? 0.33f : 0.32f;
  float h1[3], h2[3];
  const float turn1[3] = {0.0f, 0.0f, a1}, turn2[3] = {0.0f, 0.0f, a2};
  TurnByAngles(turn1, h, h1);
  TurnByAngles(turn2, h, h2);
  float p1[3], p2[3];
  for (int i = 0; i < 3; ++i) {
    p1[i] = s[i] + 0.4f * length * h1[i];
    p2[i] = s[i] + (length + 700.0f) * h2[i];
  }
  p1[2] -= 100.0f;
  p2[2] -= z2;
  float zero[3] = {}, mid[3], end[3];
  if (left) {
    Vec(mid, 110.0f, 0.0f, 0.0f);
    Vec(end, 60.0f, 0.0f, -300.0f);
  } else {
    Vec(mid, 90.0f, 0.0f, 0.0f);
    Vec(end, 90.0f, 0.0f, 340.0f);
  }
  // Angle and position have separate turning points: the left sword reaches its bend at 0.33 but
  // finishes tipping over at 0.4.
  const float turnAt = left ? 0.4f : 0.32f;
  AngleKey(e, 0.0f, turnAt, zero, mid);
  AngleKey(e, turnAt, 1.01f, mid, end);
  PositionKey(e, 0.0f, k, s, p1);
  PositionKey(e, k, 1.01f, p1, p2);
  AlphaKey(e, 0.0f, 0.15f, 1.0f, 1.0f);
  AlphaKey(e, 0.15f, 0.75f, 1.0f, 1.0f);
  AlphaKey(e, 0.75f, 1.01f, 1.0f, 0.0f);
  SampleTracks(e, 0.0f, true);
}

// Places the strike 200 units from the target on the owner's side and 100 above it. The position
// and scale keys start and end alike, so it only turns: still until 0.28, tipped down by 0.36,
// then 880 degrees of spin. Without an owner, its own spawn position decides the side.
void SetUpStroke(OBJECT& e, const float target[3]) {
  SetRoleLife(e, 36, 36);
  e.HiddenMesh = 1;
  e.Alpha = 1.0f;
  e.Scale = 1.0f;
  e.Targetable = 0;
  e.PlaySpeed = 0.4f;
  Copy(e.Angle, e.AuxVector);
  const float d[3] = {target[0] - e.Position[0], target[1] - e.Position[1], target[2] - e.Position[2]};
  Normalized(d, e.Direction);
  const OBJECT* owner = OwnerOf(e);
  const float* from = owner != nullptr ? owner->Position : e.Position;
  const float b[3] = {target[0], target[1], target[2] + 100.0f};
  const float toBoss[3] = {from[0] - b[0], from[1] - b[1], 0.0f};
  float w[3];
  Normalized(toBoss, w);
  float q[3];
  for (int i = 0; i < 3; ++i) q[i] = b[i] + 200.0f * w[i];
  Copy(q, e.StartPosition);
  float zero[3] = {}, down[3], spin[3];
  Vec(down, -90.0f, 0.0f, 0.0f);
  Vec(spin, -90.0f, 0.0f, 880.0f);
  AngleKey(e, 0.0f, 0.28f, zero, zero);
  AngleKey(e, 0.28f, 0.36f, zero, down);
  AngleKey(e, 0.36f, 1.01f, down, spin);
  PositionKey(e, 0.0f, 1.01f, q, q);
  AddFloatKey(ScaleTrack(e), {0.0f, 1.01f, e.Scale, e.Scale});
  AlphaKey(e, 0.0f, 0.15f, 0.0f, 1.0f);
  AlphaKey(e, 0.15f, 0.75f, 1.0f, 1.0f);
  AlphaKey(e, 0.75f, 1.01f, 1.0f, 0.0f);
  SampleTracks(e, 0.0f, false);
}

// Climb about 900 units, cross over at that height, dive to the ground near the target, then stay
// there while fading.
void SetUpLaunch(OBJECT& e, const float target[3]) {
  SetRoleLife(e, 60, 60);
  e.HiddenMesh = 1;
  e.Alpha = 1.0f;
  Copy(e.Angle, e.AuxVector);
  const float p0[3] = {e.Position[0], e.Position[1], e.Position[2]};
  Copy(p0, e.StartPosition);
  const float g = GroundUnder(target);
  const float d[3] = {target[0] - p0[0], target[1] - p0[1], 0.0f};
  const float dx = RandomOf(200) - 100.0f, dy = RandomOf(200) - 100.0f, dz = 900.0f + RandomOf(100) - 50.0f;
  const float p1[3] = {p0[0] + dx, p0[1] + dy, p0[2] + dz};
  // The random offset of the climb is kept through the crossing, so the sword comes down at the
  // target plus that offset, at most about 100 units off on each axis, wherever it started.
  const float p2[3] = {p1[0] + d[0], p1[1] + d[1], p1[2] + d[2]};
  const float p3[3] = {p2[0], p2[1], g + 120.00001f + RandomOf(100) - 50.0f};
  // The five swords start their climbs one after the other.
  const float s = 0.03f * static_cast<float>(e.Type - assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_);
  // All keys shift by s. A type offset of 4 gives s = 0.12: climb until 0.34, cross until 0.47,
  // dive until 0.62. The last key ends at 1.01 so that progress 1.0 still falls inside it.
  PositionKey(e, s, s + 0.22f, p0, p1);
  PositionKey(e, s + 0.22f, s + 0.35f, p1, p2);
  PositionKey(e, s + 0.35f, s + 0.5f, p2, p3);
  PositionKey(e, s + 0.5f, 1.01f, p3, p3);
  AlphaKey(e, 0.5f, 1.01f, 1.0f, 0.0f);
  SampleTracks(e, 0.0f, true);
  Fx().SpawnJointLit(assets::BITMAP_FLARE + 1, e.Position, e.Position, e.Angle, kWhite, 20, &e, 160.0f, 40);
}

void SetUpSword(OBJECT& e, const EffectSpawnArgs& a) {
  // Stale trails the swords left under their identities go (those of this
  // slot's last effect among them); trails of anything else (the hero's
  // among them) and of the other live swords stay.
  const OBJECT* self = &e;
  // The slot test must come first: it keeps Live and Type from being read through an owner that is
  // not a pool effect. Since &e is still the address of the slot's previous user, that one's
  // trails are dropped too.
  RemoveObjectBlursWithIds(kFirstTrailId, kLastTrailId, [self](const OBJECT* owner) {
    return !IsEffectSlot(owner) || (owner != self && owner->Live != 0 && IsSword(owner->Type));
  });
  e.Attached = 0;
  e.OnceFlag = 0;
  float target[3];
  TargetOf(a, e, target);
  const int role = e.SubType;
  if (role == kHeld) {
    // A role span of 0 makes Progress return 1. This role adds no keys and StepSword does nothing
    // for it, so it can leave before the tracks are cleared.
    SetRoleLife(e, 2, 0);
    e.Attached = 1;
    return;
  }
  // Slots are reused and the set-ups below only add keys, so old keys would mix with the new ones
  // if this came later.
  if (role == kThrown || role == kLaunched || role == kBackLong || role == kBackShort || role == kCopy)
    ClearMotionTracks(e);
  switch (role) {
    case kThrown:
      if (e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ || e.Type == assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_) SetUpStraightThrow(e, target);
      if (IsCurved(e.Type)) SetUpCurvedThrow(e, target);
      if (e.Type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE) SetUpStroke(e, target);
      if (e.Type == assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_) {
        // The main sword never leaves the hand: it fades out there in 10 units of life, and
        // StepThrown then puts the frame strike in its place.
        SetRoleLife(e, 10, 10);
        e.Attached = 1;
        AlphaKey(e, 0.0f, 1.01f, 1.0f, 0.0f);
      }
      return;
    case kLaunched:
      if (e.Type != assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE) SetUpLaunch(e, target);
      return;
    case kBackLong: case kBackShort:
      SetRoleLife(e, role == kBackLong ? 24 : 14, role == kBackLong ? 24 : 14);
      e.Attached = 1;
      // FollowUp hands over the old sword's scale, so the sword returns at the size it left with.
      // Both back roles have alpha keys only.
      e.Scale = a.scale;
      if (role == kBackLong) {
        AlphaKey(e, 0.0f, 0.61f, 0.0f, 1.0f);
        AlphaKey(e, 0.61f, 1.01f, 1.0f, 1.0f);
      } else {
        AlphaKey(e, 0.0f, 1.01f, 0.0f, 1.0f);
      }
      return;
    case kCopy: {
      SetRoleLife(e, IsCurved(e.Type) || e.Type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE ? 5 : 10, 10);
      const float angle[3] = {e.Angle[0], e.Angle[1], e.Angle[2]};
      const float at[3] = {e.Position[0], e.Position[1], e.Position[2]};
      // Equal start and end values pin the copy to the pose, place and size it was dropped with;
      // alpha alone changes.
      AngleKey(e, 0.0f, 1.0f, angle, angle);
      PositionKey(e, 0.0f, 1.0f, at, at);
      AlphaKey(e, 0.0f, 1.0f, 0.7f, 0.0f);
      AddFloatKey(ScaleTrack(e), {0.0f, 1.0f, e.Scale, e.Scale});
      return;
    }
    default:
      return;
  }
}

// ---- Points of the sword model --------------------------------------------

// The sword's bone points held in the owner's hand; false without the owner's bones.
bool HeldPoints(OBJECT& e, float (*points)[3]) {
  // Poses the sword model as if fixed to the owner's hand bone, using the owner's current bones,
  // position and scale. points needs room for every bone of the sword; the callers pass arrays of
  // kMaxModelBones.
  const OBJECT* owner = OwnerOf(e);
  assets::BMD* model = FindLoadedModel(e.Type);
  const int bone = HandBone(e.Type);
  // The count test keeps a hand bone beyond the owner's skeleton from being read.
  if (owner == nullptr || model == nullptr || bone < 0 || owner->GetBoneBuffer() == nullptr ||
      owner->BoneBufferCount() <= bone)
    return false;
  assets::ObjectPose parent;
  parent.BoneTransform = owner->GetBoneBuffer();
  Copy(owner->Position, parent.Position);
  parent.Scale = owner->Scale;
  assets::ComputeAttachedBonePositions(*model, parent, bone, nullptr, points);
  return true;
}

int BoneCount(int type) {
  const assets::BMD* model = FindLoadedModel(type);
  return model != nullptr ? model->NumBones : 0;
}

// Hands on the sword's owner, not the sword itself, so the next effect does not depend on this one
// staying alive. e.Light goes along because the next set-up reads its target from it.
void FollowUp(OBJECT& e, int type, int role) {
  SpawnChildEffect(type, role, e.Position, e.Angle, e.Light, OwnerOf(e), e.Scale);
}

void CursedFire(OBJECT& e, const float at[3], float scale) {
  SpawnChildEffect(assets::BITMAP_FIRE_CURSEDLICH, 12, at, e.Angle, kWhite, &e, scale);
}

// ---- Per frame ------------------------------------------------------------

struct TrailLook {
  // from and to bound the progress during which a trail is laid; boneA and boneB give the two
  // edges of the ribbon.
  float from = 0.0f, to = 0.0f;
  int samples = 0, boneA = 0, boneB = 0, kind = 0, id = 0, life = 0;
};

// Every id has to lie between kFirstTrailId and kLastTrailId, or SetUpSword will not find the
// trail when it clears stale ones. The default has no samples, which is how the main sword goes
// without a trail.
TrailLook TrailOf(int type) {
  switch (type) {
    case assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_: return {0.1f, 0.9f, 20, 13, 1, 13, 119, 25};
    case assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_: return {0.1f, 0.9f, 20, 3, 12, 13, 113, 25};
    case assets::MODEL_SWORDLEFT02_EMPIREGUARDIAN_BOSS_VARKON_: return {0.3f, 1.01f, 3, 4, 6, 10, 133, 3};
    case assets::MODEL_SWORDRIGHT02_EMPIREGUARDIAN_BOSS_VARKON_: return {0.3f, 1.01f, 3, 4, 6, 10, 122, 3};
    case assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE: return {0.1f, 1.01f, 6, 4, 9, 13, 157, 11};
    default: return {};
  }
}

// The trail samples between the last two ticks; false when the model is
// missing or too small, which ends the frame's step.
bool LayTrail(OBJECT& e, const TrailLook& look) {
  // 13 is the highest bone index used in TrailOf; raise this test if a higher one is added.
  if (BoneCount(e.Type) <= 13) return false;
  // Shared by all calls and overwritten by each sample, so the points must be used before the next
  // pose.
  static float points[assets::kMaxModelBones][3];
  const float of = static_cast<float>(e.OnceFlag);
  // The interval ends one tick behind the sword. With OnceFlag 35 and 20 units left, u0 = 1 -
  // 22/35 = 0.37 and u1 = 1 - 21/35 = 0.40. At the very start both would be negative, hence the
  // clamp.
  const float u0 = std::clamp(1.0f - static_cast<float>(Life(e) + 2.0) / of, 0.0f, 1.0f);
  const float u1 = std::clamp(1.0f - static_cast<float>(Life(e) + 1.0) / of, 0.0f, 1.0f);
  const bool side = e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ || e.Type == assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_;
  for (int i = 1; i <= look.samples; ++i) {
    // Counting from 1 leaves out u0, which was the last sample of the interval one tick earlier,
    // and ends exactly on u1.
    const float v = u0 + static_cast<float>(i) * (u1 - u0) / static_cast<float>(look.samples);
    float a[3] = {0.0f, 0.0f, 0.0f};
    EvalAngleTrack(e, a, v);
    for (int k = 0; k < 3; ++k) a[k] += e.AuxVector[k];
    float p[3];
    Copy(e.Position, p);
    if (!PositionTrack(e).empty()) EvalPositionTrack(e, p, v);
    const float fraction = static_cast<float>(i - 1) / static_cast<float>(look.samples);
    if (!PoseBonePoints(e, a, p, e.Type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE, fraction, points)) return false;
    AddObjectBlurPoint(&e, points[look.boneA], points[look.boneB], kWhite, look.kind, 0, look.id, look.life);
    if (side && client::Rand() % 2 == 0) {
      // The same bone as boneB in TrailOf, so flames and lightning sit on one edge of the ribbon.
      const float* q = points[e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ ? 1 : 12];
      Fx().SpawnParticlePaced(assets::BITMAP_FIRE, q, e.Angle, e.Light, 5, 1.35f);
      const float g[3] = {RandomOf(360), 0.0f, RandomOf(360)};
      const float reach[3] = {0.0f, 100.0f + RandomOf(100), 0.0f};
      float off[3];
      TurnByAngles(g, reach, off);
      const float from[3] = {q[0] + off[0], q[1] + off[1], q[2] + off[2]};
      Fx().SpawnJointKeyed(assets::BITMAP_JOINT_THUNDER, from, q, g, 3, nullptr, 10.0f, 10, 10, 0, -1, true);
    }
  }
  return true;
}

// Tracks are sampled first because the light, fire, copies and follow-ups below use the position
// and angle they produce. What follows is chosen by type and by progress or remaining life.
void StepThrown(OBJECT& e) {
  e.Targetable = 1;
  const float u = Progress(e);
  SampleTracks(e, u, true);
  const TrailLook look = TrailOf(e.Type);
  // When the trail cannot be laid, the follow-up and sounds further down are skipped for this
  // frame as well.
  if (look.samples > 0 && u > look.from && u < look.to && !LayTrail(e, look)) return;
  if (IsCurved(e.Type) && u > 0.3f && u < 1.01f) {
    // One fading copy a tick, so the pool fills alike at any frame rate.
    SpawnChildEffect(e.Type, kCopy, e.Position, e.Angle, e.Light, &e, e.Scale, -1, true);
  }
  static float points[assets::kMaxModelBones][3];
  if (IsSideSword(e.Type)) AddEffectLight(e, kBlueGlow[0], kBlueGlow[1], kBlueGlow[2], 2);
  // The main sword burns in the hand during the first 0.6 of its role. The bone count is tested
  // because the loop below reads 11 points.
  if (e.Type == assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_ && u >= 0.0f && u <= 0.6f && BoneCount(e.Type) > 10 && e.Owner != nullptr) {
    e.Targetable = 1;
    if (HeldPoints(e, points)) {
      AddEffectLight(e, kFireGlow[0], kFireGlow[1], kFireGlow[2], 2);
      for (int i = 0; i < 11; ++i)
        if (Ticking() && client::Rand() % 20 == 0) CursedFire(e, points[i], e.Scale);
    }
  }
  if (e.Type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE) {
    // The frame strike is free in the air, so its bones are posed from its own angle and position,
    // not from a hand. Fire is scattered up to about 40 units around each bone on every axis.
    if (u >= 0.0f && u <= 0.5f && PoseBonePoints(e, e.Angle, e.Position, false, 0.0f, points)) {
      for (int b = 0; b < BoneCount(e.Type); ++b) {
        const float dx = RandomOf(80) - 40.0f, dy = RandomOf(80) - 40.0f, dz = RandomOf(80) - 40.0f;
        const float p[3] = {points[b][0] + dx, points[b][1] + dy, points[b][2] + dz};
        if (Ticking() && client::Rand() % 10 == 0) CursedFire(e, p, 1.5f * e.Scale);
      }
    }
    AddEffectLight(e, kFireGlow[0], kFireGlow[1], kFireGlow[2], 2);
  }
  // The replacement starts fading in at the hand while the thrown sword still has 5 or 3 units of
  // life, so the two overlap.
  if (((e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ || e.Type == assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_) && e.LifeTime.Passes(5)) || (IsCurved(e.Type) && e.LifeTime.Passes(3)))
    FollowUp(e, e.Type, kBackLong);
  // The main sword's chain: 10 units fading in the hand, the frame strike from the last one, then
  // the sword back in the hand once the strike has 10 of its 36 left.
  if (e.Type == assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_ && e.LifeTime.Passes(1)) FollowUp(e, assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE, kThrown);
  if (e.Type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE && e.LifeTime.Passes(10)) FollowUp(e, assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_, kBackLong);
  // One unit after the start, as the threshold is the full span less one: 34 of 35 for the
  // straight swords, 29 of 30 for the curved ones.
  if (e.LifeTime.Passes(e.OnceFlag - 1)) {
    if (e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ || e.Type == assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_) audio::PlaySoundEffect(133);
    if (IsCurved(e.Type)) audio::PlaySoundEffect(74);
  }
  if (e.Type == assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE && e.LifeTime.Passes(e.OnceFlag - 5)) audio::PlaySoundEffect(837);
}

// Makes the impact at the point held in Light, not at the sword's position. Five lightning effects
// stand 72 degrees apart on a circle of 200 units, with crater, stones, clouds and shock waves at
// its centre.
void Strike(OBJECT& e) {
  const float* t = e.Light;
  for (int i = 0; i < 5; ++i) {
    const float turn[3] = {0.0f, 0.0f, 72.0f * static_cast<float>(i) + e.Angle[2]};
    static constexpr float kOut[3] = {0.0f, 200.0f, 0.0f};
    float p[3];
    TurnByAngles(turn, kOut, p);
    for (int k = 0; k < 3; ++k) p[k] += t[k];
    SpawnEffect(assets::BITMAP_JOINT_THUNDER, p, e.Angle, kWhite, 1, nullptr);
  }
  const float at[3] = {t[0], t[1], t[2]};
  SpawnEffect(assets::BITMAP_CRATER, at, e.Angle, kWhite, 2, nullptr, -1, 0, 0, 0, 1.5f);
  for (int i = 0; i < 20; ++i) SpawnEffect(assets::MODEL_STONE2, at, e.Angle, kWhite, 0, nullptr);
  static constexpr float kCloudBlue[3] = {0.7f, 0.7f, 1.0f};
  for (int i = 0; i < 6; ++i) {
    const float dx = RandomOf(200) - 100.0f, dy = RandomOf(200) - 100.0f, dz = RandomOf(200) - 100.0f;
    const float p[3] = {at[0] + dx, at[1] + dy, at[2] + dz};
    Fx().SpawnParticle(assets::BITMAP_CLUD64, p, e.Angle, kCloudBlue, 7, 2.0f);
  }
  static constexpr float kWaveBlue[3] = {0.3f, 0.2f, 1.0f};
  for (int i = 0; i < 2; ++i) SpawnEffect(assets::BITMAP_SHOCK_WAVE, at, e.Angle, kWaveBlue, 11, nullptr);
  static constexpr float kStormBlue[3] = {0.0f, 0.2f, 1.0f};
  const float above[3] = {at[0], at[1], at[2] + 100.0f};
  SpawnEffect(assets::MODEL_EFFECT_THUNDER_NAPIN_ATTACK_1, above, e.Angle, kStormBlue, 1, nullptr, -1, 0, 0, 0, 1.0f);
}

// Of the launched swords only the main one calls Strike, so a volley of five gives one impact.
// Each sword returns to the hand with 15 of its 60 units left; the returning one lives 14, so both
// end at about the same time.
void StepLaunched(OBJECT& e) {
  e.Targetable = 1;
  SampleTracks(e, Progress(e), true);
  if (e.Type == assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_ && e.LifeTime.Passes(40)) Strike(e);
  if (IsSideSword(e.Type)) AddEffectLight(e, kBlueGlow[0], kBlueGlow[1], kBlueGlow[2], 2);
  if (e.LifeTime.Passes(15)) FollowUp(e, e.Type, kBackShort);
  const int half = e.OnceFlag / 2;
  // With a span of 60, half is 30, so the camera shakes while life is between 35 and 10. The
  // sounds below come at 60, 35 and 32.
  if (Life(e) > 10.0 && Life(e) <= half + 5) SetCameraShake((RandomOf(2) - 2.0f) * 0.5f);
  if (e.LifeTime.Passes(e.OnceFlag)) audio::PlaySoundEffect(19);
  if (e.LifeTime.Passes(half + 2)) audio::PlaySoundEffect(838);
  if (e.LifeTime.Passes(half + 5)) audio::PlaySoundEffect(150);
}

// Brings a sword back into the hand: fire runs along its bones for the first part of the role
// while the alpha track makes it visible.
void StepBackInHand(OBJECT& e) {
  const float u = Progress(e);
  const float window = e.SubType == kBackLong ? 0.5f : 0.6f;
  if (u >= 0.0f && u <= window) {
    static float points[assets::kMaxModelBones][3];
    // The loop below reads 11 points, so the model needs at least 11 bones, and those come from
    // the owner's hand.
    if (BoneCount(e.Type) < 11 || e.Owner == nullptr || !HeldPoints(e, points)) return;
    e.Targetable = 1;
    AddEffectLight(e, kFireGlow[0], kFireGlow[1], kFireGlow[2], 2);
    // Ticking in the loop condition means no particles between logic ticks, so the amount of fire
    // does not grow with the frame rate.
    for (int i = 0; i < 11 && Ticking(); ++i) {
      if (e.SubType == kBackShort || IsCurved(e.Type)) {
        static constexpr float kMonoBlue[3] = {0.3f, 0.4f, 1.0f};
        if (client::Rand() % 2 == 0) Fx().SpawnParticle(assets::BITMAP_FIRE_HIK1_MONO, points[i], e.Angle, kMonoBlue, 10, e.Scale);
      } else if (e.Type == assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_ || e.Type == assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_) {
        if (client::Rand() % 2 == 0) Fx().SpawnParticle(assets::BITMAP_POUNDING_BALL, points[i], e.Angle, kWhite, 3, 1.3f);
      } else if (e.Type == assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_) {
        if (client::Rand() % 20 == 0) CursedFire(e, points[i], e.Scale);
      }
    }
  }
  // Only alpha is sampled, because the back roles have no position or angle keys.
  if (!AlphaTrack(e).empty()) EvalAlphaTrack(e, &e.Alpha, u);
}

bool StepSword(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case kThrown:
      StepThrown(e);
      return true;
    case kLaunched:
      if (e.Type != assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE) StepLaunched(e);
      return true;
    case kBackLong: case kBackShort:
      StepBackInHand(e);
      return true;
    case kCopy:
      e.Targetable = 1;
      if (e.OnceFlag != 0) SampleTracks(e, static_cast<float>(Life(e) / e.OnceFlag), false);
      return true;
    default:
      return true;
  }
}

}  // namespace boss_swords

void RegisterBossSwordEffects() {
  using namespace boss_swords;
  // All six types share the pair of functions, so a new sword type also needs its entries in
  // HandBone, TrailOf and the type tests.
  for (int type : {assets::MODEL_SWORDLEFT01_EMPIREGUARDIAN_BOSS_VARKON_, assets::MODEL_SWORDLEFT02_EMPIREGUARDIAN_BOSS_VARKON_, assets::MODEL_SWORDRIGHT01_EMPIREGUARDIAN_BOSS_VARKON_, assets::MODEL_SWORDRIGHT02_EMPIREGUARDIAN_BOSS_VARKON_, assets::MODEL_SWORDMAIN01_EMPIREGUARDIAN_BOSS_VARKON_, assets::MODEL_EMPIREGUARDIANBOSS_FRAMESTRIKE}) {
    SetEffectSetup(type, SetUpSword);
    SetEffectStep(type, StepSword);
  }
}

}  // namespace qx::world::effects
