// The energy joints (orbs and ribbons of buffs and summons): homing energy
// that flies out and comes back to its owner, energy sitting on the owner's
// anchors and bones in a pulse, a returning orb and a pounding ball; and the
// sparks that speed up and fade.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "audio/AudioService.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/CompoundSpawners.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace energy_cases {

float RandF(int n) { return static_cast<float>(JointRand() % n); }
float T(const JointFrame& f) { return static_cast<float>(f.TickFactor); }

// This set and the Attached one do not overlap. Subtypes 42 and 43 have their own functions, and
// numbers in none of these, such as 7 or 34 to 41, are left untouched by UpdateEnergyJoint.
bool Homing(int s) {
  return s == 0 || s == 1 || s == 6 || s == 9 || s == 12 || s == 13 || s == 16 || s == 44 || s == 45 || s == 46;
}
bool Attached(int s) {
  return (s >= 2 && s <= 5) || s == 8 || s == 10 || s == 11 || s == 14 || s == 15 || (s >= 17 && s <= 33) ||
         (s >= 47 && s <= 57);
}

void GreenGroundLight(const JointRecord& j) {
  const float l = (RandF(4) + 8.0f) * 0.03f;
  LightGroundUnderJoint(j, 0.4f * l, l, 0.8f * l, 2);
}

// The owner is read without a test, so callers must have turned away a null one first.
void OwnerAim(const JointRecord& j, float lift, float aim[3]) {
  std::copy(j.Owner->Position, j.Owner->Position + 3, aim);
  aim[2] += lift;
}

// Freed on catch (with its particle and sound); false then.
bool HomeIn(JointRecord& j, const JointFrame& f, const float aim[3], float growth, float cap, bool particle) {
  // Speed also serves as the turn allowance, so the orb steers harder as it gets faster. A growth
  // of 5 with a cap of 30 takes six full ticks from rest. Coming within 35 of the aim counts as
  // the catch, and after a false answer the joint must not be used.
  j.Speed = std::min(j.Speed + growth * T(f), cap);
  const float d = HomingTurn(j, aim, j.Speed, f.TickFactor);
  if (d > 35.0f) return true;
  if (particle) SpawnParticlePaced(32066, j.Position, j.Angle, j.Light, 1, 1.0f, nullptr);
  audio::PlaySoundEffect(35);
  FreeJoint(&j);
  return false;
}

void Climb(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  // Aux scales the sideways drift and may be negative, which sends the orb to the other side.
  // Subtypes 12 and 13 use it cut to a whole number, 16 and 46 as it is.
  const int spread = static_cast<int>(j.Aux);
  switch (s) {
    case 0:
    case 45:
      j.Angle[2] += 10.0f * T(f);
      j.Position[2] += 6.0f * T(f);
      break;
    case 12:
      j.Angle[2] += 15.0f * T(f);
      j.Position[0] += RandF(5) * static_cast<float>(spread) * T(f);
      j.Position[1] += RandF(5) * static_cast<float>(spread) * T(f);
      j.Position[2] += 6.0f * T(f);
      break;
    case 16:
    case 46:
      j.Angle[2] -= 20.0f * j.Aux * T(f);
      j.Position[0] += j.Aux * (RandF(5) + 3.0f) * T(f);
      j.Position[1] += j.Aux * (RandF(5) + 3.0f) * T(f);
      j.Position[2] += 8.0f * T(f);
      break;
    case 13: {
      // In C++ a remainder takes the sign of the dividend, so a negative spread could give -2 for
      // -7 % 5. Adding 5 and taking the remainder again folds that to 3, keeping the wobble within
      // 0 to 4.
      const auto wobble = [&] { return static_cast<float>(((spread * JointRand()) % 5 + 5) % 5); };
      j.Angle[2] -= 20.0f * T(f);
      j.Position[0] += wobble() * T(f);
      j.Position[1] += wobble() * T(f);
      j.Position[2] += 6.0f * T(f);
      break;
    }
    default:
      j.Angle[2] -= 10.0f * T(f);
      j.Position[2] += 5.0f * T(f);
      break;
  }
}

bool HomingEnergy(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  const bool aimsAtOwner = s != 6 && s != 9;
  // Subtypes 6 and 9 fly to the stored TargetPoint and can do without an owner. The rest read the
  // owner's position below, so they end here when it is missing.
  if (aimsAtOwner && !j.Owner) {
    FreeJoint(&j);
    return false;
  }
  // Most subtypes climb while at least 100 of life remains and then home in. Subtype 44 does not
  // climb: from 120 down to 10 it steers without a catch test, and outside that band it uses
  // HomeIn, which can free it.
  if (s != 44 && j.Life >= 100.0) {
    Climb(j, f);
  } else if (s == 44 && j.Life >= 10.0 && j.Life <= 120.0) {
    float aim[3] = {};
    std::copy(j.TargetPoint, j.TargetPoint + 3, aim);
    if (j.Life >= 20.0) {
      j.Speed = std::min(j.Speed + 10.0f * T(f), 20.0f);
      OwnerAim(j, 120.0f, aim);
    } else {
      j.Speed = std::min(j.Speed + 12.0f * T(f), 20.0f);
      // The angle lies between about 0.0095 and 0.021 radians, so the cosine is almost 1 and the
      // sine almost 0: the head slides about one unit per tick along X.
      const float a = 3.14159265f / (RandF(180) + 150.0f);
      j.Position[0] += std::cos(a) * T(f);
      j.Position[1] += std::sin(a) * T(f);
    }
    TurnTowardPoint(j.Position, j.Angle, aim, j.Speed, true);
  } else {
    float aim[3] = {};
    if (aimsAtOwner)
      OwnerAim(j, 120.0f, aim);
    else
      std::copy(j.TargetPoint, j.TargetPoint + 3, aim);
    const bool fast = s == 12 || s == 13 || s == 16 || s == 46;
    if (!HomeIn(j, f, aim, fast ? 7.0f : 5.0f, fast ? 40.0f : 30.0f, true)) return false;
  }
  GreenGroundLight(j);
  const float turn = RandF(360);
  switch (s) {
    case 6:
    case 9: SpawnParticlePaced(32066, j.Position, j.Angle, j.Light, 3, 0.05f, nullptr); break;
    case 12:
    case 13:
    case 44: {
      const float big = s == 44 ? 0.2f : 1.0f, small = s == 44 ? 0.1f : 1.0f;
      SpawnSprite(32002, j.Position, big, j.Light, nullptr, turn, 0);
      SpawnSprite(32114, j.Position, small, j.Light, nullptr, RandF(360), 0);
      break;
    }
    case 16:
    case 46: {
      const float c[3] = {0.4f, s == 16 ? 0.8f : 1.0f, s == 16 ? 1.0f : 0.4f};
      SpawnParticlePaced(32101, j.Position, j.Angle, c, 31, 0.8f, nullptr);
      break;
    }
    case 45: {
      const float white[3] = {1.0f, 1.0f, 1.0f};
      SpawnSprite(32231, j.Position, 0.3f, white, j.Owner, turn, 0);
      break;
    }
    default: SpawnParticlePaced(32066, j.Position, j.Angle, j.Light, 0, 1.0f, nullptr); break;
  }
  return true;
}

// Answers a slot of the owner's BoneAnchor, or -1 for none. Subtypes 48 to 53 and 57 get -1
// because AttachedEnergy places them straight from a bone. For 54, ParamA 0 to 3 maps to slots 3,
// 2, 5 and 4, and another value gives -1, which leaves the position as it was.
int AnchorOf(int s, int paramA) {
  switch (s) {
    case 2: case 4: case 5: case 8: case 10: case 14: case 17: case 18: case 22: case 24: case 28: case 55: return 0;
    case 3: case 11: case 15: case 19: case 23: case 25: case 29: case 47: case 56: return 1;
    case 20: case 30: return 2;
    case 21: case 31: return 3;
    case 26: case 32: return 4;
    case 27: case 33: return 5;
    case 54: {
      static constexpr int kSlots[4] = {3, 2, 5, 4};
      return paramA >= 0 && paramA < 4 ? kSlots[paramA] : -1;
    }
    default: return -1;
  }
}

bool AttachedEnergy(JointRecord& j, const JointFrame& f) {
  // This check must come first, since the owner is read without a further test in the lines below.
  if (FreeWithoutLiveOwner(j)) return false;
  const int s = j.SubType;
  const int anchor = AnchorOf(s, j.ParamA);
  if (anchor >= 0) std::copy(j.Owner->BoneAnchor[anchor], j.Owner->BoneAnchor[anchor] + 3, j.Position);
  if (s == 8) j.Scale += 10.1f * T(f);
  const float origin[3] = {};
  if (s >= 48 && s <= 53) {
    // The subtype indexes this table from 48 on, so 50 takes entry 2, bone 32. The range test
    // above must match the table's length.
    static constexpr int kBones[6] = {24, 28, 32, 44, 48, 52};
    OwnerBoneWorldPoint(*j.Owner, kBones[s - 48], origin, j.Position);
  }
  if (s == 57) OwnerBoneWorldPoint(*j.Owner, j.ParamA, origin, j.Position);
  // One full swing takes about 3142 ms. It is driven by world time, so joints of the same subtype
  // pulse together; for subtype 2 the factor moves between 0.5 and 1.1.
  const float wave = static_cast<float>(std::sin(0.002 * client::WorldTimeMs));
  const float zero[3] = {};
  switch (s) {
    case 2:
    case 3:
    case 14:
    case 15: {
      const float p = 0.8f + 0.3f * wave;
      const bool purple = s <= 3;
      const float c[3] = {(purple ? 0.5f : 1.0f) * p * j.Light[0], 0.1f * p * j.Light[1],
                          (purple ? 1.0f : 0.1f) * p * j.Light[2]};
      SpawnParticle(32066, j.Position, zero, c, purple ? 0 : 4, 1.0f, nullptr);
      break;
    }
    case 22:
    case 23: {
      const float p = 0.8f + 0.2f * wave;
      const float c[3] = {p * j.Light[0], p * j.Light[1], p * j.Light[2]};
      SpawnParticle(32066, j.Position, zero, c, 4, 1.0f, nullptr);
      break;
    }
    case 24:
    case 25:
    case 54: {
      const float p = s == 54 ? 0.1f * wave : 0.2f + 0.1f * wave;
      const float c[3] = {p * j.Light[0], p * j.Light[1], p * j.Light[2]};
      SpawnSprite(s == 54 ? 32018 : 32132, j.Position, p, c, j.Owner, 0.0f, 0);
      break;
    }
    default: break;
  }
  return true;
}

bool ReturningOrb(JointRecord& j, const JointFrame& f) {
  if (!j.Owner) {
    FreeJoint(&j);
    return false;
  }
  // While 60 or more of life is left the orb rises and brightens slowly. After that the colour is
  // set outright, so the return looks the same however far the brightening had got.
  if (j.Life >= 60.0) {
    j.Position[2] += T(f);
    j.Light[0] += 0.002f * T(f);
    j.Light[1] += 0.0015f * T(f);
    j.Light[2] += 0.011f * T(f);
  } else {
    j.Light[0] = 0.4f;
    j.Light[1] = 0.3f;
    j.Light[2] = 2.2f;
    float aim[3] = {};
    OwnerAim(j, 260.0f, aim);
    if (!HomeIn(j, f, aim, 5.0f, 30.0f, false)) return false;
  }
  GreenGroundLight(j);
  SpawnParticlePaced(32066, j.Position, j.Angle, j.Light, 5, 0.12f, nullptr);
  return true;
}

bool PoundingBall(JointRecord& j, const JointFrame& f) {
  if (!j.Owner) {
    FreeJoint(&j);
    return false;
  }
  j.Speed = std::min(j.Speed + 5.0f * T(f), 40.0f);
  float aim[3] = {};
  OwnerAim(j, 100.0f, aim);
  // The heading around Z is set straight to the owner before the limited turn, so that the ball
  // does not lag sideways behind a moving owner.
  j.Angle[2] = CalcHeadingAngle(j.Position, aim);
  const float d = TurnTowardPoint(j.Position, j.Angle, aim, j.Speed, true);
  // Both limits end the ball, but only the near one counts as a hit and bursts, 60 below the head.
  // At 550 or more it has lost its owner and goes without a burst.
  if (d <= 60.0f || d >= 550.0f) {
    if (d <= 60.0f) {
      const float at[3] = {j.Position[0], j.Position[1], j.Position[2] - 60.0f};
      effects::SpawnSparkBurst(at, false, 1);
      effects::SpawnSparkBurst(at, false, 4);
    }
    FreeJoint(&j);
    return false;
  }
  const float l = (RandF(4) + 8.0f) * 0.03f;
  LightGroundUnderJoint(j, l, 0.4f * l, 0.3f * l, 1);
  // This stays between 0 and 0.2, so the ball's size breathes between 0.7 and 0.9.
  const float q = (static_cast<float>(std::sin(0.002 * client::WorldTimeMs)) + 1.0f) * 0.1f;
  const float ball[3] = {q + 2.0f, q + 1.0f, q + 1.0f};
  const float time = static_cast<float>(client::WorldTimeMs);
  SpawnSprite(32265, j.Position, q + 0.7f, ball, nullptr, time / 10.0f, 0);
  for (float turn : {-0.1f * time, 0.12f * time}) {
    const float glow[3] = {2.0f + 0.03f * RandF(10), 0.4f + 0.03f * RandF(10), 0.4f + 0.03f * RandF(10)};
    SpawnSprite(32002, j.Position, 2.0f, glow, nullptr, turn, 0);
  }
  const float smoke[3] = {1.0f, 0.6f, 0.4f};
  SpawnParticlePaced(32101, j.Position, j.Angle, smoke, 31, 1.0f, nullptr);
  return true;
}

void Spark(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  if (s != 1 && s != 3 && s != 4) return;
  j.Speed += (s == 1 ? 0.3f : 0.1f) * T(f);
  // All three channels are filled from the faded red, so the spark turns grey at once whatever
  // green and blue held. For subtype 1, a factor of 1.4 takes 0.7 to 0.5.
  const float red = j.Light[0] / static_cast<float>(client::PowTickFactor(s == 1 ? 1.4 : 1.1));
  std::fill(j.Light, j.Light + 3, red);
}

}  // namespace energy_cases

using namespace energy_cases;

bool UpdateEnergyJoint(JointRecord& j, int /*index*/, const JointFrame& f) {
  // The type must be tested first: subtypes 1, 3 and 4 of 32222 would otherwise be taken by the
  // Homing and Attached sets. Below this, false means the joint was freed.
  if (j.Type == 32222) {
    Spark(j, f);
    return true;
  }
  const int s = j.SubType;
  if (Homing(s)) return HomingEnergy(j, f);
  if (Attached(s)) return AttachedEnergy(j, f);
  if (s == 42) return ReturningOrb(j, f);
  if (s == 43) return PoundingBall(j, f);
  return true;
}

}  // namespace qx::world::fx
