/*
 * Runs the summoner's visuals as pooled effects: a set-up fills in life, scale and alpha at spawn,
 * and a step then moves, fades and feeds the effect with particles and children. The ring and the
 * orbiting spirits follow Owner and renew a short life while it is live, so they run out by
 * themselves afterwards. The creatures have a fixed life instead, and two of them time their
 * stages by their own animation frame, with AimPoint holding the place they strike. The knives and
 * ground pieces that StepNeil spawns are types registered here as well, so they come back through
 * SetUpPiece and StepPiece.
 */
#include "world/effects/SummonerEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace summoner {

using namespace family;

constexpr int kRockSound = 802;
constexpr int kGroundSound = 804;
constexpr int kWristBone = 37;
// Steps that use this set it again on each frame the owner is live, so it is also how many ticks
// the effect can linger once the owner no longer is.
constexpr double kOwnerLife = 100.0;

// The point turned by the effect's angle, added to base.
void TurnedOffset(const float base[3], const float angle[3], const float local[3], float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angle, m);
  // The result goes into out before base is added, so out must not be the same array as base: the
  // base point would be lost and the turned vector doubled.
  client::RotateVector(local, m, out);
  for (int i = 0; i < 3; ++i) out[i] += base[i];
}

// Height is left out, so a slope between the two points does not lengthen the distance.
float GroundDistance(const float a[3], const float b[3]) {
  return std::hypot(b[0] - a[0], b[1] - a[1]);
}

// ---- The wrist ring -------------------------------------------------------

void SetUpWristRing(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, kOwnerLife);
  e.BlendMesh = -2;
  e.Scale = 0.7f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
}

bool StepWristRing(OBJECT& e, int, EffectFrame&) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  const assets::BMD* model = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
  const client::Matrix34* bone = owner != nullptr ? owner->GetBoneTransform(kWristBone) : nullptr;
  // The bone at index 37 exists only in a model with at least 38 bones; without it there is
  // nowhere to put the ring, so the ring ends.
  if (model == nullptr || model->NumBones <= kWristBone || bone == nullptr) {
    e.Live = 0;
    return true;
  }
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  float p[3];
  assets::TransformPosition(*model, *bone, kOrigin, p, false);
  // The bone point is still in model space here, so it is scaled first and moved to the owner
  // afterwards; scaling the sum would scale the world position too.
  for (int i = 0; i < 3; ++i) e.Position[i] = p[i] * model->ModelScale + owner->Position[i];
  if (owner->Live != 0) SetLife(e, kOwnerLife);
  if (assets::BMD* own = FindLoadedModel(e.Type))
    assets::PlayAnimation(*own, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / 5.0f);
  return true;
}

// ---- The head spirits -----------------------------------------------------

bool IsOrbiting(const OBJECT& e) { return e.Type == assets::MODEL_SUMMONER_EQUIP_HEAD_LAGUL || e.SubType == 0; }

// Spirits of different phases keep 0.024 radians apart per step of Skill.
double OrbitPhase(const OBJECT& e) { return e.Skill * 0.024; }

// One turn takes 2 pi / 0.003, about 2.1 seconds. The height swings three times slower, from (-1 +
// 2) * 80 - 60 = 20 to (1 + 2) * 80 - 60 = 180 above the owner. As k enters both, spirits with
// different phases differ in height as well as in angle.
void OrbitPoint(double k, const OBJECT& owner, float radius, float out[3]) {
  const double w = client::WorldTimeMs;
  out[0] = static_cast<float>(std::cos(w * 0.003 + k) * radius) + owner.Position[0];
  out[1] = static_cast<float>(std::sin(w * 0.003 + k) * radius) + owner.Position[1];
  out[2] = static_cast<float>((std::sin(w * 0.001 + k) + 2.0) * 80.0) + owner.Position[2] - 60.0f;
}

void SetUpSpirit(OBJECT& e, const EffectSpawnArgs&) {
  if (!IsOrbiting(e)) {
    // Too long to matter in practice: StepSpirit ends this kind when its owner is no longer live.
    SetLife(e, 100000.0);
    return;
  }
  SetLife(e, kOwnerLife);
  e.Scale = 0.8f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  e.Alpha = 0.0f;
  // For an orbiting spirit StartPosition is not a place but its offset from the owner on the
  // previous frame, which Orbit needs for the heading.
  e.StartPosition[0] = e.StartPosition[1] = e.StartPosition[2] = 0.0f;
  if (const auto* owner = static_cast<const OBJECT*>(e.Owner)) OrbitPoint(0.0, *owner, 40.0f, e.Position);
  if (e.Type != assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT)
    GetEffectSpawner().SpawnJoint(assets::MODEL_SPEARSKILL, e.Position, e.Position, e.Angle, e.Type == assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL ? 15 : 17, &e,
                                  40.0f);
}

// The orbit, the heading and the fade; false when the spirit is gone.
bool Orbit(OBJECT& e, OBJECT& owner) {
  OrbitPoint(OrbitPhase(e), owner, 60.0f, e.Position);
  const float d[3] = {e.Position[0] - owner.Position[0], e.Position[1] - owner.Position[1],
                      e.Position[2] - owner.Position[2]};
  // The heading comes from the change of the offset, not of the world position, so a walking owner
  // does not turn the spirit. With no change in x the old heading stays.
  if (e.StartPosition[0] != d[0]) e.Angle[2] = CalcHeadingAngle(e.StartPosition[0], e.StartPosition[1], d[0], d[1]);
  for (int i = 0; i < 3; ++i) e.StartPosition[i] = d[i];
  // Flag 1 means fading out, and nothing in these steps clears it, so a spirit that has begun to
  // fade does not recover. From full alpha the fade takes about 34 ticks at 0.03 each.
  if (e.Flag == 1) {
    e.Alpha -= TickScaled(0.03);
    if (!(e.Alpha > 0.0f)) {
      // Every spirit of this kind of the owner goes, this one with them.
      RemoveEffects(e.Type, &owner, -1);
      return false;
    }
  } else {
    const double k = OrbitPhase(e);
    const bool safe = Hero != nullptr && Hero->SafeZone != 0;
    // The sine has a period of about 15.7 seconds and stays at 0.3 or above for about 6.3 of them;
    // that is the longest a spirit can shine before it starts to fade. Entering a safe zone starts
    // the fade at once, and the zone tested is that of Hero, not of the owner.
    if (safe || std::sin(client::WorldTimeMs * 0.0004 + k) < 0.3) e.Flag = 1;
    if (e.Alpha < 1.0f) e.Alpha += TickScaled(0.03);
  }
  if (owner.Live != 0) SetLife(e, kOwnerLife);
  return true;
}

bool StepSpirit(OBJECT& e, int, EffectFrame&) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  IEffectSpawner& fx = GetEffectSpawner();
  if (IsOrbiting(e)) {
    // On false the spirit has already been removed, so e must not be touched again and the caller
    // is told so.
    if (!Orbit(e, *owner)) return false;
    const float a = e.Alpha;
    if (e.Type == assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT) {
      // Each light is multiplied by the spirit's alpha, so its particles brighten and fade
      // together with it.
      const float light[3] = {0.3f * a, 0.3f * a, 0.3f * a};
      fx.SpawnParticlePaced(assets::BITMAP_FIRE_CURSEDLICH, e.Position, e.Angle, light, 1, 1.0f);
    } else if (e.Type == assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL) {
      const float light[3] = {a, a, a};
      fx.SpawnParticlePaced(assets::BITMAP_LIGHT + 2, e.Position, e.Angle, light, 3, 0.3f);
      // A second particle is asked for about half the time, which gives one and a half on average
      // and an uneven flicker.
      if (client::Rand() % 2 == 0) fx.SpawnParticlePaced(assets::BITMAP_LIGHT + 2, e.Position, e.Angle, light, 3, 0.3f);
    } else {
      const float light[3] = {0.7f * a, 0.3f * a, a};
      fx.SpawnParticlePaced(assets::BITMAP_CLUD64, e.Position, e.Angle, light, 10, 1.0f);
    }
    return true;
  }
  if (owner->Live == 0) {
    e.Live = 0;
    return true;
  }
  if (e.Type == assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL) {
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    fx.SpawnParticlePaced(assets::BITMAP_LIGHT + 2, owner->Position, owner->Angle, kWhite, 5, 0.1f);
    return true;
  }
  // Flames are made only on even life frames, which halves their number.
  if ((e.LifeFrames & 1) != 0) return true;
  const assets::BMD* model = FindLoadedModel(owner->Type);
  if (model == nullptr || model->NumBones <= 0 || model->Bones.empty() || owner->GetBoneBuffer() == nullptr) {
    e.Live = 0;
    return true;
  }
  // A new random bone is drawn each time, so the flames wander over the whole body; the check
  // above keeps the modulus from being zero.
  const auto bone = static_cast<int16_t>(client::Rand() % model->NumBones);
  SpawnChildEffect(assets::BITMAP_FIRE_CURSEDLICH, 0, owner->Position, owner->Angle, owner->Light, owner, 0.0f, bone, true);
  return true;
}

// ---- The casting circles --------------------------------------------------

void SetUpCircle(OBJECT& e, const EffectSpawnArgs&) {
  const bool growing = e.Type == assets::MODEL_SUMMONER_CASTING_EFFECT4;
  SetLife(e, growing ? 25.0 : 40.0);
  // Other sub-types keep the scale they were spawned with.
  if (growing || e.SubType == 0) e.Scale = 1.0f;
  e.Alpha = 1.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  e.BlendMesh = 0;
  e.BlendMeshLight = 0.0f;
}

bool StepCircle(OBJECT& e, int, EffectFrame&) {
  // The light climbs by 0.05 a tick until it reaches about 0.5, then sinks during the last 20
  // ticks. A turning circle with 40 ticks has time for the full climb; the growing one, with 25,
  // has only about five ticks of it.
  if (e.LifeTime.current < 20.0)
    e.BlendMeshLight -= TickScaled(0.03);
  else if (e.BlendMeshLight < 0.5f)
    e.BlendMeshLight += TickScaled(0.05);
  if (e.Type == assets::MODEL_SUMMONER_CASTING_EFFECT4) {
    // Over its 25 ticks the circle grows from 1 to about 1 + 25 * 0.6 = 16 times its size.
    e.Scale += TickScaled(0.6);
    return true;
  }
  // 554, 556 and 558 turn one way, 555, 557 and 559 the other.
  const bool down = ((e.Type - assets::MODEL_SUMMONER_CASTING_EFFECT1) % 2) == 0;
  e.Angle[2] += down ? -TickScaled(3.0) : TickScaled(3.0);
  return true;
}

// ---- The charging creature ------------------------------------------------

void SetUpSahamutt(OBJECT& e, const EffectSpawnArgs& a) {
  SetLife(e, 80.0);
  static constexpr float kScales[3] = {0.35f, 0.5f, 0.7f};
  if (e.SubType >= 0 && e.SubType <= 2) e.Scale = kScales[e.SubType];
  e.Alpha = 0.0f;
  e.PlaySpeed = 0.5f;
  // The spawn's light argument carries the target's position here, not a colour, which is why
  // Light is set to white separately. Without it the creature aims at its own place and the charge
  // has no length.
  for (int i = 0; i < 3; ++i) e.AimPoint[i] = a.light != nullptr ? a.light[i] : e.Position[i];
  e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
}

void AimAtTarget(OBJECT& e) {
  e.Angle[2] = CalcHeadingAngle(e.Position, e.AimPoint);
  // Sway keeps the whole distance as last aimed. Charge takes its speed from it, so the speed
  // stays even while the remaining distance shrinks.
  e.Sway = GroundDistance(e.Position, e.AimPoint);
}

// The charge moves a fraction of the aimed distance per tick, never past the
// target itself.
void Charge(OBJECT& e, float fraction) {
  const float left = GroundDistance(e.Position, e.AimPoint);
  // With Sway 650 and a fraction of 13 the step is 50 a tick, and with 45 about 14. The cap at the
  // remaining distance stops the creature on the target.
  const float step = std::min(TickScaled(e.Sway / fraction), left);
  const float local[3] = {0.0f, -step, 0.0f};
  // A copy is needed because e.Position is also the output of TurnedOffset.
  const float from[3] = {e.Position[0], e.Position[1], e.Position[2]};
  TurnedOffset(from, e.Angle, local, e.Position);
}

void SahamuttBoneFire(OBJECT& e, const float p0[3]) {
  assets::BMD* model = FindLoadedModel(e.Type);
  if (model == nullptr || model->NumBones <= 0 || model->NumBones > assets::kMaxModelBones) return;
  // The pose goes into a bone buffer shared with other code, so it has to be made here, right
  // before the points are read from it.
  assets::Animation(*model, assets::SharedBoneBuffer, e.AnimationFrame, e.PriorAnimationFrame, e.PriorAction, e.Angle,
                    e.AuxVector, false, false);
  static constexpr int kBones[8] = {13, 23, 39, 49, 3, 4, 5, 61};
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  const float c = 0.3f * e.Alpha;
  const float light[3] = {c, c, c};
  for (int bone : kBones) {
    if (bone >= model->NumBones) continue;
    // The bone's point where the body stood at the start of this frame.
    float at[3];
    BonePointAtOrigin(*model, assets::SharedBoneBuffer, bone, kOrigin, p0, at);
    for (float scale : {5.0f, 4.0f, 3.0f}) SpawnChildEffect(assets::BITMAP_FIRE_CURSEDLICH, 2, at, e.Angle, light, &e, scale, -1, true);
  }
}

bool StepSahamutt(OBJECT& e, int, EffectFrame&) {
  // Taken before the charge moves the body; the bone fire is placed from this point.
  const float p0[3] = {e.Position[0], e.Position[1], e.Position[2]};
  if (e.LifeTime.current < 20.0) {
    SetObjectAction(e, 0, 1);
    // The last 20 ticks belong to the fade, whatever the attack has reached.
    e.Alpha -= TickScaled(0.05);
  } else if (e.CurrentAction == 0 && e.Alpha < 0.3f) {
    // The creature appears while turning to its target; at 0.05 a tick, alpha reaches 0.3 after
    // about six ticks and the attack begins.
    e.Alpha += TickScaled(0.05);
    AimAtTarget(e);
  } else {
    // Once action 1 is set the branch above no longer applies, so the alpha that drops at the end
    // of the attack does not start the approach again.
    if (e.CurrentAction != 1) SetObjectAction(e, 1, 1);
    // Holding the frame at 12 keeps the attack from looping, and also ends the charge, which needs
    // a frame below 12.
    e.AnimationFrame = std::min(e.AnimationFrame, 12.0f);
    const float frame = e.AnimationFrame;
    if (frame >= 11.0f) {
      e.Alpha -= TickScaled(0.3);
      if (!(e.Alpha > 0.0f)) e.Alpha = 0.0f;
    }
    if (frame < 3.0f && e.Alpha < 0.7f) e.Alpha += TickScaled(0.05);
    if (frame > 4.0f && frame < 12.0f) Charge(e, frame < 10.0f ? 13.0f : 45.0f);
    // Aiming stops after frame 4, so a charge under way keeps its line.
    if (frame <= 4.0f) AimAtTarget(e);
  }
  e.Position[2] = GetTerrainHeight(e.Position[0], e.Position[1]);
  // The frame can stay at 11 or above for many frames, so the bursts are tied to ticking frames;
  // otherwise a higher frame rate would make more of them.
  if (e.AnimationFrame >= 11.0f && Ticking()) {
    SpawnRockExplosion(e.Position, e.SubType, 1.0f);
    if (client::Rand() % 2 == 0) audio::PlaySoundEffect(kRockSound);
  }
  SahamuttBoneFire(e, p0);
  return true;
}

// ---- The knife thrower ----------------------------------------------------

void SetUpNeil(OBJECT& e, const EffectSpawnArgs& a) {
  SetLife(e, 80.0);
  e.Scale = 1.0f;
  e.Alpha = 0.0f;
  e.PlaySpeed = 0.35f;
  // Skill is the stage counter here: 0 before the knives, 1 after them, 2 once the ground is
  // broken.
  e.Skill = 0;
  e.Position[2] += 10.0f;
  // As with the charging creature, light brings the target's position.
  for (int i = 0; i < 3; ++i) e.AimPoint[i] = a.light != nullptr ? a.light[i] : e.Position[i];
  e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
}

void NeilPiece(OBJECT& e, int type, const float at[3], OBJECT* owner) {
  SpawnChildEffect(type, e.SubType, at, e.Angle, e.Light, owner);
}

bool StepNeil(OBJECT& e, int, EffectFrame&) {
  if (e.LifeTime.current < 20.0)
    e.Alpha -= TickScaled(0.05);
  else if (e.Alpha < 0.7f)
    e.Alpha += TickScaled(0.04);
  // The stages advance only on ticking frames, so each of their paced
  // pieces is made exactly once.
  if (!Ticking()) return true;
  if (e.AnimationFrame > 8.0f && e.Skill == 0) {
    e.Skill = 1;
    // SubType sets how many knife types fly: SubType 0 gives one, 2 gives all three. They appear
    // at the target and have no owner.
    for (int k = 0; k < 3 && k <= e.SubType; ++k) NeilPiece(e, assets::MODEL_SUMMONER_SUMMON_NEIL_NIFE1 + k, e.AimPoint, nullptr);
  }
  // Tested after the first stage in the same call, so an animation that jumps past frame 10 still
  // makes the knives first and then the ground pieces.
  if (e.AnimationFrame > 10.0f && e.Skill == 1) {
    e.Skill = 2;
    static constexpr float kAhead[3] = {0.0f, -60.0f, 0.0f};
    float front[3];
    TurnedOffset(e.Position, e.Angle, kAhead, front);
    // This single piece opens in front of the thrower whatever its SubType; the ones at the target
    // follow in the loop.
    NeilPiece(e, assets::MODEL_SUMMONER_SUMMON_NEIL_GROUND1, front, &e);
    for (int k = 0; k < 3 && k <= e.SubType; ++k) NeilPiece(e, assets::MODEL_SUMMONER_SUMMON_NEIL_GROUND1 + k, e.AimPoint, nullptr);
    audio::PlaySoundEffect(kGroundSound);
  }
  return true;
}

// ---- The storm and its beam hub -------------------------------------------

void SetUpLagul(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 160.0);
  if (e.SubType == 0) {
    e.Scale = 1.0f;
    e.PlaySpeed = 0.5f;
    for (int i = 0; i < 3; ++i) e.AimPoint[i] = e.Position[i];
  } else if (e.SubType == 1) {
    e.Alpha = 0.0f;
    e.Owner = nullptr;
    // Six beams are tied to this effect, which serves as their hub.
    for (int s = 48; s <= 53; ++s)
      GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_ENERGY, e.Position, e.Position, e.Angle, s, &e, 10.0f);
  }
}

// The storm's chance of a cloud per frame (1 in 5, 4 or 3), by its strength.
int StormChance(int strength) {
  static constexpr int kChance[3] = {5, 4, 3};
  return kChance[std::clamp(strength, 0, 2)];
}

bool StepLagul(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 1) {
    SetObjectAction(e, 0, 1);
    const double life = e.LifeTime.current;
    // Alpha is worked out from the life left, not added up. It rises from 0 at 160 to 0.8 near
    // 144, holds there, and falls from about 0.75 at 30 to 0.
    if (life < 30.0) e.Alpha = static_cast<float>(life / 40.0);
    if (life > 144.0) e.Alpha = static_cast<float>((160.0 - life) / 20.0);
    return true;
  }
  // CharacterIndex is read as the storm's strength; StormChance clamps it, so an odd value cannot
  // leave the table.
  if (e.SubType != 0 || client::Rand() % StormChance(e.CharacterIndex) != 0) return true;
  IEffectSpawner& fx = GetEffectSpawner();
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  const float smoke[3] = {e.AimPoint[0] + RandomOf(500) - 250.0f, e.AimPoint[1] + RandomOf(500) - 250.0f, e.AimPoint[2]};
  fx.SpawnParticlePaced(assets::BITMAP_SMOKE, smoke, e.Angle, kWhite, 57, 3.5f);
  const float at[3] = {e.AimPoint[0] + RandomOf(400) - 200.0f, e.AimPoint[1] + RandomOf(400) - 200.0f, e.AimPoint[2]};
  static constexpr float kViolet[3] = {0.6f, 0.1f, 1.0f};
  SpawnChildEffect(assets::BITMAP_CLOUD, 0, at, e.Angle, kViolet, nullptr, 2.0f, -1, true);
  fx.SpawnParticlePaced(assets::BITMAP_TWINTAIL_WATER, at, e.Angle, kViolet, 1, 1.0f);
  return true;
}

// ---- The knives and ground pieces -----------------------------------------

bool IsKnife(int type) { return type < assets::MODEL_SUMMONER_SUMMON_NEIL_GROUND1; }

void SetUpPiece(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.Scale = 1.0f;
  // Knives are visible at once; ground pieces start unseen and reach full alpha in about four
  // ticks at 0.3.
  e.Alpha = IsKnife(e.Type) ? 1.0f : 0.0f;
}

bool StepPiece(OBJECT& e, int, EffectFrame&) {
  if (e.LifeTime.current < 20.0)
    e.Alpha -= TickScaled(0.05);
  else if (e.Alpha < 1.0f)
    e.Alpha += TickScaled(IsKnife(e.Type) ? 0.05 : 0.3);
  return true;
}

}  // namespace summoner

void RegisterSummonerEffects() {
  using namespace summoner;
  SetEffectSetup(assets::MODEL_SUMMONER_WRISTRING_EFFECT, SetUpWristRing);
  SetEffectStep(assets::MODEL_SUMMONER_WRISTRING_EFFECT, StepWristRing);
  for (int type : {assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT, assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL, assets::MODEL_SUMMONER_EQUIP_HEAD_LAGUL}) {
    SetEffectSetup(type, SetUpSpirit);
    SetEffectStep(type, StepSpirit);
  }
  for (int type = assets::MODEL_SUMMONER_CASTING_EFFECT1; type <= assets::MODEL_SUMMONER_CASTING_EFFECT4; ++type) {
    SetEffectSetup(type, SetUpCircle);
    SetEffectStep(type, StepCircle);
  }
  SetEffectSetup(assets::MODEL_SUMMONER_SUMMON_SAHAMUTT, SetUpSahamutt);
  SetEffectStep(assets::MODEL_SUMMONER_SUMMON_SAHAMUTT, StepSahamutt);
  SetEffectSetup(assets::MODEL_SUMMONER_SUMMON_NEIL, SetUpNeil);
  SetEffectStep(assets::MODEL_SUMMONER_SUMMON_NEIL, StepNeil);
  SetEffectSetup(assets::MODEL_SUMMONER_SUMMON_LAGUL, SetUpLagul);
  SetEffectStep(assets::MODEL_SUMMONER_SUMMON_LAGUL, StepLagul);
  // The loop needs the knife and ground ids to be consecutive; an id put between them would get
  // these handlers too.
  for (int type = assets::MODEL_SUMMONER_SUMMON_NEIL_NIFE1; type < assets::MODEL_SUMMONER_SUMMON_NEIL_GROUND1 + 3; ++type) {
    SetEffectSetup(type, SetUpPiece);
    SetEffectStep(type, StepPiece);
  }
}

}  // namespace qx::world::effects
