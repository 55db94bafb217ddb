/*
 * Animates lightning, aura and drain effects as pairs of functions: a set-up that fixes life and
 * start values by SubType, and a step that draws each frame by spawning sprites, particles, joints
 * and child effects. Remaining life serves as the timeline, so thresholds in a step make sense
 * only beside the life its set-up gave. Sprites are drawn anew each frame, while particles and
 * joints mostly go through paced calls or a logic tick test, so that their number does not follow
 * the frame rate. A step returns false only after it has freed its own effect.
 */
#include "world/effects/LightningAuraEffects.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace lightning_auras {

constexpr float kNone[3] = {0.0f, 0.0f, 0.0f};

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
float Life(const OBJECT& e) { return static_cast<float>(e.LifeTime.current); }
// Degrees taken straight from the world clock: 0.216 per millisecond, so 1000 ms gives 216 and a
// full turn takes about 1.67 seconds. The sprites that use it stay in step with each other, and
// the negated angle gives a counter-turning layer.
float Spin() { return static_cast<float>(client::WorldTimeMs * 0.0006 * 360.0); }
bool LogicTick() { return client::runtime::GetClockService().IsLogicTick(); }
IEffectSpawner& Spawner() { return GetEffectSpawner(); }

void Sprite(OBJECT& e, int type, const float at[3], float scale, const float c[3], float rotation, int subType = 0) {
  Spawner().SpawnSprite(type, at, scale, c, &e, rotation, subType);
}
void Particle(const OBJECT& e, int type, const float at[3], const float c[3], int subType, float scale) {
  Spawner().SpawnParticlePaced(type, at, e.Angle, c, subType, scale);
}
// A coloured joint made on ticking frames only.
void PacedLitJoint(int type, const float from[3], const float to[3], const float angle[3], const float c[3],
                   int subType, OBJECT* owner, float scale) {
  if (LogicTick()) Spawner().SpawnJointLit(type, from, to, angle, c, subType, owner, scale);
}
// Base and spread are in hundredths: base 32 with a draw of 40 gives a scale of 0.72.
float MegaScale(int base, int spread) { return (RandomOf(spread) + static_cast<float>(base)) * 0.01f; }
// Relies on the three mega lightning bitmaps having consecutive ids from the first one on.
int Mega() { return assets::BITMAP_LIGHTNING_MEGA1 + client::Rand() % 3; }

// Each axis gets its own draw, so the points fill a cube round the centre and not a ball. With a
// spread of 70, a draw of 10 gives an offset of 10 - 35 = -25.
void Scatter(const float centre[3], int spread, float out[3]) {
  const float half = static_cast<float>(spread / 2);
  for (int i = 0; i < 3; ++i) out[i] = centre[i] + RandomOf(spread) - half;
}

// ---- Orb ------------------------------------------------------------------

void SetUpOrb(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    SetLife(e, 20.0);
    e.Direction[1] = -60.0f;
    e.Position[2] += 100.0f;
  } else if (e.SubType == 1) {
    SetLife(e, 18.0);
  }
}

// SubType 0 is the orb in flight and looks the same for its whole life. SubType 1 is the burst,
// staged by the life left of its 18 ticks: dense sparks down to 15, waves down to 14, the large
// flares down to 5, and the closing particles from 5 on. At exactly 5 both the flares and the
// closing particles are drawn.
bool StepOrb(OBJECT& e, int, EffectFrame&) {
  const float a = Spin(), l = Life(e);
  if (e.SubType == 0) {
    const float shine[3] = {0.1f, 0.7f, 1.5f}, magic[3] = {0.1f, 0.1f, 1.5f}, pin[3] = {0.5f, 0.5f, 1.5f};
    const float glow[3] = {0.4f, 0.4f, 1.5f};
    Sprite(e, 32114, e.Position, 4.0f, shine, a);
    Sprite(e, 32114, e.Position, 3.0f, shine, -a);
    Sprite(e, 32140, e.Position, 1.0f, magic, a);
    Sprite(e, 32140, e.Position, 0.5f, magic, -a);
    for (int i = 0; i < 2; ++i) Sprite(e, 32376, e.Position, 2.0f, pin, RandomOf(360));
    Particle(e, 32140, e.Position, glow, 0, 1.0f);
    for (int i = 0; i < 3; ++i) Particle(e, 32049, e.Position, e.Light, 13, 1.0f);
    return true;
  }
  if (e.SubType != 1) return true;
  if (l >= 5.0f) {
    const float shine[3] = {0.1f, 0.5f, 1.5f};
    const float pin[3] = {0.3f * e.Light[0], 0.3f * e.Light[1], e.Light[2]};
    Sprite(e, 32118, e.Position, 3.0f, shine, a);
    Sprite(e, 32118, e.Position, 2.0f, shine, -a);
    for (int i = 0; i < 2; ++i) Sprite(e, 32376, e.Position, 4.0f, pin, RandomOf(360));
    Sprite(e, 32054, e.Position, 4.0f, e.Light, a);
  }
  if (l >= 15.0f)
    for (int i = 0; i < 5; ++i) Particle(e, 32049, e.Position, e.Light, 20, 1.0f);
  if (l >= 14.0f) {
    const float wave[3] = {0.4f, 0.3f, 1.0f};
    for (int i = 0; i < 2; ++i) Particle(e, 32279, e.Position, wave, 0, 0.3f);
  }
  const float thunder[3] = {0.2f, 0.2f, 1.0f};
  for (int i = 0; i < 2; ++i) SpawnPlainChild(506, e.Position, e.Angle, thunder, 3, &e, true);
  if (l <= 5.0f)
    for (int i = 0; i < 2; ++i) Particle(e, 32101, e.Position, e.Light, 40, 1.0f);
  // The light is divided once per tick's worth of time, so the fade keeps its pace at other frame
  // rates. Ten ticks leave about 46% of it. It comes after the drawing, so a frame is drawn with
  // the light the frame before left.
  const float k = TickPow(1.08);
  for (float& v : e.Light) v /= k;
  return true;
}

// ---- Chain lightning ------------------------------------------------------

void SetUpChain(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType >= 0 && e.SubType <= 2) SetLife(e, 20.0);
}

// Clears the life together with the live flag, so neither still marks the effect as running.
void EndNow(OBJECT& e) {
  e.Live = 0;
  e.LifeTime.current = 0.0;
}

// The caster comes from the owner pointer, but the target is looked up again each frame through
// LastChoice, so the effect itself holds no pointer to it between frames. The link ends at once
// when the caster is gone, or when the target is not found, is dying or is no longer live.
bool StepChain(OBJECT& e, int, EffectFrame&) {
  if (e.SubType < 0 || e.SubType > 2) return true;
  auto* caster = static_cast<OBJECT*>(e.Owner);
  CHARACTER* target = GetCharacter(FindCharacterIndex(e.LastChoice));
  if (caster == nullptr || caster->Live == 0 || target == nullptr || target->DieTimer.current > 0.0 ||
      target->Object.Live == 0) {
    EndNow(e);
    return true;
  }
  OBJECT& t = target->Object;
  const assets::BMD* casterModel = FindLoadedModel(caster->Type);
  const assets::BMD* targetModel = FindLoadedModel(t.Type);
  // Bone 37 is read below, so the caster needs at least 38 bones and a filled bone buffer. The
  // test waits until both models are loaded, and it ends SubTypes 1 and 2 as well, although their
  // link starts from the caster's position.
  if (casterModel != nullptr && targetModel != nullptr &&
      (caster->GetBoneBuffer() == nullptr || casterModel->NumBones <= 37)) {
    EndNow(e);
    return true;
  }
  const float blue[3] = {0.4f, 0.4f, 1.0f};
  if (e.SubType == 0) {
    // Each of the two bones sends out four joints per logic tick: one pair pitched down by 60
    // degrees and one pair swung 60 degrees to that bone's side, each pair made of a wide and a
    // narrow strand. A bone that gives no point is skipped without stopping the other.
    for (int bone : {37, 28}) {
      float p[3];
      if (!ObjectBonePoint(*caster, bone, p)) continue;
      const float down[3] = {-60.0f, 0.0f, caster->Angle[2]};
      const float side[3] = {0.0f, 0.0f, caster->Angle[2] + (bone == 37 ? 60.0f : -60.0f)};
      for (const float* angle : {down, side})
        for (float scale : {50.0f, 10.0f}) PacedLitJoint(assets::BITMAP_JOINT_THUNDER, p, t.Position, angle, blue, 0, &t, scale);
    }
  } else if (caster != &t) {
    const float p[3] = {caster->Position[0], caster->Position[1], caster->Position[2] + 80.0f};
    for (float scale : {50.0f, 10.0f}) PacedLitJoint(assets::BITMAP_JOINT_THUNDER, p, t.Position, t.Angle, blue, 0, &t, scale);
  }
  // Five ticks into the 20, each bone of the target that yields a point flashes. This hangs on a
  // single moment of the life, so it uses the unpaced spawn. A draw of 0 gives scale 2.0 and a
  // draw of 10 gives 3.0.
  if (e.LifeTime.Passes(15) && targetModel != nullptr) {
    const float c[3] = {0.2f, 0.2f, 0.8f};
    for (int i = 0; i < targetModel->NumBones; ++i) {
      float p[3];
      if (ObjectBonePoint(t, i, p))
        Spawner().SpawnParticle(32002, p, e.Angle, c, 5, (RandomOf(20) - 10.0f) * 0.1f + 3.0f);
    }
  }
  return true;
}

// ---- Buff auras -----------------------------------------------------------

void SetUpAura(OBJECT& e, const EffectSpawnArgs&) {
  // The two buff types share this set-up. The second type takes the rising aura whatever its
  // SubType, while the first uses 0 to 2 for the aura and 3 and 4 for the body sparks. Other
  // SubTypes of the first type keep the values they came with.
  const bool second = e.Type == assets::MODEL_ALICE_BUFFSKILL_EFFECT2;
  if (!second && (e.SubType == 3 || e.SubType == 4)) {
    SetLife(e, 100.0);
    e.Scale = e.SubType == 3 ? 1.5f : 1.0f;
    return;
  }
  if (!second && (e.SubType < 0 || e.SubType > 2)) return;
  SetLife(e, second ? 35.0 : 34.0);
  e.Position[2] += 100.0f;
  // Alpha has to start at zero, because RisingAura adds to it step by step and uses its return
  // below zero as the end of the effect.
  e.Alpha = 0.0f;
  e.BlendMeshLight = 0.0f;
  e.Angle[2] = 0.0f;
  e.Scale = second ? 0.15f : 0.1f;
}

// The glow and ring colours are multiplied by the aura's alpha before use. The thread colour is
// passed on as it stands, so the threads do not fade with the rest.
struct AuraColours {
  float glow[3], ring[3], thread[3];
};

constexpr AuraColours kAuraColours[3] = {
    {{0.8f, 0.1f, 0.9f}, {0.7f, 0.6f, 0.9f}, {0.7f, 0.5f, 0.7f}},
    {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
    {{0.8f, 0.5f, 0.2f}, {0.8f, 0.5f, 0.2f}, {0.8f, 0.5f, 0.2f}},
};

// Fades in while more than 20 ticks of life remain, then out at the same rate. With a life of 34,
// alpha climbs for 14 ticks to about 0.7 and needs about 14 more to fall back, so the aura ends
// near life 6 and not when its life runs out. Changing the life or the threshold moves both the
// peak and the end.
void RisingAura(OBJECT& e, const OBJECT& owner) {
  // Kept above the owner by the whole lift at every frame rate.
  std::copy(owner.Position, owner.Position + 3, e.Position);
  e.Position[2] += 100.0f;
  if (Life(e) > 20.0f) {
    e.Alpha += TickScaled(0.05);
    e.BlendMeshLight += TickScaled(0.05);
  } else {
    e.Alpha -= TickScaled(0.05);
    e.BlendMeshLight -= TickScaled(0.05);
    // Leaves before anything is drawn, so a negative alpha never reaches the colours below.
    if (e.Alpha < 0.0f) {
      e.Live = 0;
      return;
    }
  }
  // The two buff types turn opposite ways, 8 degrees per tick each, so they counter-rotate when
  // shown together.
  e.Angle[2] += TickScaled(e.Type == assets::MODEL_ALICE_BUFFSKILL_EFFECT ? 8.0 : -8.0);
  e.Scale += TickScaled(0.035);
  // The second buff type accepts any SubType, and the colour table has just three rows. Without
  // the clamp such a value would index outside it.
  const int s = std::clamp(e.SubType, 0, 2);
  const AuraColours& k = kAuraColours[s];
  const float alpha = e.Alpha;
  const float glow[3] = {alpha * k.glow[0], alpha * k.glow[1], alpha * k.glow[2]};
  const float ring[3] = {alpha * k.ring[0], alpha * k.ring[1], alpha * k.ring[2]};
  const int spriteSub = s == 1 ? 1 : 0;
  const float a = Spin();
  for (int i = 0; i < 2; ++i) Sprite(e, 32002, e.Position, 5.0f, glow, 0.0f, spriteSub);
  Sprite(e, 32118, e.Position, 2.0f, ring, a, spriteSub);
  Sprite(e, 32118, e.Position, 1.0f, ring, -a, spriteSub);
  // Each thread starts 200 units from the aura's centre in a random direction and runs inwards.
  // The turned vector is subtracted, so with no turn at all (0, -200, 0) places the start at +200
  // on y.
  for (int i = 0; i < 3; ++i) {
    const float turn[3] = {RandomOf(90), 0.0f, RandomOf(360)};
    const float reach[3] = {0.0f, -200.0f, 0.0f};
    float d[3];
    TurnByAngles(turn, reach, d);
    const float p[3] = {e.Position[0] - d[0], e.Position[1] - d[1], e.Position[2] - d[2]};
    PacedLitJoint(32224, p, e.Position, turn, k.thread, s == 1 ? 16 : 15, &e, 5.0f);
  }
}

void BodySparks(OBJECT& e) {
  // The life is refilled on each step, so the sparks do not time out by themselves; StepAura stops
  // them when the owner is gone.
  SetLife(e, 100.0);
  float p[3];
  if (e.SubType == 3) {
    for (int i = 0; i < 2; ++i)
      if (RandomOwnerBonePoint(e, kNone, p)) Particle(e, 32004, p, e.Light, 6, e.Scale);
  } else if (client::Rand() % 2 == 0 && RandomOwnerBonePoint(e, kNone, p)) {
    p[2] -= 20.0f;
    Particle(e, 32301, p, e.Light, 2, 1.0f);
  }
}

bool StepAura(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  const bool sparks = e.Type == assets::MODEL_ALICE_BUFFSKILL_EFFECT && (e.SubType == 3 || e.SubType == 4);
  // First-type SubTypes outside 0 to 4 leave before the owner test, so a missing owner does not
  // end them here.
  if (!sparks && e.Type == assets::MODEL_ALICE_BUFFSKILL_EFFECT && (e.SubType < 0 || e.SubType > 2)) return true;
  if (owner == nullptr || owner->Live == 0) {
    e.Live = 0;
    return true;
  }
  if (sparks)
    BodySparks(e);
  else
    RisingAura(e, *owner);
  return true;
}

// ---- Drain life -----------------------------------------------------------

void SetUpDrain(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetLife(e, 70.0);
}

// Of the ten draws, 0 gives none, 1 to 7 give one and 8 and 9 give two: 1.1 on average.
int DrainCount() {
  const int r = client::Rand() % 10;
  return r == 0 ? 0 : r >= 8 ? 2 : 1;
}

// The repeats in the table are the weights: none and four come up once in ten, one and three three
// times, two twice. The average is two.
int GhostCount() {
  static constexpr int kGhosts[10] = {0, 1, 1, 1, 2, 2, 3, 3, 3, 4};
  return kGhosts[client::Rand() % 10];
}

// The box is centred on the object in x and y but not in height: it starts 20 below the position
// and reaches far above it, to cover a standing body.
void RedAround(const OBJECT& o, int n) {
  const float red[3] = {1.0f, 0.2f, 0.2f};
  for (int i = 0; i < n; ++i) {
    const float p[3] = {o.Position[0] + RandomOf(80) - 40.0f, o.Position[1] + RandomOf(60) - 30.0f,
                        o.Position[2] + RandomOf(180) - 20.0f};
    Spawner().SpawnParticlePaced(32004, p, o.Angle, red, 7, 1.8f);
  }
}

// Both ends hang on one chain of pointers: the effect's owner is the caster, and the caster's own
// owner is the target. It is followed anew each frame, so a caster that takes another owner moves
// the drain to it. While either end is missing, not live or has no loaded model, the frame draws
// nothing.
bool StepDrain(OBJECT& e, int, EffectFrame&) {
  auto* caster = static_cast<OBJECT*>(e.Owner);
  auto* target = caster != nullptr ? static_cast<OBJECT*>(caster->Owner) : nullptr;
  if (caster == nullptr || target == nullptr || caster->Live == 0 || target->Live == 0) return true;
  const assets::BMD* casterModel = FindLoadedModel(caster->Type);
  const assets::BMD* targetModel = FindLoadedModel(target->Type);
  if (casterModel == nullptr || targetModel == nullptr) return true;
  // Bone 18 is where the ghosts start, so a caster without it or without a bone buffer ends the
  // effect.
  if (caster->GetBoneBuffer() == nullptr || casterModel->NumBones <= 18) {
    e.Live = 0;
    return true;
  }
  const float l = Life(e);
  const int n = DrainCount();
  RedAround(*caster, n);
  // The caster is surrounded from the start, the target only once ten of the 70 ticks have gone.
  if (l <= 60.0f) RedAround(*target, n);
  if (l >= 66.0f && l <= 70.0f) {
    client::Matrix34 m;
    client::EulerDegreesToMatrix(caster->Angle, m);
    // The matrix's second column is the caster's own y axis in world space. At zero angles it is
    // (0, 1, 0), so the ghosts start 100 units along world y from the bone.
    const float d[3] = {m[0][1], m[1][1], m[2][1]};
    const float ghost[3] = {0.8f, 0.1f, 0.2f};
    for (int k = GhostCount(); k > 0; --k) {
      float p[3];
      if (!ObjectBonePoint(*caster, 18, p)) break;
      p[0] += 100.0f * d[0] + RandomOf(10) * 5.0f;
      p[1] += 100.0f * d[1] + RandomOf(10) * 5.0f;
      p[2] += RandomOf(10) * 5.0f;
      const float q[3] = {target->Position[0], target->Position[1], target->Position[2] + RandomOf(10) * 4.0f + 80.0f};
      PacedLitJoint(32377, p, q, caster->Angle, ghost, 0, caster, 40.0f);
    }
  }
  // A short pull back, six ticks into the life: threads run from about half of the target's bones
  // to a point 80 above the caster's position, the opposite way to the ghosts.
  if (e.LifeTime.Passes(64) && LogicTick()) {
    const float to[3] = {caster->Position[0], caster->Position[1], caster->Position[2] + 80.0f};
    const float c[3] = {1.0f, 0.0f, 0.1f};
    for (int i = 0; i < targetModel->NumBones; ++i) {
      float p[3];
      if (client::Rand() % 2 == 0 && ObjectBonePoint(*target, i, p))
        Spawner().SpawnJointLit(32223, p, to, target->Angle, c, 45, caster, 10.0f);
    }
  }
  return true;
}

// ---- Lightning shock ------------------------------------------------------

void PlanCracks(OBJECT& e, const float at[3], float baseScale) {
  const float c[3] = {1.0f, 0.4f, 0.2f};
  for (int i = 0; i < 3; ++i)
    SpawnEffect(618, at, e.Angle, c, 1, &e, 0, 0, 0, 0, RandomOf(4) * 0.1f + baseScale);
}

// The SubTypes are the parts of one skill: 0 is the ball, hung 280 above its start, 1 is the
// impact that FallingBall spawns on reaching the ground, and 2 is the shock on a body.
void SetUpShock(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    SetLife(e, 20.0);
    e.Position[2] += 280.0f;
    // For the ball these two fields are fall values: PlaySpeed is the extra speed downwards and
    // VerticalSpeed is how much of it is added per tick.
    e.PlaySpeed = 0.0f;
    e.VerticalSpeed = 1.0f;
  } else if (e.SubType == 1) {
    SetLife(e, 12.0);
    const float warm[3] = {1.0f, 0.8f, 0.5f};
    SpawnPlainChild(32280, e.Position, e.Angle, warm, 1);
    // Must come straight after the spawn above, since it takes whatever effect was made last. The
    // flash is then turned from the warm colour it was spawned with to pure red.
    if (OBJECT* flash = LastSpawnedEffect()) {
      flash->Light[0] = 1.0f;
      flash->Light[1] = flash->Light[2] = 0.0f;
    }
    const float ember[3] = {1.0f, 0.2f, 0.05f};
    // Five embers 72 degrees apart close a full circle of radius 150 round the impact. It is
    // turned with the effect's heading: the third one lies at heading + 144.
    for (int i = 0; i < 5; ++i) {
      const float turn[3] = {0.0f, 0.0f, e.Angle[2] + 72.0f * static_cast<float>(i)};
      const float out[3] = {0.0f, 150.0f, 0.0f};
      float d[3];
      TurnByAngles(turn, out, d);
      const float p[3] = {e.Position[0] + d[0], e.Position[1] + d[1], e.Position[2] + d[2]};
      SpawnPlainChild(32140, p, e.Angle, ember, 12);
    }
    const float ground[3] = {e.Position[0], e.Position[1], GroundUnder(e.Position) + 10.0f};
    PlanCracks(e, ground, 1.0f);
  } else if (e.SubType == 2) {
    SetLife(e, 15.0);
    PlanCracks(e, e.Position, 0.5f);
  }
}

// False when the ball reached the ground and was replaced by its impact.
bool FallingBall(OBJECT& e, const OBJECT& owner) {
  const float l = Life(e);
  // The fall waits for the owner's animation to pass frame 6, but starts after five of the 20
  // ticks at the latest. The direction is set before the speeds grow, so at one frame per tick the
  // downward speeds run 75, 76.1, 77.3 and so on.
  if (owner.AnimationFrame > 6.0f || l < 15.0f) {
    e.Direction[0] = 0.0f;
    e.Direction[1] = -20.0f;
    e.Direction[2] = -75.0f - e.PlaySpeed;
    e.VerticalSpeed += TickScaled(0.1);
    e.PlaySpeed += TickScaled(e.VerticalSpeed);
  }
  // Without the owner's model only the drawing is left out; the fall and the ground test go on.
  if (FindLoadedModel(owner.Type) != nullptr) {
    const float a = Spin();
    const float shine[3] = {1.0f, 0.4f, 0.4f}, magic[3] = {1.0f, 0.2f, 0.2f}, glow[3] = {1.0f, 0.3f, 0.3f};
    Sprite(e, 32114, e.Position, 3.2f, shine, a);
    Sprite(e, 32114, e.Position, 2.4f, shine, -a);
    Sprite(e, 32140, e.Position, 0.8f, magic, a);
    Sprite(e, 32140, e.Position, 0.4f, magic, -a);
    for (int i = 0; i < 2; ++i) Sprite(e, 32376, e.Position, 1.6f, shine, RandomOf(360));
    Particle(e, 32140, e.Position, glow, 0, 0.8f);
    const float hot[3] = {1.0f, 0.2f, 0.1f}, spark[3] = {1.0f, 0.7f, 0.4f}, bone[3] = {1.0f, 0.5f, 0.4f};
    for (int i = 0; i < 11; ++i) {
      const float s = MegaScale(32, 80);
      float p[3];
      Scatter(e.Position, 70, p);
      Sprite(e, 32002, p, 2.2f, hot, 0.0f);
      if (client::Rand() % 3 == 0) Particle(e, Mega(), p, spark, 0, s);
    }
    for (int i = 0; i < 2; ++i) {
      float p[3];
      // The bone number is drawn from 0 to 40 whatever the owner's model has, so a number that
      // yields no point is passed over.
      if (!ObjectBonePoint(owner, client::Rand() % 41, p)) continue;
      for (float& v : p) v += RandomOf(30) - 15.0f;
      Particle(e, Mega(), p, bone, 0, MegaScale(22, 60));
    }
  }
  // The impact is spawned first because it takes its position, angle and light from the ball,
  // which FreeEffect then gives up. Nothing may read the ball after that.
  if (GroundUnder(e.Position) > e.Position[2]) {
    SpawnPlainChild(assets::MODEL_LIGHTNING_SHOCK, e.Position, e.Angle, e.Light, 1, &e);
    FreeEffect(e);
    return false;
  }
  return true;
}

// Runs on each frame of the impact's 12 ticks, so the paced particle calls are what keeps the
// number of sparks in hand.
void Impact(OBJECT& e) {
  const float spark[3] = {1.0f, 0.7f, 0.4f}, red[3] = {1.0f, 0.0f, 0.0f};
  for (int i = 0; i < 11; ++i) {
    float p[3];
    Scatter(e.Position, 70, p);
    Particle(e, Mega(), p, spark, 0, MegaScale(32, 80));
  }
  for (int i = 0; i < 6; ++i) {
    const float turn[3] = {0.0f, 0.0f, RandomOf(360) + e.Angle[2]};
    const float out[3] = {0.0f, RandomOf(400), 0.0f};
    float d[3];
    TurnByAngles(turn, out, d);
    float p[3] = {e.Position[0] + d[0], e.Position[1] + d[1], 0.0f};
    // The height is looked up under the scattered x and y, not under the centre, so the sparks
    // follow sloping ground.
    p[2] = GroundUnder(p) + 20.0f;
    Particle(e, Mega(), p, red, 0, MegaScale(22, 60));
  }
  const float p[3] = {e.Position[0], e.Position[1], GroundUnder(e.Position) + 10.0f};
  if (RandomChance(2)) Particle(e, 32101, p, red, 54, 2.8f);
  SpawnPlainChild(353 + client::Rand() % 2, p, e.Angle, red, 13, &e, true);
}

// Walks all bones of the owner's model, so a body with more bones gets more smoke and sparks. The
// smoke's scale is centred on 5: a draw of 0 gives 4.0, a draw of 15 gives 5.5.
void BodyShock(OBJECT& e, const OBJECT& owner) {
  const assets::BMD* model = FindLoadedModel(owner.Type);
  if (model == nullptr || owner.GetBoneBuffer() == nullptr) return;
  const float dark[3] = {0.8f, 0.0f, 0.0f}, spark[3] = {1.0f, 0.8f, 0.4f}, red[3] = {1.0f, 0.0f, 0.0f};
  for (int i = 0; i < model->NumBones; ++i) {
    float p[3];
    if (!ObjectBonePoint(owner, i, p)) continue;
    if (RandomChance(60)) Spawner().SpawnParticlePaced(32002, p, kNone, dark, 5, (RandomOf(20) - 10.0f) * 0.1f + 5.0f);
    if (RandomChance(5)) Spawner().SpawnParticlePaced(Mega(), p, kNone, spark, 0, MegaScale(22, 70));
  }
  Particle(e, 32101, e.Position, red, 58, 1.0f);
  if (RandomChance(4)) Particle(e, 32101, e.Position, red, 54, 2.8f);
}

// The ball cannot run without an owner, whose animation times its fall, and ends. The impact needs
// none. The body shock merely draws nothing without one and lives out its time.
bool StepShock(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  switch (e.SubType) {
    case 0:
      if (owner == nullptr) {
        e.Live = 0;
        return true;
      }
      return FallingBall(e, *owner);
    case 1:
      Impact(e);
      return true;
    case 2:
      if (owner != nullptr) BodyShock(e, *owner);
      return true;
    default:
      return true;
  }
}

}  // namespace lightning_auras

void RegisterLightningAuraEffects() {
  namespace l = lightning_auras;
  SetEffectSetup(assets::MODEL_LIGHTNING_ORB, l::SetUpOrb);
  SetEffectStep(assets::MODEL_LIGHTNING_ORB, l::StepOrb);
  SetEffectSetup(assets::MODEL_CHAIN_LIGHTNING, l::SetUpChain);
  SetEffectStep(assets::MODEL_CHAIN_LIGHTNING, l::StepChain);
  // Both buff types share one pair of functions, which tell them apart by the effect's Type.
  for (int type : {assets::MODEL_ALICE_BUFFSKILL_EFFECT, assets::MODEL_ALICE_BUFFSKILL_EFFECT2}) {
    SetEffectSetup(type, l::SetUpAura);
    SetEffectStep(type, l::StepAura);
  }
  SetEffectSetup(assets::MODEL_ALICE_DRAIN_LIFE, l::SetUpDrain);
  SetEffectStep(assets::MODEL_ALICE_DRAIN_LIFE, l::StepDrain);
  SetEffectSetup(assets::MODEL_LIGHTNING_SHOCK, l::SetUpShock);
  SetEffectStep(assets::MODEL_LIGHTNING_SHOCK, l::StepShock);
}

}  // namespace qx::world::effects
