// Type steps of the sparks, blood drops, explosions and hit marks.
#include <cmath>

#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterFrameServices.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace step_sparks {

using P = ParticleRecord&;
using S = ParticleStep&;

constexpr float kDegrees = 0.017453292f;

void Rise(P p, S s) { p.Position[2] += s.Add(p.Gravity); }

// Lands on the ground, bouncing back at 0.6 of its speed and losing life.
void HardBounce(P p, S s) {
  const float ground = GroundAt(p.Position[0], p.Position[1]);
  if (ground > p.Position[2]) {
    p.Position[2] = ground;
    // Gravity is the upward speed, so a fall of -10 becomes a climb of 6.
    p.Gravity = -p.Gravity * 0.6f;
    // PrevLife is stored before the cut, so the two values span the life that the bounce takes
    // away.
    p.PrevLife = p.Life;
    p.Life -= 4.0 * s.t;
  }
}

void Bounce(P p, S s, float h, float k, float c) {
  const float ground = GroundAt(p.Position[0], p.Position[1]);
  // h is the clearance above the ground, k the share of speed kept and c the life lost per bounce.
  // The Gravity test keeps a spark that is already climbing from being turned back down: with k at
  // 0.3, -10 becomes 3, and 3 is left alone.
  if (p.Position[2] < ground + h && p.Gravity < 0.0f) {
    p.Position[2] = ground + h;
    p.Gravity = -p.Gravity * k;
    p.PrevLife = p.Life;
    p.Life -= c * s.t;
  }
}

void MoveByVelocity(P p, S s) { MoveBy(p, s, p.Velocity); }

// Scale −sc, Alpha −a per tick; gone at no alpha.
void Fade(P p, S s, float sc, float a) {
  p.Scale -= s.Add(sc);
  p.Alpha -= s.Add(a);
  if (p.Alpha <= 0.0f) s.Die();
}

// ---- 32048 BITMAP_SPARK

void StepSpark(P p, S s) {
  const float v = static_cast<float>(p.Life / 16.0);
  if (p.Life < 0.0) s.Die();
  // Brightness follows Life, full at 16 and half at 8. Sub-type 11 is tinted red, and sub-type 8
  // keeps its own light, which it dims in the switch below.
  if (p.SubType == 11)
    Set3(p.Light, v, 0.3f * v, 0.3f * v);
  else if (p.SubType != 8)
    LightGrey(p, v);
  Rise(p, s);
  switch (p.SubType) {
    case 5: p.Gravity -= s.Add(0.3f); break;
    case 6: p.Gravity -= s.Add(0.3f); LightGrey(p, 0.9f); break;
    case 8:
    case 10: LightOver(p, s, 1.02f); break;
    default: break;
  }
  // This pull comes on top of the switch, so sub-types 5 and 6 lose 2.3 per tick. Rise has already
  // run, so the first tick still climbs by the full starting Gravity.
  p.Gravity -= s.Add(p.SubType == 7 ? 0.6f : p.SubType == 9 ? 0.4f : 2.0f);
  HardBounce(p, s);
  MoveByVelocity(p, s);
  if (p.SubType == 5 || p.SubType == 6) FollowOwner(p, s);
}

// ---- 32049 BITMAP_SPARK+1

// One step of Velocity per update from the last place (not scaled by t).
void StepFromStart(P p) {
  for (int k = 0; k < 3; ++k) p.Position[k] = p.StartPosition[k] + p.Velocity[k];
  // Storing the new place makes it the base of the next update, so whatever is added to Position
  // after this call is not carried on.
  Copy3(p.StartPosition, p.Position);
}

void StepHoming(P p, S s, float grow) {
  if (p.Life <= 0.0) s.Die();
  // The glint fades over its last ticks once its owner is gone.
  if (p.Life > 5.0 && !OwnerAlive(p)) SetLife(p, 5);
  LightGrey(p, static_cast<float>(p.Life / 5.0));
  p.Scale += s.Add(grow);
  StepFromStart(p);
}

void HoppingGlint(P p, S s) {
  // Frame is the state of the hop: 77 is the first fall, 88 the climb and 99 the later falls.
  // Coming within 2 of the ground starts a climb from any state.
  if (p.Position[2] <= GroundAt(p.Position[0], p.Position[1]) + 2.0f) p.Frame = 88;
  switch (p.Frame) {
    case 77: p.Gravity *= s.Pow(1.03f); p.Position[2] -= s.Add(p.Gravity); break;
    case 88:
      p.Gravity /= s.Pow(1.2f);
      // Division alone would not bring the speed to zero, so 0.1 counts as the top of the hop. The
      // value must stay above zero, because state 99 speeds up by multiplying: 0.12, then 0.144.
      if (p.Gravity <= 0.1f) {
        p.Gravity = 0.1f;
        p.Frame = 99;
      }
      p.Position[2] += s.Add(p.Gravity);
      break;
    case 99: p.Gravity *= s.Pow(1.2f); p.Position[2] -= s.Add(p.Gravity); break;
    default: break;
  }
}

void ReverseOnce(P p) {
  // Rotation is the mark that the turn has been made and must start at 0. Without it the velocity
  // would flip on each update below Life 10.
  if (p.Life < 10.0 && p.Rotation == 0.0f) {
    for (float& v : p.Velocity) v = -v;
    p.Rotation = 1;
  }
}

const StepTable::Row kSparkOneRows[] = {
    {{0, 8}, [](P p, S s) { p.Scale -= s.Add(0.5f); if (p.Scale < 0.2f) s.Die(); }},
    {{1}, [](P p, S s) { p.Scale -= s.Add(2.0f); if (p.Scale < 0.2f) s.Die(); }},
    {{2}, [](P p, S s) { StepHoming(p, s, 0.05f); }},
    {{3}, [](P p, S s) { p.Scale *= s.Pow(0.8f); }},
    {{4}, [](P p, S s) {
       StepHoming(p, s, 0.08f);
       // The owner's shift is added after StepFromStart has stored the place, so it does not build
       // up: an owner 10 away from its start moves the glint by 10 on each update, not by 10 more
       // each time.
       if (OwnerAlive(p))
         for (int k = 0; k < 3; ++k) p.Position[k] += p.Owner->Position[k] - p.Owner->StartPosition[k];
     }},
    {{5}, [](P p, S s) { p.Scale *= s.Pow(0.9f); LightOver(p, s, 1.03f); }},
    {{6}, [](P p, S s) {
       if (p.Life <= 0.0) s.Die();
       p.Position[2] -= s.Add(p.Gravity);
       p.Position[1] -= s.Add(1.0f);
       p.Gravity += s.Add(0.1f);
       p.Light[1] = Rf(10) / 100.0f + 0.7f;
     }},
    {{7}, [](P p, S s) {
       p.Scale -= s.Add(0.02f);
       p.Alpha -= s.Add(0.001f);
       if (p.Alpha <= 0.0f) s.Die();
       p.Position[2] -= s.Add(p.Gravity);
       Set3(p.Light, 0.0f, Rf(50) / 100.0f + 0.2f, 0.0f);
     }},
    {{9}, [](P p, S s) {
       p.Velocity[0] -= s.Add(1.2f);
       p.Velocity[2] -= s.Add(1.0f);
       p.Scale -= s.Add(0.08f);
       if (p.Life <= 0.0 || p.Scale < 0.2f) s.Die();
     }},
    {{10}, [](P p, S s) { LightOver(p, s, 1.08f); Fade(p, s, 0.03f, 0.001f); }},
    {{11, 13}, [](P p, S s) { LightOver(p, s, 1.05f); Fade(p, s, 0.04f, 0.001f); }},
    {{12}, [](P p, S s) {
       const float c = Rf(2);
       Set3(p.Light, c - 0.6f, c - 0.6f, c - 0.8f);
       Fade(p, s, 0.04f, 0.001f);
     }},
    {{14}, [](P p, S s) { LightOver(p, s, 1.05f); Fade(p, s, 0.01f, 0.001f); }},
    {{15}, [](P p, S s) {
       LightOver(p, s, 1.05f);
       p.Alpha -= s.Add(0.001f);
       if (p.Alpha <= 0.0f) s.Die();
     }},
    {{16, 18}, [](P p, S s) {
       HoppingGlint(p, s);
       p.Alpha -= s.Add(0.007f);
       if (p.Alpha <= 0.0f) s.Die();
     }},
    {{17}, [](P p, S s) {
       // The light keeps its strength for the first 350 of height above its start and dims from
       // there until red reaches 0.05.
       if (p.Position[2] >= p.StartPosition[2] + 350.0f) LightOver(p, s, 1.05f);
       if (p.Light[0] <= 0.05f) s.Die();
       // Rotation sets how fast the sway runs against the clock; at 0 there is no sway at all.
       p.Position[0] += s.Add(std::sin(p.Rotation * static_cast<float>(Clock())) * p.Gravity * 0.3f);
       p.Position[2] += s.Add(p.Gravity);
     }},
    {{19}, [](P p, S s) {
       if (p.Life <= 0.0) s.Die();
       p.Position[2] += s.Add(p.Gravity);
       p.Gravity += s.Add(0.1f);
       LightOver(p, s, 1.1f);
     }},
    {{20, 22}, [](P p, S s) {
       LightOver(p, s, 1.02f);
       if (p.Light[0] <= 0.05f) s.Die();
       // The spark moves by half of Gravity before the pull acts, so 6 gives steps of 3, 2.25,
       // then 1.5. Bounce comes last and tests the new height.
       p.Position[2] += s.Add(0.5f * p.Gravity);
       p.Gravity -= s.Add(1.5f);
       Bounce(p, s, 3, 0.3f, 2);
     }},
    {{21}, [](P p, S s) { LightOver(p, s, 1.02f); }},
    {{23}, [](P p, S s) {
       ReverseOnce(p);
       LightOver(p, s, 1.05f);
       Fade(p, s, 0.02f, 0.0001f);
     }},
    {{24}, [](P p, S s) {
       ReverseOnce(p);
       if (p.Life <= 10.0) {
         p.Alpha -= s.Add(0.05f);
         for (float& c : p.Light) c *= p.Alpha;
       }
       p.Scale -= s.Add(0.02f);
     }},
    {{25}, [](P p, S s) {
       if (LifePasses(p, 19))
         for (float& v : p.Velocity) v -= s.t;
       LightOver(p, s, 1.05f);
       // Size follows a half sine over Life: about 0 at 40, full at 20 and 0 at the end.
       p.Scale = std::sin(static_cast<float>(p.Life) * 0.0785398f);
       p.Alpha -= s.Add(0.001f);
       if (p.Alpha <= 0.0f) s.Die();
     }},
    {{26}, [](P p, S s) {
       if (p.Life <= 0.0) s.Die();
       LightOver(p, s, 1.1f);
       p.Scale -= s.Add(0.05f);
       StepFromStart(p);
     }},
    {{27}, [](P p, S s) { LightOver(p, s, 1.02f); p.Scale /= s.Pow(1.03f); }},
    {{28, 29}, [](P p, S s) {
       LightOver(p, s, 1.02f);
       p.Scale /= s.Pow(1.01f);
       if (p.Light[0] <= 0.03f) s.Die();
       p.Position[2] += s.Add(0.5f * p.Gravity);
       p.Gravity -= s.Add(1.5f);
       Bounce(p, s, 3, 0.3f, 2);
     }},
    {{30}, [](P p, S s) {
       if (p.Life <= 45.0) {
         // The angles for x and y are drawn separately, so each axis gets its own push between -1
         // and 1 and the total length varies.
         p.Velocity[0] += s.Add(std::sin(Rf(360) * kDegrees));
         p.Velocity[1] += s.Add(std::cos(Rf(360) * kDegrees));
       }
       LightOver(p, s, 1.05f);
       p.Scale -= s.Add(0.01f);
       p.Life -= s.t;
       if (p.Life <= 0.0) s.Die();
     }},
    {{31}, [](P p, S s) {
       Rise(p, s);
       p.Gravity -= s.Add(2.0f);
       HardBounce(p, s);
       MoveByVelocity(p, s);
     }},
};
const StepTable kSparkOne(kSparkOneRows);

// ---- 32050 BITMAP_SPARK+2

void StepSparkTwo(P p, S s) {
  switch (p.SubType) {
    // The frame advances by one for every 4 of Life: 0 at 16, 1 at 12, 4 at 0.
    case 0: p.Frame = static_cast<int>((16.0 - p.Life) * 0.25); break;
    case 1:
      if (LifePassesMultipleOf(p, 3)) {
        const float at[3] = {p.Position[0] + Rf(100) - 50, p.Position[1] + Rf(100) - 50, p.Position[2] + Rf(100) - 50};
        CharacterFrameServices().SpawnSparkBurst(at, 1, 0);
      }
      break;
    case 2:
    case 3:
      // A spark with no owner stays where it is, and its frame does not advance; one whose owner
      // is no longer alive ends.
      if (p.Owner == nullptr) break;
      if (!OwnerAlive(p)) return s.Die();
      BonePoint(p, p.SubType == 2 ? 37 : 28, p.Position);
      p.Frame = static_cast<int>((16.0 - p.Life) * 0.25);
      break;
    default: break;
  }
}

// ---- Explosions

// Fifteen smoke puffs and fifteen small blasts on a circle of radius r.
void Ring(const ParticleRecord& p, float r, float c) {
  const float colour[3] = {c, c, c};
  for (int j = 0; j < 15; ++j) {
    // The fifteen angles run from 0 to 280 in steps of 20, and each turns the same arm of length r
    // around the vertical axis.
    const float angles[3] = {0.0f, 0.0f, 20.0f * static_cast<float>(j)};
    const float out[3] = {0.0f, r, 0.0f};
    float o[3];
    TurnBy(angles, out, o);
    const float at[3] = {p.Position[0] + o[0], p.Position[1] + o[1], p.Position[2] + o[2]};
    SpawnParticle(32101, at, p.Angle, colour, 35, 2.5f, nullptr);
    SpawnParticle(32095, at, p.Angle, colour, 1, 1.0f, nullptr);
  }
}

void StepExplosion(P p, S) {
  p.Frame = static_cast<int>((20.0 - p.Life) * 0.5);
  if (p.SubType == 2) {
    // Sub-type 2 replaces the frame set above, as it lives longer. Life 30 gives frame 0 and Life
    // 12 gives frame 9, which is then held because n stays at 1 from Life 10 down.
    const int n = p.Life > 10.0 ? static_cast<int>(p.Life - 10.0) : 1;
    p.Frame = (20 - n) / 2;
    // The record may move under the spawns (they take other slots); copy it.
    const ParticleRecord self = p;
    // The rings widen and darken as Life passes 20, 10 and 1. The else chain allows one ring per
    // update, even if a long step passes two of these marks.
    if (LifePasses(p, 20))
      Ring(self, 200, 1.0f);
    else if (LifePasses(p, 10))
      Ring(self, 400, 0.6f);
    else if (LifePasses(p, 1))
      Ring(self, 600, 0.3f);
  }
  if (p.SubType != 1) {
    // The ground light fades with Life: 0.5, 0.3, 0.1 at Life 20 and half of that at 10. Sub-type
    // 1 casts none.
    const float v = static_cast<float>(p.Life / 20.0);
    const float colour[3] = {0.5f * v, 0.3f * v, 0.1f * v};
    AddTerrainLight(p.Position[0], p.Position[1], colour, 4, Terrain().TerrainFrameLight);
  }
}

void StepSwordMark(P p, S s) {
  if (p.SubType == 1) p.Scale *= s.Pow(0.8f);
  if (p.SubType == 0) p.Scale *= s.Pow(1.2f);
  // SubType is the phase of the mark: 0 grows by a fifth per tick, and passing 6 turns it to 1,
  // which shrinks until it ends below 1. Starting at Scale 1, that takes about 10 ticks up and 9
  // down.
  if (p.Scale > 6.0f)
    p.SubType = 1;
  else if (p.SubType == 1 && p.Scale < 1.0f)
    s.Die();
  else
    LightTimes(p, s, 0.94f);
}

// The type picks the step here; 32049 goes on to a second lookup by sub-type, and a sub-type
// without a row is left unchanged.
const TypeStepRule kRules[] = {
    {{32048}, StepSpark},
    {{32049}, [](P p, S s) {
       if (StepRule rule = kSparkOne.Find(p.SubType)) rule(p, s);
     }},
    {{32050}, StepSparkTwo},
    {{32083, 32084}, [](P p, S s) {
       p.Frame = static_cast<int>((12.0 - p.Life) / 3.0);
       // The velocity is damped before the move, so the first full tick already covers only 0.95
       // of it.
       for (float& v : p.Velocity) v *= s.Pow(0.95f);
       MoveByVelocity(p, s);
     }},
    {{32095, 32358}, StepExplosion},
    {{32096}, [](P p, S) { p.Frame = static_cast<int>((12.0 - p.Life) / 3.0); }},
    {{32374}, [](P p, S) { p.Frame = static_cast<int>(16.0 - p.Life); }},
    {{32472}, [](P p, S) { p.Frame = static_cast<int>(4.0 - p.Life); }},
    {{32211}, [](P p, S s) { p.Velocity[2] -= s.Add(0.5f); }},
    {{32475}, [](P p, S s) { p.Scale *= s.Pow(1.2f); LightTimes(p, s, 0.8f); }},
    {{32478}, [](P p, S s) { p.Scale *= s.Pow(1.2f); LightTimes(p, s, 0.55f); }},
    {{32281}, StepSwordMark},
    {{32242}, [](P p, S s) {
       p.Scale -= s.Add(0.01f);
       p.Position[0] += s.Add(Rf(2) - 1);
       p.Position[1] += s.Add(Rf(2) - 1);
       p.Position[2] += s.Add(2.0f);
       LightGrey(p, static_cast<float>(p.Life / 20.0));
     }},
};

}  // namespace step_sparks

RuleList<TypeStepRule> SparkStepRules() { return {step_sparks::kRules, std::size(step_sparks::kRules)}; }

}  // namespace qx::world::fx
