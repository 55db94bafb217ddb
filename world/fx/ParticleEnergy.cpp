// Type steps of the energy balls, lightning flashes, shock waves, holes and
// glows, and the creation rules of the rings, holes and masks.
#include <cmath>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace energy {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;
using S = ParticleStep&;

// Converts the double-typed life to float for the steps' arithmetic; Life is already lowered by
// this update when a step runs.
float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
// The colour may be negative, as StepLightning passes it to darken the ground.
void GroundLight(const ParticleRecord& p, float r, float g, float b, int radius) {
  const float colour[3] = {r, g, b};
  AddTerrainLight(p.Position[0], p.Position[1], colour, radius, Terrain().TerrainFrameLight);
}

// Over the owner's head while the owner has a model; false when it has none.
bool OverOwner(P p, S s) {
  if (!OwnerAlive(p) || FindLoadedModel(p.Owner->Type) == nullptr) return false;
  Set3(p.Position, p.Owner->Position[0], p.Owner->Position[1], p.Owner->Position[2] + 80 * s.t);
  return true;
}

void StepEnergy(P p, S s) {
  // For this type Gravity is the turn speed per tick, not a fall.
  p.Rotation += s.Add(p.Gravity);
  switch (p.SubType) {
    // The light is set outright from the remaining life, so the colour given at the spawn is lost:
    // at life 7.5 it is a grey of 0.5.
    case 1: LightGrey(p, L(p) / 15); p.Scale += s.Add(0.1f); break;
    case 2:
      for (float& c : p.Light) c -= s.Add(0.01f);
      break;
    case 3:
    case 4: {
      if (p.Owner != nullptr && !OwnerAlive(p)) return s.Die();
      assets::BMD* model = OwnerAlive(p) ? FindLoadedModel(p.Owner->Type) : nullptr;
      const int bone = p.SubType == 3 ? 37 : 28;
      // The test against 37 covers both bones, 37 and 28. If it fails, the particle keeps its
      // place and its light for this step.
      const client::Matrix34* m = model != nullptr && model->NumBones > 37 ? p.Owner->GetBoneTransform(bone) : nullptr;
      if (m == nullptr) break;
      // The model is looked up by type and not by owner, so its origin is set again for the
      // particle at hand before the transform.
      Copy3(model->BodyOrigin, p.Owner->Position);
      const float origin[3] = {0.0f, 0.0f, 0.0f};
      assets::TransformPosition(*model, *m, origin, p.Position, true);
      LightOver(p, s, 1.01f);
      break;
    }
    case 5:
      if (p.Owner != nullptr && !OwnerAlive(p)) return s.Die();
      if (OverOwner(p, s)) LightOver(p, s, 1.01f);
      break;
    case 7: LightTimes(p, s, 0.97f); break;
    default: break;
  }
}

void StepLightning(P p, S) {
  // The random cell 0 to 3 makes the bolt flicker; the quads of type 32065 pick their quarter of
  // the strip by it.
  p.Frame = R(4);
  const float v = L(p) / 5;
  LightGrey(p, v);
  // Two contributions overlap: a wide dark one of radius 6, then a bluish one of radius 4 inside
  // it. At life 5, v is 1 and they are -0.6 grey and (0.2, 0.4, 1).
  GroundLight(p, -0.6f * v, -0.6f * v, -0.6f * v, 6);
  GroundLight(p, 0.2f * v, 0.4f * v, v, 4);
}

void StepLightningOne(P p, S s) {
  p.Rotation = static_cast<float>(static_cast<int64_t>(Clock()) % 1000) * 0.001f;
  const float v = L(p) / 10;
  GroundLight(p, 0.5f * v, v, 0.8f * v, 3);
  // Other sub-types light the ground and stop here. Sub-type 2 needs a live owner and ends without
  // one, a null owner included.
  if (p.SubType != 2) return;
  if (!OwnerAlive(p)) return s.Die();
  p.Scale += s.Add(0.1f);
  Set3(p.Light, 0.5f * v, v, 0.8f * v);
  Set3(p.Position, p.Owner->Position[0], p.Owner->Position[1], p.Owner->Position[2] + 80 * s.t);
}

// With the creation life of 30 and whole ticks, the first step sees life 29. Ten steps brighten
// the grey from 0.1 to about 0.26, the next twenty shrink the hole by 0.08 each, and the last ten
// of those also divide the light by 1.3.
void StepHole(P p, S s) {
  p.Rotation += s.Add(5.0f);
  if (p.Life < 20.0) {
    p.Scale -= s.Add(0.08f);
    if (p.Life < 10.0) LightOver(p, s, 1.3f);
  } else if (p.Life < 30.0) {
    LightTimes(p, s, 1.1f);
  }
}

void StepShockWave(P p, S s) {
  switch (p.SubType) {
    case 0: LightOver(p, s, 1.5f); p.Scale += s.Add(0.8f); break;
    case 3: LightOver(p, s, 1.8f); p.Scale += s.Add(0.3f); break;
    case 4:
      p.Alpha -= s.Add(0.001f);
      if (p.Alpha <= 0.0f) s.Die();
      // Red is divided by less than green and blue, so the wave turns redder as it fades.
      p.Light[0] /= s.Pow(1.01f);
      p.Light[1] /= s.Pow(1.03f);
      p.Light[2] /= s.Pow(1.03f);
      // Gravity is the growth speed here and is raised after its use: starting from 6, the scale
      // grows by 0.09 in the first whole tick and by 0.126 in the second.
      p.Scale += s.Add(0.015f * p.Gravity);
      p.Gravity += s.Add(2.4f);
      break;
    default: break;
  }
}

void StepMask(P p, S s) {
  LightOver(p, s, 1.1f);
  p.Scale += s.Add(0.02f);
  // Sub-type 0 leaves copies of sub-type 1 at its starting point on about half of the logic ticks.
  // The copies fail this test, so they spawn nothing further.
  if (p.SubType == 0 && R(2) == 1) {
    const float colour[3] = {0.8f, 0.3f, 0.3f};
    const float at[3] = {p.StartPosition[0], p.StartPosition[1], p.StartPosition[2]};
    const float angle[3] = {p.Angle[0], p.Angle[1], p.Angle[2]};
    SpawnParticlePaced(31761, at, angle, colour, 1, 1.3f, nullptr);
  }
}

// These rules run on a record that SpawnParticle has already filled, so whatever a rule leaves
// alone keeps its default. A 32279 of sub-type 1, for instance, matches no branch and lives the
// default 2 ticks.
const TypeCreateRule kCreateRules[] = {
    {{32266}, [](P p, A) {
       SetLife(p, 30);
       p.Rotation = Rf(360);
       LightGrey(p, 0.1f);
     }},
    {{32279}, [](P p, A a) {
       if (p.SubType == 0) {
         SetLife(p, 7);
         p.Scale = a.Scale;
       } else if (p.SubType == 3) {
         SetLife(p, 7);
       } else if (p.SubType == 4) {
         p.Alpha = 1;
         SetLife(p, 7);
         p.Scale = a.Scale;
         p.Gravity = 6;
       }
     }},
    {{32313}, [](P p, A) { SetLife(p, 20); }},
    {{31761}, [](P p, A) { SetLife(p, 30); }},
    {{32389, 32390, 32391}, [](P p, A a) {
       if (p.SubType != 0) return;
       SetLife(p, 5);
       p.Rotation = Rf(360);
       p.Gravity = 0;
       p.Alpha = 1;
       // The requested colour is kept in Motion and the light starts black; the type's step
       // rebuilds the light from Motion times Alpha.
       Copy3(p.Motion, a.Light);
       LightGrey(p, 0.0f);
     }},
};

const TypeStepRule kStepRules[] = {
    {{32054}, StepEnergy},
    {{32065}, StepLightning},
    {{32066}, StepLightningOne},
    {{32389, 32390, 32391}, [](P p, S s) {
       if (p.SubType != 0) return;
       // In whole ticks the life of 5 runs out first: five steps take Alpha from 1 to 0.25, above
       // the limit of 0.1.
       p.Alpha -= s.Add(0.15f);
       if (p.Alpha < 0.1f) s.Die();
       LightOfMotion(p, p.Alpha);
     }},
    {{32266}, StepHole},
    {{32279}, StepShockWave},
    {{32293}, [](P p, S s) {
       // Sub-type 2 fades from the start. The others brighten until life drops below 10 and then
       // fade at the same rate.
       if (p.SubType == 2)
         LightOver(p, s, 1.03f);
       else if (p.Life >= 10.0)
         LightTimes(p, s, 1.16f);
       else
         LightOver(p, s, 1.16f);
       p.Position[2] += s.Add(p.Gravity);
     }},
    {{32313}, [](P p, S s) {
       // The loss shrinks with the life: from life 20 in whole ticks it is 0.095 first and 0.95 in
       // total.
       for (float& c : p.Light) c -= s.Add(L(p) * 0.005f);
     }},
    {{31761}, StepMask},
    {{32039}, [](P p, S s) {
       // Gravity is the growth speed here, so the size grows faster with age.
       p.Gravity += s.Add(0.01f);
       p.Scale += s.Add(p.Gravity);
       LightGrey(p, L(p) / 10);
     }},
};

}  // namespace energy

RuleList<TypeCreateRule> EnergyCreateRules() { return {energy::kCreateRules, std::size(energy::kCreateRules)}; }
RuleList<TypeStepRule> EnergyStepRules() { return {energy::kStepRules, std::size(energy::kStepRules)}; }

}  // namespace qx::world::fx
