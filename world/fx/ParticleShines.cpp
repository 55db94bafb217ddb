// Creation rules and type steps of the shines, flares, magic circles, pin
// lights, aurora, chrome glints and the glow a buff renews.
#include <cmath>

#include "app/ClientClock.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace shines {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;
using S = ParticleStep&;

// Radians per degree: the sizes below are written as sines of degrees, while std::sin takes
// radians.
constexpr float kDegrees = 0.017453292f;
constexpr int kRenewingBuff = 113;

float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
// Keeps what CreateShiny has already set. As the rule of the empty row it also means Find gives no
// null here, so the result is called untested.
void Defaults(P, A) {}
void Spin(P p) { p.Rotation = Rf(360); }

// ---- Creation

const CreateTable::Row kShinyRows[] = {
    {{2}, [](P p, A) {
       SetLife(p, 25);
       Spin(p);
       Set3(p.Velocity, -0.1f, -0.5f, -1.0f);
     }},
    {{3}, [](P p, A) {
       p.Alpha = 1;
       Set3(p.Velocity, Rf(8) - 4, Rf(4), Rf(4));
       SetLife(p, 30);
       // Ten even sizes from 0.5 to 0.95.
       p.Scale = Rf(10) / 20 + 0.5f;
     }},
    {{4}, [](P p, A a) {
       p.Scale = a.Scale + Rf(10) * 0.02f;
       SetLife(p, R(10) + 15);
       // The facing must be drawn before Turn below, which reads the particle's Angle.
       p.Angle[2] = Rf(360);
       p.Gravity = Rf(10) + 10;
       const float lift = (Rf(40) - 20) * 0.1f;
       // Both sideways parts run from -4 to 3.8, the second because lift (-2 to 1.9) is doubled.
       const float v[3] = {(Rf(40) - 20) * 0.2f, lift * 2, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{5}, [](P p, A a) {
       SetLife(p, R(10) + 10);
       p.Scale = a.Scale + Rf(10) * 0.02f;
       p.Position[0] += Rf(10) - 5;
       p.Position[1] += Rf(10) - 5;
       p.Gravity = Rf(10) * -0.3f;
     }},
    {{6, 9}, [](P p, A) {
       // StartPosition[0] is no place here: it keeps the steady size, since Twinkle switches Scale
       // between that size and zero.
       p.Scale = p.StartPosition[0] = Rf(5) / 10 + 0.5f;
       // Lives of 60 to 69: Twinkle leaves the shine steady while Life is 60 or more, so the lead
       // before the flicker and fall differs from shine to shine.
       SetLife(p, R(10) + 60);
       p.Gravity = 20;
       Set3(p.Angle, Rf(360), Rf(360), Rf(360));
       const float v[3] = {8.0f, 8.0f, 8.0f};
       Turn(p, v, p.Velocity);
       p.Rotation = Rf(20) - 10;
     }},
    {{7}, [](P p, A) {
       p.Scale = p.StartPosition[0] = 0.1f;
       SetLife(p, R(10) + 20);
       Jitter(p, 50);
       p.Gravity = 1;
       Set3(p.Angle, Rf(360), Rf(360), Rf(360));
       const float v[3] = {0.4f, 0.4f, 0.4f};
       Turn(p, v, p.Velocity);
       p.Rotation = Rf(20) - 10;
     }},
    {{8}, [](P p, A) {
       p.Scale = p.StartPosition[0] = Rf(5) / 10 + 0.5f;
       // Starts below Twinkle's mark of 60, so this one flickers and falls from its first step.
       SetLife(p, R(10) + 40);
       p.Gravity = 20;
       Set3(p.Velocity, 0, 0, 1);
       p.Rotation = Rf(20) - 10;
     }},
    {{}, Defaults},
};
// Keeps a pointer to the rows, so they must live as long as the table and be defined above it.
const CreateTable kShiny(kShinyRows);

// The shared life and tilt come first, so that a row can replace them. A life of 18 fits the
// default step, whose size is the sine of 10 degrees per Life: 180 degrees at the start, full size
// at 9, nothing at 0.
void CreateShiny(P p, A a) {
  SetLife(p, 18);
  p.Angle[0] = 45;
  kShiny.Find(p.SubType)(p, a);
}

// The shines that ride the hero's weapon: the one of 32114 outside sub-types
// 5 and 99 at the bone itself, 32115 and 32231 120 below it. An owner-less
// shine stays where it was made; a gone owner ends it.
bool RidesWeapon(const ParticleRecord& p) {
  return p.Type != 32114 || (p.SubType != 5 && p.SubType != 99);
}

void PlaceParticleAtWeaponBone(P p) {
  static constexpr float kBelow[3] = {0.0f, 0.0f, -120.0f};
  static constexpr float kAt[3] = {0.0f, 0.0f, 0.0f};
  float at[3];
  // When the bone can't be found, Position stays as it was instead of taking the unset point.
  if (WeaponBonePoint(p, p.Type == 32114 ? kAt : kBelow, at)) Copy3(p.Position, at);
}

// False means the owner is gone and the caller must stop. True does not promise that the shine was
// moved: sub-types 5 and 99 and shines without an owner pass through untouched.
bool FollowWeapon(P p, S s) {
  if (!RidesWeapon(p) || p.Owner == nullptr) return true;
  if (!OwnerAlive(p)) {
    s.Die();
    return false;
  }
  PlaceParticleAtWeaponBone(p);
  return true;
}

void CreateShinyOne(P p, A) {
  // Placed at once, so that the shine does not start at the caller's position and jump in its
  // first step.
  if (RidesWeapon(p) && OwnerAlive(p)) PlaceParticleAtWeaponBone(p);
  if (p.SubType == 5) {
    SetLife(p, 14);
    Spin(p);
    p.Gravity = 0;
    Set3(p.Velocity, 0, 0, 0);
    return;
  }
  // 36 times the 5 degrees per Life in StepShinyOne is 180, so the size swells from nothing to 5
  // at Life 18 and shrinks back to nothing.
  SetLife(p, 36);
  p.Angle[0] = 45;
}

void CreateShinyFour(P p, A) {
  SetLife(p, 20);
  if (p.SubType == 1) {
    SetLife(p, 15);
    // Gravity is an angle in degrees for this sub-type; StepShinyFour opens it from 0 to 90.
    p.Gravity = 0;
    Spin(p);
  } else if (p.SubType == 2) {
    SetLife(p, 8);
  }
}

void CreateShinySix(P p, A) {
  if (p.SubType == 0) {
    p.Alpha = 1;
    Jitter(p, 10);
    SetLife(p, 30);
    // A positive Gravity is a falling speed here, because StepShinySix subtracts it from the
    // height.
    p.Gravity = 1.3f;
    p.Scale += Rf(3) / 10;
  } else if (p.SubType == 1) {
    p.Alpha = 1;
    SetLife(p, R(3) + 10);
    p.Scale = 0.3f;
    Jitter(p, 50);
    p.Rotation = Rf(20) - 10;
  }
}

void CreateFlare(P p, A a) {
  // Values common to the sub-types come first; 10, 11 and 12 replace some of them further down, so
  // those branches have to stay last.
  SetLife(p, 60);
  switch (p.SubType) {
    case 0:
    case 3:
    case 6:
    case 10: p.Gravity = Rf(100) / 100 * 4 + 1; break;
    case 2: p.Gravity = Rf(100) / 100 * 5 + 5; break;
    case 4:
    case 5: SetLife(p, 40); p.Gravity = Rf(100) / 100 * 5 + 1; break;
    default: break;
  }
  // A phase, not a speed: Orbit adds Life to it and multiplies by 0.1, so -150 to 149 spreads
  // flares made at one point over more than two turns either way.
  p.Velocity[0] = Rf(300) - 150;
  p.Scale = a.Scale + Rf(6) * 0.01f;
  Spin(p);
  Set3(p.Angle, 0, 0, 0);
  Copy3(p.StartPosition, p.Position);
  // Moves the start to a random point on a circle of radius 40. StepFlare then holds x and y
  // there, so these flares climb as a column instead of orbiting.
  if (p.SubType == 10) {
    const float t = (p.Velocity[0] + L(p)) * 0.1f;
    p.StartPosition[0] += std::sin(t) * 40;
    p.StartPosition[1] -= std::cos(t) * 40;
  } else if (p.SubType == 11) {
    // StepFlare grows this one while Life is above 20, so the life of 26 or 27 gives six or seven
    // ticks of growth at 1.5 each.
    SetLife(p, R(2) + 26);
    p.Gravity = 0;
    p.Velocity[0] = 0;
    p.Scale = a.Scale + Rf(6) * 0.1f;
    Spin(p);
  } else if (p.SubType == 12) {
    SetLife(p, 80);
    p.Gravity = Rf(100) / 100 * 4 + 1;
    // Replaces the light the caller gave.
    Set3(p.Light, 0.2f, 0.6f, 1.0f);
  }
}

void CreateFlareOne(P p, A a) {
  // Other sub-types keep the record as it was handed in, and StepFlareOne skips them as well.
  if (p.SubType != 0) return;
  SetLife(p, R(10) + 110);
  p.Gravity = Rf(100) / 100 * 2 + 1;
  p.Velocity[0] = Rf(100) - 50;
  p.Scale = a.Scale + Rf(2) * 0.01f;
  Spin(p);
  Set3(p.Angle, 0, 0, 0);
  Copy3(p.StartPosition, p.Position);
}

void CreateFlareBlue(P p, A a) {
  if (p.SubType == 0) {
    SetLife(p, R(10) + 30);
    LightGrey(p, 1.0f);
    Set3(p.Velocity, 0, 0, Rf(100) / 50);
  } else if (p.SubType == 1) {
    SetLife(p, R(2) + 26);
    p.Gravity = 0;
    p.Velocity[0] = 0;
    p.Scale = a.Scale + Rf(6) * 0.1f;
    Spin(p);
  }
}

void CreatePinLight(P p, A) {
  p.Alpha = 1;
  Jitter(p, 10);
  SetLife(p, 30);
  p.Gravity = 10;
  p.Scale += Rf(5) / 10;
  // StepPinLight subtracts Gravity from the height, so 10 sinks and -5 rises. Sub-type 1 is turned
  // there instead and does not use it.
  if (p.SubType == 2) p.Gravity = -5;
  if (p.SubType == 3) {
    p.Gravity = -5;
    // Changes the picture alone. Type stays 32376, so the particle is still stepped by
    // StepPinLight.
    p.TextureIndex = 32119;
    Spin(p);
  }
}

void CreateBuffGlow(P p, A) {
  // Three layers of one glow, each with its own sector and size: 270 to 359 degrees at 0.2 to
  // 0.39, 0 to 89 at 0.6 to 1.17, and 135 to 224 at 0.4 to 0.78.
  switch (p.SubType) {
    case 0: SetLife(p, R(5) + 33); p.Rotation = Rf(90) + 270; p.Scale = (Rf(20) + 20) / 50 * 0.5f; break;
    case 1: SetLife(p, R(5) + 27); p.Rotation = Rf(90); p.Scale = (Rf(20) + 20) / 50 * 1.5f; break;
    case 2: SetLife(p, R(5) + 38); p.Rotation = Rf(90) + 135; p.Scale = (Rf(20) + 20) / 50; break;
    default: break;
  }
  p.Gravity = (Rf(16) + 12) * 0.1f;
  p.Alpha = 0;
  // A fixed magenta kept as the particle's own colour (the caller's stays).
  Set3(p.Motion, 1.0f, 0.0f, 0.6f);
  // Black until the first step, which sets Alpha to 0.7 and takes Light from Motion.
  Set3(p.Light, 0, 0, 0);
}

// ---- Steps

void Twinkle(P p, S s) {
  LightOver(p, s, 1.01f);
  // Judged by the red channel alone, so a colour with red under 0.2 ends in its first step.
  if (p.Light[0] < 0.2f) s.Die();
  // The steady size shrinks on its own, whatever Scale shows at the moment.
  p.StartPosition[0] /= s.Pow(1.01f);
  if (p.Life >= 60.0) {
    p.Scale = p.StartPosition[0];
    return;
  }
  // Drawn anew in each update and not scaled by the tick factor: the shine shows at full size or
  // not at all, with even odds.
  p.Scale = R(2) == 1 ? p.StartPosition[0] : 0.0f;
  for (float& v : p.Velocity) v /= s.Pow(1.04f);
  // Gravity starts at 20, so the fall begins at 2 per tick and gains 0.05 with each further tick.
  p.Position[2] -= s.Add(p.Gravity * 0.1f);
  p.Gravity += s.Add(0.5f);
  // Limited to logic ticks, so that a higher frame rate does not make more sparks; on average one
  // tick in five makes one. The spark is sub-type 8, which fails this test, so sparks don't breed
  // sparks.
  if (p.SubType == 9 && client::runtime::GetClockService().IsLogicTick() && R(5) == 0) {
    const float at[3] = {p.Position[0] + Rf(40) - 20, p.Position[1] + Rf(40) - 20, p.Position[2]};
    const float colour[3] = {Rf(200) * 0.001f + 0.8f, Rf(200) * 0.001f + 0.5f, Rf(100) * 0.001f + 0.1f};
    const float angle[3] = {p.Angle[0], p.Angle[1], p.Angle[2]};
    SpawnParticle(32113, at, angle, colour, 8, 1.0f, nullptr);
  }
}

void StepShiny(P p, S s) {
  switch (p.SubType) {
    case 2: {
      p.Rotation -= s.Add(12.0f);
      p.Velocity[2] -= s.Add(Rf(8) * 0.05f);
      MoveBy(p, s, p.Velocity);
      LightOver(p, s, 1.05f);
      // One trail sprite per update, as the table has it.
      const float at[3] = {p.Position[0], p.Position[1], p.Position[2]};
      const float light[3] = {p.Light[0], p.Light[1], p.Light[2]};
      SpawnSprite(32002, at, p.Scale / 1.5f, light, nullptr, 0.0f, 0);
      break;
    }
    case 3:
      LightOver(p, s, 1.05f);
      p.Scale -= s.Add(0.04f);
      p.Alpha -= s.Add(0.001f);
      if (p.Alpha <= 0.0f) s.Die();
      break;
    case 4:
      p.Rotation += s.Add(20.0f);
      // Gravity is the climb here, 10 to 19 at creation and 1.5 less per tick, so the rise turns
      // into a fall after about 7 to 13 ticks.
      p.Position[2] += s.Add(0.5f * p.Gravity);
      LightOver(p, s, 1.02f);
      p.Gravity -= s.Add(1.5f);
      p.Scale -= s.Add(0.01f);
      MoveBy(p, s, p.Velocity);
      break;
    case 5:
      p.Rotation += s.Add(10.0f);
      p.Position[2] += s.Add(p.Gravity);
      LightOver(p, s, 1.02f);
      p.Scale -= s.Add(0.01f);
      break;
    case 6:
    case 8:
    case 9: Twinkle(p, s); break;
    // Lives of 20 to 29 give 40 to 58 degrees, so the size starts between 0.64 and 0.85 and sinks
    // to nothing.
    case 7: p.Scale = std::sin(2 * L(p) * kDegrees); break;
    default:
      p.Scale = std::sin(10 * L(p) * kDegrees);
      if (p.SubType == 1) {
        p.Scale *= 0.75f;
        p.Rotation -= s.Add(12.0f);
      }
      break;
  }
}

void StepShinyOne(P p, S s) {
  if (!FollowWeapon(p, s)) return;
  if (p.SubType == 99) {
    // FollowWeapon lets this sub-type through without looking at the owner, so the test is needed
    // before the owner is read.
    if (!OwnerAlive(p)) return s.Die();
    Set3(p.Position, p.Owner->Position[0], p.Owner->Position[1], p.Owner->Position[2] + 50 * s.t);
    p.Rotation -= s.Add(1.0f);
  } else if (p.SubType == 5) {
    if (!OwnerAlive(p)) return s.Die();
    Copy3(p.Angle, p.Owner->Angle);
    p.Scale -= s.Add(0.06f);
    p.Position[2] += s.Add(10 * p.Gravity);
  } else {
    p.Scale = std::sin(5 * L(p) * kDegrees) * 5;
    if (p.SubType > 1) {
      p.Scale *= 0.75f;
      p.Rotation -= s.Add(12.0f);
    }
  }
}

void StepShinyFour(P p, S s) {
  if (p.SubType == 0) {
    // Size 5 at Life 9, where the sine is 1, and 2 at Life 0; the light falls evenly from 4 to 0
    // over the life of 20.
    p.Scale = std::sin(10 * L(p) * kDegrees) * 3 + 2;
    LightGrey(p, L(p) / 5);
  } else if (p.SubType == 1) {
    p.Scale = std::sin(p.Gravity * kDegrees) * 3 + 1.5f;
    // The angle opens faster as Life falls: whole ticks at Life 14, 13, 12, 11 and 10 add 6, 12,
    // 18, 24 and 30, together 90. The cap holds it there, since a larger angle would shrink the
    // size again.
    p.Gravity = std::min(90.0f, p.Gravity + s.Add((15 - L(p)) * 6));
    if (p.Life < 6.0) LightTimes(p, s, 0.5f);
  } else if (p.SubType == 2) {
    p.Scale *= s.Pow(1.1f);
    LightTimes(p, s, 0.9f);
  }
}

void Flicker(P p, S s) {
  // One draw for all three channels, from -0.05 to 0.04, so the brightness wavers while the
  // differences between the channels stay.
  const float f = s.Add(Rf(10) / 100.0f - 0.05f);
  for (float& c : p.Light) c += f;
}

void StepShinySix(P p, S s) {
  if (p.SubType == 0) {
    p.Rotation += s.Add(5.0f);
    p.Scale -= s.Add(0.02f);
    p.Alpha -= s.Add(0.001f);
    if (p.Alpha <= 0.0f) s.Die();
    p.Position[2] -= s.Add(p.Gravity);
    Flicker(p, s);
  } else if (p.SubType == 1) {
    p.Scale -= s.Add(0.01f);
    p.Rotation -= s.Add(5.0f);
  }
}

void Orbit(P p, float r, float k) {
  // The place is worked out afresh from Life and the start, not added up, so x and y don't drift
  // with the frame rate. A full turn takes about 63 of Life at k = 0.1. Height is left to the
  // caller.
  const float phase = (p.Velocity[0] + L(p)) * k;
  p.Position[0] = p.StartPosition[0] + std::sin(phase) * r;
  p.Position[1] = p.StartPosition[1] - std::cos(phase) * r;
}

bool LetsGo(int action) {
  return (action >= 15 && action <= 37) || (action >= 60 && action <= 64) || action == 259 || action == 260;
}

void StepFlare(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 3:
    case 6: Orbit(p, 40, 0.1f); p.Position[2] += s.Add(p.Gravity); p.Scale -= s.Add(0.002f); break;
    case 10:
      p.Position[0] = p.StartPosition[0];
      p.Position[1] = p.StartPosition[1];
      p.Position[2] += s.Add(p.Gravity);
      p.Scale -= s.Add(0.002f);
      break;
    case 2:
      p.Position[0] = p.StartPosition[0];
      p.Position[1] = p.StartPosition[1];
      // The climb starts at nothing and gathers speed: at Life 50 it is one Gravity per tick, at
      // Life 30 three.
      p.Position[2] += s.Add((60 - L(p)) / 10 * p.Gravity);
      p.Scale -= s.Add(0.002f);
      break;
    case 5:
      Orbit(p, 40, 0.1f);
      p.Position[2] -= s.Add(p.Gravity);
      p.Scale -= s.Add(0.002f);
      // Moves the centre of the orbit, so the circle wanders along x; Orbit picks it up in the
      // next update.
      p.StartPosition[0] += s.Add(2.5f);
      break;
    case 4:
      Orbit(p, 40, 0.1f);
      p.Position[2] += s.Add(p.Gravity);
      p.Scale -= s.Add(0.004f);
      // Fades from Life 30 on by itself, which is why the common fade below leaves sub-type 4 out.
      if (p.Life <= 30.0) LightOver(p, s, 1.1f);
      break;
    case 11:
      if (p.Life > 20.0) {
        LightOver(p, s, 1.1f);
        p.Scale += s.Add(1.5f);
      }
      break;
    case 12:
      if (p.Life > 20.0) {
        Orbit(p, 110, 0.1f);
        p.Position[2] += s.Add(p.Gravity + 0.1f);
        p.Scale -= s.Add(0.002f);
        if (p.Life <= 35.0) LightOver(p, s, 1.1f);
      }
      break;
    default: break;
  }
  if (p.SubType != 4 && p.Life <= 20.0) LightOver(p, s, 1.1f);
  // When the owner starts one of these actions the flare is let go for good. Sub-type 1 has no
  // case above, so it stops circling and goes through the common fade; capping Life at 20 starts
  // that fade at once, and a shorter life is kept.
  if (p.SubType == 0 && OwnerAlive(p) && LetsGo(p.Owner->CurrentAction)) {
    p.SubType = 1;
    SetLife(p, std::min(p.Life, 20.0));
    Set3(p.Velocity, 0, 0, 0);
    Copy3(p.StartPosition, p.Position);
  }
}

void StepFlareOne(P p, S s) {
  if (p.SubType != 0) return;
  // The radius widens as the flare shrinks: 55 at Scale 0.2, and 0.2 more with each tick's loss of
  // 0.0008.
  const float r = 105 - p.Scale * 250;
  const float phase = (p.Velocity[0] + L(p)) * 0.05f;
  p.Position[0] = p.StartPosition[0] + std::sin(phase) * r;
  p.Position[1] = p.StartPosition[1] - std::cos(phase) * r;
  p.Position[2] += s.Add(p.Gravity);
  p.Scale -= s.Add(0.0008f);
}

void StepFlareBlue(P p, S s) {
  if (p.SubType == 0) {
    p.Scale = 0.2f;
    // Starts at 0 to 1.98 and gains 0.4 per tick, so the cap of 8 is reached after some 15 to 20
    // ticks.
    p.Velocity[2] = std::min(8.0f, p.Velocity[2] + s.Add(0.4f));
    if (p.Life < 5.0) LightOver(p, s, 1.2f);
  } else if (p.SubType == 1) {
    LightOver(p, s, 1.1f);
    p.Scale += s.Add(1.5f);
  }
}

void StepPinLight(P p, S s) {
  p.Scale -= s.Add(0.02f);
  p.Alpha -= s.Add(0.001f);
  if (p.Alpha <= 0.0f) s.Die();
  if (p.SubType == 1) {
    float turned[3];
    Turn(p, p.Position, turned);
    Copy3(p.Position, turned);
  } else {
    p.Position[2] -= s.Add(p.Gravity);
  }
  Flicker(p, s);
}

void StepAurora(P p, S s) {
  struct Hold {
    float grow, fade, spin;
    int bone;
  };
  // Indexed by sub-type: 0 and 1 are the slow pair, 2 and 3 the fast one, each pair turning
  // opposite ways on bones 37 and 28.
  static constexpr Hold kHolds[] = {{0.01f, 1.05f, 5, 37}, {0.01f, 1.05f, -5, 28}, {0.04f, 1.33f, 20, 37},
                                    {0.04f, 1.33f, -20, 28}};
  if (p.Owner != nullptr && !OwnerAlive(p)) return s.Die();
  // Guards the index into kHolds, which has four rows.
  if (p.SubType < 0 || p.SubType > 3) return;
  const Hold& h = kHolds[p.SubType];
  p.Rotation += s.Add(h.spin);
  float at[3];
  // Without a bone the particle has turned but neither moves, grows nor fades in this update.
  if (!BonePoint(p, h.bone, at)) return;
  Copy3(p.Position, at);
  p.Scale += s.Add(h.grow);
  // Growth from 0.2 reaches 0.8 after 60 ticks of the 100 for the slow pair and after 15 of the 25
  // for the fast one, so the fade fills the rest of the life.
  if (p.Scale >= 0.8f) LightOver(p, s, h.fade);
}

// The glow of a buff: it hands over to a successor in the update in which it
// dies while its owner keeps the buff.
void StepBuffGlow(P p, S s) {
  // Holds 0.7 until Life drops under 10, then loses 0.1 per tick, so the glow ends after six or
  // seven ticks of fading, before Life runs out.
  if (p.Life < 10.0)
    p.Alpha -= s.Add(0.1f);
  else
    p.Alpha = 0.7f;
  if (p.Alpha < 0.1f) s.Die();
  LightOfMotion(p, p.Alpha);
  if (!OwnerAlive(p)) return s.Die();
  float at[3];
  // Without the owner's model the point is unset: no place, no successor.
  if (!BonePoint(p, 18, at)) return;
  switch (p.SubType) {
    case 0: p.Scale *= s.Pow(1.05f); at[2] -= 10; break;
    case 1: p.Scale *= s.Pow(1.02f); at[2] += 10; break;
    case 2: p.Scale *= s.Pow(1.03f); at[2] += 25; break;
    default: break;
  }
  Copy3(p.Position, at);
  // Either the Alpha test above or the end of Life counts. A glow whose owner is gone has already
  // returned, so it leaves no successor.
  const bool ending = s.dies || p.Life <= 0.0;
  if (ending && p.Owner->Buffs.HasBuff(kRenewingBuff) && p.SubType <= 2) {
    const float angle[3] = {p.Angle[0], p.Angle[1], p.Angle[2]};
    const float light[3] = {p.Light[0], p.Light[1], p.Light[2]};
    // Passing the same sub-type lets each of the three layers renew itself. CreateBuffGlow sets
    // size and colour anew, so the light and scale given here don't carry over.
    SpawnParticle(32436, at, angle, light, p.SubType, 1.0f, p.Owner);
  }
}

void StepOwnerAction244(P p, S s) {
  p.Rotation += s.Add(10.0f);
  // Without an owner it simply spins until its life ends.
  if (p.Owner != nullptr && (!OwnerAlive(p) || p.Owner->CurrentAction != 244)) s.Die();
}

void StepChrome(P p, S s) {
  p.Scale = p.Scale > 0.0f ? p.Scale - s.Add(0.1f) : 0.0f;
  p.Rotation += s.Add(1.0f);
  p.Alpha -= s.Add(0.05f);
  if (p.Owner == nullptr) return;
  if (!OwnerAlive(p)) return s.Die();
  // StartPosition holds the position given at creation, used here as an offset subtracted from the
  // owner's place.
  for (int k = 0; k < 3; ++k) p.Position[k] = p.Owner->Position[k] - p.StartPosition[k];
}

// Each type listed here has its step in kStepRules. The two sides agree on what Gravity, Velocity
// and StartPosition mean for a sub-type, so they must be changed together.
const TypeCreateRule kCreateRules[] = {
    {{32113}, CreateShiny},
    {{32114}, CreateShinyOne},
    {{32115, 32231}, [](P p, A) {
       SetLife(p, 18);
       if (OwnerAlive(p)) PlaceParticleAtWeaponBone(p);
     }},
    {{32117}, CreateShinyFour},
    {{32119}, CreateShinySix},
    {{32131}, CreateFlare},
    {{32132}, CreateFlareOne},
    {{32140}, [](P p, A a) {
       if (p.SubType != 0) return;
       SetLife(p, 10);
       p.Scale = a.Scale;
     }},
    {{32141}, [](P p, A) {
       SetLife(p, 10);
       p.Scale += (Rf(32) + 48) * 0.001f;
       p.Angle[0] = Rf(360);
       p.Rotation = ClockDegrees();
     }},
    {{32229}, CreateFlareBlue},
    {{32216}, [](P p, A a) {
       SetLife(p, R(5) + 5);
       Spin(p);
       Copy3(p.StartPosition, a.Position);
       p.Scale = p.Scale * (Rf(10) * 0.03f + 1);
     }},
    {{32257}, [](P p, A a) {
       p.Scale = a.Scale + Rf(10) * 0.02f;
       SetLife(p, 100);
     }},
    {{32271}, [](P p, A a) {
       SetLife(p, 8);
       Set3(p.Velocity, 0, 0, 0);
       // 1.28 to 1.91 times the scale the caller gave.
       p.Scale = (Rf(64) + 128) * a.Scale * 0.01f;
       Spin(p);
     }},
    {{32376}, CreatePinLight},
    {{32379}, [](P p, A) {
       p.Scale = 0.2f;
       if (p.SubType == 0 || p.SubType == 1) SetLife(p, 100);
       if (p.SubType == 2 || p.SubType == 3) SetLife(p, 25);
     }},
    {{32436}, CreateBuffGlow},
};

const TypeStepRule kStepRules[] = {
    {{32113}, StepShiny},
    {{32114}, StepShinyOne},
    {{32115, 32231}, [](P p, S s) {
       if (FollowWeapon(p, s)) p.Scale = std::sin(10 * L(p) * kDegrees) * 3;
     }},
    {{32117}, StepShinyFour},
    {{32119}, StepShinySix},
    {{32131}, StepFlare},
    {{32132}, StepFlareOne},
    {{32229}, StepFlareBlue},
    {{32140}, [](P p, S s) {
       if (p.SubType != 0) return;
       p.Scale -= s.Add(0.05f);
       for (float& c : p.Light) c -= s.Add(0.01f);
     }},
    {{32141}, [](P p, S s) { LightTimes(p, s, 0.9f); p.Scale += s.Add(0.1f); }},
    {{32376}, StepPinLight},
    {{32379}, StepAurora},
    {{32436}, StepBuffGlow},
    {{32257}, StepOwnerAction244},
    {{32216}, StepChrome},
    {{32271}, [](P p, S s) {
       p.Gravity = 0;
       p.Scale -= s.Add(0.04f);
       p.Rotation += s.Add(5.0f);
       // The cast cuts the fraction off: the life of 8 starts in cell 2, and from Life 5 down it
       // is cell 3.
       p.Frame = static_cast<int>((23.0 - p.Life) / 6.0);
     }},
};

}  // namespace shines

RuleList<TypeCreateRule> ShineCreateRules() { return {shines::kCreateRules, std::size(shines::kCreateRules)}; }
RuleList<TypeStepRule> ShineStepRules() { return {shines::kStepRules, std::size(shines::kStepRules)}; }

}  // namespace qx::world::fx
