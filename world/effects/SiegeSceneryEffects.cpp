/*
 * Drives seven kinds of pooled effect, each through a set-up that fills one OBJECT at its spawning
 * and a step that advances it from frame to frame. The two halves share their state through the
 * object's own fields, and several fields change meaning with the effect: StartPosition is an
 * anchor for the gate plane, a drift for the falling stone and the return point for the javelin.
 * SubType picks the role inside a type, so a leading effect can spawn helpers of its own type that
 * run the same pair of functions. Speeds and fades are mostly written per tick and scaled to the
 * frame.
 */
#include "world/effects/SiegeSceneryEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/maps/SiegeState.h"

namespace qx::world::effects {

namespace siege_scenery {

using namespace family;

constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Negative values are allowed: the carrier of the stone rain uses -1 to take light away from its
// surroundings instead of adding it.
void Grey(float light[3], float v) { light[0] = light[1] = light[2] = v; }


// ---- The castle's scenery -------------------------------------------------

void SetUpAurora(OBJECT& e, const EffectSpawnArgs& a) {
  // This value only has to last until the first step, which replaces it with a short renewal of
  // its own.
  SetLife(e, 100.0);
  // The creator passes the scale as hundredths in the character index, so 150 becomes 1.5. The
  // cast to uint16_t means that a negative index never gives a negative scale; -1 would read as
  // 65535.
  e.Scale = static_cast<float>(static_cast<uint16_t>(a.characterIndex)) / 100.0f;
  e.BlendMesh = 0;
  e.BlendMeshLight = 0.0f;
}

bool StepAurora(OBJECT& e, int, EffectFrame&) {
  // The aurora follows its owner's life, not the siege: outside the siege it is merely hidden and
  // stays ready to reappear, while a missing or dead owner ends it.
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner != nullptr && owner->Live == 1) {
    // Shown only while the castle siege runs.
    e.HiddenMesh = IsSiegeBattleOn() ? -1 : -2;
    // Renewed in each step, so the life cannot run out while the owner lives.
    SetLife(e, 2.0);
    // The sine runs from -1 to 1, so the glow breathes between 0.1 and 0.3.
    e.BlendMeshLight = static_cast<float>(std::sin(client::WorldTimeMs * 0.001) * 0.1 + 0.2);
  } else {
    e.Live = 0;
  }
  // Taken from the world clock instead of being added up, so the scroll does not depend on the
  // frame rate and several auroras move in step.
  e.BlendMeshTexCoordU = static_cast<float>(client::WorldTimeMs * 0.0005);
  return true;
}

void SetUpGatePlane(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 100.0);
  e.BlendMeshLight = 0.3f;
  // The step overwrites the height from this anchor. Adding the swing to the current height
  // instead would make the plane drift away.
  std::copy(e.Position, e.Position + 3, e.StartPosition);
}

bool StepGatePlane(OBJECT& e, int, EffectFrame&) {
  // Renewed with or without an owner, so this step never lets the plane expire. The owner only
  // decides whether it moves: with one it swings from 0 to 400 above its anchor, without one it
  // keeps its height.
  SetLife(e, 100.0);
  if (e.Owner != nullptr)
    e.Position[2] = static_cast<float>(std::sin(client::WorldTimeMs * 0.001) * 200.0) + e.StartPosition[2] + 200.0f;
  return true;
}

// ---- The stone rain -------------------------------------------------------

// A stone's crater is made once; the mark sits in Flag.
uint8_t& CraterMade(OBJECT& e) { return e.Flag; }

void SetUpStunStone(OBJECT& e, const EffectSpawnArgs& a) {
  // Subtype 1 is the unseen carrier that drops the stones, subtype 0 is one falling stone. Both
  // are the same effect type, so the carrier's spawns come back through this function.
  if (e.SubType == 1) {
    SetLife(e, 22.0);
    e.HiddenMesh = -2;
    e.Direction[0] = e.Direction[2] = 0.0f;
    e.Direction[1] = -25.0f;
    Grey(e.Light, -1.0f);
    return;
  }
  if (e.SubType != 0) return;
  SetLife(e, 40.0);
  e.Scale = RandomOf(100) / 100.0f + 1.1f;
  e.VerticalSpeed = -(RandomOf(16) + 10.0f);
  // Must be cleared here, because the step makes a crater only while the mark is zero.
  CraterMade(e) = 0;
  e.Position[2] += 600.0f;
  const float dx = RandomOf(256) / 64.0f - 2.0f;
  const float dy = -(RandomOf(200) + 64.0f) * 0.1f;
  const float drift[3] = {dx, dy, 0.0f};
  static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
  // StartPosition holds the stone's drift per tick, turned into the caster's heading, and not a
  // place. A missing angle counts as no turn.
  TurnByAngles(a.angle != nullptr ? a.angle : kNoTurn, drift, e.StartPosition);
  Grey(e.Light, 1.0f);
  const float yaw = a.angle != nullptr ? a.angle[2] : 0.0f;
  e.Angle[0] = -20.0f;
  e.Angle[1] = 0.0f;
  e.Angle[2] = RandomOf(360);
  e.AuxVector[0] = e.AuxVector[1] = 0.0f;
  e.AuxVector[2] = yaw;
}

bool StepStunStone(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 1) {
    // One stone every third tick, on the tick itself.
    if (Ticking() && e.TickCount % 3 == 0) SpawnChildEffect(assets::MODEL_STUN_STONE, 0, e.Position, e.Angle, e.Light, nullptr);
    AddEffectLight(e, e.Light[0], e.Light[1], e.Light[2], 1);
    return true;
  }
  if (e.SubType != 0) return true;
  e.Position[2] += TickScaled(e.VerticalSpeed);
  // The fall gains 15 per tick. A stone that starts at -10 moves by 10, 25 and 40 in its first
  // three whole ticks.
  e.VerticalSpeed -= TickScaled(15.0);
  const float ground = GroundUnder(e.Position) + 50.0f;
  if (ground >= e.Position[2]) {
    // The speed keeps growing after the landing, so the stone is put back on the ground in each
    // later frame. The drift and the tilt sit in the other branch and therefore stop at the
    // landing.
    e.Position[2] = ground;
    // The crater is paced: the first ticking frame on the ground makes it.
    if (CraterMade(e) == 0 && Ticking()) {
      SpawnChildEffect(assets::BITMAP_CRATER, 1, e.Position, e.Angle, e.Light, nullptr);
      CraterMade(e) = 1;
    }
  } else {
    const float t = static_cast<float>(client::GetTickFactor());
    for (int i = 0; i < 3; ++i) e.Position[i] += e.StartPosition[i] * t;
    // The drift loses a tenth per tick whatever the frame rate, so the stone comes down ever more
    // steeply.
    const float k = TickPow(0.9);
    for (float& v : e.StartPosition) v *= k;
    e.AuxVector[0] -= TickScaled(e.Scale * 32.0f);
    if (e.TickCount % 3 == 0) Fx().SpawnParticle(assets::BITMAP_SHOTGUN, e.Position, e.Angle, e.Light, 1, 1.0f);
  }
  // The value stays at 1 or above until ten ticks of life are left, then falls evenly to 0. At a
  // life of 5 the stone is half faded.
  const float v = static_cast<float>(Life(e) / 10.0);
  Grey(e.Light, v);
  e.Alpha = v;
  return true;
}

// ---- The rune -------------------------------------------------------------

void SetUpManaRune(OBJECT& e, const EffectSpawnArgs&) {
  // Subtype 0 is the rune itself, subtype 1 the slightly larger glowing copy that the rune leaves
  // behind once it is fully grown.
  if (e.SubType == 0) {
    SetLife(e, 50.0);
    e.Scale = 0.0f;
    e.VerticalSpeed = 0.1f;
    e.Alpha = 0.3f;
    e.HiddenMesh = 0;
    e.Position[2] += 300.0f;
    e.Angle[0] = e.Angle[1] = 0.0f;
    e.Angle[2] = 45.0f;
  } else if (e.SubType == 1) {
    SetLife(e, 10.0);
    e.Scale = 1.1f;
    e.VerticalSpeed = 0.1f;
    e.HiddenMesh = -1;
    e.BlendMesh = -2;
    e.BlendMeshLight = 0.4f;
  }
}

bool StepManaRune(OBJECT& e, int, EffectFrame&) {
  const double life = Life(e);
  if (e.SubType == 1) {
    // The copy starts at 1.1 and loses 0.02 per tick, so it settles on the rune's own size after
    // five ticks while its alpha runs out.
    e.Scale = std::max(1.0f, e.Scale - TickScaled(0.02));
    e.Alpha = static_cast<float>(life / 20.0);
    return true;
  }
  if (e.SubType != 0) return true;
  // The remaining life serves as the timeline: hidden above 43, shown at no size down to 40,
  // growing down to 30, resting down to 15, then shrinking and sinking.
  if (life > 43.0) {
    e.HiddenMesh = -2;
  } else if (life > 40.0) {
    e.HiddenMesh = 0;
  } else if (life > 30.0) {
    e.Scale += TickScaled(e.VerticalSpeed);
    e.VerticalSpeed += TickScaled(0.15);
    // In whole ticks the scale goes 0.1, 0.35, 0.75 and 1.3, which is cut to 1. The small speed
    // set here pushes it past 1 again in the next frame, so copies keep coming until the life
    // drops to 30.
    if (e.Scale > 1.0f) {
      e.Scale = 1.0f;
      e.VerticalSpeed = 0.01f;
      SpawnChildEffect(assets::MODEL_MANA_RUNE, 1, e.Position, e.Angle, e.Light, nullptr, 0.0f, -1, true);
    }
  } else if (life < 15.0) {
    // Starts from the speed of 0.01 left by the growth and gains 0.2 per tick, so the scale
    // reaches 0 in about four ticks. The floor keeps it from turning negative.
    e.Scale = std::max(0.0f, e.Scale - TickScaled(e.VerticalSpeed));
    e.VerticalSpeed += TickScaled(0.2);
    e.Alpha = static_cast<float>(life / 20.0);
    e.Position[2] -= TickScaled(10.0);
  }
  return true;
}

// ---- The javelins ---------------------------------------------------------

void SetUpJavelin(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 35.0);
  e.VerticalSpeed = 2.0f;
  e.PlaySpeed = 10.0f;
  e.Scale = 1.2f;
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -5.0f;
  // AuxVector is the flight heading from here on. Angle is left to the visible spin, so spinning
  // does not bend the path.
  std::copy(e.Angle, e.Angle + 3, e.AuxVector);
  // Without a thrower it returns to where it was thrown from.
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  std::copy(owner != nullptr ? owner->Position : e.Position, (owner != nullptr ? owner->Position : e.Position) + 3,
            e.StartPosition);
  e.Position[2] += 150.0f;
  // Subtypes 0, 1 and 2 fan out: 0 is turned by a random amount to one side, 1 flies straight and
  // 2 is turned to the other side.
  e.AuxVector[2] += (RandomOf(80) + 10.0f) * static_cast<float>(e.SubType - 1);
}

bool StepJavelin(OBJECT& e, int, EffectFrame&) {
  if (const auto* owner = static_cast<const OBJECT*>(e.Owner)) {
    std::copy(owner->Position, owner->Position + 3, e.StartPosition);
    e.StartPosition[2] += TickScaled(150.0);
  }
  e.Scale += TickScaled(0.015);
  const double life = Life(e);
  // The flight has three parts: outward for the first ten ticks, then five ticks of gathering
  // speed, and below a life of 20 the turn back to the thrower.
  if (life >= 25.0) {
    e.VerticalSpeed += TickScaled(10.0);
    MoveByRotatedVector(e.Position, e.AuxVector, e.Direction, true);
  } else {
    if (life < 20.0) {
      const float d = TurnTowardPoint(e.Position, e.AuxVector, e.StartPosition, e.PlaySpeed, true);
      if (d < 100.0f) {
        // Within 100 of the goal the javelin is pinned to it, so it cannot circle around a point
        // it keeps overshooting.
        std::copy(e.StartPosition, e.StartPosition + 3, e.Position);
        e.Scale += TickScaled(0.04);
        if (e.TickCount % 3 == 0) Fx().SpawnParticle(assets::BITMAP_POUNDING_BALL, e.Position, e.Angle, e.Light, 1, 1.0f);
      } else {
        Fx().SpawnParticlePaced(assets::BITMAP_POUNDING_BALL, e.Position, e.Angle, e.Light, 1, 1.0f);
      }
    }
    // PlaySpeed is the turning limit of the homing, not an animation speed. It grows by 1.5 per
    // tick, so the curve back tightens.
    e.PlaySpeed += TickScaled(1.5);
    MoveByRotatedVector(e.Position, e.AuxVector, e.Direction, true);
    e.VerticalSpeed = RandomOf(30) + 30.0f;
    // The forward speed goes -5, -13, -21 and so on in whole ticks, and stops growing once it has
    // passed -50.
    if (e.Direction[1] > -50.0f) e.Direction[1] -= TickScaled(8.0);
  }
  e.Angle[2] += TickScaled(e.VerticalSpeed);
  const float v = static_cast<float>(Life(e) / 10.0);
  e.BlendMeshLight = v;
  e.Alpha = v;
  const float w = static_cast<float>(std::sin(Life(e) * 0.1) * 30.0);
  // Subtypes 1 and 2 have their height replaced by opposite waves of up to 30 around the return
  // point, so they weave past each other. Subtype 0 keeps the height of its flight.
  if (e.SubType == 1) e.Position[2] = e.StartPosition[2] + w;
  if (e.SubType == 2) e.Position[2] = e.StartPosition[2] - w;
  AddEffectLight(e, 1.0f, 0.6f, 0.3f, 2);
  return true;
}

// ---- The arrow impact -----------------------------------------------------

void SetUpArrowImpact(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 1.0f;
  SetLife(e, 20.0);
  e.Scale = 1.8f;
  e.BlendMesh = -2;
  e.Direction[1] = -30.0f;
  e.Light[0] = 0.3f, e.Light[1] = 0.8f, e.Light[2] = 1.0f;
  static constexpr float kMuzzle[3] = {-10.0f, -80.0f, 200.0f};
  float d[3];
  // The offset has to be turned before the pitch is set to -30 below, or the start point would
  // tilt along with it.
  TurnByAngles(e.Angle, kMuzzle, d);
  for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
  e.Angle[0] = -30.0f;
  Fx().SpawnJointLit(assets::BITMAP_FLASH, e.Position, e.Position, e.Angle, kWhite, 4, &e, 40.0f, 50);
  e.SkillSerial = ReadHeroShotCounter();
}

bool StepArrowImpact(OBJECT& e, int, EffectFrame&) {
  e.Angle[0] -= TickScaled(5.0);
  e.Direction[1] -= TickScaled(8.0);
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // The strike's bolts are paced, so it strikes on a ticking frame.
  if (Life(e) < 2.0 && e.SubType == 0 && owner != nullptr && Ticking()) {
    // The bolts are spawned with this angle, so it must be set first. Subtype 1 marks the strike
    // as done: it prevents a second one and lets the next step end the effect. Without an owner no
    // strike comes and the life simply runs out.
    e.Angle[0] = 90.0f;
    e.SubType = 1;
    const float dx = RandomOf(100) - 50.0f;
    const float dy = RandomOf(100) - 50.0f;
    const float p[3] = {owner->Position[0] + dx, owner->Position[1] + dy, owner->Position[2] + 1200.0f};
    for (int sub : {2, 3}) Fx().SpawnJointPaced(assets::BITMAP_FLASH, p, p, e.Angle, sub, &e, 50.0f);
  } else if (e.SubType == 1) {
    e.Live = 0;
  }
  return true;
}

// ---- The blade wave -------------------------------------------------------

void SetUpSwordForce(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 0.25f;
  e.BlendMesh = 0;
  e.BlendMeshLight = 1.0f;
  // Subtypes 0 and 2 are the moving wave in two looks; 1 and 3 are the short-lived copies each of
  // them leaves behind.
  if (e.SubType == 0 || e.SubType == 2) {
    SetLife(e, 15.0);
    e.Scale = 0.0f;
    e.Position[2] += 100.0f;
    e.Direction[0] = e.Direction[2] = 0.0f;
    e.Direction[1] = -10.0f;
  } else if (e.SubType == 1 || e.SubType == 3) {
    SetLife(e, 5.0);
    e.Scale = 3.5f;
  }
}

void FadeBy(OBJECT& e, float v) {
  e.BlendMeshLight = v;
  e.Alpha = v;
  Grey(e.Light, v);
}

bool StepSwordForce(OBJECT& e, int, EffectFrame&) {
  const double life = Life(e);
  if (e.SubType == 1 || e.SubType == 3) {
    FadeBy(e, static_cast<float>(life / 10.0));
    return true;
  }
  if (e.SubType != 0 && e.SubType != 2) return true;
  // Growth lasts for about the first three ticks, 0.9 each, to a scale near 2.7. The copies
  // spawned meanwhile start at a fixed 3.5 and do not spawn more.
  if (life > 12.0) {
    e.Scale += TickScaled(0.9);
    e.Direction[1] -= TickScaled(2.0);
    SpawnChildEffect(assets::MODEL_SWORD_FORCE, e.SubType == 2 ? 3 : 1, e.Position, e.Angle, e.Light, &e, 0.0f, -1, true);
  } else {
    e.Scale -= TickScaled(0.05);
    FadeBy(e, static_cast<float>(life / 18.0));
    e.Direction[1] -= TickScaled(2.0);
    const float dx = RandomOf(30) - 15.0f;
    const float dy = RandomOf(30) - 15.0f;
    // The 100 taken off undoes the lift from the set-up, so sparks and fire start at the height
    // where the wave was created.
    const float p[3] = {e.Position[0] + dx, e.Position[1] + dy, e.Position[2] - 100.0f};
    for (int i = 0; i < 4; ++i) {
      const float a[3] = {RandomOf(60) + 150.0f, 0.0f, e.Angle[2]};
      Fx().SpawnJointPaced(assets::BITMAP_JOINT_SPARK, p, p, a, 0, nullptr, 10.0f);
      Fx().SpawnParticlePaced(assets::BITMAP_FIRE, p, a, e.Light, e.SubType == 2 ? 18 : 2, 1.5f);
    }
  }
  AddEffectLight(e, 1.0f, 0.8f, 0.6f, 1);
  return true;
}

}  // namespace siege_scenery

// A type needs both calls. Functions that serve several subtypes tell them apart themselves,
// because the registration knows only the type.
void RegisterSiegeSceneryEffects() {
  using namespace siege_scenery;
  SetEffectSetup(assets::MODEL_AURORA, SetUpAurora);
  SetEffectStep(assets::MODEL_AURORA, StepAurora);
  SetEffectSetup(assets::MODEL_TOWER_GATE_PLANE, SetUpGatePlane);
  SetEffectStep(assets::MODEL_TOWER_GATE_PLANE, StepGatePlane);
  SetEffectSetup(assets::MODEL_STUN_STONE, SetUpStunStone);
  SetEffectStep(assets::MODEL_STUN_STONE, StepStunStone);
  SetEffectSetup(assets::MODEL_MANA_RUNE, SetUpManaRune);
  SetEffectStep(assets::MODEL_MANA_RUNE, StepManaRune);
  SetEffectSetup(assets::MODEL_SKILL_JAVELIN, SetUpJavelin);
  SetEffectStep(assets::MODEL_SKILL_JAVELIN, StepJavelin);
  SetEffectSetup(assets::MODEL_ARROW_IMPACT, SetUpArrowImpact);
  SetEffectStep(assets::MODEL_ARROW_IMPACT, StepArrowImpact);
  SetEffectSetup(assets::MODEL_SWORD_FORCE, SetUpSwordForce);
  SetEffectStep(assets::MODEL_SWORD_FORCE, StepSwordForce);
}

}  // namespace qx::world::effects
