/*
 * Gives each monster attack effect a set-up, and all but the fire flicker a per-frame step, and
 * files them with the effect pool under a model id. The set-up writes life, direction, speed and
 * scale into the OBJECT, and the step reads and changes those same fields, so the two must agree
 * on what a field means. The barrage is a chain: its step launches shots, and a shot near its end
 * breaks into stones. Steps return true throughout and end an effect early by clearing Live.
 * Per-tick amounts go through TickScaled or TickPow, which keeps motion independent of the frame
 * rate.
 */
#include "world/effects/MonsterShotEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"
#include "world/fx/JointPool.h"

namespace qx::world::effects {

namespace monster_shots {

using namespace family;

constexpr int kHandBone = 9, kBlossomBone = 20, kBlossomSound = 816;
constexpr float kShotBlue[3] = {0.1f, 0.3f, 1.0f};
constexpr float kBlossomPink[3] = {1.0f, 0.6f, 0.8f};


// Scales a vector to length 1, so (3, 0, 4) becomes (0.6, 0, 0.8). A zero vector is left as it is,
// which avoids a division by zero and simply gives the caller no movement.
void Normalize(float v[3]) {
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (l > 0.0f)
    for (int i = 0; i < 3; ++i) v[i] /= l;
}

// ---- The barrage, its shots and stones ------------------------------------

void SetUpBarrage(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetLife(e, 20.0);
  for (int i = 0; i < 10; ++i) SpawnEffect(assets::MODEL_EFFECT_SAPITRES_ATTACK_2, e.Position, e.Angle, e.Light, 14, nullptr);
}

bool StepBarrage(OBJECT& e, int, EffectFrame&) {
  // With a life that starts at 20, the whole part is a multiple of 6 at 18, 12, 6 and 0. The test
  // holds for as long as the life stays within such a number, not for one frame only, which is why
  // the drift below is scaled to the tick.
  if (static_cast<int>(std::trunc(Life(e))) % 6 != 0) return true;
  e.Position[0] += TickScaled(RandomOf(120) - 60.0f);
  e.Position[1] += TickScaled(RandomOf(120) - 60.0f);
  SpawnChildEffect(assets::MODEL_EFFECT_SAPITRES_ATTACK_1, 0, e.Position, e.Angle, e.Light, OwnerOf(e), 0.0f, -1, true);
  return true;
}

// Aims the shot from its raised start towards the owner. Without an owner neither Direction nor
// the heading is set here, so the shot keeps what it was spawned with.
void SetUpBarrageShot(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  e.BlendMesh = 0;
  e.BlendMeshLight = 1.0f;
  e.Position[2] += 100.0f;
  SetLife(e, 17.0);
  e.Scale = 1.1f;
  if (const OBJECT* owner = OwnerOf(e)) {
    for (int i = 0; i < 3; ++i) e.Direction[i] = owner->Position[i] - e.Position[i];
    Normalize(e.Direction);
    e.Angle[2] = CalcHeadingAngle(e.Position, owner->Position);
  }
}

bool StepBarrageShot(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  // Direction is a unit vector in three dimensions but only x and y are moved, so a height
  // difference slows the shot. A direction of (0.6, 0, 0.8) covers 24 units a tick instead of 40.
  for (int i = 0; i < 2; ++i) e.Position[i] += TickScaled(40.0f * e.Direction[i]);
  Fx().SpawnSprite(assets::BITMAP_LIGHT, e.Position, 3.0f, kShotBlue, &e, 0.0f, 0);
  UpdateReturnToOwner(e);
  // Subtype 0 matters here: it selects the stones that fall, bounce and tumble in
  // StepBarrageStone.
  if (e.LifeTime.Passes(1))
    for (int i = 0; i < 3; ++i) SpawnPlainChild(assets::MODEL_EFFECT_SAPITRES_ATTACK_2, e.Position, e.Angle, kShotBlue, 0, nullptr, true);
  return true;
}

// The random angles must be set before TurnByAngles, because they are what scatters the stones.
// The start vector points along y with a length from 6.4 to about 32.
void SetUpBarrageStone(OBJECT& e, const EffectSpawnArgs&) {
  e.BlendMesh = 0;
  e.BlendMeshLight = 1.0f;
  const float v[3] = {0.0f, 0.1f * (64.0f + RandomOf(256)), 0.0f};
  e.Position[2] += 50.0f;
  if (e.SubType == 14) {
    SetLife(e, 15.0 + client::Rand() % 5);
    e.Angle[0] = RandomOf(60) - 30.0f;
    e.Angle[1] = RandomOf(60) - 30.0f;
    e.Angle[2] = RandomOf(360);
    TurnByAngles(e.Angle, v, e.Direction);
    // Normalising drops the random length, since the step supplies its own speed for subtype 14.
    // The other subtypes keep the length as their speed per tick.
    Normalize(e.Direction);
    e.VerticalSpeed = 0.0f;
    return;
  }
  // Subtype 13 lasts 100 to 115 ticks, the remaining ones 32 to 47.
  SetLife(e, e.SubType == 13 ? 100.0 + client::Rand() % 16 : 32.0 + client::Rand() % 16);
  e.Scale = 0.1f * (8.0f + RandomOf(4));
  e.Angle[2] = RandomOf(360);
  TurnByAngles(e.Angle, v, e.Direction);
  e.VerticalSpeed = 8.0f + RandomOf(16);
}

bool StepBarrageStone(OBJECT& e, int, EffectFrame&) {
  const int s = e.SubType;
  if (s == 14) {
    const float speed = 25.0f + RandomOf(5);
    // The sign is negative, so these stones fly against Direction. Because Direction also shrinks
    // below, the 25 or more units a tick fall to about a third after ten ticks (0.9 to the tenth
    // is 0.35).
    for (int i = 0; i < 3; ++i) e.Position[i] -= TickScaled(speed * e.Direction[i]);
    // Over the last ten ticks 0.1 a tick takes the light from 1 down to 0, so the stone has faded
    // when its life ends.
    if (Life(e) <= 10.0) e.BlendMeshLight -= TickScaled(0.1);
  } else if (s == 0) {
    for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.Direction[i]);
  } else {
    MoveByRotatedVector(e.Position, e.Angle, e.Direction, true);
  }
  const float decay = TickPow(0.9);
  for (float& d : e.Direction) d *= decay;
  e.Position[2] += TickScaled(e.VerticalSpeed);
  if (s == 1) e.VerticalSpeed += TickScaled(0.5);
  // Gravity, the bounce and the tumbling below apply to subtypes 0 and 13 only.
  if (s != 0 && s != 13) return true;
  e.VerticalSpeed -= TickScaled(3.0);
  const float ground = GroundUnder(e.Position);
  // The result is kept because the next lines lift the stone to the ground, after which the same
  // comparison would be false, and the spin at the end still needs it.
  const bool onGround = ground > e.Position[2];
  if (onGround) {
    e.Position[2] = ground;
    // A bounce reverses the fall and halves it: a stone landing at -12 leaves at 6.
    e.VerticalSpeed *= -0.5f;
    StepLife(e, 4.0);
  }
  // Touching the ground makes the stone tumble four times as fast, and larger stones turn faster
  // than small ones.
  e.Angle[0] -= TickScaled(e.Scale * (onGround ? 128.0f : 32.0f));
  return true;
}

// ---- The lightning storm --------------------------------------------------

void SetUpLightningStorm(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0 || e.SubType == 1) SetLife(e, 30.0);
}

// Copies the effect's position and, when wide, shifts it by up to about 100 units sideways and 50
// in height. The narrow form draws no random numbers.
void ScatterFrom(const OBJECT& e, bool wide, float out[3]) {
  std::copy(e.Position, e.Position + 3, out);
  if (!wide) return;
  out[0] += RandomOf(200) - 100.0f;
  out[1] += RandomOf(200) - 100.0f;
  out[2] += RandomOf(100) - 50.0f;
}

bool StepLightningStorm(OBJECT& e, int, EffectFrame&) {
  // No new bolts or glows appear once fewer than four ticks are left.
  if ((e.SubType != 0 && e.SubType != 1) || Life(e) < 4.0) return true;
  static constexpr float kBoltBlue[3] = {0.4f, 0.7f, 1.0f};
  static constexpr float kGlowBlue[3] = {0.1f, 0.2f, 0.8f};
  const bool wide = e.SubType == 1;
  e.Scale = 0.8f + 0.1f * RandomOf(10);
  float p[3];
  ScatterFrom(e, wide, p);
  // This jitter of up to about 60 units on each axis applies to both subtypes, so even the narrow
  // storm spreads its bolts around the centre.
  for (float& v : p) v += 3.0f * (RandomOf(40) - 20.0f);
  // Picks one of three textures by offset, so their ids must stay consecutive from
  // BITMAP_LIGHTNING_MEGA1.
  Fx().SpawnParticlePaced(assets::BITMAP_LIGHTNING_MEGA1 + client::Rand() % 3, p, e.Angle, kBoltBlue, 0, e.Scale);
  float q[3];
  // A second, separate scatter: in the wide storm the glow lies apart from the bolt, in the narrow
  // one it sits exactly on the effect.
  ScatterFrom(e, wide, q);
  for (int i = 0; i < 2; ++i) Fx().SpawnSprite(assets::BITMAP_LIGHT, q, 8.0f, kGlowBlue, &e, 0.0f, 0);
  return true;
}

// ---- The blossom burst ---------------------------------------------------

void SetUpBlossom(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0 || e.SubType == 1) SetLife(e, 52.0);
}

// The angle comes from the world clock, 80 units a second, so blossoms need no stored angle and
// turn in step with each other.
float BlossomSpin() { return static_cast<float>(client::WorldTimeMs * 0.08); }

// The glow, sparkles and petals at one bone point of the blossom's model.
void BlossomGlowAt(OBJECT& e, const float at[3], float spin) {
  static constexpr float kDim[3] = {0.3f, 0.3f, 0.3f};
  Fx().SpawnSprite(assets::BITMAP_SHINY + 1, at, 1.8f, e.Light, &e, spin, 0);
  for (int i = 0; i < 7; ++i) {
    Fx().SpawnParticlePaced(assets::BITMAP_SHINY + 1, at, e.Angle, e.Light, 5, 0.8f);
    // One draw in seven picks the pink, the others the dim grey.
    Fx().SpawnParticlePaced(assets::BITMAP_CHERRYBLOSSOM_EVENT_PETAL, at, e.Angle, client::Rand() % 7 == 3 ? kBlossomPink : kDim, 0, 0.5f);
  }
}

// One burst of petals and flowers at the owner's bone 20 point, read from
// the owner's own bone matrices; false when the owner cannot give it.
bool BlossomBurst(OBJECT& e, const OBJECT& owner) {
  float bone[3];
  if (!ObjectBonePoint(owner, kBlossomBone, bone)) return false;
  static constexpr float kPale[3] = {0.7f, 0.71f, 1.0f};
  static constexpr float kBright[3] = {0.8f, 0.85f, 1.0f};
  float q[3] = {bone[0], bone[1], bone[2]};
  // The burst is pushed at least 10 units to one side or the other along x, so it never starts
  // right at the bone.
  q[0] += client::Rand() % 2 == 0 ? 10.0f + RandomOf(40) : -(10.0f + RandomOf(30));
  q[2] += 50.0f + RandomOf(110);
  // Makes 70 flowers in one frame and, at one chance in three, about 23 petals. These are not
  // paced, because a burst happens at single moments rather than over many frames.
  for (int i = 0; i < 70; ++i) {
    if (client::Rand() % 3 == 0)
      Fx().SpawnParticle(assets::BITMAP_CHERRYBLOSSOM_EVENT_PETAL, q, e.Angle, client::Rand() % 7 == 3 ? kBright : kPale, 0, 0.4f);
    Fx().SpawnParticle(assets::BITMAP_CHERRYBLOSSOM_EVENT_FLOWER, q, e.Angle, client::Rand() % 4 == 3 ? kBright : kPale, 0, 0.4f);
  }
  static constexpr float kUpright[3] = {0.0f, 1.0f, 0.0f};
  Fx().SpawnParticle(assets::BITMAP_SHOCK_WAVE, q, kUpright, kBlossomPink, 4, 0.005f);
  const float above[3] = {bone[0], bone[1], bone[2] + 70.0f};
  Fx().SpawnSprite(assets::BITMAP_SHINY + 1, above, 1.8f, e.Light, &e, -BlossomSpin(), 0);
  // Stopping the sound first makes a later burst restart it instead of sounding over the one
  // before.
  audio::StopSoundEffect(kBlossomSound);
  audio::PlaySoundEffect(kBlossomSound, &owner, false);
  return true;
}

// Follows the owner, draws the glow and fires three bursts. When the owner is missing or dead the
// step does nothing, and the effect is left to its remaining life.
bool StepBlossom(OBJECT& e, int, EffectFrame&) {
  const OBJECT* owner = OwnerOf(e);
  if ((e.SubType != 0 && e.SubType != 1) || e.Live == 0 || owner == nullptr || owner->Live == 0) return true;
  // Position and light are refreshed before the pose, because the bone points and the glow colour
  // are computed from them.
  std::copy(owner->Position, owner->Position + 3, e.Position);
  std::copy(kBlossomPink, kBlossomPink + 3, e.Light);
  // One scratch buffer serves all blossoms, so its contents mean something only between the pose
  // below and the two glow calls, and must not be kept for a later frame.
  static float points[assets::kMaxModelBones][3];
  // The order of the conditions matters: the model pointer is used without a null check, relying
  // on the pose having succeeded first. More than two bones are needed because points 1 and 2 are
  // read.
  if (PoseBonePoints(e, e.Angle, e.Position, true, 1.0f, points) && FindLoadedModel(e.Type)->NumBones > 2) {
    BlossomGlowAt(e, points[1], BlossomSpin());
    BlossomGlowAt(e, points[2], -BlossomSpin());
  }
  // From a life of 52 the bursts come after about 22, 37 and 48 ticks. BlossomBurst runs only at
  // those moments, and if the owner cannot give the bone point the whole effect ends.
  if ((e.LifeTime.Passes(30) || e.LifeTime.Passes(15) || e.LifeTime.Passes(4)) && !BlossomBurst(e, *owner)) {
    e.Live = 0;
    return true;
  }
  // Advances the animation, at a third of its speed, after drawing, so this frame's glow belongs
  // to the pose before the advance.
  if (assets::BMD* model = FindLoadedModel(e.Type))
    assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / 3.0f);
  return true;
}

// ---- The feather rider ----------------------------------------------------

void SetUpFeatherRider(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 52.0);
  e.Scale = 1.4f;
}

bool StepFeatherRider(OBJECT& e, int, EffectFrame&) {
  // LastChoice holds the index of the joint to ride. It must be checked before fx::Joint is
  // called, and an index outside the pool ends the effect.
  if (e.LastChoice < 0 || e.LastChoice >= fx::kMaxJoints) {
    e.Live = 0;
    return true;
  }
  const fx::JointRecord& joint = fx::Joint(e.LastChoice);
  // A joint that is no longer live only stops the feathers; the rider stays where it was until its
  // own life ends.
  if (!joint.Live) return true;
  std::copy(joint.Position, joint.Position + 3, e.Position);
  std::copy(joint.Angle, joint.Angle + 3, e.Angle);
  // The lower limit of 1 prevents a modulo by zero. If ten ticks take 24 frames, for example,
  // feathers appear when LifeFrames is a multiple of 24.
  const int64_t period = std::max<int64_t>(1, client::TicksToFrames(10));
  if (e.LifeFrames % period == 0)
    for (int sub : {2, 3}) SpawnEffect(assets::MODEL_FEATHER, e.Position, e.Angle, e.Light, sub, nullptr, -1, 0, 0, 0, 1.4f);
  return true;
}

// ---- The breaths ----------------------------------------------------------

float BreathJitter() { return 0.001f * (RandomOf(2000) - 1000.0f); }

// A single jitter k between -1 and 1 shifts position, angle and size together: k = 0.5 gives 10
// units, 2.5 on the angles and 0.005 in scale. The first four puffs share one k, so they start at
// the same point.
void SetUpIceBreath(OBJECT& e, const EffectSpawnArgs&) {
  const float k = BreathJitter();
  SetLife(e, 17.0);
  std::fill(e.Light, e.Light + 3, 0.6f);
  static constexpr float kAhead[3] = {0.0f, -1.0f, 0.0f};
  float d[3];
  TurnByAngles(e.Angle, kAhead, d);
  // The mouth of the breath is fixed here, 50 units ahead, where ahead is the negative y axis. The
  // step works from this point and not from Position.
  for (int i = 0; i < 3; ++i) e.StartPosition[i] = e.Position[i] + 50.0f * d[i];
  const float p[3] = {e.StartPosition[0] + 20.0f * k, e.StartPosition[1] + 20.0f * k, e.StartPosition[2] + 20.0f * k};
  const float a[3] = {e.Angle[0] + 5.0f * k, e.Angle[1] + 5.0f * k, e.Angle[2] + 5.0f * k};
  for (int i = 0; i < 4; ++i) Fx().SpawnParticle(assets::BITMAP_THORNVALE_CLOUDS, p, a, e.Light, 0, e.Scale + 0.01f * k);
}

bool StepIceBreath(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0 || Life(e) <= 1.0) return true;
  static constexpr float kIce[3] = {0.5f, 0.6f, 0.94f};
  for (int i = 0; i < 4; ++i) {
    // Unlike in the set-up, k is drawn anew for each puff, which spreads the four apart.
    const float k = BreathJitter();
    const float p[3] = {e.StartPosition[0] + 20.0f * k, e.StartPosition[1] + 20.0f * k, e.StartPosition[2] + 20.0f * k};
    const float a[3] = {e.Angle[0] + 15.0f * k, e.Angle[1] + 15.0f * k, e.Angle[2] + 15.0f * k};
    Fx().SpawnParticlePaced(assets::BITMAP_THORNVALE_CLOUDS, p, a, kIce, 1, e.Scale + 0.01f * k);
  }
  return true;
}

void SetUpFireBreath(OBJECT& e, const EffectSpawnArgs&) { SetLife(e, 30.0); }

bool StepFireBreath(OBJECT& e, int, EffectFrame&) {
  Fx().SpawnParticlePaced(assets::BITMAP_WATERFALL_3, e.Position, e.Angle, e.Light, 11, 0.6f);
  Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 52, 0.6f);
  if (e.LifeTime.Passes(15)) {
    static constexpr float kAhead[3] = {0.0f, -20.0f, 0.0f};
    float turned[3];
    TurnByAngles(e.Angle, kAhead, turned);
    SpawnEffect(assets::MODEL_MOONHARVEST_MOON, e.Position, turned, e.Light, 1, nullptr, -1, 0, 0, 0, 0.3f);
  }
  return true;
}

// ---- The footprints, flicker and projectile -------------------------------

void SetUpLavaPrint(OBJECT& e, const EffectSpawnArgs&) {
  // The life of 200 is only an upper limit: the step takes 0.01 a tick from an Alpha of 1, so the
  // print ends after about 100 ticks.
  SetLife(e, 200.0);
  e.Alpha = 1.0f;
  e.Position[2] = 0.0f;
  e.CreateTime = client::GetClientTickCount();
}

bool StepLavaPrint(OBJECT& e, int, EffectFrame&) {
  e.Angle[0] += TickScaled(0.1);
  e.Alpha -= TickScaled(0.01);
  if (e.Alpha <= 0.0f) e.Live = 0;
  // The colour fades faster than Alpha: after 30 ticks about 11 percent of the light is left.
  const float k = TickPow(0.93);
  for (float& c : e.Light) c *= k;
  return true;
}

void SetUpFireFlicker(OBJECT& e, const EffectSpawnArgs&) {
  // Draws of 21 to 99 pass, so 79 in 100 flickers emit their one particle. This effect has no
  // step, so this is its whole output.
  if (client::Rand() % 100 > 20) Fx().SpawnParticle(assets::BITMAP_FIRE_HIK3_MONO, e.Position, e.Angle, e.Light, 1, e.Scale);
}

void SetUpProjectile(OBJECT& e, const EffectSpawnArgs& a) {
  SetLife(e, 50.0);
  // Zero in VerticalSpeed marks a projectile that has not been released yet. It is a flag for
  // StepProjectile, not a speed; the travel speed is PlaySpeed.
  e.VerticalSpeed = 0.0f;
  e.PlaySpeed = 70.0f;
  // Keeps the spawn point, because Position follows the hand until release and the flight
  // direction is the difference between the two.
  for (int i = 0; i < 3; ++i) e.StartPosition[i] = a.position != nullptr ? a.position[i] : e.Position[i];
}

bool StepProjectile(OBJECT& e, int, EffectFrame&) {
  // From a life of 50 the projectile is held for about 12 ticks.
  if (Life(e) > 38.0) {
    // Held in the thrower's hand.
    if (const OBJECT* owner = OwnerOf(e)) ObjectBonePoint(*owner, kHandBone, e.Position);
    return true;
  }
  // Runs once, on the first frame after the hold, and fixes the direction from the spawn point to
  // the hand. If the projectile has not moved from that point, the direction stays zero and it
  // does not travel.
  if (e.VerticalSpeed == 0.0f) {
    e.VerticalSpeed = 0.1f;
    for (int i = 0; i < 3; ++i) e.Direction[i] = e.Position[i] - e.StartPosition[i];
    Normalize(e.Direction);
  }
  e.Angle[0] += TickScaled(0.5);
  e.PlaySpeed += TickScaled(0.2);
  for (int i = 0; i < 2; ++i) e.Position[i] += TickScaled(e.Direction[i] * e.PlaySpeed);
  // Height uses the bare unit direction without PlaySpeed, so it changes by at most 1 unit a tick
  // against some 70 along the ground, and the flight is nearly flat.
  e.Position[2] += TickScaled(e.Direction[2]);
  return true;
}

// ---- The umbrella monster -------------------------------------------------

void SetUpUmbrellaRings(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetLife(e, 30.0);
}

bool StepUmbrellaRings(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerOf(e);
  if (e.SubType != 0 || owner == nullptr) return true;
  // From a life of 30 the three rings start after about 2, 12 and 22 ticks, each at the place
  // where the owner stands at that moment.
  if (e.LifeTime.Passes(28) || e.LifeTime.Passes(18) || e.LifeTime.Passes(8)) {
    static constexpr float kPink[3] = {1.0f, 0.2f, 0.5f};
    SpawnEffect(assets::BITMAP_RING_OF_GRADATION, owner->Position, e.Angle, kPink, 0, owner, 0, 0, 0, 0, 1.2f);
  }
  return true;
}

void SetUpUmbrellaGold(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0 + client::Rand() % 10);
  e.Scale = 2.0f + 0.2f * (RandomOf(10) - 5.0f);
  // The angles are drawn before the sideways vector is turned by them, so the pieces scatter in
  // different directions.
  for (float& a : e.Angle) a = RandomOf(360);
  e.VerticalSpeed = 10.0f + RandomOf(10);
  const float a = 0.1f * (RandomOf(60) - 30.0f);
  const float v[3] = {0.12f * (RandomOf(10) - 5.0f), 1.2f * a, 0.0f};
  TurnByAngles(e.Angle, v, e.Direction);
  // The spawn height is ignored: pieces start 100 units above the ground below them.
  e.Position[2] = GroundUnder(e.Position) + 100.0f;
}

bool StepUmbrellaGold(OBJECT& e, int, EffectFrame&) {
  e.Angle[0] += TickScaled(10.0);
  HopOnGround(e, 2.2f);
  return true;
}

}  // namespace monster_shots

// The model ids tie the barrage together: its three stages spawn each other by id, so each id must
// stay paired with its own set-up and step.
void RegisterMonsterShotEffects() {
  using namespace monster_shots;
  SetEffectSetup(assets::MODEL_EFFECT_SAPITRES_ATTACK, SetUpBarrage);
  SetEffectStep(assets::MODEL_EFFECT_SAPITRES_ATTACK, StepBarrage);
  SetEffectSetup(assets::MODEL_EFFECT_SAPITRES_ATTACK_1, SetUpBarrageShot);
  SetEffectStep(assets::MODEL_EFFECT_SAPITRES_ATTACK_1, StepBarrageShot);
  SetEffectSetup(assets::MODEL_EFFECT_SAPITRES_ATTACK_2, SetUpBarrageStone);
  SetEffectStep(assets::MODEL_EFFECT_SAPITRES_ATTACK_2, StepBarrageStone);
  SetEffectSetup(assets::MODEL_EFFECT_THUNDER_NAPIN_ATTACK_1, SetUpLightningStorm);
  SetEffectStep(assets::MODEL_EFFECT_THUNDER_NAPIN_ATTACK_1, StepLightningStorm);
  SetEffectSetup(assets::MODEL_EFFECT_SKURA_ITEM, SetUpBlossom);
  SetEffectStep(assets::MODEL_EFFECT_SKURA_ITEM, StepBlossom);
  SetEffectSetup(assets::MODEL_DESAIR, SetUpFeatherRider);
  SetEffectStep(assets::MODEL_DESAIR, StepFeatherRider);
  SetEffectSetup(assets::MODEL_STREAMOFICEBREATH, SetUpIceBreath);
  SetEffectStep(assets::MODEL_STREAMOFICEBREATH, StepIceBreath);
  SetEffectSetup(assets::MODEL_1_STREAMBREATHFIRE, SetUpFireBreath);
  SetEffectStep(assets::MODEL_1_STREAMBREATHFIRE, StepFireBreath);
  for (int type : {assets::MODEL_LAVAGIANT_FOOTPRINT_R, assets::MODEL_LAVAGIANT_FOOTPRINT_V}) {
    SetEffectSetup(type, SetUpLavaPrint);
    SetEffectStep(type, StepLavaPrint);
  }
  SetEffectSetup(assets::MODEL_EFFECT_FIRE_HIK3_MONO, SetUpFireFlicker);
  SetEffectSetup(assets::MODEL_PROJECTILE, SetUpProjectile);
  SetEffectStep(assets::MODEL_PROJECTILE, StepProjectile);
  SetEffectSetup(assets::MODEL_EFFECT_UMBRELLA_DIE, SetUpUmbrellaRings);
  SetEffectStep(assets::MODEL_EFFECT_UMBRELLA_DIE, StepUmbrellaRings);
  SetEffectSetup(assets::MODEL_EFFECT_UMBRELLA_GOLD, SetUpUmbrellaGold);
  SetEffectStep(assets::MODEL_EFFECT_UMBRELLA_GOLD, StepUmbrellaGold);
}

}  // namespace qx::world::effects
