// Creation rules and type steps of the clouds, mists, fog banks, puffs of
// the CLUD64 family, advanced smoke, smoke lines and ghost clouds.
#include <cmath>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace clouds {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;
using S = ParticleStep&;

// World where sub-type 3 of kCloudRows takes its larger scale and a tenth of the usual Motion[0];
// in other worlds that sub-type falls back to PlainMist.
constexpr int kCloudWorld = 77;

float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
// Does nothing, but gives the fallback row of kClud64Rows a function to hold, because kCreateRules
// calls the result of Find without testing it.
void Defaults(P, A) {}
void Spin(P p) { p.Rotation = Rf(360); }
// Moves the particle by a separate draw per axis: x and y around the spawn point, z upwards from
// zBase. With xy 500 a draw of 400 shifts by 400 - 250 = 150. The halving is integer division, so
// an odd xy would sit half a unit off centre.
void Spread(P p, int xy, int zBase, int zSpan) {
  p.Position[0] += Rf(xy) - static_cast<float>(xy / 2);
  p.Position[1] += Rf(xy) - static_cast<float>(xy / 2);
  p.Position[2] += Rf(zSpan) + static_cast<float>(zBase);
}
// Straight-line distance from StartPosition. It has meaning just for sub-types that copied
// Position there at creation; the mists keep a rotation offset and a base height in the same
// field.
float Distance(const ParticleRecord& p) {
  const float dx = p.Position[0] - p.StartPosition[0], dy = p.Position[1] - p.StartPosition[1],
              dz = p.Position[2] - p.StartPosition[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// ---- 32146 BITMAP_CLOUD: creation

// The mist of the sub-types without a row of their own.
void PlainMist(P p, A a) {
  SetLife(p, 30);
  // Not a fall speed here: MapCloud adds it to the clock as a phase, so mists created together do
  // not bob in step.
  p.Gravity = Rf(1000);
  Spread(p, 500, 20, 20);
  // Holds a starting rotation, not a coordinate. StepCloud reads it for sub-types 1, 2, 4 and 5
  // when it sets their angle.
  p.StartPosition[1] = Rf(100) / 100;
  // Base height of the bobbing in MapCloud. It has to be taken after Spread, or the mist would
  // jump back to the unspread height on its first step.
  p.StartPosition[2] = p.Position[2];
  p.Scale = (Rf(20) + 180) * 0.01f;
  // Turning speed for the clock-driven rotation at the end of StepCloud. A draw of 15 with a.Scale
  // 1 gives 1.15.
  p.Motion[0] = Rf(30) / 100 + a.Scale;
}

// Shared start of the low fog banks 8, 9, 20 and 21. They begin below the spawn height and nearly
// or partly transparent, and StepCloud lifts and thickens them first. Scale is left to the caller.
void LowBank(P p, double life, float alpha, int spread) {
  SetLife(p, life);
  p.Gravity = Rf(1000);
  p.Alpha = alpha;
  Spread(p, spread, -20, 20);
  p.StartPosition[1] = Rf(100) / 100;
  p.StartPosition[2] = p.Position[2];
}

void Ghostly(P p, A a, float big, float speed) {
  SetLife(p, 500);
  Jitter(p, 400);
  // Taken after Jitter, so the distance limits in StepCloud measure travel from the scattered
  // position and not from the spawn point.
  Copy3(p.StartPosition, p.Position);
  p.Scale = a.Scale + big;
  // One draw serves both x and y, so the cloud drifts along the diagonal. A draw of 5 at speed
  // 0.12 gives 1.2 on each axis.
  const float t = (Rf(10) + 5) * speed;
  Set3(p.Velocity, t, t, 0);
}

// Rising smoke for sub-types 6 and 14. StepCloud shows it at Life / 50, so a Life of 25 starts at
// half brightness and darkens to black.
void Churn(P p, float scale) {
  SetLife(p, R(5) + 25);
  Spin(p);
  p.Scale = scale;
  Set3(p.Velocity, (Rf(10) + 5) * 0.4f, 0, (Rf(10) + 5) * 0.2f);
}

// Rows pair sub-types with their creation code. The same number must also suit its case in
// StepCloud, since fields such as Gravity, Motion and StartPosition change meaning from one
// sub-type to the next.
const CreateTable::Row kCloudRows[] = {
    {{3}, [](P p, A a) {
       if (CurrentWorld() != kCloudWorld) return PlainMist(p, a);
       SetLife(p, 30);
       p.Gravity = Rf(1000);
       Spread(p, 500, 20, 20);
       p.StartPosition[1] = Rf(100) / 100;
       p.StartPosition[2] = p.Position[2];
       p.Scale = (Rf(40) + 280) * 0.01f;
       p.Motion[0] = (Rf(30) / 100 + a.Scale) * 0.1f;
     }},
    {{6}, [](P p, A) { Churn(p, 0.2f); }},
    // The caller's colour stays as it was given; the particle keeps it too.
    {{14}, [](P p, A a) { Churn(p, a.Scale * 0.2f); }},
    {{8}, [](P p, A a) {
       LowBank(p, 300, 0.1f, 500);
       p.Scale = (Rf(20) + 180) * 0.01f;
       p.Motion[0] = Rf(30) / 100 + a.Scale;
     }},
    {{9, 20}, [](P p, A) {
       LowBank(p, 300, 0.1f, 500);
       // Multiplies the Scale already in the record, unlike sub-type 8, which replaces it. An
       // incoming 2 with a draw of 10 becomes 2 * 190 * 0.01 = 3.8.
       p.Scale = p.Scale * (Rf(20) + 180) * 0.01f;
       p.Motion[0] = Rf(10) / 100;
     }},
    {{10, 11}, [](P p, A a) {
       // Sub-type 10 starts black because its step raises the light gradually to 0.15; sub-type 11
       // keeps the colour it was given.
       if (p.SubType == 10) LightGrey(p, 0.0f);
       Ghostly(p, a, p.SubType == 10 ? (Rf(15) + 10) / 15 : (Rf(15) + 15) / 30, 0.12f);
     }},
    {{13}, [](P p, A) {
       SetLife(p, 30);
       Spin(p);
       // Used as a signed turning speed by StepCloud. A draw of 45 gives 2 and so a turn of 3 per
       // unit; a draw of 5 gives the same turn the other way.
       p.Gravity = (Rf(50) - 25) / 10;
     }},
    {{15}, [](P p, A a) {
       SetLife(p, 500);
       Jitter(p, 400);
       Copy3(p.StartPosition, p.Position);
       Spin(p);
       p.Scale = a.Scale + (Rf(15) + 15) / 30;
       const float t = (Rf(10) + 5) * 0.08f;
       Set3(p.Velocity, t, t, 0);
       // Saves the target colour before the light is blacked out. StepCloud scales Motion to fade
       // in, so swapping these two lines would leave the cloud black.
       Copy3(p.Motion, p.Light);
       LightGrey(p, 0.0f);
     }},
    {{16}, [](P p, A a) {
       LightGrey(p, 0.0f);
       SetLife(p, 500);
       Jitter(p, 400);
       Copy3(p.StartPosition, p.Position);
       Spin(p);
       p.Scale = a.Scale + (Rf(15) + 10) / 15;
       const float t = (Rf(10) + 5) * 0.05f;
       Set3(p.Velocity, t, t, 0);
     }},
    {{17}, [](P p, A a) {
       p.TextureIndex = 31766;
       SetLife(p, 500);
       Spread(p, 900, 50, 20);
       Copy3(p.StartPosition, p.Position);
       Spin(p);
       p.Scale = a.Scale / 3 + (Rf(20) + 20) / 80;
       const float t = (Rf(10) + 5) * 0.006f;
       Set3(p.Velocity, t, t, 0);
       Copy3(p.Motion, p.Light);
       LightGrey(p, 0.0f);
     }},
    {{18}, [](P p, A) {
       p.TextureIndex = 32044;
       SetLife(p, 160);
       LightGrey(p, 0.0f);
       p.Gravity = Rf(1000);
       p.Position[2] += Rf(80);
       Spin(p);
       // An offset from the owner, not a world position: the step adds the owner's current
       // position to it, so the swirl travels along.
       p.StartPosition[0] = (Rf(200) - 10) / 10;
       p.StartPosition[1] = (Rf(200) - 10) / 10;
       p.Scale = (Rf(70) + 5) * 0.02f;
       p.Motion[0] = (Rf(40) + 10) / 10000;
       // Starting radius of the circle around the owner. The step shrinks it by 0.5 per unit while
       // it is above zero, drawing the particle inwards.
       p.Motion[1] = Rf(120) + 80;
     }},
    {{19}, [](P p, A a) {
       p.TextureIndex = 32044;
       SetLife(p, 60);
       LightGrey(p, 0.0f);
       p.Gravity = Rf(1000);
       Spread(p, 500, 20, 20);
       Spin(p);
       p.StartPosition[1] = Rf(100) / 100;
       p.StartPosition[2] = p.Position[2];
       p.Scale = (Rf(90) + 220) * 0.02f;
       p.Motion[0] = Rf(20) / 100 + a.Scale;
     }},
    {{21}, [](P p, A) {
       LowBank(p, 100, 0.6f, 200);
       p.Scale = p.Scale * (Rf(20) + 180) * 0.01f;
       p.Motion[0] = Rf(10) / 100;
     }},
    {{22}, [](P p, A) {
       SetLife(p, 80);
       p.Gravity = Rf(1000);
       p.Alpha = 0.1f;
       Spread(p, 20, -20, 20);
       p.Scale = p.Scale * (Rf(20) + 50) * 0.003f;
       Set3(p.Motion, 0, 0, 0);
       // Turns a small forward speed to a drawn heading added to the particle's own. The vertical
       // part is then cleared so the puff keeps to the horizontal.
       const float angles[3] = {0.0f, 0.0f, Rf(360) + p.Angle[2]};
       const float v[3] = {0.0f, Rf(10) * 0.1f + 0.2f, 0.0f};
       TurnBy(angles, v, p.Velocity);
       p.Velocity[2] = 0;
     }},
    {{23}, [](P p, A) {
       SetLife(p, 80);
       p.Gravity = Rf(1000);
       p.Alpha = 0.1f;
       Jitter(p, 6);
       p.Scale = 0;
       // Stores a spin direction: the step turns by 5 * Motion[0], so about half go one way and
       // half the other.
       Set3(p.Motion, R(2) == 1 ? -1.0f : 1.0f, 0, 0);
       // Heads sideways from the particle's own angle, within 20 degrees of a right angle. A draw
       // of 20 gives exactly 90.
       const float angles[3] = {0.0f, 0.0f, p.Angle[2] + 90 + Rf(40) - 20};
       const float v[3] = {0.0f, Rf(10) * 0.2f + 1, 0.0f};
       TurnBy(angles, v, p.Velocity);
       p.Velocity[2] = 0;
     }},
    {{}, PlainMist},
};
const CreateTable kCloud(kCloudRows);

// ---- 32260 BITMAP_CLUD64: creation

void Settle(P p) {
  p.Position[0] += Rf(20) - 10;
  p.Position[1] += Rf(20) - 10;
  p.Position[2] -= 20;
  // For sub-types 0, 3, 4 and 5, though StepClud64 reads it just for 0 of these, where it is
  // subtracted from the height: a draw of 5 gives 1, a slow sinking.
  p.Gravity = (Rf(10) + 5) * 0.1f;
}

// Records where the owner stands at creation. Without a live owner the particle is freed and the
// result is false, so a caller must not write to it afterwards.
bool OwnerStart(P p) {
  if (!OwnerAlive(p)) {
    FreeParticle(p);
    return false;
  }
  Copy3(p.StartPosition, p.Owner->Position);
  return true;
}

const CreateTable::Row kClud64Rows[] = {
    {{0, 2}, [](P p, A) {
       if (R(4) != 0) p.TextureIndex = 32101;
       SetLife(p, 40);
       p.Scale = (Rf(20) + 250) * 0.01f;
       Spin(p);
       Settle(p);
     }},
    {{1}, [](P p, A) {
       SetLife(p, 12);
       p.Scale += Rf(30) * 0.01f;
       Spin(p);
       p.Position[2] += 30;
     }},
    {{3, 4, 5}, [](P p, A a) {
       if (R(2) == 1) p.TextureIndex = 32101;
       SetLife(p, p.SubType == 4 ? 4 : 50);
       p.Scale = a.Scale + (Rf(10) + 10) * 0.01f;
       Spin(p);
       Settle(p);
     }},
    {{6}, [](P p, A a) {
       SetLife(p, 25);
       p.Scale = (Rf(8) + 50) * 0.01f * a.Scale;
       Spin(p);
       p.Gravity = (Rf(10) + 35) * 0.1f;
       HoldColour(p, a.Light);
       // Kept last because it may free the particle. The step of this sub-type calls FollowOwner,
       // as does that of sub-type 10, which ends the same way.
       OwnerStart(p);
     }},
    {{7, 8}, [](P p, A) {
       SetLife(p, p.SubType == 7 ? 40 : 20);
       Set3(p.Velocity, (Rf(20) - 10) * 0.1f, (Rf(20) - 10) * 0.1f, 0);
       p.Position[2] += 80;
       p.Gravity = 0;
       p.Alpha = 0.5f;
     }},
    {{9}, [](P p, A a) {
       if (R(2) == 1) p.TextureIndex = 32101;
       SetLife(p, 40);
       p.Alpha = 0.5f;
       // Widens or narrows the incoming Scale. With a.Scale 1, a draw of 20 adds 10 * 0.5 * 0.05 =
       // 0.25 and a draw of 0 takes the same away.
       p.Scale += (Rf(20) - 10) * 0.5f * a.Scale * 0.05f;
       Spin(p);
       Set3(p.Velocity, (Rf(20) - 10) * 0.03f, (Rf(20) - 10) * 0.03f, -((Rf(20) - 10) * 0.025f + 1.2f));
       p.Gravity = (Rf(20) - 10) * 0.05f + 2;
     }},
    {{10}, [](P p, A) {
       for (float& v : p.Position) v += (Rf(10) - 5) * 0.2f;
       SetLife(p, R(28) + 4);
       Set3(p.Velocity, 0, 0, 0);
       p.Scale = (Rf(5) + 70) * 0.016f;
       Spin(p);
       p.Gravity = (Rf(5) + 10) * 0.01f;
       OwnerStart(p);
     }},
    {{11}, [](P p, A a) {
       if (R(4) != 0) p.TextureIndex = 32101;
       SetLife(p, 30);
       p.Scale = a.Scale;
       Spin(p);
       Jitter(p, 20);
       // Negative because StepClud64 subtracts Gravity from the height for this sub-type, which
       // makes it rise. The step also lowers Gravity by 0.01 per unit, so the rise speeds up.
       p.Gravity = -1.5f;
     }},
    {{}, Defaults},
};
const CreateTable kClud64(kClud64Rows);

// ---- Advanced smoke and the others

void CreateAdvSmoke(P p, A a) {
  SetLife(p, R(5) + 20);
  p.Rotation = 0;
  switch (p.SubType) {
    case 0:
    case 2:
      p.Scale = p.SubType == 0 ? Rf(10) * 0.02f + 0.5f : a.Scale * 0.5f + Rf(10) * 0.02f;
      Set3(p.Velocity, (Rf(10) + 5) * 0.4f, (Rf(10) - 5) * 0.4f, (Rf(10) + 5) * 0.2f);
      break;
    case 3:
      p.Scale = a.Scale * 0.5f + Rf(10) * 0.02f;
      p.Alpha = 0.5f;
      Set3(p.Velocity, 0, (Rf(10) - 5) * 0.4f, 0);
      break;
    default:
      p.Scale = Rf(10) * 0.1f + 1;
      Set3(p.Velocity, (Rf(10) + 5) * 0.2f, (Rf(10) - 5) * 0.2f, (Rf(10) + 5) * 0.1f);
      break;
  }
}

// The true-fire rule the shotgun puff shares with the true fires.
void TrueFire(P p, A a) {
  switch (p.SubType) {
    case 5:
    case 9: SetLife(p, 20); break;
    case 6: SetLife(p, 32); break;
    case 7:
      SetLife(p, 15);
      p.Scale = a.Scale + Rf(30) / 100;
      for (float& v : p.Position) v += Rf(10) / 10 - 0.5f;
      break;
    case 8: SetLife(p, 15); break;
    default: SetLife(p, 24); break;
  }
  // Sub-types 8 and 9 get narrower sideways and upward speeds. A draw of 2 gives 0 across and 0.8
  // up, against 0 and 2 for a draw of 5 in the other branch.
  if (p.SubType == 8 || p.SubType == 9)
    Set3(p.Velocity, (Rf(4) - 2) * 0.4f, 0, (Rf(4) + 2) * 0.2f);
  else
    Set3(p.Velocity, (Rf(10) - 5) * 0.4f, 0, (Rf(10) + 5) * 0.2f);
  // Comes after the scatter of sub-type 7, so the recorded start matches where the particle really
  // is.
  Copy3(p.StartPosition, p.Position);
}

void CreateGhostCloud(P p, A a) {
  // Other sub-types keep the record as it came in; StepGhostCloud has the same test, so the two
  // must change together.
  if (p.SubType != 0) return;
  SetLife(p, 500);
  Jitter(p, 400);
  Copy3(p.StartPosition, p.Position);
  p.Scale = a.Scale + (Rf(15) + 15) / 30;
  const float t = (Rf(10) + 5) * 0.08f;
  Set3(p.Velocity, t, t, 0);
  Copy3(p.Motion, p.Light);
  LightGrey(p, 0.0f);
}

void CreateBlueBlur(P p, A) {
  if (p.SubType != 0 && p.SubType != 1) return;
  SetLife(p, 30);
  p.Scale = (Rf(64) + 64) * 0.01f;
  Spin(p);
  p.Gravity = (Rf(32) + 60) * 0.1f;
  if (p.SubType == 1) {
    // Starts 45 lower to make room for the climb: StepBlueBlur raises this sub-type by 5 per unit,
    // reaching the spawn height after nine.
    p.Position[2] -= 45;
    p.TextureIndex = 32265;
  }
}

// ---- Steps

// Fades while Life < fadeBelow, else rises by `rise` towards cap.
void Pulse(P p, S s, float fadeBelow, float fade, float rise, float cap) {
  if (p.Life < fadeBelow)
    p.Alpha -= s.Add(fade);
  else if (p.Alpha < cap)
    p.Alpha += s.Add(rise);
  else
    p.Alpha = cap;
  if (p.Alpha < 0.1f) s.Die();
  LightOfMotion(p, p.Alpha);
}

// A map cloud lives while its owner is in view and clears the owner's
// marker when it ends.
void MapCloud(P p, S s) {
  const bool seen = OwnerAlive(p) && p.Owner->Visible == 1;
  // Renews Life on each step while the owner is visible, so these clouds do not age; visibility
  // alone decides when they end.
  SetLife(p, seen ? 50 : 0);
  if (!seen) {
    // Tested again because an unseen cloud can mean a hidden owner or none at all, and the marker
    // can be cleared just in the first case.
    if (OwnerAlive(p)) p.Owner->CloudMarker = 0;
    s.Die();
  }
  p.Position[2] = p.StartPosition[2] + static_cast<float>(std::sin((p.Gravity + Clock()) / 5000.0)) * 20.0f;
}

// Ends a swirl once Life has run out and clears the owner's marker, as MapCloud does for the
// clouds it ends. Does nothing while Life remains.
void EndSwirl(P p, S s) {
  if (p.Life > 0.0) return;
  if (OwnerAlive(p)) p.Owner->CloudMarker = 0;
  s.Die();
}

// Moves one particle on by one step. Amounts go through s.Add and factors through s.Pow; new terms
// should keep to that split. Sub-types without a case are handled by MapCloud, and some of those
// get their rotation after the switch.
void StepCloud(P p, S s) {
  switch (p.SubType) {
    case 6:
    case 14:
      MoveBy(p, s, p.Velocity);
      p.Velocity[0] *= s.Pow(0.95f);
      p.Velocity[1] *= s.Pow(0.95f);
      p.Velocity[2] += s.Add(0.6f);
      p.Position[0] += s.Add(Rf(4) - 2);
      p.Position[1] += s.Add(Rf(4) - 2);
      p.Position[2] += s.Add((Rf(4) - 2) * 0.8f);
      p.Scale += s.Add(0.05f);
      LightGrey(p, L(p) / 50);
      p.Rotation += s.Add(Rf(2) + 1);
      break;
    case 8:
    case 9:
    case 20:
    case 21: {
      if (p.Life <= 0.0) s.Die();
      const bool deep = p.SubType == 21;
      // The turning point is half the Life set by LowBank: 50 of 100 for sub-type 21, 150 of 300
      // for the rest. Above it the bank rises and thickens, below it sinks at half the speed and
      // thins.
      if (p.Life > (deep ? 50.0 : 150.0)) {
        if (p.Alpha < 1.0f) p.Alpha += s.Add(0.04f);
        p.Position[2] += s.Add(deep ? 2.0f : 1.0f);
      } else {
        if (p.Alpha > 0.1f) p.Alpha -= s.Add(deep ? 0.005f : 0.025f);
        p.Position[2] -= s.Add(deep ? 1.0f : 0.5f);
      }
      break;
    }
    case 22:
      if (p.Life <= 0.0) s.Die();
      if (p.Life > 40.0) {
        if (p.Alpha < 1.0f) p.Alpha += s.Add(0.1f);
        p.Position[2] += s.Add(0.5f);
      } else {
        if (p.Alpha > 0.0f)
          p.Alpha -= s.Add(0.025f);
        else
          s.Die();
        p.Position[2] -= s.Add(0.5f);
      }
      p.Scale += s.Add(0.001f);
      break;
    case 23:
      if (p.Life <= 0.0) s.Die();
      if (p.Life > 40.0) {
        if (p.Alpha < 1.0f) p.Alpha += s.Add(0.2f);
        p.Scale += s.Add(0.003f);
      } else {
        p.Velocity[0] *= s.Pow(0.7f);
        p.Velocity[1] *= s.Pow(0.7f);
        if (p.Alpha > 0.0f)
          p.Alpha -= s.Add(Rf(10) * 0.01f);
        else
          s.Die();
        p.Position[2] += s.Add(0.2f);
      }
      p.Rotation += s.Add(5 * p.Motion[0]);
      break;
    case 10: {
      MoveBy(p, s, p.Velocity);
      p.Motion[0] = 1.5f;
      const float d = Distance(p);
      if (d <= 300.0f) {
        for (float& c : p.Light) c += s.Add(0.01f);
        // Testing one channel is enough, since the light began grey and the three channels rise by
        // equal amounts.
        if (p.Light[0] >= 0.15f) LightGrey(p, 0.15f);
      } else if (d <= 500.0f) {
        LightOver(p, s, 1.05f);
      } else {
        s.Die();
      }
      break;
    }
    case 11:
      MoveBy(p, s, p.Velocity);
      p.Motion[0] = 1.5f;
      p.Rotation += s.Add(Rf(2) + 0.5f);
      if (Distance(p) > 500.0f) s.Die();
      break;
    case 13: p.Rotation += s.Add(1.5f * p.Gravity); break;
    case 15:
    case 16: {
      if (p.Life <= 10.0) s.Die();
      MoveBy(p, s, p.Velocity);
      p.Rotation += s.Add(Rf(2) + 0.5f);
      const float d = Distance(p);
      if (d <= 50.0f) {
        if (p.SubType == 15) {
          // Fades in from black as Life leaves 500: at 495 the factor is 0.1 * 5 = 0.5, at 490 it
          // reaches 1 and min holds the saved colour. The 500 must match the Life set at creation.
          for (int k = 0; k < 3; ++k) p.Light[k] = std::min(p.Motion[k], p.Motion[k] * 0.1f * (500 - L(p)));
        } else {
          for (float& c : p.Light) c += s.Add(0.01f);
          if (p.Light[0] >= 0.2f) LightGrey(p, 0.2f);
        }
      } else {
        LightOver(p, s, p.SubType == 15 ? 1.02f : 1.05f);
        if (p.Light[0] < 0.001f) s.Die();
      }
      // Sub-type 16 ends after a much shorter drift, 100 against 500, having started to dim at 50
      // like sub-type 15.
      if (p.SubType == 15 ? d > 500.0f : d >= 100.0f) s.Die();
      break;
    }
    case 17:
      if (p.Life <= 10.0) s.Die();
      MoveBy(p, s, p.Velocity);
      p.Rotation += s.Add(Rf(2) * 0.15f + 0.08f);
      if (p.Life >= 400.0) {
        // A slower fade-in than sub-type 15: half the saved colour at Life 475, all of it at 450,
        // then steady until Life drops below 400.
        for (int k = 0; k < 3; ++k) p.Light[k] = std::min(p.Motion[k], p.Motion[k] * 0.02f * (500 - L(p)));
      } else {
        LightOver(p, s, 1.02f);
        if (p.Light[0] < 0.015f) s.Die();
      }
      if (Distance(p) > 500.0f) s.Die();
      break;
    case 18: {
      if (p.Life > 90.0) {
        p.Light[0] += s.Add(0.002f);
        p.Light[1] += s.Add(0.002f);
        p.Light[2] += s.Add(0.0017f);
      }
      if (p.Life < 30.0) {
        p.Light[0] -= s.Add(0.004f);
        p.Light[1] -= s.Add(0.004f);
        p.Light[2] -= s.Add(0.0033f);
      }
      if (p.Scale > 0.0f) p.Scale -= s.Add(0.001f);
      if (p.Motion[1] > 0.0f) p.Motion[1] -= s.Add(0.5f);
      // Leaves before the owner's position is read. There is no marker to clear here, as the owner
      // is gone.
      if (!OwnerAlive(p)) return s.Die();
      const float a = (p.Rotation + static_cast<float>(Clock())) * p.Motion[0];
      p.Position[0] = p.StartPosition[0] + p.Owner->Position[0] + std::cos(a) * p.Motion[1];
      p.Position[1] = p.StartPosition[1] + p.Owner->Position[1] + std::sin(a) * p.Motion[1];
      p.Position[2] += s.Add(Rf(10) / 10);
      EndSwirl(p, s);
      break;
    }
    case 19:
      // The halves mirror each other: from a Life of 60, 30 units add 0.3 to the light and the
      // next 30 take it off again, back to black.
      if (p.Life > 30.0) {
        for (float& c : p.Light) c += s.Add(0.01f);
        p.Scale += s.Add(0.01f);
      } else {
        for (float& c : p.Light) c -= s.Add(0.01f);
      }
      p.Position[1] += s.Add(Rf(200) * 0.1f + 8);
      EndSwirl(p, s);
      break;
    default: MapCloud(p, s); break;
  }
  // The angle is computed from the clock and the stored offset instead of being added up, so it
  // does not depend on earlier steps. Sub-types 1 and 4 turn one way, 2 and 5 the other.
  const float turn = p.Motion[0] * static_cast<float>(Clock()) * 0.02f;
  if (p.SubType == 1 || p.SubType == 4) p.Rotation = p.StartPosition[1] + turn;
  if (p.SubType == 2 || p.SubType == 5) p.Rotation = p.StartPosition[1] - turn;
}

float Wobble() { return (Rf(20) - 10) * 0.002f; }

void StepClud64(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 11:
      LightGrey(p, L(p) / 10);
      p.Gravity -= s.Add(0.01f);
      p.Position[2] -= s.Add(p.Gravity);
      p.Scale -= s.Add(0.03f);
      p.Alpha -= s.Add(0.05f);
      break;
    case 1:
    case 2:
    case 3:
    case 5:
      p.Scale += s.Add(p.SubType <= 2 ? 0.5f : 0.08f);
      LightOver(p, s, 1.1f);
      if (p.Light[0] <= 0.05f) s.Die();
      break;
    case 6:
      Pulse(p, s, 10, 0.2f, (Rf(2) + 3) * 0.1f, 1);
      if (p.Scale > 0.0f)
        p.Scale -= s.Add((Rf(5) + 55) * 0.001f);
      else
        s.Die();
      p.Position[2] += s.Add(p.Gravity);
      FollowOwner(p, s);
      break;
    case 7:
    case 8:
      if (p.Life < 10.0) {
        p.Alpha -= s.Add(0.1f);
        LightTimes(p, s, 0.9f);
      } else if (p.Alpha < 1.0f) {
        p.Alpha += s.Add(Rf(20) * 0.005f);
      }
      MoveBy(p, s, p.Velocity);
      p.Scale += s.Add(Rf(10) * 0.01f);
      break;
    case 9:
      p.Scale *= s.Pow(Wobble() + 0.98f);
      // Each channel takes its own draw, so the tint shifts slightly while the colour fades.
      for (float& c : p.Light) c *= s.Pow(Wobble() + 0.95f);
      p.Alpha *= s.Pow(Wobble() + 0.95f);
      break;
    case 10:
      p.Scale -= s.Add((Rf(5) + 15) * 0.0016f);
      p.Position[2] += s.Add(10 * p.Gravity);
      // Checked before FollowOwner so that a particle shrunk past zero ends without being moved
      // again.
      if (p.Scale < 0.0f) return s.Die();
      FollowOwner(p, s);
      break;
    default: break;
  }
}

void StepAdvSmoke(P p, S s) {
  MoveBy(p, s, p.Velocity);
  p.Velocity[0] *= s.Pow(0.95f);
  p.Velocity[1] *= s.Pow(0.95f);
  LightGrey(p, L(p) / 10);
  if (p.SubType == 0 || p.SubType == 2) {
    p.Velocity[2] += s.Add(0.3f);
    p.Scale += s.Add(0.07f);
  } else if (p.SubType == 3) {
    p.Velocity[1] += s.Add(0.1f);
    p.Scale += s.Add(0.05f);
    p.Alpha -= s.Add(0.2f);
  } else {
    p.Velocity[2] += s.Add(0.3f);
    p.Scale += s.Add(0.09f);
  }
}

void StepShotgunPuff(P p, S s) {
  MoveBy(p, s, p.Velocity);
  p.Velocity[0] *= s.Pow(0.95f);
  p.Velocity[1] *= s.Pow(0.95f);
  p.Velocity[2] += s.Add(0.6f);
  p.Position[0] += s.Add(Rf(4) - 2);
  p.Position[1] += s.Add(Rf(4) - 2);
  p.Position[2] += s.Add((Rf(4) - 2) * 0.8f);
  p.Scale += s.Add(0.05f);
  float v = L(p) / 25;
  // Reaches black at half of 25: Life 24 gives 2 * 0.96 - 1 = 0.92 and 12.5 gives 0, so this
  // sub-type goes dark much earlier.
  if (p.SubType == 2) v = 2 * v - 1;
  LightGrey(p, v);
  p.Rotation += s.Add(Rf(2) + 1);
}

void StepSmokeLine(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 2:
    case 3:
    case 5:
      Pulse(p, s, 10, 0.1f, (Rf(5) + 2) * 0.1f, 0.7f);
      p.Scale += s.Add((Rf(3) + 6) * 0.01f);
      p.Position[2] += s.Add(p.Gravity);
      if (p.SubType == 5) FollowOwner(p, s);
      break;
    case 1:
      Pulse(p, s, 10, 0.2f, (Rf(5) + 2) * 0.1f, 1);
      if (p.Scale > 0.0f)
        p.Scale -= s.Add((Rf(10) + 10) * 0.001f);
      else
        s.Die();
      p.Position[2] += s.Add(p.Gravity);
      FollowOwner(p, s);
      break;
    case 4:
      p.Position[2] += s.Add(p.Gravity);
      p.Rotation += s.Add(0.8f);
      p.Scale += s.Add(0.01f);
      p.Alpha -= s.Add(0.01f);
      if (p.Alpha < 0.1f) s.Die();
      // Multiplies by the current Alpha on each step, so the dimming compounds: after 0.99 and
      // 0.98 the light stands at about 0.97.
      for (float& c : p.Light) c *= p.Alpha;
      break;
    default: break;
  }
}

// Flies along the particle's own -y direction at 13 per unit, growing and dimming until its light
// is spent. On the way it now and then leaves a spark behind.
void StepThornvale(P p, S s) {
  const float ahead[3] = {0.0f, -1.0f, 0.0f};
  float d[3];
  Turn(p, ahead, d);
  for (float& v : d) v *= 13.0f;
  MoveBy(p, s, d);
  p.Scale += s.Add(0.065f);
  LightOver(p, s, 1.6f);
  if (p.Light[0] + p.Light[1] + p.Light[2] <= 0.01f) s.Die();
  if (R(10) == 0) {
    // The spawn range grows with the particle. At Scale 1 it is 70, so a draw of 1500 puts the
    // spark 500 * 0.001 * 70 = 35 away on that axis. The spark takes the already dimmed light.
    const float r = 70 * p.Scale;
    float at[3];
    for (int k = 0; k < 3; ++k) at[k] = p.Position[k] + (Rf(2000) - 1000) * 0.001f * r;
    const float angle[3] = {p.Angle[0], p.Angle[1], p.Angle[2]};
    const float light[3] = {p.Light[0], p.Light[1], p.Light[2]};
    SpawnParticlePaced(32119, at, angle, light, 0, 0.5f, nullptr);
  }
}

void StepGhostCloud(P p, S s) {
  if (p.SubType != 0) return;
  MoveBy(p, s, p.Velocity);
  const float turn = s.Add(Rf(4) * 0.1f + 0.2f);
  // The turn changes direction with the sign of the sine, about every 3142 clock units, and does
  // so for these clouds together since they share the clock.
  p.Rotation += std::sin(static_cast<float>(Clock()) * 0.001f) > 0.0f ? turn : -turn;
  if (Distance(p) <= 20.0f)
    for (int k = 0; k < 3; ++k) p.Light[k] = std::min(p.Motion[k], p.Motion[k] * 0.1f * (500 - L(p)));
  else
    LightOver(p, s, 1.02f);
  if (Distance(p) > 500.0f) s.Die();
}

void StepBlueBlur(P p, S s) {
  if (p.SubType != 0 && p.SubType != 1) return;
  LightGrey(p, L(p) / 20);
  if (p.SubType == 1) {
    p.Scale += s.Add(0.19f);
    p.Position[2] += s.Add(5.0f);
  } else {
    p.Scale += s.Add(0.05f);
  }
}

const TypeCreateRule kCreateRules[] = {
    {{32146}, [](P p, A a) { kCloud.Find(p.SubType)(p, a); }},
    {{32260}, [](P p, A a) { kClud64.Find(p.SubType)(p, a); }},
    {{32263}, CreateAdvSmoke},
    {{32264}, [](P p, A a) {
       p.Rotation = Rf(360);
       // Set before TrueFire, which replaces it for sub-type 7 with the caller's scale plus a
       // draw. In the other order that size would be lost.
       p.Scale = p.SubType == 1 ? a.Scale * 0.5f : 0.5f;
       TrueFire(p, a);
     }},
    {{32283, 32284}, TrueFire},
    {{31763, 31764}, CreateGhostCloud},
    {{32261}, CreateBlueBlur},
    {{32399}, [](P p, A) {
       p.Alpha = 1;
       SetLife(p, 32);
       Spin(p);
     }},
};

const TypeStepRule kStepRules[] = {
    {{32146}, StepCloud},
    {{32260}, StepClud64},
    {{32263}, StepAdvSmoke},
    {{32264}, StepShotgunPuff},
    {{32386, 32387, 32388}, StepSmokeLine},
    {{32399}, StepThornvale},
    {{31763, 31764}, StepGhostCloud},
    {{32261}, StepBlueBlur},
};

}  // namespace clouds

RuleList<TypeCreateRule> CloudCreateRules() { return {clouds::kCreateRules, std::size(clouds::kCreateRules)}; }
RuleList<TypeStepRule> CloudStepRules() { return {clouds::kStepRules, std::size(clouds::kStepRules)}; }

}  // namespace qx::world::fx
