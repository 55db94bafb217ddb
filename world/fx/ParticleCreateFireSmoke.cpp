// Creation rules of the fire, flame, blood, explosion and smoke types.
#include <cmath>
#include <cstdlib>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace create_fire_smoke {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;

// Scene in which CreateExplosion leaves out its ordinary sound.
constexpr int kLoginScene = 2;

void Defaults(P, A) {}
void Spin(P p) { p.Rotation = Rf(360); }

// ---- 32071, 32073, 32074 BITMAP_FIRE

void Up(P p) { Set3(p.Velocity, 0.0f, (Rf(16) + 32) * -0.1f, 0.0f); }
// Draws around zero, so the y speed can have either sign: 24 gives -0.8 and 8 gives 0.8. Up, by
// contrast, stays negative, with -4 for a draw of 8.
void Down(P p) { Set3(p.Velocity, 0.0f, (Rf(32) - 16) * -0.1f, 0.0f); }

// Shared by types 32071, 32073 and 32074. Rows that set no Scale, such as 10 and the fallback,
// keep the one already in the record.
const CreateTable::Row kFireRows[] = {
    {{0}, [](P p, A) { SetLife(p, 24); Up(p); p.Scale = (Rf(64) + 128) * 0.01f; Spin(p); }},
    {{1}, [](P p, A) { SetLife(p, 24); Up(p); p.Scale = (Rf(4) + 10) * 0.01f; Spin(p); }},
    {{5, 17}, [](P p, A a) {
       SetLife(p, p.SubType == 5 ? 24 : 10);
       Up(p);
       p.Scale = (Rf(64) + 128) * a.Scale * 0.01f;
       Spin(p);
     }},
    {{7, 11}, [](P p, A a) { SetLife(p, 24); Down(p); p.Scale = a.Scale + (Rf(64) + 128) * 0.008f; Spin(p); }},
    {{9}, [](P p, A) {
       SetLife(p, 24);
       Up(p);
       const float d = Rf(60) - 30;
       // The same offset goes to x and y, and the height drops with its size: a draw of 50 gives
       // 20, 20 and 190 - 30 = 160, so the points form a peak.
       Set3(p.StartPosition, d, d, 190.0f - std::abs(d) * 1.5f);
       Spin(p);
     }},
    {{10}, [](P p, A) { SetLife(p, 24); Up(p); Spin(p); }},
    {{12}, [](P p, A a) { SetLife(p, 24); Up(p); p.Scale = (Rf(16) + 150) * a.Scale * 0.012f; Spin(p); }},
    {{13}, [](P p, A) {
       SetLife(p, 20);
       Set3(p.Velocity, 0, 0, (Rf(128) + 128) * 0.15f);
       p.Scale = (Rf(16) + 150) * 0.012f;
       Spin(p);
     }},
    {{14}, [](P p, A) { SetLife(p, 24); p.Scale = 1.5f; p.TextureIndex = 32260; Set3(p.Velocity, 0, 0, 0); Spin(p); }},
    {{15}, [](P p, A) {
       SetLife(p, 10);
       p.Scale = (Rf(64) + 128) * 0.01f;
       p.TextureIndex = 32260;
       Set3(p.Velocity, 0, 0, 0);
       Spin(p);
     }},
    {{16}, [](P p, A) { SetLife(p, 4); }},
    {{18}, [](P p, A) { SetLife(p, 24); Down(p); p.TextureIndex = 32483; LightGrey(p, 1.0f); Spin(p); }},
    {{}, [](P p, A) { SetLife(p, 24); Down(p); Spin(p); }},
};
const CreateTable kFire(kFireRows);

// ---- 32072 BITMAP_FIRE+1

void CreateFireOne(P p, A a) {
  switch (p.SubType) {
    case 0: SetLife(p, 12); Set3(p.Velocity, 0, (Rf(8) + 32) * -0.3f, 0); p.Scale = 0.8f; break;
    case 1: SetLife(p, 3); Set3(p.Velocity, 0, (Rf(8) + 32) * -0.3f, 0); break;
    case 2:
    case 3: SetLife(p, p.SubType == 2 ? 5 : 7); Set3(p.Velocity, 0, (Rf(8) + 32) * -0.1f, 0); break;
    case 4:
      SetLife(p, 100);
      p.Gravity = Rf(100) / 100.0f * 4 + 1;
      // Touches x alone; y and z keep the speed already in the record.
      p.Velocity[0] = Rf(300) - 150;
      p.Scale = a.Scale + Rf(6) * 0.15f;
      Set3(p.Angle, 0, 0, 0);
      Copy3(p.StartPosition, p.Position);
      break;
    case 5:
      SetLife(p, 6);
      // Reads the particle's first angle as part of the speed: an angle of 10 with a draw of 50
      // gives 12 + 2 = 14.
      p.Gravity = p.Angle[0] * 1.2f + Rf(100) / 100.0f * 4;
      p.Scale = a.Scale + Rf(6) * 0.2f;
      Copy3(p.StartPosition, p.Position);
      break;
    case 6:
      SetLife(p, 6);
      p.Gravity = Rf(100) / 100.0f * 4 + 5;
      p.Scale = a.Scale + Rf(6) * 0.1f;
      Copy3(p.StartPosition, p.Position);
      break;
    case 7: SetLife(p, 10); break;
    case 8: Jitter(p, 20); SetLife(p, 32); p.Gravity = (Rf(5) + 5) / 5; break;
    case 9: p.TextureIndex = 32004; SetLife(p, 32); p.Gravity = (Rf(5) + 5) / 10; break;
    default: break;
  }
  Spin(p);
}

// ---- 32077 BITMAP_FLAME

void Flicker(P p) {
  const float f = std::sin(static_cast<float>(Clock()) * 0.002f) * 0.3f + 0.7f;
  Set3(p.Light, f, 0.5f * f, 0.5f * f);
}

// Common start of the rising flames. base and k shape the upward speed: a draw of 64 gives 192 *
// 0.15 = 28.8 with base 128, and 320 * 0.12 = 38.4 with base 256.
void Soar(P p, A a, double life, float base, float k) {
  SetLife(p, life);
  Set3(p.Velocity, 0, 0, (Rf(128) + base) * k);
  p.Scale = (Rf(64) + 64) * a.Scale * 0.01f;
}

const CreateTable::Row kFlameRows[] = {
    {{0, 12}, [](P p, A a) { Soar(p, a, p.SubType == 0 ? 20 : 10, 128, 0.15f); }},
    {{11}, [](P p, A a) { Spin(p); p.TextureIndex = 32395; Soar(p, a, 20, 128, 0.15f); }},
    {{6}, [](P p, A a) { Soar(p, a, 10, 256, 0.12f); }},
    {{1}, [](P p, A) { SetLife(p, 15); p.Scale += (Rf(32) + 32) * 0.01f; Set3(p.Velocity, 0, (Rf(4) + 4) * 0.15f, 0); }},
    {{5}, [](P p, A) { SetLife(p, 4); Set3(p.Velocity, 0, (Rf(4) + 4) * 0.15f, 0); }},
    {{2}, [](P p, A a) {
       SetLife(p, 10);
       p.Scale += (Rf(32) + 32) * 0.01f;
       // The caller's first light value is a length here, not a colour. For 300 and a draw of 40
       // the flame starts 120 along its direction and gets (300 - 120) / 15 = 12 as speed, so
       // those starting further on move slower.
       const float d = Rf(80) * a.Light[0] / 100.0f;
       const float v[3] = {0.0f, d, 0.0f};
       float o[3];
       Turn(p, v, o);
       for (int k = 0; k < 3; ++k) p.Position[k] += o[k];
       Set3(p.Velocity, 0, (a.Light[0] - d) / 15.0f, 0);
       // Replaces the particle's light, so the length passed in the caller's colour is not shown
       // as brightness.
       Flicker(p);
     }},
    {{3}, [](P p, A) { SetLife(p, 10); p.Scale += (Rf(32) + 32) * 0.01f; Set3(p.Velocity, 0, 0, 0); Flicker(p); }},
    {{4}, [](P p, A) {
       // The flame rides on its owner; without one it is dropped.
       if (!OwnerAlive(p)) return FreeParticle(p);
       SetLife(p, 5);
       p.Scale += (Rf(32) + 32) * 0.01f;
       p.Gravity = 10;
       Copy3(p.StartPosition, p.Owner->Position);
       Flicker(p);
     }},
    {{7, 8, 9}, [](P p, A) {
       SetLife(p, p.SubType == 9 ? 40 : 33);
       // Comes first because the offset, Gravity and drift below are multiplied by the reduced
       // Scale.
       p.Scale -= Rf(20) / 100.0f;
       p.Rotation = Rf(360) - 180;
       // Keeps the x from before the small shift that follows.
       p.StartPosition[0] = p.Position[0];
       const float d = Rf(2) * 0.5f * p.Scale;
       p.Position[0] += d;
       p.Position[1] += d;
       // At Scale 1 a draw of 50 gives 0.5 + 1.8 = 2.3; sub-type 9 adds 2 and gets 4.3.
       p.Gravity = (Rf(100) / 100.0f + 1.8f) * p.Scale + (p.SubType == 9 ? 2.0f : 0.0f);
       // Some flames stand still while the rest drift along y, in either direction and in
       // proportion to their size. Sub-type 9 drifts twice as fast.
       if (R(10) < 3) {
         Set3(p.Velocity, 0, 0, 0);
       } else {
         Set3(p.Velocity, 0, (Rf(20) / 10 - 1) * p.Scale, 0);
         if (p.SubType == 9) p.Velocity[1] *= 2;
       }
     }},
    {{10}, [](P p, A a) {
       // Life, rotation, size and speed follow the same formulas as sub-type 2 in CreateAdvSmoke.
       SetLife(p, R(5) + 20);
       p.Rotation = 0;
       p.Scale = a.Scale * 0.5f + Rf(10) * 0.02f;
       Set3(p.Velocity, (Rf(10) + 5) * 0.4f, (Rf(10) - 5) * 0.4f, (Rf(10) + 5) * 0.2f);
     }},
    {{}, Defaults},
};
const CreateTable kFlame(kFlameRows);

// ---- Blood and explosions

void CreateBlood(P p, A a) {
  SetLife(p, 12);
  p.Scale = (Rf(4) + 8) * 0.05f;
  const float v[3] = {0.0f, -(Rf(16) + 8), Rf(6) - 3};
  TurnBy(a.Angle, v, p.Velocity);
  p.Angle[0] = Rf(360);
  if (p.Type == 32084) Set3(p.Light, 0.1f, 0.0f, 0.0f);
}

void CreateExplosion(P p, A a) {
  SetLife(p, p.SubType == 2 ? 30 : 20);
  p.Scale = a.Scale;
  // Sub-type 10 has its own sound, heard in any scene. The others stay silent in the login scene.
  if (p.SubType == 10)
    PlayParticleSound(757);
  else if (CurrentScene() != kLoginScene)
    PlayParticleSound(64);
}

// ---- 32101 BITMAP_SMOKE

void EndA(P p, float scale) {
  p.Scale = scale;
  p.Angle[0] = Rf(360);
  p.Rotation = ClockDegrees();
}
void EndC(P p) {
  p.Rotation = Rf(360);
  p.Gravity = (Rf(32) + 60) * 0.1f;
}
void EndB(P p, double life, int m = 64) {
  SetLife(p, life);
  p.Scale = (Rf(64) + static_cast<float>(m)) * 0.01f;
  EndC(p);
}
// Scales the size already in the record instead of replacing it as EndB does. An incoming 2 with a
// draw of 36 becomes 2 * 100 * 0.005 = 1.
void EndD(P p, double life) {
  SetLife(p, life);
  p.Scale = p.Scale * (Rf(64) + 64) * 0.005f;
  EndC(p);
}
// Gives a random heading with up to 45 degrees of tilt and a strong backward speed, at least 40.
// EndF draws the same angles but a speed of no more than about 8.
void EndE(P p) {
  p.Angle[0] = Rf(90) - 45;
  p.Angle[2] = Rf(360);
  Set3(p.Velocity, 0, -(Rf(8) + 40), 0);
}
void EndF(P p) {
  p.Angle[0] = Rf(90) - 45;
  p.Angle[2] = Rf(360);
  Set3(p.Velocity, 0, -Rf(8), 0);
}
void EndG(P p, A a, double life) {
  SetLife(p, life);
  EndA(p, a.Scale + (Rf(32) + 48) * 0.01f * a.Scale);
}
// Much smaller than EndG: a draw of 12 gives a fifth of the caller's scale.
void EndH(P p, A a, double life) {
  SetLife(p, life);
  EndA(p, (Rf(32) + 8) * a.Scale * 0.01f);
}
// Scatters to both sides in x and y but just upwards in z, by at least 32, so the smoke starts
// clear of its source.
void Burst(P p) {
  p.Position[0] += Rf(64) - 32;
  p.Position[1] += Rf(64) - 32;
  p.Position[2] += Rf(64) + 32;
}
void GroundPuff(P p, float scale, float gravity, double life) {
  SetLife(p, life);
  p.Scale = scale;
  p.Gravity = gravity;
  Spin(p);
  // Replaces the incoming height, placing the puff 15 above the ground under its x and y.
  p.Position[2] = GroundAt(p.Position[0], p.Position[1]) + 15;
}

// Sub-types of type 32101. The End helpers set the fields several rows have in common. Some rows
// read the Scale, Light or Angle passed in before overwriting it, so the order inside a row
// matters.
const CreateTable::Row kSmokeRows[] = {
    {{0, 4, 9, 23, 61}, [](P p, A) { SetLife(p, 16); EndA(p, (Rf(32) + 48) * 0.01f); }},
    {{1, 40, 53, 56}, [](P p, A) { SetLife(p, 50); p.Scale = (Rf(32) + 80) * 0.01f; Burst(p); EndE(p); }},
    {{2, 16}, [](P p, A) { EndB(p, 50); }},
    {{3, 32}, [](P p, A) { SetLife(p, 10); p.Scale = (Rf(32) + 80) * 0.01f; EndE(p); }},
    {{5}, [](P p, A) { SetLife(p, 20); p.Scale = (Rf(64) + 98) * 0.01f; EndC(p); }},
    {{6}, [](P p, A a) {
       SetLife(p, 30);
       p.Gravity = Rf(1000);
       p.Scale = (Rf(20) + 180) * 0.01f;
       p.Position[0] += (Rf(200) - 100) * a.Scale;
       p.Position[1] += (Rf(200) - 100) * a.Scale;
       p.Position[2] += Rf(20) + 20;
       // Takes the height just drawn as the angle, which varies the rotation without another draw;
       // it must follow the change of height.
       p.Rotation = p.Position[2];
     }},
    {{7}, [](P p, A) {
       SetLife(p, 30);
       // Uses the incoming Scale, before it is enlarged two lines below. With Scale 2 and a draw
       // of 2 the speed is 16.
       Set3(p.Velocity, 0, (Rf(4) + 6) * p.Scale, 0);
       p.Gravity = Rf(200) / 200.0f;
       p.Scale = p.Scale * (Rf(20) + 120) * 0.01f;
       Spin(p);
     }},
    {{8}, [](P p, A) {
       SetLife(p, 24);
       Set3(p.Velocity, 0, (Rf(8) + 32) * -0.3f, 0);
       p.Scale *= 0.8f;
       Spin(p);
     }},
    {{10}, [](P p, A) { SetLife(p, 16); }},
    {{11, 14}, [](P p, A) {
       SetLife(p, 50);
       Burst(p);
       p.Angle[0] = Rf(90) - 45;
       p.Angle[2] = Rf(360);
       Spin(p);
       // Keeps the spawn colour in Motion, as rows 17 and 19 also do.
       Copy3(p.Motion, p.Light);
       Set3(p.Velocity, 0, -(Rf(8) + 40), 0);
     }},
    {{12, 13, 18}, [](P p, A) { EndB(p, 20); }},
    {{15}, [](P p, A) { SetLife(p, 80); p.Angle[0] = Rf(360); p.Rotation = ClockDegrees(); }},
    {{17, 19}, [](P p, A a) { Copy3(p.Motion, p.Light); EndH(p, a, p.SubType == 17 ? 12 : 40); }},
    {{20}, [](P p, A a) { EndH(p, a, 40); }},
    {{21}, [](P p, A) { EndD(p, 80); }},
    {{22}, [](P p, A) { EndD(p, 60); }},
    {{24, 57}, [](P p, A a) { EndG(p, a, 32); }},
    {{25, 26}, [](P p, A) { EndB(p, 25); }},
    {{27}, [](P p, A) { SetLife(p, 30); Spin(p); p.TextureIndex = 32267; }},
    {{28, 29}, [](P p, A) {
       GroundPuff(p, 2.3f, 33, 12);
       if (p.SubType == 28) p.TextureIndex = 32265;
     }},
    {{30}, [](P p, A) {
       GroundPuff(p, 1.8f, 15, 4);
       const float w = std::sin(static_cast<float>(Clock())) * 5.0f;
       p.Position[0] += w;
       p.Position[1] += w;
     }},
    {{31}, [](P p, A a) { SetLife(p, 15); p.Scale = a.Scale; EndC(p); }},
    {{33}, [](P p, A a) { SetLife(p, R(150)); p.Scale = a.Scale + 0.1f; EndF(p); }},
    {{34, 35}, [](P p, A) {
       Set3(p.Light, 1.0f, 0.2f, 0.2f);
       SetLife(p, 30);
       Spin(p);
       Set3(p.Velocity, 0, p.SubType == 35 ? -5.0f : 0.0f, 0);
     }},
    {{36, 37}, [](P p, A) {
       if (p.SubType == 37) {
         Copy3(p.Motion, p.Light);
         // The incoming light is a direction for sub-type 37. It is saved to Motion, used to step
         // back 15 lengths in z and y, and then replaced by white.
         p.Position[2] -= p.Motion[2] * 15;
         p.Position[1] -= p.Motion[1] * 15;
         LightGrey(p, 1.0f);
       } else {
         Set3(p.Light, 1.0f, 0.3f, 0.0f);
       }
       SetLife(p, 25);
       Spin(p);
       p.Angle[0] = Rf(360);
       // An offset around zero, not a position: up to 25 either way in x and y, and downwards in
       // z.
       Set3(p.StartPosition, Rf(50) - 25, Rf(50) - 25, -Rf(50));
     }},
    {{38}, [](P p, A) { p.TextureIndex = 32288; SetLife(p, 35); Spin(p); }},
    {{41}, [](P p, A) {
       SetLife(p, 50);
       p.Scale = (Rf(32) + 80) * 0.01f;
       Burst(p);
       EndE(p);
       p.Gravity = (Rf(100) - 50) * 0.1f;
     }},
    {{42}, [](P p, A) { SetLife(p, 16); EndA(p, (Rf(32) + 48) * 0.006f); }},
    {{43}, [](P p, A) {
       p.TextureIndex = 32260;
       SetLife(p, 40);
       Spin(p);
       p.Angle[0] = 90;
       Set3(p.Velocity, Rf(20) / 10 - 1, 2, 15);
     }},
    {{44}, [](P p, A) {
       SetLife(p, 60);
       p.Scale += Rf(10) * 0.5f;
       p.Position[0] += Rf(500) - 250;
       p.Position[1] += Rf(700) - 350;
       p.Position[2] += Rf(100) + 150;
       Spin(p);
       p.Gravity = Rf(50) - 25;
       Set3(p.Light, 0.1f, 0.2f, 0.3f);
     }},
    {{45}, [](P p, A) { p.TextureIndex = 32004; SetLife(p, 15); p.Scale += Rf(10) / 20; Jitter(p, 40); }},
    {{46}, [](P p, A) {
       // The two minus signs cancel, so larger smoke lives longer: Scale 1.5 gives 60 + 15 = 75.
       // Has to run before the next line enlarges Scale.
       SetLife(p, 60 - std::trunc(p.Scale * -10.0f));
       p.Scale += Rf(50) * 0.01f;
       Spin(p);
       p.Gravity = (Rf(30) + 50) * 0.05f;
     }},
    {{47}, [](P p, A) { p.TextureIndex = 32141; SetLife(p, 5); p.Scale += Rf(50) * 0.01f; Spin(p); }},
    {{48, 59}, [](P p, A) { EndB(p, 40); }},
    {{49}, [](P p, A a) {
       p.TextureIndex = 32146;
       SetLife(p, R(50) + 100);
       Spin(p);
       p.Scale = a.Scale * 0.4f;
       // Holds a sign, not an angle in degrees.
       p.Angle[0] = R(2) == 1 ? -1.0f : 1.0f;
     }},
    {{50}, [](P p, A a) {
       SetLife(p, 20);
       p.Scale = (Rf(32) + 32) * 0.01f * a.Scale;
       Spin(p);
       p.Gravity = (Rf(16) + 16) * 0.1f;
       HoldColour(p, a.Light);
     }},
    {{51}, [](P p, A a) {
       SetLife(p, 25);
       p.Scale = (Rf(64) + 64) * 0.01f;
       Spin(p);
       p.Gravity = (Rf(32) + 60) * 0.1f;
       Copy3(p.Motion, a.Light);
     }},
    {{52}, [](P p, A a) {
       SetLife(p, 40);
       p.Scale = a.Scale + (Rf(10) + 10) * 0.05f;
       Spin(p);
       // Heads 100 to 200 degrees round from the particle's own angle; a draw of 50 gives 150. The
       // speed is a constant 10.
       const float angles[3] = {0.0f, 0.0f, Rf(100) - 50 + p.Angle[2] + 150};
       const float v[3] = {0.0f, 10.0f, 0.0f};
       TurnBy(angles, v, p.Velocity);
     }},
    {{54}, [](P p, A) {
       // Life comes from the incoming Scale: 2.5 gives 20, and a Scale below 0.125 gives 0. The
       // enlargement on the next line must not come first.
       SetLife(p, std::trunc(p.Scale * 8.0f));
       p.Scale += Rf(50) * 0.01f;
       Spin(p);
       p.Gravity = (Rf(30) + 50) * 0.05f;
     }},
    {{55}, [](P p, A a) { EndG(p, a, 30); }},
    {{58}, [](P p, A) {
       SetLife(p, 50);
       p.Scale = (Rf(32) + 80) * 0.01f;
       Burst(p);
       EndE(p);
       // Saves the colour in StartPosition, where rows 11 and 14 use Motion.
       Copy3(p.StartPosition, p.Light);
     }},
    {{60}, [](P p, A) { LightGrey(p, 0.4f); EndD(p, 60); }},
    {{62}, [](P p, A) {
       SetLife(p, 50);
       p.Position[0] += Rf(64) - 32;
       p.Position[1] += Rf(64) - 32;
       EndF(p);
     }},
    {{63}, [](P p, A) {
       p.TextureIndex = 32260;
       SetLife(p, 10);
       Spin(p);
       p.Angle[0] = 90;
       Set3(p.Velocity, 0, 30, 15);
     }},
    {{64}, [](P p, A) {
       SetLife(p, 30);
       p.Scale *= 0.3f;
       Set3(p.Velocity, 0, 10, 0);
       p.Angle[0] += Rf(20) + 10;
     }},
    {{65}, [](P p, A) {
       SetLife(p, 45);
       p.Scale = p.Scale * (Rf(64) + 64) * 0.005f;
       Spin(p);
       p.Gravity = (Rf(10) + 18) * 0.1f;
     }},
    {{66}, [](P p, A) {
       SetLife(p, std::trunc(p.Scale * 30.0f));
       p.Scale += Rf(50) * 0.01f;
       Spin(p);
       p.Gravity = (Rf(30) + 50) * 0.01f;
       const float a = Rf(360) / 3.14f * 180.0f;
       p.Motion[0] = std::sin(a);
       p.Motion[1] = std::cos(a);
     }},
    {{67}, [](P p, A) { SetLife(p, 45); p.Alpha = 1; EndC(p); }},
    {{68}, [](P p, A) {
       SetLife(p, 45);
       p.Scale = p.Scale * (Rf(64) + 64) * 0.005f;
       Spin(p);
       p.Gravity = (Rf(10) + 18) * 0.1f;
       p.Alpha = 1;
       const float up[3] = {0.0f, 0.0f, 1.0f};
       // Turns the upward unit vector by the particle's own angles, so a tilted particle leaves
       // along its tilt, at speed 0.6.
       Turn(p, up, p.Velocity);
       for (float& v : p.Velocity) v *= 0.6f;
     }},
    {{69}, [](P p, A) {
       // Renames the particle, so whatever reads SubType later treats it as 59. It differs from a
       // real 59 in its Life of 6 instead of 40.
       p.SubType = 59;
       SetLife(p, 6);
       p.Scale = (Rf(64) + 64) * 0.01f;
       EndC(p);
     }},
    {{93}, [](P p, A) {
       SetLife(p, 5);
       // Becomes sub-type 3 in the same way, with a Life of 5 in place of 10.
       p.SubType = 3;
       p.Scale = (Rf(32) + 80) * 0.01f;
       EndE(p);
     }},
    {{}, Defaults},
};
const CreateTable kSmoke(kSmokeRows);

// ---- 32102 to 32105

void CreateGroundSmoke(P p, A a) {
  SetLife(p, 32);
  p.Position[0] += Rf(16) - 8;
  p.Position[1] += Rf(16) - 8;
  p.Scale = (Rf(32) + 32) * 0.01f * a.Scale;
  if (p.SubType == 0) {
    const float v[3] = {0.0f, 3.0f, 0.0f};
    TurnBy(a.Angle, v, p.Velocity);
  } else {
    p.Angle[2] = Rf(360);
    const float v[3] = {0.0f, 15.0f, 0.0f};
    Turn(p, v, p.Velocity);
  }
  // Changed after Turn has used the particle's angles; earlier, it would tilt the heading.
  p.Angle[0] = Rf(360);
  // Overrides the values set above: these two sub-types hang still, live longer and are scattered
  // in height as well.
  if (p.SubType == 1 || p.SubType == 6) {
    SetLife(p, 40);
    Set3(p.Velocity, 0, 0, 0);
    p.Position[2] += Rf(16) - 8;
  }
}

void CreateCirclingSmoke(P p, A) {
  SetLife(p, 50);
  p.Scale = (Rf(32) + 64) * 0.01f;
  Set3(p.Angle, 0, 0, Rf(360));
  const float v[3] = {0.0f, Rf(64), Rf(16) + 16};
  // Stores the turned vector as an offset, with a random distance and a height of at least 16. The
  // angle was needed just for this and is cleared afterwards.
  Turn(p, v, p.StartPosition);
  Set3(p.Angle, 0, 0, 0);
}

// Sub-types 0 to 2 keep the caller's colour in Motion and their own Scale. Sub-types 3 and 4
// change texture, scatter widely, start white and may be lowered by up to 45.
void CreateSmokeThree(P p, A a) {
  switch (p.SubType) {
    case 0:
    case 1:
    case 2:
      Copy3(p.Motion, a.Light);
      SetLife(p, p.SubType == 1 ? 30 : 55);
      p.Angle[0] = Rf(4) - 2;
      p.Rotation = ClockDegrees();
      break;
    case 3:
    case 4:
      p.TextureIndex = p.SubType == 3 ? 32260 : 32289;
      SetLife(p, p.SubType == 3 ? 60 : 30);
      p.Scale = p.Scale * (Rf(64) + 64) * 0.02f;
      Spin(p);
      p.Position[0] += Rf(250) - 125;
      p.Position[1] += Rf(250) - 125;
      p.Position[2] -= Rf(45);
      p.Gravity = (Rf(100) - 50) * 0.1f;
      LightGrey(p, 1.0f);
      break;
    default: break;
  }
}

// ---- 32386 to 32388 BITMAP_SMOKELINE1..3

// StartPosition = the owner's position; false (the particle dropped) without one.
bool OwnerStart(P p) {
  if (!OwnerAlive(p)) {
    FreeParticle(p);
    return false;
  }
  Copy3(p.StartPosition, p.Owner->Position);
  return true;
}

constexpr int kSmokeLineWorld = 63;

const CreateTable::Row kSmokeLineRows[] = {
    {{0, 5}, [](P p, A a) {
       // StepSmokeLine starts to fade below Life 10, so the shorter life leaves 15 units of full
       // smoke in that world instead of 25.
       SetLife(p, CurrentWorld() == kSmokeLineWorld ? 25 : 35);
       p.Scale = (Rf(96) + 96) * 0.01f * a.Scale;
       Spin(p);
       p.Gravity = (Rf(16) + 12) * 0.1f;
       // Stops when the particle has been freed, so that HoldColour does not write to it. Sub-type
       // 0 needs no owner and goes on.
       if (p.SubType == 5 && !OwnerStart(p)) return;
       HoldColour(p, a.Light);
     }},
    {{1}, [](P p, A a) {
       SetLife(p, 25);
       p.Scale = (Rf(50) + 55) * 0.01f * a.Scale;
       Spin(p);
       p.Gravity = (Rf(4) + 35) * 0.1f;
       if (!OwnerStart(p)) return;
       HoldColour(p, a.Light);
     }},
    {{2, 3}, [](P p, A a) {
       SetLife(p, 45);
       p.Scale = (Rf(96) + 96) * 0.01f * a.Scale;
       Spin(p);
       p.Gravity = (Rf(16) + 12) * 0.1f;
       HoldColour(p, a.Light);
     }},
    {{4}, [](P p, A) {
       for (float& v : p.Position) v += (Rf(20) - 10) * 2;
       // Changes the size by up to 30 percent either way: a draw of 15 adds 5 * 0.03 = 15 percent.
       p.Scale += p.Scale * 0.03f * (Rf(20) - 10);
       SetLife(p, 45);
       // Full at the start because the step takes off 0.01 per unit. Over a Life of 45 that leaves
       // about 0.55, so Life and not Alpha ends this sub-type.
       p.Alpha = 1;
       p.Gravity = 0.2f;
       Spin(p);
     }},
    {{}, Defaults},
};
const CreateTable kSmokeLine(kSmokeLineRows);

// ---- The coloured fires: red, cursed, the three HIK families, pounding
// balls and torch fire

float Big(A a) { return (Rf(72) + 72) * 0.01f * a.Scale; }
// Middle of three size ranges, 0.52 to 1.24 times the caller's scale. Big runs from 0.72 to 1.44.
float Mid(A a) { return (Rf(72) + 52) * 0.01f * a.Scale; }
// Size for the short-lived embers that record their owner's position: a draw of 38 gives half the
// caller's scale.
float Small(A a) { return (Rf(42) + 12) * 0.01f * a.Scale; }

// Life, size and rising speed, then the colour held to rise from black.
void Ember(P p, A a, double life, float scale, float gravity) {
  SetLife(p, life);
  p.Scale = scale;
  p.Gravity = gravity;
  Spin(p);
  HoldColour(p, a.Light);
}

// One draw pushes x up and y down by the same amount. With 2.5 and -5 a draw of 25 gives 3.25 and
// -5.75.
void Sideways(P p, float along, float back) {
  const float u = Rf(50) * 0.03f;
  Set3(p.Velocity, u + along, back - u, 0);
}

const CreateTable::Row kCursedRows[] = {
    {{0}, [](P p, A) {
       SetLife(p, R(12) + 8);
       Set3(p.Velocity, 0, 0, 0);
       p.Scale = (Rf(30) + 20) * 0.01f;
       p.Gravity = (Rf(15) + 15) * 0.01f;
       Spin(p);
     }},
    {{1}, [](P p, A) {
       for (float& v : p.Position) v += (Rf(10) - 5) * 0.2f;
       SetLife(p, R(28) + 4);
       Set3(p.Velocity, 0, 0, 0);
       p.Scale = (Rf(5) + 50) * 0.016f;
       p.Gravity = (Rf(5) + 10) * 0.01f;
       Spin(p);
       // Last in the row, since the particle may be freed here; the other rows that ignore the
       // result also end with this call.
       OwnerStart(p);
     }},
    {{2}, [](P p, A a) {
       SetLife(p, R(12) + 8);
       Set3(p.Velocity, 0, 0, 0);
       p.Scale = (Rf(30) + 20) * 0.01f * a.Scale;
       p.Gravity = (Rf(15) + 15) * 0.01f;
       Spin(p);
     }},
    {{3}, [](P p, A) {
       SetLife(p, R(12) + 16);
       Set3(p.Velocity, 0, 0, 0);
       p.Scale = (Rf(30) + 20) * 0.02f;
       p.Gravity = (Rf(15) + 15) * 0.02f;
       Spin(p);
       OwnerStart(p);
     }},
    {{4, 9}, [](P p, A a) { Ember(p, a, R(5) + 12, Big(a), (Rf(24) + 64) * 0.1f); }},
    {{5}, [](P p, A a) { Ember(p, a, R(5) + 24, Big(a), (Rf(24) + 74) * 0.1f); }},
    {{6}, [](P p, A a) {
       Ember(p, a, R(5) + 24, Big(a), (Rf(24) + 100) * 0.1f);
       Sideways(p, 2.5f, -5.0f);
     }},
    {{7}, [](P p, A a) { Ember(p, a, R(5) + 12, Mid(a), (Rf(14) + 44) * 0.1f); }},
    {{8}, [](P p, A a) {
       Ember(p, a, 8, Small(a), (Rf(14) + 44) * 0.1f);
       OwnerStart(p);
     }},
    {{}, Defaults},
};
const CreateTable kCursed(kCursedRows);

// Same pattern as the Ember rows of kCursedRows with longer lives, but the numbers do not line up:
// the sub-type tied to an owner is 4 here, 5 in kHik3Rows and 8 in kCursedRows.
const CreateTable::Row kHik1Rows[] = {
    {{0, 5, 6}, [](P p, A a) { Ember(p, a, R(5) + 27, Big(a), (Rf(24) + 64) * 0.1f); }},
    {{1}, [](P p, A a) { Ember(p, a, R(5) + 54, Big(a), (Rf(24) + 74) * 0.1f); }},
    {{2}, [](P p, A a) {
       Ember(p, a, R(5) + 27, Big(a), (Rf(24) + 100) * 0.1f);
       Sideways(p, 2.5f, -7.0f);
     }},
    {{3}, [](P p, A a) { Ember(p, a, R(5) + 27, Mid(a), (Rf(14) + 44) * 0.1f); }},
    {{4}, [](P p, A a) {
       Ember(p, a, 8, Small(a), (Rf(14) + 44) * 0.1f);
       OwnerStart(p);
     }},
    {{10}, [](P p, A a) { Ember(p, a, R(5) + 47, Big(a), (Rf(24) + 64) * 0.1f); }},
    {{}, Defaults},
};
const CreateTable kHik1(kHik1Rows);

// Repeats most of kHik1Rows with a base life of 17 instead of 27. Sub-type 4 is a slower,
// long-lived ember here, not the one tied to an owner.
const CreateTable::Row kHik3Rows[] = {
    {{0, 6}, [](P p, A a) { Ember(p, a, R(5) + 17, Big(a), (Rf(24) + 64) * 0.1f); }},
    {{1}, [](P p, A a) { Ember(p, a, R(5) + 34, Big(a), (Rf(24) + 74) * 0.1f); }},
    {{2}, [](P p, A a) {
       Ember(p, a, R(5) + 17, Big(a), (Rf(24) + 100) * 0.1f);
       Sideways(p, 2.5f, -5.0f);
     }},
    {{3}, [](P p, A a) { Ember(p, a, R(5) + 17, Mid(a), (Rf(14) + 44) * 0.1f); }},
    {{4}, [](P p, A a) { Ember(p, a, R(5) + 34, Big(a), (Rf(10) + 40) * 0.1f); }},
    {{5}, [](P p, A a) {
       Ember(p, a, 8, Small(a), (Rf(14) + 44) * 0.1f);
       OwnerStart(p);
     }},
    {{}, Defaults},
};
const CreateTable kHik3(kHik3Rows);

// Sub-types 0 to 2 start mid grey whatever the caller's colour. Sub-type 3 is an ember with the
// same life, size and speed formulas as sub-type 10 of kHik1Rows.
void CreatePoundingBall(P p, A a) {
  switch (p.SubType) {
    case 0:
    case 1:
      SetLife(p, p.SubType == 0 ? 24 : 15);
      Set3(p.Velocity, 0, (Rf(16) + 32) * -0.1f, 0);
      p.Scale = (Rf(128) + 128) * 0.01f;
      Spin(p);
      LightGrey(p, 0.5f);
      break;
    case 2:
      SetLife(p, 20);
      p.Scale = (Rf(128) + 80) * 0.009f;
      Spin(p);
      p.Gravity = 0;
      Set3(p.Velocity, 0, 0, 0);
      LightGrey(p, 0.5f);
      break;
    case 3: Ember(p, a, R(5) + 47, (Rf(72) + 72) * 0.01f * a.Scale, (Rf(24) + 64) * 0.1f); break;
    default: break;
  }
}

void CreateTorchFire(P p, A a) {
  SetLife(p, R(5) + 60);
  // Adds a third of the caller's scale to a drawn size: with a.Scale 1 a draw of 15 gives 0.9 +
  // 0.33, about 1.23.
  p.Scale = (Rf(30) + 30) * 0.02f + a.Scale / 3;
  p.Position[0] += (Rf(4) - 2) * 0.25f;
  p.Position[1] += (Rf(4) - 2) * 0.25f;
  p.Position[2] += Rf(10) - 5;
  p.Gravity = (Rf(2) + 10) * 0.5f;
}

// Matches each type to its creation code. Types listed together share one table, so changing a row
// alters them all, unless the code tests Type as CreateBlood does.
const TypeCreateRule kRules[] = {
    {{32370}, [](P p, A a) {
       SetLife(p, 20);
       Set3(p.Velocity, 0, 0, (Rf(100) + 100) * 0.15f);
       p.Scale = (Rf(64) + 64) * a.Scale * 0.01f;
     }},
    {{32371, 32395}, [](P p, A a) { kCursed.Find(p.SubType)(p, a); }},
    {{32392, 32394}, [](P p, A a) { kHik1.Find(p.SubType)(p, a); }},
    {{32393, 32396}, [](P p, A a) { kHik3.Find(p.SubType)(p, a); }},
    {{32265}, CreatePoundingBall},
    {{31765}, CreateTorchFire},
    {{32386, 32387, 32388}, [](P p, A a) { kSmokeLine.Find(p.SubType)(p, a); }},
    {{32071, 32073, 32074}, [](P p, A a) { kFire.Find(p.SubType)(p, a); }},
    {{32072}, CreateFireOne},
    {{32077}, [](P p, A a) { kFlame.Find(p.SubType)(p, a); }},
    {{32083, 32084}, CreateBlood},
    {{32095, 32358}, CreateExplosion},
    {{32096}, [](P p, A a) {
       SetLife(p, 12);
       p.Scale = a.Scale;
       // Plays in every scene, without the login check of CreateExplosion.
       PlayParticleSound(64);
     }},
    {{32101}, [](P p, A a) { kSmoke.Find(p.SubType)(p, a); }},
    {{32102, 32105}, CreateGroundSmoke},
    {{32103}, CreateCirclingSmoke},
    {{32104}, CreateSmokeThree},
};

}  // namespace create_fire_smoke

RuleList<TypeCreateRule> FireSmokeCreateRules() { return {create_fire_smoke::kRules, std::size(create_fire_smoke::kRules)}; }

}  // namespace qx::world::fx
