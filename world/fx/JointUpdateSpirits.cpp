// The spirits: hunting spirits that home on their owner and report hits,
// glowing wisps, wobbling stars, wandering sparks and the spirits that
// carry their owner along.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointHitServices.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace spirit_cases {

// Advances one spirit joint by one frame, with SpiritCase choosing the behaviour by SubType. Many
// cases only steer, setting Angle and Speed, while others write Position themselves, and a few
// place their owner on the joint rather than the reverse. Life drives most of the staging: it
// counts as a threshold for waiting, moving and fading, and as the input for brightness and size.
// Randomness comes from JointRand, with RandF giving whole numbers from 0 to n - 1, so n must not
// be 0. A false result means the joint is gone.
float RandF(int n) { return static_cast<float>(JointRand() % n); }
float T(const JointFrame& f) { return static_cast<float>(f.TickFactor); }

void Sprite(int type, const JointRecord& j, float size, const float colour[3], OBJECT* owner) {
  // A new random roll on each call makes the sprite shimmer instead of sitting still.
  SpawnSprite(type, j.Position, size, colour, owner, RandF(360), 0);
}

void PacedEffect(int type, const JointRecord& j, int subType) {
  effects::EffectSpawnArgs e;
  e.type = type;
  e.position = j.Position;
  e.angle = j.Angle;
  e.light = j.Light;
  e.subType = subType;
  effects::SpawnEffectPaced(e);
}

// Random wander of the heading, damped.
void Wander(JointRecord& j, const JointFrame& f) {
  // One draw from -16 to 15 drives both axes, with pitch getting a quarter of the heading's push.
  const float r = RandF(32) - 16.0f;
  j.Drift[0] += 0.2f * r * T(f);
  j.Drift[2] += 0.8f * r * T(f);
  j.Angle[0] += j.Drift[0] * T(f);
  j.Angle[2] += j.Drift[2] * T(f);
  // The damping bounds the wander: from rest at a tick factor of 1, pushes of at most 12.8 with
  // 0.8 kept each time hold the heading drift below 64.
  j.Drift[0] *= 0.6f;
  j.Drift[2] *= 0.8f;
}

// Subtypes 0, 5 and 19: false when the spirit stopped this frame.
bool HuntingSpirit(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  // A scale of exactly 80 marks the joint that leaves effects and reports hits. Changing Scale by
  // any amount elsewhere would silence both.
  if (j.Scale == 80.0f) {
    PacedEffect(361, j, s == 5 ? 3 : 0);
    if (StopsOnSiegeCell(j)) return false;
    // At least 1, so the remainder below never divides by zero.
    const int period = std::max(JointTicksToFrames(15.0), 1);
    // Only the hero's own spirits report; another player's are drawn only.
    if (j.LifeFrames % period == 0 && Hero && j.Owner == &Hero->Object)
      JointHitServices().SendAreaSkillHit(j.ParamB, j.Position, 150.0f, j.Counter, j.ParamA, j.ParamC);
  } else if (s == 19) {
    PacedEffect(452, j, 0);
  }
  float aim[3];
  std::copy(j.Owner->Position, j.Owner->Position + 3, aim);
  aim[2] += 80.0f;
  std::copy(aim, aim + 3, j.TargetPoint);
  // Subtype 5 turns at 2 instead of 10 and skips the wander below, so it flies wide, smooth
  // curves.
  TurnTowardPoint(j.Position, j.Angle, aim, s == 5 ? 2.0f : 10.0f, true);
  // Triggered is set once the distance is within two steps of Speed, for example 140 or less at
  // Speed 70, and this function never clears it.
  if (!j.Triggered && 2.0f * j.Speed >= f.PlanarDistance) j.Triggered = true;
  if (s != 5) Wander(j, f);
  const float ground = GetTerrainHeight(j.Position[0], j.Position[1]);
  // The spirit is held in a band 100 to 400 above the ground: over ground at 170 it is steered
  // back below 270 and above 570. Drift[0] is cleared so that earlier wander cannot push the pitch
  // straight out again.
  if (j.Position[2] < ground + 100.0f) {
    j.Drift[0] = 0.0f;
    j.Angle[0] = -5.0f;
  } else if (j.Position[2] > ground + 400.0f) {
    j.Drift[0] = 0.0f;
    j.Angle[0] = 5.0f;
  }
  if (s != 19) {
    // Brightness reaches 1 at Life 10 and is higher above it, so dimming below full strength shows
    // only in the last ten.
    std::fill(j.Light, j.Light + 3, static_cast<float>(j.Life) * 0.1f);
    // The value is negative, -0.04 to -0.07, so the ground under the spirit gets darker, not
    // lighter.
    const float dark = (RandF(4) + 4.0f) * -0.01f;
    LightGroundUnderJoint(j, dark, dark, dark, 4);
  }
  return true;
}

void GlowingSpirit(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  float c[3] = {1.0f, 1.0f, 1.0f};
  auto set = [&c](float r, float g, float b) {
    c[0] = r;
    c[1] = g;
    c[2] = b;
  };
  if (s == 2) set(1.0f, 0.5f, 0.1f);
  if (s == 21) set(0.1f, 0.5f, 1.0f);
  // Subtypes 6 and 7 take their colour from ParamB; a value other than 0 or 1 leaves them white.
  if ((s == 6 || s == 7) && j.ParamB == 0) set(0.3f, 0.3f, 1.0f);
  if ((s == 6 || s == 7) && j.ParamB == 1) set(0.5f, 0.5f, 0.5f);
  if (j.Life < 10.0) {
    FadeJointLight(j, 1.2);
    // In the last ten the sprite takes the joint's own fading light in place of its fixed colour.
    std::copy(j.Light, j.Light + 3, c);
  } else if ((s == 2 || s == 21) && j.Life > 18.0 && j.Life < 20.0) {
    const float at[3] = {j.AnchorPoint[0] + RandF(200) - 100.0f, j.AnchorPoint[1] + RandF(200) - 100.0f,
                         j.AnchorPoint[2] - 200.0f};
    const float angle[3] = {0.0f, 0.0f, RandF(360)};
    if (s == 2) SpawnJointPaced(32131, at, at, angle, 2, nullptr, 40.0f);
  }
  // The sprite swells as life runs out: 0 at Life 20, 2 at 10 and 4 at the end, on top of a base
  // size.
  const float grow = (20.0f - static_cast<float>(j.Life)) / 5.0f;
  if (s == 22 || s == 23)
    Sprite(32077, j, grow + j.Scale, c, j.Owner);
  else
    Sprite(32002, j, grow + 4.0f, c, j.Owner);
  j.Speed += 5.0f * T(f);
}

void WobblingStar(JointRecord& j, int index, const JointFrame& f, float size, const float colour[3]) {
  float w[3];
  JointWobble(static_cast<float>(index), w, 1.0f);
  // The wobble is added as a speed, not as an offset, so the star drifts away from where it began.
  for (int k = 0; k < 3; ++k) j.Position[k] += 50.0f * w[k] * T(f);
  Sprite(32002, j, size, colour, j.Owner);
  Sprite(32114, j, size / 2.0f, colour, j.Owner);
}

// 15: a vortex that drags its owner along.
void Vortex(JointRecord& j, const JointFrame& f) {
  // The sum is capped before the cast, since a 16-bit value would wrap past 32767.
  if (f.LogicTick) j.ParamA = static_cast<int16_t>(std::min(j.ParamA + 30, 32000));
  const float a = j.Angle[2];
  // Each logic tick adds 30 to ParamA and so 3 to the speed, which starts at 30 when ParamA is 0.
  const float k2 = 0.1f * static_cast<float>(j.ParamA) + 30.0f;
  if (j.Life < 35.0) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticlePaced(32071, j.Position, j.Angle, white, 7, 1.0f, nullptr);
    if (JointRand() % 2 == 0) {
      // The new joints appear opposite to the direction of travel. The gap shrinks as the vortex
      // speeds up and reaches 0 when ParamA is 400.
      const float k1 = 40.0f - 0.1f * static_cast<float>(j.ParamA);
      const float at[3] = {j.Position[0] - std::sin(a) * k1, j.Position[1] + std::cos(a) * k1, 350.0f};
      const float flat[3] = {0.0f, 0.0f, 0.0f}, turned[3] = {0.0f, 0.0f, 3.0f};
      SpawnJointPaced(j.Type, at, at, flat, 14, nullptr, 0.9f);
      SpawnJointPaced(j.Type, at, at, turned, 14, nullptr, 0.9f);
    }
    if (j.Owner) {
      j.Owner->Angle[0] = j.Owner->Angle[1] = 0.0f;
      if (j.Owner->LifeFrames > 5) j.Owner->Alpha = 1.0f;
      // The owner gets the same step that the joint itself takes at the end of the function, so
      // both finish the frame at the same spot.
      j.Owner->Position[0] = j.Position[0] + std::sin(a) * k2 * T(f);
      j.Owner->Position[1] = j.Position[1] - std::cos(a) * k2 * T(f);
      j.Owner->Position[2] = j.Position[2];
    }
  }
  j.Position[0] += std::sin(a) * k2 * T(f);
  j.Position[1] -= std::cos(a) * k2 * T(f);
}

// 18: a rising spinner that carries its owner.
void Spinner(JointRecord& j, const JointFrame& f) {
  j.Speed += 3.0f * T(f);
  // Pitch restarts from -90 on each call and ParamA is then subtracted, so the tilt follows ParamA
  // and does not build up by itself.
  j.Angle[0] = -90.0f;
  const int period = std::max(JointTicksToFrames(12.0), 1);
  // ParamA climbs in the first part of each 12-tick cycle and falls in the rest. At one frame a
  // tick, remainders 0 to 5 give +6 and 6 to 11 give -6, so the swing returns to where it began.
  const int step = (j.LifeFrames % period + period) % period > JointTicksToFrames(5.0) ? -6 : 6;
  j.ParamA = static_cast<int16_t>(std::clamp(static_cast<float>(j.ParamA) + static_cast<float>(step) * T(f),
                                             -32000.0f, 32000.0f));
  j.Angle[0] -= static_cast<float>(j.ParamA) * T(f);
  j.Angle[2] += 10.0f * T(f);
  if (j.Owner) {
    if (j.Owner->LifeFrames > 5) j.Owner->Alpha = 1.0f;
    std::copy(j.Position, j.Position + 3, j.Owner->Position);
  }
  const float white[3] = {1.0f, 1.0f, 1.0f};
  SpawnParticlePaced(32101, j.Position, j.Angle, white, 19, 7.0f, nullptr);
}

// 31: a wave sweeping round its owner (or its target without one).
void SweepingWave(JointRecord& j, const JointFrame& f) {
  float c[3];
  std::copy(j.Owner ? j.Owner->Position : j.TargetPoint, (j.Owner ? j.Owner->Position : j.TargetPoint) + 3, c);
  const float smoke[3] = {0.7f, 0.8f, 1.0f};
  if (j.Life > 26.0) {
    // Until Life reaches 26 the wave waits unlit above the centre, so a later start only needs a
    // longer life.
    std::copy(c, c + 3, j.Position);
    j.Position[2] += 90.0f;
    std::fill(j.Light, j.Light + 3, 0.0f);
  } else {
    j.Drift[1] += 34.0f * T(f);
    // Runs from 1 down to 0 over the sweep and drives radius, height and light together.
    const float a = static_cast<float>(j.Life) / 26.0f;
    const float angle = j.Drift[1] * 3.14159265f / 180.0f;
    // The radius opens slowly and then faster from the base in Drift[0]: halfway, at Life 13, it
    // has gained 45, and at the end 180.
    const float r = (1.0f - a) * (1.0f - a) * 180.0f + j.Drift[0];
    j.Position[0] = c[0] + r * std::cos(angle);
    j.Position[1] = c[1] + r * std::sin(angle);
    j.Position[2] = c[2] + 85.0f + 25.0f * std::sin(angle * 0.5f) + 40.0f * (1.0f - a);
    j.Angle[2] = j.Drift[1] + 90.0f;
    // Full light holds until a falls below 0.35, about Life 9, and then fades evenly to nothing.
    const float b = std::min(a / 0.35f, 1.0f);
    j.Light[0] = 0.85f * b;
    j.Light[1] = 0.97f * b;
    j.Light[2] = b;
    // Drift[2] holds the Life value at which the next burst is due, and 0 means none is left.
    // Starting from 26, bursts come at 26, 18 and 10; the first is the big stack of five, the
    // later ones are pairs.
    if (j.Drift[2] > 0.0f && j.Drift[2] >= static_cast<float>(j.Life)) {
      const bool big = j.Drift[2] >= 25.0f;
      for (int k = 0; k < (big ? 5 : 2); ++k) {
        const float at[3] = {c[0] + RandF(40) - 20.0f, c[1] + RandF(40) - 20.0f,
                             c[2] + (big ? 30.0f + 35.0f * static_cast<float>(k) : 70.0f + RandF(80))};
        const float turn[3] = {0.0f, 0.0f, RandF(360)};
        const float colour[3] = {big ? 0.75f : 0.45f, big ? 0.25f : 0.8f, 1.0f};
        effects::EffectSpawnArgs e;
        e.type = 32119;
        e.position = at;
        e.angle = turn;
        e.light = colour;
        e.subType = 3;
        e.scale = big ? 1.6f : 1.0f;
        effects::SpawnEffectPaced(e);
      }
      j.Drift[2] = j.Drift[2] > 10.0f ? j.Drift[2] - 8.0f : 0.0f;
    }
  }
  // This also runs during the unlit wait, so smoke is seen before the wave itself.
  SpawnParticlePaced(32386 + JointRand() % 3, j.Position, j.Angle, smoke, 0, 0.8f, nullptr);
  if (JointRand() % 2 == 0) {
    const float at[3] = {c[0] + RandF(180) - 90.0f, c[1] + RandF(180) - 90.0f, c[2] + RandF(45) + 10.0f};
    const float blue[3] = {0.5f, 0.6f, 1.0f};
    SpawnParticlePaced(32101, at, j.Angle, blue, 67, 1.3f, nullptr);
    SpawnParticlePaced(32386 + JointRand() % 3, at, j.Angle, smoke, 0, 1.1f, nullptr);
  }
}

bool SpiritCase(JointRecord& j, int index, const JointFrame& f) {
  const int s = j.SubType;
  switch (s) {
    case 0:
    case 5:
    case 19:
      // These read their owner every frame.
      if (!j.Owner) {
        FreeJoint(&j);
        return false;
      }
      HuntingSpirit(j, f);
      return true;
    case 2:
    case 6:
    case 7:
    case 21:
    case 22:
    case 23: GlowingSpirit(j, f); return true;
    case 1: {
      const float c[3] = {0.8f, 0.4f, 1.0f};
      Sprite(32002, j, 4.0f, c, j.Owner);
      return true;
    }
    case 3: {
      const float c[3] = {1.0f, 0.5f, 0.1f};
      WobblingStar(j, index, f, 3.0f, c);
      return true;
    }
    case 13: {
      if (j.Life > 28.0) {
        const float c[3] = {1.0f, 0.5f, 0.1f};
        WobblingStar(j, index, f, 3.0f, c);
        return true;
      }
      if (j.Owner) {
        // Pitch is pushed up when below -90 and down otherwise, so it keeps swinging around -90.
        if (f.LogicTick && JointRand() % 2 == 0) j.Angle[0] += (j.Angle[0] < -90.0f ? 20.0f : -20.0f) * T(f);
        const float aim[3] = {j.Owner->Position[0] + (RandF(150) - 70.0f) * T(f),
                              j.Owner->Position[1] + (RandF(150) - 70.0f) * T(f), j.Owner->Position[2] + 50.0f * T(f)};
        const float d = TurnTowardPoint(j.Position, j.Angle, aim, j.Speed - 20.0f, false);
        j.Speed = std::min(j.Speed + T(f), 50.0f);
        // Within 50 units of the aim the joint uses up extra life, so it ends soon after it
        // arrives.
        if (d < 50.0f) j.Life -= f.TickFactor;
      }
      if (j.Life < 10.0) FadeJointLight(j, 1.2);
      // The star shrinks with its life: 7.6 at Life 28, 4 at 10 and 2 at the end.
      const float size = static_cast<float>(j.Life) / 10.0f * 2.0f + 2.0f;
      Sprite(32002, j, size, j.Light, j.Owner);
      Sprite(32114, j, size / 2.0f, j.Light, j.Owner);
      return true;
    }
    case 8:
    case 20:
      if (j.Life < 42.0) {
        j.Speed = 50.0f;
        // On leaving the slow first stage the pitch jumps from 110 to at least 180, then gains 2
        // to 4 a frame at a tick factor of 1 until it has passed 360.
        j.Angle[0] = std::max(j.Angle[0], 180.0f);
        if (j.Angle[0] <= 360.0f) j.Angle[0] += (RandF(3) + 2.0f) * T(f);
      } else {
        j.Speed = 10.0f;
        j.Angle[0] = 110.0f;
      }
      return true;
    case 9:
      j.Position[0] += (RandF(10) - 5.0f) * T(f);
      j.Position[1] += (RandF(10) - 5.0f) * T(f);
      j.Position[2] += j.Speed * T(f);
      j.Speed += T(f);
      if (j.Life < 10.0) FadeJointLight(j, 1.15);
      return true;
    case 10:
      j.Speed = 50.0f;
      j.Angle[2] -= 50.0f * T(f);
      return true;
    case 11:
    case 16: {
      j.Angle[0] = static_cast<float>(j.Life);
      const float white[3] = {1.0f, 1.0f, 1.0f};
      if (s == 11) {
        SpawnParticlePaced(32072, j.Position, j.Angle, white, 5, 0.9f, nullptr);
        // Roughly one frame in 200 leaves a joint of subtype 12 behind, which then only gives off
        // particles.
        if (JointRand() % 200 == 0) SpawnJointPaced(j.Type, j.Position, j.Position, j.Angle, 12, nullptr, 0.9f);
      } else {
        SpawnParticlePaced(32291, j.Position, j.Angle, j.Light, 4, 1.0f, nullptr);
      }
      const float reach = s == 11 ? 20.0f : 30.0f;
      j.Position[0] += reach * std::cos(j.Angle[2]) * T(f);
      j.Position[1] += reach * std::sin(j.Angle[2]) * T(f);
      return true;
    }
    case 12: {
      const float red[3] = {1.0f, 0.2f, 0.1f}, white[3] = {1.0f, 1.0f, 1.0f};
      SpawnParticlePaced(32104, j.Position, j.Angle, red, 0, (RandF(32) + 48.0f) * 0.01f, nullptr);
      SpawnParticlePaced(32072, j.Position, j.Angle, white, 6, 0.6f, nullptr);
      return true;
    }
    case 14: {
      j.Angle[0] -= 2.0f * T(f);
      const int r = JointRand() % 5;
      // One draw in five gives 32289, two give 32290 and two give 32291, and only the last uses
      // particle subtype 4.
      const int type = r == 0 ? 32289 : r <= 2 ? 32290 : 32291;
      SpawnParticlePaced(type, j.Position, j.Angle, j.Light, r <= 2 ? 2 : 4, 1.0f, nullptr);
      return true;
    }
    case 15: Vortex(j, f); return true;
    case 18: Spinner(j, f); return true;
    case 31: SweepingWave(j, f); return true;
    case 17:
      // An exact match on the frame count makes this happen once. The 120 joints stand 3 degrees
      // apart, from 0 to 357, and close a full circle.
      if (j.LifeFrames == JointTicksToFrames(100.0))
        for (int k = 0; k < 120; ++k) {
          const float angle[3] = {0.0f, 0.0f, 3.0f * static_cast<float>(k)};
          SpawnJoint(j.Type, j.Position, j.Position, angle, 16, nullptr, 0.9f);
        }
      return true;
    case 24: {
      // The owner is written to at the end of this case, so it must be live from here on.
      if (FreeWithoutLiveOwner(j)) return false;
      const float aim[3] = {j.TargetPoint[0], j.TargetPoint[1], j.TargetPoint[2] + 80.0f};
      TurnTowardPoint(j.Position, j.Angle, aim, 5.0f, true);
      Wander(j, f);
      // Light rises from 0 at Life 160 to full at 145, holds until 30 and then falls, giving 0.5
      // at 15.
      const float b = j.Life < 30.0 ? static_cast<float>(j.Life) / 30.0f
                      : j.Life > 144.0 ? static_cast<float>(160.0 - j.Life) / 15.0f : 1.0f;
      j.Light[0] = 0.7f * b;
      j.Light[1] = 0.7f * b;
      j.Light[2] = 0.9f * b;
      // Here the owner follows the joint, so the copy comes after the turn and the wander to hand
      // over this frame's heading.
      std::copy(j.Position, j.Position + 3, j.Owner->Position);
      std::copy(j.Angle, j.Angle + 3, j.Owner->Angle);
      return true;
    }
    case 25:
      if (j.Life < 10.0) {
        FadeJointLight(j, 1.45);
        // A joint whose red has dropped below 0.2 is freed early instead of drawing a nearly
        // invisible sprite until Life runs out.
        if (j.Light[0] < 0.2f) {
          FreeJoint(&j);
          return false;
        }
      } else {
        j.Position[0] += (RandF(16) - 8.0f) * T(f);
        j.Position[1] += (RandF(16) - 8.0f) * T(f);
        j.Position[2] += j.Speed * T(f);
        j.Scale += 3.0f * T(f);
      }
      Sprite(32002, j, 0.5f, j.Light, j.Owner);
      Sprite(32258, j, 0.15f, j.Light, j.Owner);
      // The equality test lets the effect spawn on a single frame, ten ticks into the joint's
      // life.
      if (j.LifeFrames == JointTicksToFrames(10.0))
        effects::SpawnEffect(32407, j.Position, j.Angle, j.Light, j.ParamB, nullptr);
      return true;
    case 30: {
      // If the owner is lost, the joint keeps homing on the last point stored here.
      if (j.Owner) {
        std::copy(j.Owner->Position, j.Owner->Position + 3, j.TargetPoint);
        j.TargetPoint[2] += 90.0f;
      }
      TurnTowardPoint(j.Position, j.Angle, j.TargetPoint, 14.0f, true);
      // Only the heading wanders; the pitch is left to the homing turn.
      j.Drift[2] += 0.5f * (RandF(32) - 16.0f) * T(f);
      j.Angle[2] += j.Drift[2] * T(f);
      j.Drift[2] *= 0.7f;
      const float a = static_cast<float>(j.Life) / 26.0f;
      j.Light[0] = 0.8f * a;
      j.Light[1] = 0.93f * a;
      j.Light[2] = a;
      const float glow[3] = {0.35f * a, 0.6f * a, 0.8f * a};
      Sprite(32002, j, 2.2f, glow, j.Owner);
      if (JointRand() % 2 == 0) {
        const float smoke[3] = {0.7f, 0.8f, 1.0f};
        SpawnParticlePaced(32386 + JointRand() % 3, j.Position, j.Angle, smoke, 0, 0.45f, nullptr);
      }
      return true;
    }
    case 32: {
      // The joint stays black and is not steered until Life falls to 22, which staggers its start.
      if (j.Life > 22.0) {
        std::fill(j.Light, j.Light + 3, 0.0f);
        return true;
      }
      if (j.Owner) {
        std::copy(j.Owner->Position, j.Owner->Position + 3, j.TargetPoint);
        j.TargetPoint[2] += 120.0f;
      }
      j.Speed = 34.0f;
      TurnTowardPoint(j.Position, j.Angle, j.TargetPoint, 18.0f, true);
      const float a = static_cast<float>(j.Life) / 22.0f;
      j.Light[0] = 0.5f * a;
      j.Light[1] = 0.95f * a;
      j.Light[2] = a;
      const float glow[3] = {0.25f * a, 0.7f * a, 0.8f * a};
      // Called directly because the Sprite helper would pass the joint's owner, and this glow is
      // given none.
      SpawnSprite(32002, j.Position, 0.9f, glow, nullptr, RandF(360), 0);
      return true;
    }
    default: return true;
  }
}

}  // namespace spirit_cases

using namespace spirit_cases;

bool UpdateSpiritJoint(JointRecord& j, int index, const JointFrame& f) { return SpiritCase(j, index, f); }

}  // namespace qx::world::fx
