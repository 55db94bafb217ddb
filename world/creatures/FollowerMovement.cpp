/*
 * Advances one follower per call and gives it the place, pose and particles that match what its
 * owner is doing. MoveFollower drops or hides records whose owner no longer qualifies, then hands
 * the rest to a step chosen by MountKind; ridden mounts copy the owner's place, while the walking
 * pet and the flyers steer towards it on their own. The steps set the action and animation speed
 * that MoveFollower then feeds to PlayAnimation, so they have to run first. The stomp and the
 * spike ring share StoneRing and keep their progress in counters that outlive the call.
 */
#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "renderer/WaterSurface.h"
#include "platform/Random.h"
#include "world/BlurPool.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectLook.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/HeadingHelpers.h"
#include "world/creatures/CreatureSteps.h"
#include "world/creatures/FollowerManager.h"
#include "world/creatures/FollowerOwners.h"
#include "world/maps/MapManager.h"

namespace qx::world {

namespace {

using client::Rand;

using creatures::LogicTick;
using creatures::S;
using creatures::Within;
using creatures::World;
bool SkyLikeStage() { return CharacterNeighbours().IsSkyLikeStage(); }

// A point on a bone of the follower's model, in the world: the follower's own
// bones where it has them, else the shared buffer's pose, placed at the
// follower and scaled by it.
void FollowerBonePoint(const CreatureRecord& r, const assets::BMD& model, int bone, const float local[3], float out[3]) {
  const client::Matrix34* own = r.GetBoneTransform(bone);
  // An out-of-range bone number is clamped into the shared buffer here, while GetBoneTransform is
  // asked with the number as given.
  const client::Matrix34& m = own != nullptr ? *own : assets::SharedBoneBuffer[std::clamp(bone, 0, assets::kMaxModelBones - 1)];
  float p[3];
  assets::TransformPosition(model, m, local, p, false);
  // Only scale and offset are applied: a bone point 40 units out at scale 0.5 lands 20 units from
  // Position. The follower's Angle is not used here.
  for (int i = 0; i < 3; ++i) out[i] = r.Position[i] + p[i] * r.Scale;
}

void Smoke(int type, const float point[3], const float angle[3]) {
  GetEffectSpawner().SpawnParticlePaced(type, point, angle, kWhiteLight, 0, 1.0f);
}

// The position jittered by up to 32 sideways and 16 up, drawn z, y, x.
void JitteredSmoke(const CreatureRecord& r) {
  const float z = static_cast<float>(Rand() % 32 - 16);
  const float y = static_cast<float>(Rand() % 64 - 32);
  const float x = static_cast<float>(Rand() % 64 - 32);
  const float p[3] = {r.Position[0] + x, r.Position[1] + y, r.Position[2] + z};
  Smoke(World() == 2 ? assets::BITMAP_SMOKE : assets::BITMAP_SMOKE + 1, p, r.Angle);
}

// The dust of a hoof: a shock wave at the point and a burst of five to nine
// smoke puffs around the centre.
void DustBurst(const CreatureRecord& r, const float shock[3], const float centre[3]) {
  GetEffectSpawner().SpawnEffectPaced(assets::BITMAP_SHOCK_WAVE, shock, r.Angle, kWhiteLight, 1, nullptr);
  (void)Rand();
  // The limit is redrawn on every pass. Below five puffs no draw can stop the loop; after the
  // fifth it goes on in about four cases of five, after the eighth in one of five, and the ninth
  // always ends it.
  int count = 0;
  do {
    const float y = static_cast<float>(Rand() % 50 - 25);
    const float x = static_cast<float>(Rand() % 50 - 25);
    // Gives -18 to -3, so the puffs start below the centre.
    const float z = static_cast<float>(Rand() % 16 - 8 - 10);
    const float p[3] = {centre[0] + x, centre[1] + y, centre[2] + z};
    Smoke(assets::BITMAP_SMOKE, p, r.Angle);
    ++count;
  } while (count < Rand() % 5 + 5);
}

// Six stones on a ring around the centre, from a random start 60 degrees apart.
void StoneRing(const float centre[3], float radius, const float angle[3], const float light[3], bool mixed) {
  // The angle grows before it is used: a start of 350 puts the stones at 410, 470 and on to 710,
  // which the rotation treats as 50, 110 and on to 350.
  float a = static_cast<float>(Rand() % 360);
  for (int i = 0; i < 6; ++i) {
    a += 60.0f;
    const float turn[3] = {0.0f, 0.0f, a};
    client::Matrix34 m;
    client::EulerDegreesToMatrix(turn, m);
    const float offset[3] = {0.0f, radius, 0.0f};
    float v[3];
    client::RotateVector(offset, m, v);
    const float p[3] = {centre[0] + v[0], centre[1] + v[1], centre[2] + v[2]};
    // With mixed off, the test stops before Rand, so the ring is all of the second stone and draws
    // no further random numbers.
    const int type = mixed && Rand() % 2 == 0 ? assets::MODEL_GROUND_STONE : assets::MODEL_GROUND_STONE2;
    GetEffectSpawner().SpawnEffect(type, p, angle, light, 0, nullptr);
  }
}

// Fading out is gradual and stops at 0; any other owner state restores full alpha at once, with no
// fade in.
void FadeWithOwner(CreatureRecord& r, const OBJECT& owner) {
  if (owner.FadeState == 1 || owner.FadeState == 2) r.Alpha = std::max(0.0f, r.Alpha - S(0.1));
  else r.Alpha = 1.0f;
}

void CopyOwnerPlace(CreatureRecord& r, const OBJECT& owner, bool headToo) {
  for (int i = 0; i < 3; ++i) {
    r.Position[i] = owner.Position[i];
    r.Angle[i] = owner.Angle[i];
    if (headToo) r.HeadTurn[i] = owner.HeadTurn[i];
  }
}

bool IsMountAttackAction(int a) { return a == 163 || a == 167 || a == 171; }
bool IsMountSkillAction(int a) { return a == 161 || a == 162 || a == 165 || a == 166 || a == 169 || a == 170; }

void GroundMountStep(CreatureRecord& r, const OBJECT& owner, const assets::BMD& model) {
  CopyOwnerPlace(r, owner, true);
  const int a = owner.CurrentAction;
  // Stays -1 when no row below matches. Owner actions 159 and 175 pass the ride test in
  // MoveFollower but have no row, so the mount keeps its action and speed and still raises dust.
  int action = -1;
  float speed = r.AnimationSpeed;
  bool dust = true;
  if (Within(a, 90, 101) || IsMountAttackAction(a) || a == 282) action = 3, speed = 0.4f, dust = false;
  else if (Within(a, 102, 105) || Within(a, 262, 265)) action = 4, speed = 0.4f, dust = false;
  else if (Within(a, 106, 109) || Within(a, 278, 281)) action = 5, speed = 0.4f, dust = false;
  else if (Within(a, 122, 125) || a == 231 || Within(a, 274, 277) || Within(a, 247, 256))
    action = 0, speed = 0.4f, dust = false;
  else if (Within(a, 126, 129) || Within(a, 266, 269)) action = 1, speed = 1.0f;
  else if (Within(a, 110, 121) || Within(a, 270, 273)) action = 2, speed = 0.6f;
  if (action >= 0) SetObjectAction(r, action, 1);
  r.AnimationSpeed = speed;
  if (!dust) return;
  // World 10 ties the dust to two short windows of the animation and raises none outside them. The
  // frame read here is the one from before this call's PlayAnimation.
  if (World() == 10) {
    const float local[3] = {120.0f, 0.0f, 32.0f};
    float p[3];
    if (r.AnimationFrame > 1.0f && r.AnimationFrame < 1.2f) {
      FollowerBonePoint(r, model, 22, local, p);
      p[0] += 40.0f;
    } else if (r.AnimationFrame > 4.8f && r.AnimationFrame <= 5.0f) {
      FollowerBonePoint(r, model, 44, local, p);
      p[0] += 40.0f;
      p[2] += 700.0f;
    } else {
      return;
    }
    DustBurst(r, p, p);
    return;
  }
  if (Rand() % 3 == 0 && !IsRuzoruWorld(World()) && !owner.Buffs.HasBuff(18) && !SkyLikeStage()) JitteredSmoke(r);
}

void ChargingMountStep(CreatureRecord& r, OBJECT& owner, assets::BMD& model) {
  model.HeadBone = 7;
  CopyOwnerPlace(r, owner, true);
  switch (owner.CurrentAction) {
    case 87:
      SetObjectAction(r, 3, 1);
      r.AnimationSpeed = 0.34f;
      break;
    case 79: {
      SetObjectAction(r, 1, 1);
      if (World() == 10 || SkyLikeStage()) {
        const float f = r.AnimationFrame;
        // The windows overlap and the first match wins: frame 1.15 fits the first two and takes
        // bone 19, frame 1.35 fits the second and third and takes bone 25. Past 1.8 no bone is
        // chosen and no dust rises.
        const int bone = f > 1.0f && f < 1.2f ? 19 : f > 1.1f && f < 1.4f ? 25 : f > 1.3f && f < 1.6f ? 32
                         : f > 1.5f && f <= 1.8f ? 38 : -1;
        if (bone >= 0) {
          const float local[3] = {120.0f, 0.0f, static_cast<float>(Rand() % 64 - 32)};
          float p[3];
          FollowerBonePoint(r, model, bone, local, p);
          const float y = static_cast<float>(Rand() % 16 - 8);
          const float x = static_cast<float>(Rand() % 16 - 8);
          // Only the shock wave is shifted, by -8 to 7 in x and y; the puffs stay centred on the
          // bone point.
          const float shock[3] = {p[0] + x, p[1] + y, p[2]};
          DustBurst(r, shock, p);
        }
      } else if (Rand() % 2 == 0 && !IsRuzoruWorld(World()) && !owner.Buffs.HasBuff(18)) {
        JitteredSmoke(r);
      }
      r.AnimationSpeed = 0.34f;
      break;
    }
    case 82: case 83: case 84: case 85: case 86:
      SetObjectAction(r, 2, 1);
      r.AnimationSpeed = 0.34f;
      break;
    case 88:
      SetObjectAction(r, 5, 1);
      r.AnimationSpeed = 1.0f;
      break;
    case 89:
      SetObjectAction(r, 6, 1);
      r.AnimationSpeed = 1.0f;
      break;
    // Any other owner action clears both stomp counters, so the next charge counts from zero. The
    // cases above leave them running.
    default:
      SetObjectAction(r, 0, 1);
      r.ByteCounter = 0;
      r.StepCounter = {0.0, 0.0};
      r.AnimationSpeed = 0.3f;
      break;
  }
  if (r.CurrentAction != 1 && !owner.Buffs.HasBuff(18) && Rand() % 3 == 0) {
    const float local[3] = {50.0f, -4.0f, 0.0f};
    float p[3];
    FollowerBonePoint(r, model, 27, local, p);
    const int type = World() == 7 || World() == 67 ? assets::BITMAP_BUBBLE : assets::BITMAP_SMOKE;
    GetEffectSpawner().SpawnParticlePaced(type, p, r.Angle, r.Light, 0, 1.0f);
  }
  // Requested above for owner action 87. The trail spans two points 60 units apart on bone 9; an
  // owner outside the character pool has no trail, but the stomp still runs.
  if (r.CurrentAction == 3) {
    const float far[3] = {60.0f, 0.0f, 0.0f};
    const float near[3] = {0.0f, 0.0f, 0.0f};
    float p1[3], p2[3];
    FollowerBonePoint(r, model, 9, far, p1);
    FollowerBonePoint(r, model, 9, near, p2);
    // The trail is the rider's own.
    if (CHARACTER* rider = OwnerCharacter(&owner)) GetBlurPool().AddBlurPoint(rider, p1, p2, kWhiteLight, 0, false, 0);
    MountStompEffect(&r, &model);
  }
  // A dead owner takes the mount along; the rest of this call still runs, and the next one returns
  // at its first test.
  r.Live = owner.Live;
}

void RidingMountStep(CreatureRecord& r, const OBJECT& owner, int kind) {
  for (int i = 0; i < 3; ++i) r.Position[i] = owner.Position[i];
  const bool air = World() == 8 || World() == 10 || SkyLikeStage();
  // Only kind 11 hangs below its owner: with the owner at height 200 it sits at 190 in the air
  // worlds and at 170 on ordinary ground.
  if (kind == 11) r.Position[2] -= air ? 10.0f : (World() == -1 ? 0.0f : 30.0f);
  for (int i = 0; i < 3; ++i) r.Angle[i] = owner.Angle[i];
  const int a = owner.CurrentAction;
  int action;
  if (Within(a, 15, 37) || a == 74 || a == 75 || a == 259 || a == 260) {
    action = kind == 11 && air ? 3 : 2;
    if (Rand() % 2 == 0 && World() != 10 && !SkyLikeStage() && !owner.Buffs.HasBuff(18)) JitteredSmoke(r);
  } else if (a == 68 || a == 69) {
    action = air ? 7 : 6;
  } else if (Within(a, 38, 59) || IsMountSkillAction(a)) {
    action = kind == 7 ? 3 : air ? 5 : 4;
  } else {
    action = kind == 11 && air ? 1 : 0;
  }
  SetObjectAction(r, action, 1);
  r.AnimationSpeed = 0.34f;
  r.Live = owner.Live;
}

// A new wandering step: far from the owner a long one, near it a short one in a new direction.
void NewWanderStep(CreatureRecord& r, bool far) {
  // The length becomes forward speed at a tenth: 12.8 to 19.1 when far, 1.6 to 7.9 when near. A
  // far follower keeps its heading, since the steering towards the owner has set it.
  int s;
  if (far) {
    s = Rand() % 64 + 128;
  } else {
    s = Rand() % 64 + 16;
    r.Angle[2] = static_cast<float>(Rand() % 360);
  }
  r.Velocity[0] = 0.0f;
  r.Velocity[1] = -0.1f * static_cast<float>(s);
  r.Velocity[2] = 0.1f * static_cast<float>(Rand() % 64 - 32);
}

// Changes the vertical velocity, not the height, so the follower drifts back into the band of 100
// to 200 above its owner. Between the two limits nothing is added.
void KeepHeightBand(CreatureRecord& r, const OBJECT& owner) {
  if (owner.Position[2] + 100.0f > r.Position[2]) r.Velocity[2] += S(1.5);
  if (r.Position[2] > owner.Position[2] + 200.0f) r.Velocity[2] -= S(1.5);
}

// Velocity is kept in the follower's own frame, where forward is negative y, so it has to be
// turned by the current Angle before it is added.
void MoveByVelocity(CreatureRecord& r) {
  client::EulerDegreesToMatrix(r.Angle, r.RotationMatrix);
  float v[3];
  client::RotateVector(r.Velocity, r.RotationMatrix, v);
  client::AddScaledByTickInPlace(r.Position, v);
}

// Works in bands of squared distance: from 150 units (22500) the pet chases, faster from 225 and
// again from 300; under 70 (4900) it wanders; between them it stands. From 900 units an extra pull
// is added.
void WalkingPetStep(CreatureRecord& r, const OBJECT& owner) {
  FadeWithOwner(r, owner);
  const float dx = owner.Position[0] - r.Position[0];
  const float dy = owner.Position[1] - r.Position[1];
  const float d2 = dx * dx + dy * dy;
  if (d2 >= 22500.0f) {
    constexpr float kDegrees = 57.29578f;
    // The first angle splits the step into x and y, the second gives the heading. With the owner
    // 90 to the right and 120 ahead, the distance is 150 and the step 10, so the pet moves about 6
    // in x and 8 in y and faces about 143 degrees.
    const float a1 = std::atan(std::fabs(dy) / std::fabs(dx));
    const float a2 = std::atan2(std::fabs(dx), std::fabs(dy)) * kDegrees;
    float step = 10.0f;
    r.AnimationSpeed = 0.4f;
    if (d2 >= 90000.0f) step = 15.0f, r.AnimationSpeed = 0.89f;
    else if (d2 >= 50625.0f) step = 13.0f, r.AnimationSpeed = 0.69f;
    const float cx = step * client::graphics::FastCos(a1);
    const float cy = step * client::graphics::FastCos(a1 - 1.5707964f);
    const float ox = owner.Position[0], oy = owner.Position[1];
    float& x = r.Position[0];
    float& y = r.Position[1];
    if (ox > x && oy > y) x += S(cx), y += S(cy), r.Angle[2] = 180.0f - a2;
    else if (ox > x && y > oy) x += S(cx), y -= S(cy), r.Angle[2] = a2;
    else if (x > ox && y > oy) x -= S(cx), y -= S(cy), r.Angle[2] = 360.0f - a2;
    else if (x > ox && oy > y) x -= S(cx), y += S(cy), r.Angle[2] = a2 + 180.0f;
    r.CurrentAction = 2;
  } else if (d2 < 4900.0f) {
    // Close to the owner, the pet walks about only while the owner is outside actions 15 to 37;
    // otherwise it keeps its last action and stays put.
    if (!Within(owner.CurrentAction, 15, 37)) {
      r.CurrentAction = 2;
      MoveByVelocity(r);
    }
  } else {
    // Cycle holds the start time of a standing cycle. Started at 50000, it gives action 1 up to
    // 50800 and action 0 up to 62000; after that Cycle restarts, and action 1 returns on the next
    // call.
    const float t = static_cast<float>(static_cast<uint32_t>(static_cast<uint64_t>(client::GetClockSource().NowMs())));
    if (r.Cycle + 800.0f >= t) r.CurrentAction = 1;
    else if (r.Cycle + 12000.0f >= t) r.CurrentAction = 0;
    else r.Cycle = t;
  }
  // Pins the pet to the owner's height, overriding any vertical part of MoveByVelocity.
  r.Position[2] = owner.Position[2];
  if (LogicTick() && Rand() % 100 == 0) NewWanderStep(r, d2 >= 22500.0f);
  // The pull uses the gap measured at the top of the step, plus up to 359 units in the same
  // direction. Only one axis is served per call: y has its turn only when the x positions are
  // equal.
  if (d2 >= 810000.0f) {
    if (owner.Position[0] > r.Position[0]) r.Position[0] += S(dx + static_cast<float>(Rand() % 360));
    else if (r.Position[0] > owner.Position[0]) r.Position[0] += S(dx - static_cast<float>(Rand() % 360));
    else if (owner.Position[1] > r.Position[1]) r.Position[1] += S(dy + static_cast<float>(Rand() % 360));
    else if (r.Position[1] > owner.Position[1]) r.Position[1] += S(dy - static_cast<float>(Rand() % 360));
  }
  KeepHeightBand(r, owner);
}

void FlyerStep(CreatureRecord& r, const OBJECT* owner, float ownerX, float ownerY, float radius) {
  const float dx = ownerX - r.Position[0], dy = ownerY - r.Position[1];
  // A radius of 0 makes this test hold at any distance, so such a flyer keeps turning to its
  // owner; with 150 it flies freely inside that circle.
  if (dx * dx + dy * dy >= radius * radius)
    r.Angle[2] = TurnAngleToward(r.Angle[2], CalcHeadingAngle(r.Position[0], r.Position[1], ownerX, ownerY), 20.0f);
  MoveByVelocity(r);
  r.Position[2] += S(Rand() % 16 - 8);
  // Uses the offsets from before the move, so it agrees with the turn test above: long steps
  // outside the radius, short ones in a new direction inside.
  if (Rand() % 32 == 0 && LogicTick()) NewWanderStep(r, dx * dx + dy * dy >= radius * radius);
  if (owner != nullptr) KeepHeightBand(r, *owner);
}

}  // namespace

bool MoveFollower(CreatureRecord& r, bool forced) {
  if (!r.Live) return true;
  OBJECT* owner = static_cast<OBJECT*>(r.Owner);
  if (owner == nullptr) return true;
  // An angel owner only hides the follower; the record stays taken.
  if (IsAngelOwner(owner)) {
    r.Visible = 0;
    return true;
  }
  // Frees the record when the owner is gone or is no longer of kind 1. Other scenes and worlds 65
  // to 68 skip this test.
  if (client::CurrentSceneId == client::kSceneMainGame && !Within(World(), 65, 68) &&
      (!owner->Live || owner->Kind != 1)) {
    r.Live = 0;
    return true;
  }
  StepObjectFade(&r);
  assets::BMD* model = assets::GetModel(r.Type);
  if (model == nullptr) return true;
  const float ownerX = owner->Position[0], ownerY = owner->Position[1];
  float radius = 0.0f;
  const int kind = r.MountKind;
  bool gated = false;
  if (kind == 5 || kind == 6 || kind == 7 || kind == 11) {
    const bool lacks = kind == 5 ? LacksFenrirRideAction(*owner)
                       : kind == 6 ? LacksHorseRideAction(*owner) : LacksMountRideAction(*owner);
    // A gated mount skips its step, so it keeps its old place and action at zero alpha, while its
    // animation still plays below.
    gated = ((creatures::CellWord(ownerX, ownerY) & kTerrainSafeZone) != 0 && !forced) || lacks ||
            IsFreshPlayerObject(*owner);
    if (gated) r.Alpha = 0.0f;
    else if (kind != 6) FadeWithOwner(r, *owner);
  }
  if (!gated) {
    switch (kind) {
      case 5: GroundMountStep(r, *owner, *model); break;
      case 6: ChargingMountStep(r, *owner, *model); break;
      case 7:
      case 11: RidingMountStep(r, *owner, kind); break;
      case 9:
        // Without buff 18 the flyer sheds four sparks and may roam 150 units. With it there are no
        // sparks and the radius stays 0.
        if (!owner->Buffs.HasBuff(18)) {
          radius = 150.0f;
          for (int i = 0; i < 4; ++i) {
            const float z = static_cast<float>(Rand() % 16 - 8);
            const float y = static_cast<float>(Rand() % 16 - 8);
            const float x = static_cast<float>(Rand() % 16 - 8);
            const float p[3] = {r.Position[0] + x, r.Position[1] + y, r.Position[2] + z};
            const float light[3] = {0.4f, 0.4f, 0.4f};
            GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SPARK, p, r.Angle, light, 1, 1.0f);
          }
        }
        break;
      case 13: WalkingPetStep(r, *owner); break;
      default: break;
    }
  }
  // The model is shared by followers of the same type, so this record's action must be written
  // just before the animation is played.
  model->CurrentAction = r.CurrentAction;
  assets::PlayAnimation(*model, &r.AnimationFrame, &r.PriorAnimationFrame, &r.PriorAction, r.AnimationSpeed);
  if (kind == 9 || r.Type == kSmallGuardianModel) FlyerStep(r, owner, ownerX, ownerY, radius);
  return true;
}

// Run from ChargingMountStep while the mount is in action 3. StepCounter advances by the tick
// factor, so the pace of the effects does not hang on the frame rate.
void MountStompEffect(CreatureRecord* record, assets::BMD* model) {
  if (record == nullptr || model == nullptr) return;
  CreatureRecord& r = *record;
  ++r.ByteCounter;
  r.StepCounter.previous = r.StepCounter.current;
  r.StepCounter.current += client::GetTickFactor();
  IEffectSpawner& fx = GetEffectSpawner();
  if (r.StepCounter.PassesMultipleOf(10)) fx.SpawnEffect(assets::BITMAP_SHOCK_WAVE, r.Position, r.Angle, r.Light, 0, nullptr);
  if (r.AnimationFrame < 8.0f || r.AnimationFrame > 9.5f) {
    if (r.StepCounter.Passes(20)) {
      fx.SpawnEffect(assets::MODEL_SKILL_FURY_STRIKE, r.Position, r.Angle, r.Light, 0, &r);
      // Both counters restart three short of zero: 253 is -3 in a byte, which wraps to 0 after
      // three increments.
      r.StepCounter = {-3.0, -3.0};
      r.ByteCounter = 253;
    }
    return;
  }
  // The rings widen with the count, by 75 units a step: a count of 4 gives a radius of 300.
  if (r.StepCounter.PassesMultipleOf(2))
    StoneRing(r.Position, static_cast<float>(r.StepCounter.current * 0.5 * 150.0), r.Angle, r.Light, true);
  // The draw gives -3 to -1, so the shake is -2.1, -1.4 or -0.7 and never zero.
  SetCameraShake(static_cast<float>(Rand() % 3 - 3) * 0.7f);
}

void SpawnTargetSpikeRing(CHARACTER* character, CreatureRecord* counter, assets::BMD* model, int count) {
  if (counter == nullptr) return;
  SpawnTargetSpikeRing(character, *counter, counter->ByteCounter, model, count);
}

// The step byte advances once per call, and only while there is a target. With a count of 10,
// rings appear at steps 8, 9 and 10 with radii 160, 160 and 200, since k / 2 drops the remainder;
// the strike falls on step 9, and step 11 clears the byte for the next round.
void SpawnTargetSpikeRing(CHARACTER* character, OBJECT& owner, uint8_t& step, assets::BMD* model, int count) {
  if (character == nullptr || model == nullptr) return;
  CHARACTER* target = GetCharacter(character->TargetIndex);
  if (target == nullptr) return;
  const int k = ++step;
  const OBJECT& t = target->Object;
  IEffectSpawner& fx = GetEffectSpawner();
  if (k == count - 2 || k == count - 1 || k == count)
    StoneRing(t.Position, static_cast<float>(k / 2) * 40.0f, t.Angle, t.Light, false);
  if (count == k + 1) {
    SetCameraShake(static_cast<float>(Rand() % 3 - 3) * 0.7f);
    fx.SpawnEffect(assets::MODEL_SKILL_FURY_STRIKE, t.Position, t.Angle, t.Light, 0, &owner);
  }
  if (count < k) step = 0;
}

}  // namespace qx::world
