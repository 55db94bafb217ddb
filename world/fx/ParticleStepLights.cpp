// Type steps of the light motes: dust on the wind, embers rising from a
// hand or a fire, glows that circle a point or ride a bone.
#include <cmath>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsBases.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace step_lights {

using P = ParticleRecord&;
using S = ParticleStep&;

constexpr float kDegrees = 0.017453292f;

float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
// J(1000, 0.0004): a symmetric random value of at most 0.4.
float Jolt() { return (Rf(2001) - 1000.0f) * 0.0004f; }

// Drifts on the wind at speed s and climbs 5 s per tick.
void Drift(P p, S st, float s) {
  // In this function s is the speed and st the step; in the rules below, s is the step.
  const float* w = Wind();
  const float v[3] = {(Jolt() + w[0]) * s, (Jolt() + w[1]) * s, w[2] * s};
  MoveBy(p, st, v);
  p.Position[2] += st.Add(s * 5.0f);
}

void LightFollowsScale(P p) { LightGrey(p, p.Scale); }

// Sub-type 4: on the owner's bone held in Rotation; false when it ends.
bool OnBone(P p, S s) {
  // The bone is read only from a living player model of Kind 1. Die does not leave the function,
  // and returning true lets the caller finish its step from the last position.
  if (!OwnerAlive(p) || p.Owner->Type != assets::MODEL_PLAYER || p.Owner->Kind != 1) {
    s.Die();
    return true;  // the row's growth and fading still run
  }
  const assets::BMD* model = FindLoadedModel(assets::MODEL_PLAYER);
  // Rotation is cut to a whole bone index, so 20.0 means bone 20. The range test runs before
  // GetBoneTransform, and a missing model or a bad index ends in the same null exit below.
  const int bone = static_cast<int>(p.Rotation);
  const client::Matrix34* m = model != nullptr && bone >= 0 && bone < model->NumBones ? p.Owner->GetBoneTransform(bone)
                                                                                        : nullptr;
  if (m == nullptr) {
    s.Die();
    return false;
  }
  float at[3];
  // Angle serves as the point in the bone's space, not as a direction. The result is relative to
  // the owner, so its Position is added afterwards.
  assets::TransformPosition(*model, *m, p.Angle, at, false);
  for (int k = 0; k < 3; ++k) p.Position[k] = at[k] + p.Owner->Position[k];
  return true;
}

const StepTable::Row kLightRows[] = {
    {{0, 8}, [](P p, S s) {
       Drift(p, s, 0.5f);
       p.Scale -= s.Add(0.05f);
       LightFollowsScale(p);
       if (p.SubType == 8) Set3(p.Light, p.Scale, 0.5f * p.Scale, 0.3f * p.Scale);
       if (p.Scale <= 0.1f) s.Kill(p);
     }},
    {{2}, [](P p, S s) {
       Drift(p, s, 4.0f);
       p.Scale *= s.Pow(0.95f);
       LightFollowsScale(p);
       if (p.Scale <= 0.3f) s.Kill(p);
     }},
    {{7}, [](P p, S s) {
       // The sine swings by 5 around 10, so the climb stays between 5 and 15 per tick and never
       // turns into a fall.
       p.Position[2] += s.Add(std::sin(static_cast<float>(p.Life + Clock())) * 5.0f + 10.0f);
       p.Rotation += s.Add(30.0f);
       if (p.Life < 10.0) LightOver(p, s, 1.2f);
       if (p.Scale <= 0.1f) s.Kill(p);
     }},
    {{1, 5}, [](P p, S s) { p.Scale *= s.Pow(0.95f); LightTimes(p, s, 0.9f); }},
    {{3}, [](P p, S s) {
       if (!OwnerAlive(p)) return s.Die();
       p.Gravity += s.Add(5.0f);
       // The place is rebuilt from the owner on each update, so earlier rises do not add up. The
       // light still climbs because Gravity grows: from 0, full ticks put it 5, 10, then 15 above
       // the owner.
       Set3(p.Position, p.Owner->Position[0] + 2 * s.t, p.Owner->Position[1] - 2 * s.t,
            p.Owner->Position[2] + p.Gravity * s.t);
       p.Scale *= s.Pow(0.85f);
       LightTimes(p, s, 0.9f);
     }},
    {{4}, [](P p, S s) {
       if (!OnBone(p, s)) return;
       p.Gravity += s.Add((Rf(40) + 60) / 100.0f * 9.5f);
       // OnBone has just reset Position, so this is the whole height above the bone point and not
       // one more step. It rises because Gravity gains 5.7 to 9.5 per tick.
       p.Position[2] += s.Add(p.Gravity);
       p.Scale -= s.Add((Rf(400) + 400) / 10000.0f);
       LightOver(p, s, 1.35f);
     }},
    {{6}, [](P p, S s) {
       const float v[3] = {Jolt() * 0.5f, Jolt() * 0.5f, 0.0f};
       MoveBy(p, s, v);
       p.Position[2] += s.Add(2.5f);
       p.Scale *= s.Pow(0.95f);
       LightTimes(p, s, 0.95f);
       if (p.Scale <= 0.1f) s.Kill(p);
     }},
    {{9}, [](P p, S s) {
       p.Scale -= s.Add(0.011f);
       if (p.Life <= 0.0 || p.Scale <= 0.0f) SetLife(p, 0);
       if (p.Life >= 75.0)
         LightTimes(p, s, 1.05f);
       else
         LightOver(p, s, 1.05f);
     }},
    {{10}, [](P p, S s) {
       p.Rotation -= s.Add(10.0f);
       // A light without an owner skips this test. With one, it lasts while the owner lives and
       // its CurrentAction stays 244.
       if (p.Owner != nullptr && (!OwnerAlive(p) || p.Owner->CurrentAction != 244)) s.Die();
     }},
    {{11}, [](P p, S s) { p.Position[2] += s.Add(p.Gravity); p.Scale -= s.Add(0.0005f); }},
    {{12}, [](P p, S s) { p.Scale += s.Add(p.Life > 80.0 ? 0.02f : -0.005f); }},
    {{13}, [](P p, S s) {
       p.Position[1] -= s.Add(p.Gravity);
       p.Position[2] += s.Add(p.Gravity);
       p.Scale -= s.Add(0.001f);
     }},
    {{14}, [](P p, S s) { p.Scale *= s.Pow(0.95f); LightTimes(p, s, 0.98f); }},
    {{15}, [](P p, S s) {
       // StartPosition[2] is the angle of the circle in radians, not a height; x and y hold the
       // centre. Gravity sets both radius and climb: at 3, the radius is 6 and the light climbs 3
       // per tick.
       p.StartPosition[2] += s.Add((Rf(10) + 5) * 0.01f);
       p.Position[0] = p.StartPosition[0] + std::sin(p.StartPosition[2]) * p.Gravity * 2;
       p.Position[1] = p.StartPosition[1] + std::cos(p.StartPosition[2]) * p.Gravity * 2;
       p.Position[2] += s.Add(p.Gravity);
       p.Scale -= s.Add(0.001f);
       if (p.Life <= 20.0) p.Scale -= s.Add(0.01f);
       p.Alpha += s.Add(p.Life > 20.0 ? 0.1f : -0.1f);
       if (p.Alpha > 1.0f) p.Alpha = 1.0f;
       LightOfMotion(p, p.Alpha);
     }},
};
const StepTable kLight(kLightRows);

void StepLightOne(P p, S s) {
  switch (p.SubType) {
    case 2: p.Scale *= s.Pow(0.92f); break;
    case 3: p.Scale *= s.Pow(1.3f); LightTimes(p, s, 0.9f); break;
    case 4: break;
    case 5: SetLife(p, 5); LightTimes(p, s, 0.7f); break;
    default:
      // The fall uses Gravity before it is raised, so from 0 the first three full ticks drop the
      // light by 0, 1 and 2.
      p.Position[2] -= s.Add(p.Gravity);
      p.Position[1] -= s.Add(1.0f);
      p.Gravity += s.Add(1.0f);
      p.Scale *= s.Pow(0.95f);
      break;
  }
}

void Ballistic(P p, S s) {
  // Motion is the velocity and Gravity a constant pull, taken off before the move. With Motion[2]
  // at 5 and Gravity at 1, the light climbs 4, then 3, then 2.
  p.Motion[2] -= s.Add(p.Gravity);
  MoveBy(p, s, p.Motion);
  p.Angle[0] += s.Add(0.5f * L(p));
  p.Angle[1] += s.Add(0.5f * L(p));
  p.Scale += s.Add(0.04f);
  if (p.Life < 10.0) p.Alpha -= s.Add(0.1f);
  if (p.Life < 20.0) {
    p.Motion[0] *= s.Pow(0.6f);
    p.Motion[1] *= s.Pow(0.6f);
  }
}

void Warm(P p, S s) {
  for (float& c : p.Light) c += s.Add(L(p) * 0.125f * 0.02f);
}

void Spread(P p, S s, float spin) {
  p.Velocity[0] += s.Add(0.05f);
  p.Velocity[1] += s.Add(0.05f);
  p.Rotation += s.Add(spin);
}

void StepLightTwo(P p, S s) {
  switch (p.SubType) {
    case 3:
      p.Gravity += s.Add(0.2f);
      p.Scale -= s.Add(0.03f);
      if (p.Scale < 0.0f) return s.Die();
      FollowOwner(p, s);
      break;
    case 5:
      Ballistic(p, s);
      Set3(p.Light, p.Alpha, 0.0f, 0.6f * p.Alpha);
      if (p.Alpha < 0.0f) return s.Die();
      if (!FollowOwner(p, s)) return;
      Spread(p, s, 1.0f);
      break;
    case 6:
      Ballistic(p, s);
      LightGrey(p, p.Alpha);
      if (p.Alpha < 0.0f) s.Die();
      Spread(p, s, 2.0f);
      break;
    case 7:
      Ballistic(p, s);
      p.TextureIndex = 32002;
      // Alpha is multiplied in once per update, without the tick factor, and it compounds: alphas
      // of 0.9 and 0.8 leave 0.72 of the light before Warm adds some back.
      for (float& c : p.Light) c *= p.Alpha;
      if (p.Alpha < 0.0f) s.Die();
      Spread(p, s, 2.0f);
      Warm(p, s);
      break;
    default:
      Warm(p, s);
      p.Gravity += s.Add(0.2f);
      p.Position[2] += s.Add(p.Gravity);
      p.Scale -= s.Add(0.1f);
      break;
  }
}

void StepLightThree(P p, S s) {
  if (p.SubType == 0) {
    // Life drives the angle and Velocity[0] shifts its start, so lights of equal Life can sit at
    // different points of the circle. One unit of Life turns it by 0.1 radian, about 63 for a full
    // round.
    const float phase = (p.Velocity[0] + L(p)) * 0.1f;
    p.Position[0] = p.StartPosition[0] + std::sin(phase) * 35.0f;
    p.Position[1] = p.StartPosition[1] - std::cos(phase) * 35.0f;
    p.Position[2] += s.Add(p.Gravity * 0.1f);
    p.Scale -= s.Add(0.001f);
  } else if (p.SubType == 1) {
    // Size is a half sine over Life: 0 at 90, full at 45 and 0 again at 0.
    p.Scale = std::sin(2.0f * L(p) * kDegrees);
  }
}

const TypeStepRule kRules[] = {
    {{32002}, [](P p, S s) {
       // A sub-type that has no row in kLightRows is left unchanged by this step.
       if (StepRule rule = kLight.Find(p.SubType)) rule(p, s);
     }},
    {{32003}, StepLightOne},
    {{32004}, StepLightTwo},
    {{32005}, StepLightThree},
};

}  // namespace step_lights

RuleList<TypeStepRule> LightStepRules() { return {step_lights::kRules, std::size(step_lights::kRules)}; }

}  // namespace qx::world::fx
