// Type steps of the fires and flames: rising strips, flickers, hand fires of
// monsters and the pulsing coloured fires.
#include <cmath>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterLookup.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace step_fire {

using P = ParticleRecord&;
using S = ParticleStep&;

float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
// Each cell of the strip lasts six of Life: 23 down to just above 17 shows cell 0, 17 cell 1, 11
// cell 2 and 5 cell 3. The cast cuts towards zero, so Life has to stay under 29 or the cell turns
// negative.
void FlameFrame(P p) { p.Frame = static_cast<int>((23.0 - p.Life) / 6.0); }

// Gravity +0.004; the row's own changes; the strip cell and the climb.
template <typename Own>
void Rise(P p, S s, Own own) {
  // Gravity grows before own runs, so a row that reads it, as sub-type 14 does for its turn, sees
  // the same value as the climb below.
  p.Gravity += s.Add(0.004f);
  own();
  FlameFrame(p);
  p.Position[2] += s.Add(10 * p.Gravity);
}

void Climb(P p, S s) {
  p.Position[2] += s.Add(p.Gravity);
  p.Rotation += s.Add(3.0f);
}

// Fades while Life < fadeBelow, else rises towards 1; Light = Alpha × Motion.
void Pulse(P p, S s, float fadeBelow, float fade) {
  // Falling and rising exclude each other, so a particle past the mark can't brighten again. From
  // 1 with a fade of 0.2, Alpha drops under 0.1 after five ticks; a mark of 10 thus ends it near
  // Life 5.
  if (p.Life < fadeBelow) {
    p.Alpha -= s.Add(fade);
  } else if (p.Alpha < 1.0f) {
    // Adds 0.2 or 0.3 per tick and may pass 1 for one update; the branch below brings it back in
    // the next.
    p.Alpha += s.Add((Rf(2) + 2) * 0.1f);
  } else {
    p.Alpha = 1.0f;
  }
  if (p.Alpha < 0.1f) s.Die();
  // Has to follow the changes to Alpha, since the colour shown is Motion scaled by it.
  LightOfMotion(p, p.Alpha);
}

void Shrink(P p, S s, int n, int k) {
  // Takes k to k + n - 1 hundredths per tick: n = 3 and k = 6 give 0.06 to 0.08.
  if (p.Scale > 0.0f) p.Scale -= s.Add((Rf(n) + static_cast<float>(k)) * 0.01f);
  if (p.Scale <= 0.0f) s.Die();
}

// ---- 32071, 32073, 32074

void GrowAndSlow(P p, S s) {
  // Gravity does double duty: it is the growth per tick here and, times ten, the climb in Rise.
  p.Scale += s.Add(p.Gravity);
  for (float& v : p.Velocity) v *= s.Pow(0.98f);
}

const StepTable::Row kFireRows[] = {
    {{0, 7}, [](P p, S s) { Rise(p, s, [&] { p.Scale -= s.Add(0.04f); }); }},
    {{5, 6, 17}, [](P p, S s) { Rise(p, s, [&] { p.Scale -= s.Add(0.04f); p.Rotation += s.Add(5.0f); }); }},
    {{8}, [](P p, S s) { Rise(p, s, [&] { p.Scale *= s.Pow(0.95f); p.Rotation += s.Add(5.0f); }); }},
    {{9}, [](P p, S s) {
       if (!OwnerAlive(p)) return s.Die();
       p.Gravity += s.Add(0.004f);
       // Placed afresh from the owner in each update, with StartPosition as the offset. The climb
       // at the end is therefore not added up; the flame gets higher because Gravity grows. That
       // is why this row does not go through Rise.
       for (int k = 0; k < 3; ++k) p.Position[k] = p.Owner->Position[k] + p.StartPosition[k];
       // Whole-number division: draws of 60 to 99 give 0 and 100 to 119 give 1, so about one
       // update in three adds a full unit times the tick factor.
       p.Gravity += s.Add(static_cast<float>((R(60) + 60) / 100));
       p.Scale -= s.Add(p.Gravity / 90);
       FlameFrame(p);
       p.Position[2] += s.Add(10 * p.Gravity);
     }},
    {{10}, [](P p, S s) { Rise(p, s, [&] { p.Scale *= s.Pow(0.95f); }); }},
    {{11}, [](P p, S s) { Rise(p, s, [&] { p.Scale += s.Add(0.04f); }); }},
    {{12, 13}, [](P p, S s) {
       Rise(p, s, [&] {
         p.Rotation += s.Add(Rf(10) + 10);
         p.Scale -= s.Add(0.04f);
         LightGrey(p, L(p) / 24);
       });
     }},
    {{14}, [](P p, S s) {
       Rise(p, s, [&] {
         p.Rotation += s.Add(p.Gravity);
         p.Scale += s.Add(0.03f);
         LightOver(p, s, 1.1f);
       });
       // Looks at blue alone, after Rise has dimmed it. From 1 that takes about 32 ticks at 1.1; a
       // colour with little blue ends much sooner.
       if (p.Light[2] <= 0.05f || p.Scale <= 0.0f) s.Die();
     }},
    {{15}, [](P p, S s) {
       Rise(p, s, [&] {
         p.Scale -= s.Add(0.04f);
         LightOver(p, s, 1.1f);
       });
       if (p.Light[2] <= 0.05f || p.Scale <= 0.0f) s.Die();
     }},
    {{16}, [](P p, S s) {
       // Made for very short lives: 3, 2 and 1 show cells 0, 1 and 2.
       p.Frame = static_cast<int>(3.0 - p.Life);
       LightOver(p, s, 1.7f);
       p.Scale *= s.Pow(1.1f);
     }},
    {{18}, [](P p, S s) { Rise(p, s, [&] { GrowAndSlow(p, s); LightTimes(p, s, 0.95f); }); }},
    {{}, [](P p, S s) { Rise(p, s, [&] { GrowAndSlow(p, s); }); }},
};
// The empty row at the end of the rows catches unnamed sub-types, so the caller may use the result
// of Find without a null test.
const StepTable kFire(kFireRows);

// ---- 32072 BITMAP_FIRE+1

void Hot(P p, S s) {
  p.Position[2] += s.Add(20 * p.Gravity);
  // Full grey at Life 5, brighter than 1 above that and black at 0.
  LightGrey(p, 0.2f * L(p));
}

void StepFireOne(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 3:
      p.Gravity += s.Add(0.02f);
      // Gravity feeds both the growth here and the climb in Hot, so the two speed up together.
      p.Scale += s.Add(p.Gravity);
      for (float& v : p.Velocity) v *= s.Pow(1.05f);
      Hot(p, s);
      break;
    case 1:
      for (float& v : p.Velocity) v *= s.Pow(1.05f);
      Hot(p, s);
      break;
    case 2: LightGrey(p, 0.2f * L(p)); break;
    case 7:
      for (float& v : p.Velocity) v *= s.Pow(1.05f);
      LightGrey(p, 0.2f * L(p));
      break;
    case 4: {
      // Velocity[0] is a phase here, not a speed. Life moves it along a circle of radius 120
      // around StartPosition, while the height is added up tick by tick.
      const float phase = (p.Velocity[0] + L(p)) * 0.1f;
      p.Position[0] = p.StartPosition[0] + std::sin(phase) * 120.0f;
      p.Position[1] = p.StartPosition[1] - std::cos(phase) * 120.0f;
      p.Position[2] += s.Add(p.Gravity);
      p.Scale -= s.Add(0.002f);
      break;
    }
    case 5:
      p.Position[0] += s.Add(std::cos(p.Angle[2]) * 20.0f);
      p.Position[1] += s.Add(std::sin(p.Angle[2]) * 20.0f);
      p.Position[2] += s.Add(p.Gravity);
      p.Rotation += s.Add(1.0f);
      break;
    case 6:
      p.Position[2] += s.Add(p.Gravity);
      p.Rotation += s.Add(4.0f);
      break;
    case 8:
    case 9:
      p.Scale += s.Add(0.13f);
      // Gravity is the turning rate for these two sub-types, not a climb.
      p.Rotation += s.Add(p.Gravity);
      LightOver(p, s, 1.13f);
      break;
    default: break;
  }
}

// ---- 32077 BITMAP_FLAME

void FlickerFade(P p, S s) {
  // A new angle in each update, independent of the tick factor, makes the flame flicker; the light
  // loses an even 0.05 per tick, so 1 is used up in 20.
  p.Rotation = Rf(360);
  for (float& c : p.Light) c -= s.Add(0.05f);
}

void Waver(P p, S s, float turn, float rise, float shrink, float fade) {
  // The turn depends on which side of its start the flame is along x, so it reverses when the
  // flame crosses over.
  p.Rotation += s.Add(p.StartPosition[0] < p.Position[0] ? turn : -turn);
  p.Position[2] += s.Add(rise * p.Gravity);
  // shrink is a divisor: 98 shrinks more slowly than 95 at the same Gravity.
  p.Scale -= s.Add(p.Gravity / shrink);
  if (p.Scale <= 0.0f) s.Die();
  LightOver(p, s, fade);
}

void StepFlame(P p, S s) {
  // Marks the end but does not return, so the sub-type's changes still run in this last update.
  if (p.Life <= 0.0) s.Die();
  switch (p.SubType) {
    case 1:
      // True in the single update in which Life crosses 10, so the kick comes once.
      if (LifePasses(p, 10)) {
        p.Velocity[1] += 6.4f * s.t;
        p.Scale -= 0.15f * s.t;
      }
      FlickerFade(p, s);
      break;
    case 2: FlickerFade(p, s); break;
    case 3: p.Rotation = Rf(360); break;
    case 4:
      if (!OwnerAlive(p)) return s.Die();
      // Adds how far the owner moved since the last update, so the flame keeps its own climb while
      // it is carried along. StartPosition is the owner's last place, not the flame's, and must be
      // renewed after this sum; otherwise the same movement would be added again.
      for (int k = 0; k < 3; ++k) p.Position[k] += p.Owner->Position[k] - p.StartPosition[k];
      p.Position[2] += p.Gravity;
      Copy3(p.StartPosition, p.Owner->Position);
      p.Gravity += s.Add(0.1f);
      FlickerFade(p, s);
      break;
    case 5:
      if (LifePasses(p, 10)) {
        p.Velocity[1] += 6.4f * s.t;
        p.Scale *= 0.8f;
      }
      FlickerFade(p, s);
      break;
    case 7: Waver(p, s, 2, 1, 95, 1.007f); break;
    case 8: Waver(p, s, 2, 0.5f, 95, 1.007f); break;
    case 9: Waver(p, s, 0.5f, 1.2f, 98, 1.008f); break;
    case 10:
      MoveBy(p, s, p.Velocity);
      p.Velocity[0] *= s.Pow(0.95f);
      p.Velocity[1] *= s.Pow(0.95f);
      LightGrey(p, L(p) / 10);
      p.Velocity[2] += s.Add(0.3f);
      p.Scale += s.Add(0.07f);
      break;
    case 11: LightOver(p, s, 1.008f); break;
    default: break;
  }
}

// ---- Torch, red fire and the monsters' hand fires

void StepTorch(P p, S s) {
  if (p.Life <= 0.0) return s.Die();
  p.Position[2] += s.Add(p.Gravity);
  // A fixed height in the world, not a distance from where the torch flame started.
  if (p.Position[2] >= 500.0f) s.Die();
  // Shrinks in the early part of its life alone; below 20 the size stays as it is.
  if (p.Life >= 20.0) {
    p.Scale -= s.Add(0.02f);
    if (p.Scale <= 0.02f) s.Die();
  }
}

void StepTrueFire(P p, S s) {
  const bool owned = OwnerAlive(p);
  // While the owner is in action 1 the fire loses two more of Life per tick. PrevLife takes the
  // value from just before that loss.
  if ((p.SubType == 1 || p.SubType == 2) && owned && p.Owner->CurrentAction == 1) {
    p.PrevLife = p.Life;
    p.Life -= 2.0 * s.t;
  }
  if ((p.SubType == 3 || p.SubType == 4) && owned) {
    float hand[3];
    if (GetBoneLinkPosition(*p.Owner, p.SubType == 3 ? "Monster82_LHand" : "Monster82_RHand", hand)) {
      // The further the flame is from the linked point, the faster it shrinks: at a distance of 10
      // it loses 0.03 per tick, on top of the 0.02 below. If the link can't be read, just the 0.02
      // applies.
      const float d = std::sqrt((p.Position[0] - hand[0]) * (p.Position[0] - hand[0]) +
                                (p.Position[1] - hand[1]) * (p.Position[1] - hand[1]) +
                                (p.Position[2] - hand[2]) * (p.Position[2] - hand[2]));
      p.Scale -= s.Add(0.003f * d);
      for (float& c : p.Light) c -= s.Add(0.08f * d);
    }
  }
  if (p.SubType == 8 && owned) {
    assets::BMD* model = FindLoadedModel(p.Owner->Type);
    const client::Matrix34* bone = p.Owner->GetBoneTransform(20);
    // Bone 20 needs a model with at least 21 bones and a pose; failing that, the flame keeps its
    // place.
    if (model != nullptr && model->NumBones > 20 && bone != nullptr) {
      // Written into the loaded model itself, not into a copy, before the transform that uses the
      // model.
      Copy3(model->BodyOrigin, p.Owner->Position);
      const float local[3] = {6.0f, 6.0f, 0.0f};
      float at[3];
      assets::TransformPosition(*model, *bone, local, at, true);
      // Just x and y follow the bone; the height is left alone so that the climb below adds up.
      p.Position[0] = at[0];
      p.Position[1] = at[1];
    }
  }
  if (p.SubType == 7) {
    p.Scale -= s.Add(0.1f);
    // Together with the common climb below this sub-type rises 3 per tick.
    p.Position[2] += s.Add(2.0f);
  } else {
    p.Scale -= s.Add(0.02f);
  }
  // Shrinking to nothing does not end the fire, it just stays at zero size until something else
  // ends it.
  if (p.Scale < 0.0f) p.Scale = 0.0f;
  p.Velocity[0] *= s.Pow(0.95f);
  p.Velocity[1] *= s.Pow(0.95f);
  p.Position[2] += s.Add(1.0f);
  LightGrey(p, L(p) / 25);
}

// ---- The pulsing coloured fires

// Drifts along its own facing and rides with its owner.
void EmberOnOwner(P p, S s, float fadeBelow) {
  Pulse(p, s, fadeBelow, 0.1f);
  p.Scale += s.Add((Rf(3) + 8) * 0.01f);
  // An extra swell at the very end, on top of the 0.08 to 0.1 per tick: 0.16 more at Life 2 and
  // 0.2 at Life 0.
  if (p.Life < 3.0) p.Scale += s.Add((10.0f - L(p)) * 0.02f);
  const float ahead[3] = {0.0f, -1.0f, 0.0f};
  float d[3];
  // Turns the unit step along -y by the particle's own Angle; the loop below then makes it 8 units
  // per tick.
  Turn(p, ahead, d);
  for (float& v : d) v *= 8.0f;
  MoveBy(p, s, d);
  if (!FollowOwner(p, s)) return;
  p.Rotation += s.Add(5.0f);
}

void PulseShrinkClimb(P p, S s, float fadeBelow, int n, int k) {
  // None of the three calls stops the others: a particle marked to die in Pulse or Shrink still
  // goes through the rest of this step.
  Pulse(p, s, fadeBelow, 0.2f);
  Shrink(p, s, n, k);
  Climb(p, s);
}

void Drift(P p, S s) {
  // Flat movement only; callers pair it with Climb, which handles the height.
  p.Position[0] += s.Add(p.Velocity[0]);
  p.Position[1] += s.Add(p.Velocity[1]);
}

void SettleFlat(P p, S s) {
  // Must run after Climb, whose turn of 3 degrees it wipes out. The extra 1.2 brings the whole
  // climb to 2.2 times Gravity per tick.
  p.Rotation = 0;
  p.Position[2] += s.Add(1.2f * p.Gravity);
}

void StepCursedFire(P p, S s) {
  switch (p.SubType) {
    case 0:
      p.Scale -= s.Add((Rf(20) + 10) * 0.001f);
      p.Position[2] += s.Add(10 * p.Gravity);
      break;
    case 1:
      p.Scale -= s.Add((Rf(5) + 15) * 0.0016f);
      p.Position[2] += s.Add(10 * p.Gravity);
      // Leaves before FollowOwner, so a flame shrunk below zero is not moved any more.
      if (p.Scale < 0.0f) return s.Die();
      FollowOwner(p, s);
      break;
    case 2:
      p.Scale -= s.Add((Rf(20) + 10) * 0.004f);
      p.Position[2] += s.Add(25 * p.Gravity);
      break;
    case 3:
      p.Scale -= s.Add(0.03f);
      p.Position[2] += s.Add(10 * p.Gravity);
      if (p.Scale < 0.0f) return s.Die();
      FollowOwner(p, s);
      break;
    case 4:
    case 9:
      PulseShrinkClimb(p, s, 10, 3, 6);
      // Sub-type 9 is sub-type 4 kept upright and climbing faster.
      if (p.SubType == 9) SettleFlat(p, s);
      break;
    case 5: PulseShrinkClimb(p, s, 15, 2, 5); break;
    case 6:
      Pulse(p, s, 10, 0.2f);
      Shrink(p, s, 3, 6);
      Drift(p, s);
      Climb(p, s);
      break;
    case 7: PulseShrinkClimb(p, s, 10, 3, 3); break;
    case 8: EmberOnOwner(p, s, 5); break;
    default: break;
  }
}

void StepFireHik1(P p, S s) {
  switch (p.SubType) {
    // Starts fading at Life 20, the earliest mark among these fires, and loses 0.04 or 0.05 of
    // size per tick.
    case 1: PulseShrinkClimb(p, s, 20, 2, 4); break;
    case 2:
      Pulse(p, s, 10, 0.2f);
      Shrink(p, s, 3, 7);
      Drift(p, s);
      Climb(p, s);
      break;
    case 3: PulseShrinkClimb(p, s, 15, 3, 2); break;
    case 4: EmberOnOwner(p, s, 5); break;
    case 5:
    case 10: PulseShrinkClimb(p, s, 15, 3, 5); break;
    case 0:
    case 6:
      // The same numbers as for 5 and 10 above; the group stands apart so that sub-type 6 can be
      // settled afterwards.
      PulseShrinkClimb(p, s, 15, 3, 5);
      if (p.SubType == 6) SettleFlat(p, s);
      break;
    default: break;
  }
}

void StepFireHik3(P p, S s) {
  switch (p.SubType) {
    case 1: PulseShrinkClimb(p, s, 15, 2, 6); break;
    case 2:
      Pulse(p, s, 10, 0.2f);
      Shrink(p, s, 3, 7);
      Drift(p, s);
      Climb(p, s);
      break;
    case 3: PulseShrinkClimb(p, s, 10, 3, 7); break;
    // Widest spread of the group: 0.05 to 0.08 of size per tick.
    case 4: PulseShrinkClimb(p, s, 15, 4, 5); break;
    // Fades from Life 4 instead of 5, so this ember stays bright a little longer.
    case 5: EmberOnOwner(p, s, 4); break;
    case 0:
    case 6:
      PulseShrinkClimb(p, s, 10, 3, 7);
      if (p.SubType == 6) SettleFlat(p, s);
      break;
    default: break;
  }
}

void StepPoundingBall(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 1:
      // The same course as Rise, with a slower shrink of 0.02 per tick.
      p.Gravity += s.Add(0.004f);
      p.Scale -= s.Add(0.02f);
      FlameFrame(p);
      p.Position[2] += s.Add(10 * p.Gravity);
      if (p.SubType == 1) LightGrey(p, L(p) / 10);
      break;
    case 2:
      if (!OwnerAlive(p)) return s.Die();
      // Takes over the owner's facing but not its place; the height changes by Gravity alone,
      // which this sub-type leaves constant.
      Copy3(p.Angle, p.Owner->Angle);
      p.Scale -= s.Add(0.06f);
      p.Position[2] += s.Add(10 * p.Gravity);
      LightGrey(p, L(p) / 10);
      break;
    case 3: PulseShrinkClimb(p, s, 15, 3, 5); break;
    default: break;
  }
}

const TypeStepRule kRules[] = {
    {{32071, 32073, 32074}, [](P p, S s) { kFire.Find(p.SubType)(p, s); }},
    {{32072}, StepFireOne},
    {{32077}, StepFlame},
    {{31765}, StepTorch},
    {{32370}, [](P p, S s) {
       if (p.Life <= 0.0) s.Die();
     }},
    {{32283, 32284}, StepTrueFire},
    {{32371, 32395}, StepCursedFire},
    {{32392, 32394}, StepFireHik1},
    {{32393, 32396}, StepFireHik3},
    {{32265}, StepPoundingBall},
};

}  // namespace step_fire

RuleList<TypeStepRule> FireStepRules() { return {step_fire::kRules, std::size(step_fire::kRules)}; }

}  // namespace qx::world::fx
