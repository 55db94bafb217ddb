/*
 * Computes spawn points, timer crossings, angles and random numbers for the effect code. The
 * functions keep no state of their own; they read the object's pose, the frame clock and the
 * game's random generator.
 */
#include "world/character/CharacterEffectPoints.h"

#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BoneAnimation.h"
#include "platform/Random.h"

namespace qx::world {

bool BonePoint(const assets::BMD& model, const OBJECT& object, int bone, float x, float y, float z, float out[3]) {
  // The index is checked against the model before the object's bone buffer is asked for it, and
  // the buffer may still lack the bone.
  if (bone < 0 || bone >= model.NumBones) return false;
  const client::Matrix34* m = object.GetBoneTransform(bone);
  if (m == nullptr) return false;
  const float local[3] = {x, y, z};
  assets::TransformPosition(model, *m, local, out, true);
  return true;
}

void ForwardPoint(const OBJECT& object, float d, float out[3]) {
  // Angle 0 faces negative y and 90 faces positive x: with d = 100 the point moves by (0, -100) or
  // (100, 0).
  const float a = object.Angle[2] * 3.14159265358979f / 180.0f;
  out[0] = object.Position[0] + d * std::sin(a);
  out[1] = object.Position[1] - d * std::cos(a);
  out[2] = object.Position[2];
}

void TurnedPoint(const float base[3], const float angle[3], float x, float y, float z, float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angle, m);
  const float offset[3] = {x, y, z};
  float turned[3];
  client::RotateVector(offset, m, turned);
  for (int i = 0; i < 3; ++i) out[i] = base[i] + turned[i];
}

bool PassesPeriodic(const client::FrameStepRange& timer, int period, int phase) {
  if (period <= 0) return false;
  // A step of no length is tested by remainder: with period 10 and phase 3, a timer resting at 23
  // passes because 20 divides evenly.
  if (timer.current == timer.previous) {
    const double r = std::fmod(timer.current - phase, static_cast<double>(period));
    return r == 0.0;
  }
  return timer.PassesPhase(period, phase);
}

float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
  return a < 0.0f ? a + 360.0f : a;
}

float AngleDifference(float current, float target) {
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  // Exactly 180 stays positive.
  float d = WrapDegrees(target - current);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

int RandomBelow(int n) { return n > 0 ? client::Rand() % n : 0; }

// The + 1 makes hi reachable: 2..5 draws from four values. A hi below lo gives lo.
int RandomBetween(int lo, int hi) { return lo + RandomBelow(hi - lo + 1); }

double CharacterTickFactor() { return client::GetTickFactor(); }

bool CharacterLogicTick() { return client::SDKChrono::Instance().IsLogicTick(); }

}  // namespace qx::world
