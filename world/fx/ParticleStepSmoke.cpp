// Type steps of the smoke puffs: colours from their life, rising, drifting,
// growing and fading.
#include <cmath>

#include "assets/GlobalBitmap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace step_smoke {

using P = ParticleRecord&;
using S = ParticleStep&;

constexpr float kDegrees = 0.017453292f;

float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
void Colour(P p, float r, float g, float b) { Set3(p.Light, r, g, b); }
void Grow(P p, S s, float c) { p.Scale += s.Add(c); }
void Lift(P p, S s, float gravityPerTick) {
  // Gravity is a climbing speed here and is raised before the move. From 0 with 0.2 per tick, the
  // puff climbs 0.2, 0.4, then 0.6.
  p.Gravity += s.Add(gravityPerTick);
  p.Position[2] += s.Add(p.Gravity);
}
void SlowDown(P p, S s, float k) {
  // k is the share of speed kept per tick: 0.4 leaves 0.16 after two ticks. Values above 1 speed
  // the puff up, as sub-types 8 and 68 do.
  const float f = s.Pow(k);
  for (float& v : p.Velocity) v *= f;
}
// Sways in x with the world clock while it rises by its slowing gravity.
void Sway(P p, S s, float gravityPerTick) {
  p.Gravity += s.Add(gravityPerTick);
  // The sideways push is at most a twentieth of Gravity, so 0.2 per tick at a Gravity of 4. Once
  // Gravity falls below zero the puff sinks.
  p.Position[0] += s.Add(std::sin(static_cast<float>(Clock())) * p.Gravity * 0.05f);
  p.Position[2] += s.Add(p.Gravity);
}
void FadeOutRed(P p, float below) {
  // Red alone stands for the whole light in this test. The rest of the calling rule still runs in
  // the same update.
  if (p.Light[0] <= below) SetLife(p, 0);
}
// Light channels × k once per update (not scaled by the tick factor).
void LightEachUpdate(P p, float k) {
  for (float& c : p.Light) c *= k;
}
void SecondMove(P p, S s) {
  float step[3];
  // The turned copy goes into step and Velocity stays as it was, so the turn does not build up
  // from one update to the next.
  Turn(p, p.Velocity, step);
  MoveBy(p, s, step);
}
void Wander(P p, S s, float light) {
  LightGrey(p, light);
  p.Gravity += s.Add(Rf(20) / 500.0f);
  // The random step runs from -0.2 to just under 0.8, so the puffs stray but drift on average
  // towards positive x and y.
  p.Position[0] += s.Add((Rf(100) - 20) / 100.0f);
  p.Position[1] += s.Add((Rf(100) - 20) / 100.0f);
  p.Position[2] += s.Add(p.Gravity);
  p.Scale += s.Add(Rf(10) / 1000.0f);
  // Rotation is overwritten with the size, so the puff turns only as far as it grows and any
  // earlier rotation is lost.
  p.Rotation = p.Scale;
}
void GroundBurst(P p, S s, bool white) {
  p.Position[2] += s.Add(p.Gravity);
  // The burst shrinks by a fixed 0.4 per tick until Life drops below 9, then swells by a fifth per
  // tick: two ticks make 1.44 times the size.
  if (p.Life >= 9.0)
    p.Scale -= s.Add(0.4f);
  else
    p.Scale *= s.Pow(1.2f);
  LightEachUpdate(p, 0.92f);
  // This has to follow the fade above, because it replaces the faded light with full white.
  if (white) LightGrey(p, 1.0f);
}

// Rows list the sub-types that share a rule. Many rows work the colour out afresh from Life, so it
// depends on Life alone; rows with LightOver, LightTimes or LightEachUpdate change the light left
// by the last update.
const StepTable::Row kSmokeRows[] = {
    {{0}, [](P p, S s) { LightGrey(p, L(p) / 8); Lift(p, s, 0.2f); Grow(p, s, 0.05f); }},
    {{1}, [](P p, S s) { const float v = L(p) / 50; Colour(p, 0.5f * v, v, 0.8f * v); SlowDown(p, s, 0.4f); Grow(p, s, 0.05f); }},
    {{2, 16, 21}, [](P p, S s) {
       LightGrey(p, L(p) / 50);
       // Gravity loses 0.1 per tick and steers both axes, so when it passes zero the puff stops
       // climbing and its drift in x turns round too.
       p.Gravity -= s.Add(0.1f);
       p.Position[0] -= s.Add(0.2f * p.Gravity);
       p.Position[2] += s.Add(p.Gravity);
       Grow(p, s, -0.01f);
     }},
    {{3, 32}, [](P p, S s) { const float v = L(p) / 8; Colour(p, 0.8f * v, 0.8f * v, v); SlowDown(p, s, 0.4f); Grow(p, s, 0.1f); }},
    {{4}, [](P p, S s) {
       const float v = L(p) / 8;
       // The channels are written as parts of 255. At Life 8, v is 1 and the colour is about 0.47,
       // 0.39, 0.31; at Life 4 it is half of that.
       Colour(p, 120 * v / 255, 100.7f * v / 255, 80 * v / 255);
       Lift(p, s, 0.2f);
       Grow(p, s, 0.05f);
     }},
    {{5}, [](P p, S s) {
       LightGrey(p, L(p) / 10);
       p.Gravity -= s.Add(0.1f);
       p.Position[0] -= s.Add((Rf(2) + 1) * 0.2f * p.Gravity);
       p.Position[2] += s.Add(p.Gravity);
       Grow(p, s, -0.01f);
     }},
    {{6}, [](P p, S) {
       // A lasting haze: it renews its life and breathes with the world clock.
       SetLife(p, 10);
       // Gravity is a phase offset here, so puffs with different values do not breathe together.
       // Rotation holds the middle height, around which the puff moves by up to 20.
       const double phase = p.Gravity + Clock();
       p.Position[2] = p.Rotation + static_cast<float>(std::sin(phase / 5000.0)) * 20.0f;
       // The remainder is taken as an integer before the change to float, which keeps precision
       // when the clock is large. It maps to 0 to 180 degrees: a phase of 900 gives 90 degrees and
       // a Scale of 2.3, and 0 gives 1.8.
       p.Scale = std::sin(static_cast<float>(static_cast<int64_t>(phase) % 1800) * 0.1f * kDegrees) * 0.5f + 1.8f;
       Colour(p, 0.36f, 0.3f, 0.24f);
     }},
    {{7}, [](P p, S s) {
       Grow(p, s, 0.03f);
       p.Gravity += s.Add(1.0f);
       p.Velocity[1] -= s.Add(0.1f);
       p.Position[2] -= s.Add(p.Gravity);
       float w = 1;
       // Below Life 5 the light falls with Life, so at 4 it has half its colour. The shrinking
       // outweighs the growth above, for a net -0.07 per tick.
       if (p.Life < 5.0) {
         w = L(p) * 0.125f;
         Grow(p, s, -0.1f);
       }
       Colour(p, 0.725f * w, 0.572f * w, 0.333f * w);
     }},
    {{8}, [](P p, S s) {
       p.Gravity += s.Add(0.02f);
       if (p.Life > 5.0) {
         // Gravity is the growth per tick here, and the climb is twenty times as much: 0.02 adds
         // 0.02 to Scale and 0.4 to the height.
         p.Scale += s.Add(p.Gravity);
         p.Position[2] += s.Add(20 * p.Gravity);
         SlowDown(p, s, 1.05f);
         LightGrey(p, L(p) / 24);
         LightTimes(p, s, 0.4f);
       } else {
         // Per update, as the table has it: it halves faster at higher frame rates.
         LightEachUpdate(p, 0.5f);
         Set3(p.Velocity, 0, 0, 0);
       }
     }},
    {{9}, [](P p, S s) {
       Colour(p, L(p) / 10 * 250 / 255, L(p) / 10 * 156.7f / 255, 0);
       Lift(p, s, 0.5f);
       Grow(p, s, 0.1f);
     }},
    {{10}, [](P p, S s) { Colour(p, L(p) / 16, L(p) / 160, L(p) / 160); Grow(p, s, 0.05f); }},
    {{11, 14}, [](P p, S s) {
       LightOfMotion(p, L(p) / 50);
       SlowDown(p, s, 0.4f);
       Grow(p, s, 0.05f);
       p.Position[2] -= s.Add(1.0f);
     }},
    {{12}, [](P p, S s) { LightGrey(p, L(p) / 40); Grow(p, s, 0.05f); }},
    {{13}, [](P p, S s) { const float v = L(p) / 20; Colour(p, v, 0.5f * v, 0.1f * v); Grow(p, s, 0.09f); }},
    {{15, 19}, [](P p, S s) { Wander(p, s, L(p) / 80); }},
    {{20}, [](P p, S s) { Wander(p, s, L(p) / 40); }},
    {{17}, [](P p, S s) {
       float v = L(p) * 0.125f;
       if (v > 1) v = 1 - v;
       LightOfMotion(p, v);
       Lift(p, s, 0.2f);
       Grow(p, s, 0.05f);
     }},
    {{18, 25}, [](P p, S s) { LightGrey(p, L(p) / 20); Grow(p, s, 0.09f); }},
    {{22}, [](P p, S s) { const float v = L(p) / 50; Colour(p, 0.9f * v, 0.5f * v, 0.5f * v); Sway(p, s, -0.1f); Grow(p, s, 0.04f); }},
    {{23}, [](P p, S s) { const float v = L(p) / 8; Colour(p, 0.1f * v, v, 0.6f * v); Lift(p, s, 0.2f); Grow(p, s, 0.05f); }},
    {{24}, [](P p, S s) { const float v = L(p) / 32; Colour(p, 0.2f * v, 0.5f * v, 0.35f * v); Lift(p, s, 0.1f); Grow(p, s, 0.05f); }},
    {{26}, [](P p, S s) { LightEachUpdate(p, L(p) / 20); Grow(p, s, 0.15f); }},
    {{27}, [](P p, S s) { LightEachUpdate(p, 0.92f); Grow(p, s, -0.05f); }},
    {{28}, [](P p, S s) { GroundBurst(p, s, false); }},
    {{29}, [](P p, S s) { GroundBurst(p, s, true); }},
    {{30}, [](P p, S s) { Grow(p, s, 0.15f); p.Position[2] += s.Add(p.Gravity); Colour(p, 1, 3, 1); }},
    {{31}, [](P p, S s) {
       Grow(p, s, -0.05f);
       LightOver(p, s, 1.1f);
       if (p.Scale <= 0.0f && p.Light[2] <= 0.0f) s.Die();
     }},
    {{33}, [](P p, S s) {
       const float v = L(p) / 8;
       Colour(p, 0.4f * v, 0.4f * v, v);
       // A factor of 0.001 all but stops the puff within one full tick, as a speed of 10 becomes
       // 0.01. From then on it mainly rises, and larger puffs rise faster.
       SlowDown(p, s, 0.001f);
       Grow(p, s, 0.02f);
       p.Position[2] += s.Add(p.Scale);
     }},
    {{34, 35}, [](P p, S s) { LightOver(p, s, 1.04f); Grow(p, s, 0.06f); }},
    {{36}, [](P p, S s) {
       // Down to Life 23 the puff is held at the owner, with StartPosition as the offset, and ends
       // if the owner is gone. After that it floats free and no longer needs an owner.
       if (p.Life >= 23.0) {
         if (!OwnerAlive(p)) return s.Die();
         for (int k = 0; k < 3; ++k) p.Position[k] = p.Owner->Position[k] + p.StartPosition[k];
       } else {
         // The climbing speed gains a tenth of Scale per tick, so the gain gets smaller as the
         // puff shrinks.
         p.Gravity += s.Add(p.Scale * 0.1f);
         p.Position[2] += s.Add(p.Gravity);
         p.Position[1] += s.Add(p.Gravity);
         Grow(p, s, -0.08f);
       }
       p.Rotation += s.Add(0.01f);
     }},
    {{37}, [](P p, S s) {
       p.Position[2] -= s.Add(0.8f * p.Motion[2]);
       p.Position[1] -= s.Add(0.8f * p.Motion[1]);
       Grow(p, s, 0.08f);
       p.Rotation += s.Add(0.01f);
       LightOver(p, s, 1.03f);
     }},
    {{38}, [](P p, S s) { LightOver(p, s, 1.04f); Grow(p, s, 0.09f); }},
    {{40}, [](P p, S s) { const float v = L(p) / 50; Colour(p, 0.5f * v, 0.5f * v, v); SlowDown(p, s, 0.4f); Grow(p, s, 0.05f); }},
    {{41}, [](P p, S s) {
       const float v = L(p) / 50;
       Colour(p, 0.5f * v, v, 0.8f * v);
       SlowDown(p, s, 0.4f);
       Grow(p, s, 0.05f);
       Lift(p, s, 0.2f);
     }},
    {{42}, [](P p, S s) {
       const float v = L(p) / 8;
       Colour(p, 127 * v / 255, v, 200 * v / 255);
       Lift(p, s, 0.2f);
       Grow(p, s, 0.05f);
     }},
    {{43}, [](P p, S s) { LightOver(p, s, 1.02f); Grow(p, s, 0.08f); }},
    {{44}, [](P p, S s) {
       if (p.Life >= 30.0)
         LightTimes(p, s, 1.07f);
       else
         LightOver(p, s, 1.07f);
       Grow(p, s, 0.02f);
       p.Position[2] += s.Add(0.8f);
       // Gravity sets the spin in this rule and not the climb, which is a fixed 0.8 per tick.
       p.Rotation += s.Add(p.Gravity / 50);
     }},
    {{45}, [](P p, S s) { LightOver(p, s, 1.1f); }},
    {{46, 54}, [](P p, S s) {
       LightOver(p, s, 1.02f);
       FadeOutRed(p, 0.05f);
       p.Gravity -= s.Add(0.05f);
       // The climb takes in the size, so growth partly makes up for the falling Gravity. With
       // Gravity at 1 and Scale at 2, this step lifts the puff by 4.5.
       p.Position[2] += s.Add((p.Gravity + p.Scale) * 1.5f);
       Grow(p, s, p.Scale / 100);
     }},
    {{47}, [](P p, S s) { LightOver(p, s, 1.02f); FadeOutRed(p, 0.05f); Grow(p, s, 1.0f); }},
    {{48}, [](P p, S s) { LightGrey(p, L(p) / 100); Grow(p, s, 0.09f); }},
    {{49}, [](P p, S s) {
       if (p.Life < 100.0)
         LightTimes(p, s, 0.97f);
       else
         LightTimes(p, s, 1.03f);
       FadeOutRed(p, 0.01f);
       SlowDown(p, s, 0.001f);
       Grow(p, s, (Rf(15) + 4) * 0.001f);
       p.Position[2] += s.Add(6 * p.Scale);
       // Angle[0] is the spin rate here, multiplied by a random 1 to 2 per tick.
       p.Rotation += s.Add((Rf(10) + 10) * 0.1f * p.Angle[0]);
     }},
    {{50}, [](P p, S s) {
       // Alpha climbs in random steps and may pass 0.5 for one update, since the cap acts on the
       // next: 0.4 plus 0.4 shows as 0.8, then 0.5. Below Life 10 it falls by 0.1 per tick until
       // the test below ends the puff.
       if (p.Life < 10.0) {
         p.Alpha -= s.Add(0.1f);
       } else if (p.Alpha < 0.5f) {
         p.Alpha += s.Add((Rf(3) + 2) * 0.1f);
       } else {
         p.Alpha = 0.5f;
       }
       if (p.Alpha < 0.1f) s.Die();
       LightOfMotion(p, p.Alpha);
       Grow(p, s, 0.02f);
       p.Position[2] += s.Add(p.Gravity);
     }},
    {{51}, [](P p, S s) { LightOfMotion(p, L(p) / 20); Grow(p, s, 0.09f); }},
    {{52}, [](P p, S s) { MoveBy(p, s, p.Velocity); Grow(p, s, 0.06f); LightOver(p, s, 1.07f); }},
    {{53}, [](P p, S s) { LightGrey(p, L(p) / 50); SlowDown(p, s, 0.4f); Grow(p, s, 0.05f); }},
    {{55}, [](P p, S s) { Lift(p, s, 0.1f); Grow(p, s, 0.05f); LightOver(p, s, 1.08f); }},
    {{56}, [](P p, S s) { const float v = L(p) / 50; Colour(p, 0.5f * v, 0.1f * v, 0.8f * v); SlowDown(p, s, 0.4f); Grow(p, s, 0.05f); }},
    {{57}, [](P p, S s) { const float v = L(p) / 32; Colour(p, 0.5f * v, 0.1f * v, 0.8f * v); Lift(p, s, 0.1f); Grow(p, s, 0.05f); }},
    {{58}, [](P p, S s) {
       // StartPosition holds the base colour here, not a place. Life 50 shows it in full and Life
       // 25 at half.
       for (int k = 0; k < 3; ++k) p.Light[k] = L(p) / 50 * p.StartPosition[k];
       SlowDown(p, s, 0.4f);
       Grow(p, s, 0.05f);
     }},
    {{59}, [](P p, S s) { LightGrey(p, 0.9f * L(p) / 40); Grow(p, s, 0.09f); }},
    {{60}, [](P p, S s) { LightGrey(p, 0.4f * L(p) / 50); Sway(p, s, -0.1f); Grow(p, s, 0.04f); }},
    {{61}, [](P p, S s) { Lift(p, s, 0.2f); Grow(p, s, 0.05f); }},
    {{62}, [](P p, S s) { LightGrey(p, 0.9f * L(p) / 50); SlowDown(p, s, 0.001f); Grow(p, s, 0.03f); }},
    {{63}, [](P p, S s) { LightOver(p, s, 1.1f); Grow(p, s, 0.5f); p.Velocity[1] += s.Add(1.5f); }},
    {{64}, [](P p, S s) {
       const float v = L(p) / 24;
       Colour(p, 0.1f * v, 0.7f * v, 0.4f * v);
       SecondMove(p, s);
       p.Rotation += s.Add(0.05f);
       Sway(p, s, -0.1f);
       Grow(p, s, (Rf(15) + 15) * 0.01f);
       if (p.Life <= 16.0) p.Alpha -= s.Add(0.1f);
     }},
    {{65}, [](P p, S s) { LightGrey(p, L(p) / 100); Sway(p, s, -0.05f); }},
    {{66}, [](P p, S s) {
       LightOver(p, s, 1.02f);
       FadeOutRed(p, 0.05f);
       p.Gravity -= s.Add(0.05f);
       // Motion gives the direction on the ground, so the speed that lifts sub-types 46 and 54
       // carries this puff sideways instead.
       p.Position[0] += s.Add((p.Gravity + p.Scale) * p.Motion[0]);
       p.Position[1] += s.Add((p.Scale + p.Gravity) * p.Motion[1]);
       Grow(p, s, p.Scale / 100);
     }},
    {{67}, [](P p, S s) {
       p.Alpha -= s.Add(0.01f);
       if (p.Alpha < 0.1f) s.Die();
       // Alpha is the factor itself, so the fade gathers pace as Alpha falls.
       LightTimes(p, s, p.Alpha);
       Grow(p, s, 0.05f);
       p.Rotation += s.Add(0.01f);
     }},
    {{68}, [](P p, S s) {
       LightGrey(p, L(p) / 100);
       SlowDown(p, s, 1.03f);
       SecondMove(p, s);
       if (p.Life <= 30.0) p.Alpha -= s.Add(0.02f);
     }},
    {{69}, [](P p, S s) {
       // Angle holds the base colour in this rule, as StartPosition does for sub-type 58.
       for (int k = 0; k < 3; ++k) p.Light[k] = L(p) / 50 * p.Angle[k];
       Sway(p, s, -0.04f);
       Grow(p, s, 0.04f);
     }},
};
const StepTable kSmoke(kSmokeRows);

void StepGroundSmoke(P p, S s) {
  LightGrey(p, L(p) / 32);
  Grow(p, s, 0.08f);
  MoveBy(p, s, p.Velocity);
  // Slowing after the move lets the first tick use the full speed: 10, then 9, then 8.1.
  SlowDown(p, s, 0.9f);
  if (p.SubType == 6) {
    Grow(p, s, -0.05f);
    p.Position[2] += s.Add(4.0f);
  } else if (p.SubType != 5) {
    // The puff sits on the ground with its lower edge.
    const assets::BitmapEntry* texture = assets::CGlobalBitmap::GetInstance().GetTexture(p.Type);
    const float height = texture != nullptr ? static_cast<float>(texture->Height) : 0.0f;
    // This comes after the growth and the move because it needs the new Scale and the ground under
    // the new x and y. A texture 64 high at Scale 0.5 puts the centre 16 above the ground. Without
    // a texture the height counts as 0 and the centre lies on the ground.
    p.Position[2] = GroundAt(p.Position[0], p.Position[1]) + height * p.Scale * 0.5f;
  }
}

void StepCirclingSmoke(P p, S s) {
  if (!OwnerAlive(p)) return s.Die();
  // The light is full until Life drops below 10, then follows it down: Life 4 gives 0.4.
  const float v = p.Life < 10.0 ? 1.0f - (10.0f - L(p)) * 0.1f : 1.0f;
  LightGrey(p, v);
  float o[3];
  // StartPosition is an offset from the owner and stays unturned. Since Angle[1] advances after
  // the puff is placed, the new angle shows on the next update.
  Turn(p, p.StartPosition, o);
  for (int k = 0; k < 3; ++k) p.Position[k] = p.Owner->Position[k] + o[k];
  p.Angle[1] += s.Add(5.0f);
  Grow(p, s, -0.01f);
}

void StepSmokeThree(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 2:
      if (p.SubType == 0) {
        // Motion is a colour here, so it must be drained before LightOfMotion reads it. Sub-type 0
        // drains the first two channels and sub-type 2 the last two, and a channel stops losing
        // once it is at 0.1 or less.
        if (p.Motion[0] > 0.1f) p.Motion[0] -= s.Add(0.015f);
        if (p.Motion[1] > 0.1f) p.Motion[1] -= s.Add(0.005f);
      } else {
        if (p.Motion[1] > 0.1f) p.Motion[1] -= s.Add(0.005f);
        if (p.Motion[2] > 0.1f) p.Motion[2] -= s.Add(0.015f);
      }
      LightOfMotion(p, L(p) / 55);
      Lift(p, s, 0.2f);
      Grow(p, s, 0.03f);
      p.Rotation += s.Add(p.Angle[0]);
      break;
    case 1:
      LightOfMotion(p, L(p) / 55);
      Lift(p, s, 0.1f);
      Grow(p, s, 0.03f);
      p.Rotation += s.Add(p.Angle[0]);
      break;
    case 3:
    case 4:
      if (p.Light[0] <= 0.05f) s.Die();
      LightOver(p, s, 1.012f);
      Grow(p, s, 0.01f);
      p.Rotation += s.Add(0.5f * p.Gravity);
      // The sign is dropped after the spin has used it and before the climb. A Gravity of -2 turns
      // the puff by -1 once, then becomes 2, so the puff rises and from then on turns the other
      // way.
      if (p.Gravity <= 0.0f) p.Gravity = -p.Gravity;
      p.Position[2] += s.Add(p.Gravity);
      break;
    default: break;
  }
}

const TypeStepRule kRules[] = {
    {{32101}, [](P p, S s) {
       if (StepRule rule = kSmoke.Find(p.SubType)) rule(p, s);
     }},
    {{32102, 32105}, StepGroundSmoke},
    {{32103}, StepCirclingSmoke},
    {{32104}, StepSmokeThree},
};

}  // namespace step_smoke

RuleList<TypeStepRule> SmokeStepRules() { return {step_smoke::kRules, std::size(step_smoke::kRules)}; }

}  // namespace qx::world::fx
