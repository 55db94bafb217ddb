/*
 * Draws a loose piece's launch values from a row and advances the piece one frame at a time. Each
 * motion is a launch and a step that belong together, since they give the same field different
 * meanings: a tumble reads VerticalSpeed as upward speed and moves along Direction, a bounce reads
 * it as gravity and moves along AuxVector. Both steps report ground contact, so a caller can add
 * its own landing effects.
 */
#include "world/effects/DebrisMotion.h"

#include "platform/Random.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"

namespace qx::world::effects {

float RandomValue::Draw() const {
  // Fixed(25) gives (0 + 0) * 0 + 25 without touching the random sequence; {16, 35, 1, 0} gives 35
  // to 50.
  const float r = range > 0 ? RandomOf(range) : 0.0f;
  return (r + add) * mul + plus;
}

namespace {

// Angle z r(360) and the local (0, v, 0) turned by Angle into out.
void TurnOut(OBJECT& e, float v, float out[3]) {
  e.Angle[2] = RandomOf(360);
  const float local[3] = {0.0f, v, 0.0f};
  TurnByAngles(e.Angle, local, out);
}

}  // namespace

void LaunchTumble(OBJECT& e, const TumbleLaunchRow& row) {
  const float v = row.speed.Draw();
  TurnOut(e, v, e.Direction);
  e.VerticalSpeed = row.verticalSpeed.Draw();
  e.Scale = row.scale.Draw();
  family::SetLife(e, row.life.Draw());
}

void FreshAngles(OBJECT& e) {
  for (float& a : e.Angle) a = RandomOf(360);
}

bool StepTumble(OBJECT& e, const TumbleRow& row) {
  for (int i = 0; i < 3; ++i) e.Position[i] += row.unscaledMove ? e.Direction[i] : TickScaled(e.Direction[i]);
  const float damp = TickPow(0.9);
  for (float& d : e.Direction) d *= damp;
  const auto gravity = [&] { e.VerticalSpeed -= TickScaled(row.gravity); };
  if (!row.heightFirst) gravity();
  e.Position[2] += TickScaled(e.VerticalSpeed);
  // Works against the damping above: 0.9 times a growth of 1.1 leaves 0.99 per tick, so the piece
  // hardly slows.
  if (row.growth != 0.0f && (!row.growthOnSubtypeOne || e.SubType == 1)) {
    const float grow = TickPow(row.growth);
    for (float& d : e.Direction) d *= grow;
  }
  if (row.heightFirst) gravity();
  float spin = row.airSpin;
  const float ground = GroundUnder(e.Position);
  const bool landed = ground > e.Position[2];
  if (landed) {
    e.Position[2] = ground;
    e.VerticalSpeed *= -row.rebound;
    StepLife(e, row.groundLifeLoss);
    spin = 128.0f;
  }
  e.Angle[0] -= TickScaled(e.Scale * spin);
  // Life 40 gives 4 and life 5 gives 0.5, so the piece starts to fade only in its last ten ticks.
  if (row.alphaFollowsLife) e.Alpha = static_cast<float>(e.LifeTime.current / 10.0);
  return landed;
}

void LaunchBounce(OBJECT& e, const BounceLaunchRow& row, float scaleArgument) {
  family::SetLife(e, row.life.Draw());
  if (row.scaleFrom == BounceLaunchRow::ScaleFrom::kRow) e.Scale = row.scale.Draw();
  if (row.scaleFrom == BounceLaunchRow::ScaleFrom::kArgument) e.Scale = scaleArgument;
  e.PlaySpeed = row.playSpeed;
  e.CharacterIndex = -1;
  e.VerticalSpeed = row.gravity.Draw();
  TurnOut(e, row.speed.Draw(), e.AuxVector);
  const float up = row.up.Draw();
  e.AuxVector[2] = row.upAdds ? e.AuxVector[2] + up : up;
  // Overwrites the spawner's SubType, so a kind that chooses its step by subtype must leave this
  // off.
  if (row.randomSpin) e.SubType = client::Rand() % 2;
  if (row.grey) {
    const float grey = 0.5f + 0.1f * RandomOf(6);
    e.Light[0] = e.Light[1] = e.Light[2] = grey;
  }
  // StepBounce adds Direction z to the height in its landing test, so a leftover value would shift
  // the ground contact.
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
}

bool StepBounce(OBJECT& e, const BounceRow& row) {
  e.AuxVector[2] -= TickScaled(e.VerticalSpeed);
  for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.AuxVector[i]);
  const float life = static_cast<float>(e.LifeTime.current);
  if (row.spinAlways != 0.0f) {
    e.Angle[0] += row.spinAlways * life;
    e.Angle[1] += row.spinAlways * life;
  }
  const float ground = GroundUnder(e.Position) + row.lift;
  const bool landed = ground >= e.Position[2] + e.Direction[2];
  if (landed) {
    e.Position[2] = ground;
    const float damp = TickPow(row.friction);
    e.AuxVector[0] *= damp;
    e.AuxVector[1] *= damp;
    // The kick shrinks with life: in the golem row a z of -30 becomes 6 at life 60 and hops again,
    // but -6 at life 40, which settles to 0.
    e.AuxVector[2] += row.kick * life;
    if (e.AuxVector[2] < row.settle) e.AuxVector[2] = 0.0f;
    e.Alpha -= TickScaled(row.fade);
  } else if (row.airSpin != 0.0f) {
    const float turn = (e.SubType == 0 ? row.airSpin : -row.airSpin) * life;
    e.Angle[0] += turn;
    e.Angle[1] += turn;
  }
  return landed;
}

const BounceRow kShardBounce{0.0f, 0.6f, 1.0f, 0.5f, 0.1f, 0.5f, 0.0f};
const BounceLaunchRow kShardLaunch{{16, 35.0f, 1.0f, 0.0f}, {13, 3.0f, 0.2f, 0.0f}, BounceLaunchRow::ScaleFrom::kRow,
                                   0.0f, {3, 3.0f, 1.0f, 0.0f}, {128, 64.0f, 0.1f, 0.0f}, Fixed(25.0f),
                                   true, false, false};
const BounceRow kGolemBounce{20.0f, 0.8f, 0.6f, 5.0f, 0.05f, 0.0f, 0.15f};
const BounceLaunchRow kGolemLaunch{{30, 30.0f, 1.0f, 0.0f}, Fixed(0.17f), BounceLaunchRow::ScaleFrom::kRow, 0.0f,
                                   Fixed(3.5f), {64, 48.0f, 0.1f, 0.0f}, Fixed(15.0f), false, true, false};

}  // namespace qx::world::effects
