// Creation rules and type steps of the rain splashes, water spots, bubbles,
// waterfall sprays, snow, petals and leaves.
#include <cmath>

#include "app/ClientClock.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace water {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;
using S = ParticleStep&;

// Radians per degree. StepBlossomPetal and StepBlossomFlower read Life as an angle through it, so
// a Life of 30 gives a Scale of about 0.5.
constexpr float kDegrees = 0.017453292f;
constexpr int kCharacterScene = 4;
constexpr int kBubbleSound = 472;

float L(const ParticleRecord& p) { return static_cast<float>(p.Life); }
void Defaults(P, A) {}
void Spin(P p) { p.Rotation = Rf(360); }
// Asks the clock whether this update is a logic tick, so that bubble frames advance with game
// logic and not with the drawing rate.
bool Ticking() { return client::runtime::GetClockService().IsLogicTick(); }

// The Riruraz world's test, registered by the map code.
std::function<bool()>& RirUrazQuery() {
  // A function-local static is built on first use, so the query can be registered before this
  // file's other statics are ready. It starts empty, and callers must test it before calling it.
  static std::function<bool()> query;
  return query;
}

// ---- Creation

void CreateRain(P p, A a) {
  SetLife(p, 20);
  p.Scale = (Rf(6) + 8) * 0.1f;
  if (p.Type == 30375 || p.SubType == 1) Jitter(p, 10);
  if (p.SubType == 1) {
    p.Scale = a.Scale;
    p.Gravity = Rf(100) / 1000;
    p.Velocity[1] = 1;
  }
}

void CreateBubble(P p, A a) {
  // A SubType outside 0 to 5 leaves before SetLife, so the record keeps what it held on entry.
  if (p.SubType < 0 || p.SubType > 5) return;
  SetLife(p, R(10) + 30);
  LightGrey(p, 1.0f);
  p.Scale = (Rf(6) + 4) * 0.03f;
  if (p.SubType == 5) p.Scale = (Rf(6) + 4) * 0.04f;
  if (p.SubType == 3) {
    p.Scale = a.Scale + (Rf(6) + 4) * 0.03f;
    // Gravity serves here as the strength of the wobble and climb that StepBubble hands to Rise.
    // The other rising subtypes use Scale for that, but this one's Scale includes the spawn's and
    // would throw large bubbles too far.
    p.Gravity = (Rf(6) + 4) * 0.03f;
  }
  if (p.SubType == 2) PlayParticleSound(kBubbleSound);
}

// Velocity[2] starts at -7 or lower and StepWaterfallOne eases it back by 0.1 a step. SubType 1
// gets a further -0.4 there, so it speeds up downwards instead.
void CreateWaterfallOne(P p, A a) {
  SetLife(p, 30);
  Spin(p);
  p.Velocity[2] = -Rf(5) - 7;
  LightGrey(p, 0.2f);
  if (p.SubType == 0) p.Scale = 1.6f;
  if (p.SubType == 1) {
    p.Scale = (Rf(20) + 80) * 0.01f;
    p.TextureIndex = 32148;
  }
  if (p.SubType == 2) p.Scale = a.Scale + 1.6f;
}

// Moves the particle around its spawn point. The halves are integer divisions, so even sizes stay
// centred: xy 20 with a draw of 0 gives -10, while an odd 5 would subtract 2.
void JitterSpray(P p, int xy, int z) {
  p.Position[0] += Rf(xy) - static_cast<float>(xy / 2);
  p.Position[1] += Rf(xy) - static_cast<float>(xy / 2);
  p.Position[2] += Rf(z) - static_cast<float>(z / 2);
}

// Works in two passes: shared values first, then overrides by SubType. The order matters, because
// the switch replaces life, speed, light or scale that the first pass has set, while position
// changes add up.
void CreateWaterfallTwo(P p, A a) {
  SetLife(p, 30);
  Spin(p);
  if (p.SubType == 2) {
    SetLife(p, 40);
    p.Scale = a.Scale + (Rf(6) + 6) * 0.1f;
  } else if (p.SubType == 6) {
    SetLife(p, R(50) + 20);
    p.Gravity = Rf(20) + 10;
    p.Scale = a.Scale * 0.2f;
    // Saved before JitterSpray below, so StartPosition holds the exact spawn point.
    // StepWaterfallTwo copies it back over Position, which drops the jitter on the first step.
    Copy3(p.StartPosition, p.Position);
  } else {
    p.Scale = (Rf(6) + 6) * 0.1f;
  }
  p.Velocity[2] = -Rf(3) - 3;
  LightGrey(p, CurrentScene() == kCharacterScene ? 0.25f : 0.4f);
  JitterSpray(p, 20, 40);
  switch (p.SubType) {
    case 1: Set3(p.Light, 0, 0.4f, 0.4f); SetLife(p, 50); p.Velocity[2] = -Rf(3) - 3; break;
    case 3:
      p.TextureIndex = 32004;
      Copy3(p.Light, a.Light);
      SetLife(p, 12);
      Spin(p);
      p.Scale = (Rf(3) + 3) * 0.18f;
      p.Velocity[2] = 2;
      // This is a second jitter on top of the shared one, so two draws of 0 shift x by -20 and z
      // by -40.
      JitterSpray(p, 20, 40);
      break;
    case 4: SetLife(p, 70); p.Scale = a.Scale + (Rf(6) + 6) * 0.1f; break;
    case 5:
      SetLife(p, 40);
      Spin(p);
      p.Gravity = Rf(2) + 2;
      p.Scale = a.Scale + (Rf(6) + 6) * 0.1f;
      // StepWaterfallTwo keeps this sideways drift for SubType 5 by leaving early. For the other
      // subtypes it overwrites x and y speed.
      Set3(p.Velocity, -Rf(2) - 2, -Rf(2) - 2, Rf(2) + 1);
      p.Position[0] += Rf(60) - 30;
      p.Position[1] += Rf(60) - 30;
      p.Position[2] += Rf(10);
      break;
    case 11:
      SetLife(p, 30);
      p.Velocity[2] = Rf(5) + 5;
      p.Scale = (Rf(10) + 10) * 0.05f * a.Scale;
      break;
    default: break;
  }
}

void Spray(P p) {
  p.Position[0] += Rf(40) - 20;
  p.Position[1] += Rf(40) - 20;
  p.Position[2] += Rf(20) - 10;
}

// The first switch finishes some subtypes with a return. Those that break go on to the second
// stage, which sets Scale for SubTypes 0 and 1 and gives other subtypes their own values. A case
// that breaks out of the second switch also gets the position scatter of Spray.
void CreateWaterfallThree(P p, A a) {
  switch (p.SubType) {
    case 0: SetLife(p, 20); p.Velocity[2] = Rf(5) + 2; break;
    case 1: SetLife(p, 10); p.Velocity[2] = Rf(2) + 2; break;
    case 2:
      SetLife(p, 6);
      // Angle[0] is used as a plain number that sets the climb rate, not as a direction. With
      // Angle[0] at 10 and a draw of 50 the result is 12 + 2 = 14, which Circle adds to the
      // height.
      p.Gravity = p.Angle[0] * 1.2f + Rf(100) / 100 * 4;
      p.Scale = a.Scale + Rf(6) * 0.1f;
      Spin(p);
      Copy3(p.StartPosition, p.Position);
      return;
    case 3:
      SetLife(p, 60);
      p.Velocity[2] = -1;
      p.Scale = p.Scale * (Rf(10) + 15) * 0.02f;
      Spin(p);
      p.Position[0] += Rf(40) - 20;
      p.Position[2] += Rf(25) - 10;
      return;
    case 12:
      Spin(p);
      SetLife(p, R(2) + 4);
      // The change is scaled by the spawn's Scale and can go either way: with a.Scale 1, a draw of
      // 0 takes off 0.75 and a draw of 10 leaves Scale as it was.
      p.Scale += (Rf(20) - 10) * 0.5f * a.Scale * 0.15f;
      for (float& v : p.Position) v += Rf(20) - 10;
      return;
    case 16:
      SetLife(p, 30);
      Spin(p);
      p.Scale = a.Scale + 0.6f;
      p.Velocity[2] = Rf(3) + 5;
      return;
    default: break;
  }
  // The second stage.
  Spin(p);
  // This overwrites the Scale the record came with. Cases below that want the spawn's size must
  // read a.Scale, as SubType 4 does.
  p.Scale = (Rf(10) + 10) * 0.02f;
  switch (p.SubType) {
    case 4: SetLife(p, 20); p.Velocity[2] = Rf(5) + 2; p.Scale = a.Scale + (Rf(10) + 10) * 0.02f; break;
    case 5:
    case 6:
    case 15:
      SetLife(p, 20);
      // SubTypes 5, 6 and 15 share this start, 50 below the scattered point, but their steps part:
      // 5 and 15 subtract Gravity from the height, and 6 adds it.
      p.Gravity = Rf(100) / 100 * 2;
      p.Scale = a.Scale + (Rf(10) + 10) * 0.02f;
      Spin(p);
      p.Position[0] += Rf(40) - 20;
      p.Position[1] += Rf(40) - 20;
      p.Position[2] -= 50;
      return;
    case 7:
      SetLife(p, 60);
      p.Velocity[2] = Rf(4) * 0.1f + 0.8f;
      // Scale here is the value set just above, not the spawn's. With both draws at 0 it becomes
      // 0.2 * 15 * 0.02 = 0.06.
      p.Scale = p.Scale * (Rf(10) + 15) * 0.02f;
      Spin(p);
      p.Position[0] += Rf(18) - 9;
      p.Position[2] += Rf(18) - 9;
      return;
    case 8: SetLife(p, 30); p.Velocity[2] = Rf(5) + 5; p.Scale = (Rf(10) + 10) * 0.05f; break;
    case 9: SetLife(p, 30); p.Velocity[2] = Rf(5) + 2; p.Scale = a.Scale + (Rf(5) + 5) * 0.05f; break;
    case 10:
      SetLife(p, 20);
      p.Gravity = Rf(200) / 100 + 2;
      p.Scale = a.Scale + (Rf(10) + 10) * 0.02f;
      Spin(p);
      p.Velocity[0] = -1 - Rf(2);
      p.Velocity[1] = -Rf(2) - 2;
      break;
    case 11: {
      SetLife(p, 20);
      p.Scale = a.Scale + (Rf(10) - 5) * 0.05f;
      Spin(p);
      // The heading is Angle[2] plus 150, spread by 45 to either side. With Angle[2] at 0, a draw
      // of 0 gives 105 and a draw of 45 gives 150. The vector of length 5 along y is then turned
      // by it.
      const float angles[3] = {0.0f, 0.0f, Rf(90) - 45 + p.Angle[2] + 150};
      const float v[3] = {0.0f, 5.0f, 0.0f};
      TurnBy(angles, v, p.Velocity);
      return;
    }
    case 13:
      SetLife(p, 30);
      p.Scale = a.Scale;
      Spin(p);
      p.Gravity = Rf(10) * 0.1f + 2.5f;
      return;
    case 14: SetLife(p, 30); p.Velocity[2] = Rf(5) + 5; p.Scale = (Rf(10) + 10) * 0.05f * a.Scale; break;
    default: break;
  }
  Spray(p);
}

// Sets a downward speed of at least k and a dim grey light. With k at 7, a draw of 3 gives -10.
void Fall(P p, float k) {
  p.Velocity[2] = -k - Rf(5);
  LightGrey(p, 0.2f);
}

void CreateWaterfallFive(P p, A a) {
  switch (p.SubType) {
    case 0: SetLife(p, 30); Spin(p); p.Scale = 1.6f; Fall(p, 7); break;
    case 1: SetLife(p, 20); Spin(p); p.Scale = 1; p.Position[2] += 50; break;
    // Starts small and thrown upwards. StepWaterfallFive grows it by 0.1 until Scale reaches 1 and
    // takes 1 from the speed each step, so a start of 10 turns downwards after about ten full
    // steps.
    case 2: SetLife(p, 20); Spin(p); p.Scale = 0.5f; p.Position[2] += 50; p.Velocity[2] = Rf(5) + 10; break;
    case 3: SetLife(p, 20); Spin(p); p.Scale = 1.6f; p.Velocity[2] = -Rf(5) - 7; break;
    case 4:
      SetLife(p, 6);
      p.Gravity = p.Angle[0] * 1.2f + Rf(100) / 100 * 4;
      p.Scale = a.Scale + Rf(6) * 0.2f;
      Spin(p);
      Copy3(p.StartPosition, p.Position);
      break;
    case 5: SetLife(p, 30); Spin(p); p.Scale = a.Scale * 1.6f; Fall(p, 10); break;
    case 6: SetLife(p, 30); Spin(p); p.Scale = a.Scale + 0.6f; Fall(p, 12); break;
    case 7:
      p.TextureIndex = R(2) == 1 ? 32291 : 32290;
      SetLife(p, 30);
      Spin(p);
      p.Scale = a.Scale + Rf(50) * 0.05f;
      Set3(p.Velocity, -1 - Rf(2), -Rf(2) - 3, Rf(3) + 3);
      break;
    case 8: SetLife(p, 30); p.Velocity[2] = Rf(3) + 1; p.Scale = a.Scale + (Rf(5) + 5) * 0.05f; break;
    case 9: SetLife(p, 30); Spin(p); p.Scale = a.Scale + 0.6f; Fall(p, 7); break;
    default: break;
  }
}

// The subtypes differ in life, size and spread. Angles and Gravity are set for unlisted subtypes
// too. Gravity is the climb per step here, from 2.0 upwards, and the step rule for this type adds
// it to the height.
void CreateTwinTail(P p, A) {
  switch (p.SubType) {
    case 0:
      SetLife(p, R(10) + 50);
      p.Scale = (Rf(32) + 140) * 0.01f;
      p.Position[0] += Rf(120) - 60;
      p.Position[1] += Rf(100) - 50;
      p.Position[2] += Rf(100);
      break;
    case 1:
      SetLife(p, R(10) + 20);
      p.Scale = (Rf(32) + 50) * 0.01f;
      p.Position[0] += Rf(80) - 40;
      p.Position[1] += Rf(80) - 40;
      p.Position[2] += Rf(80);
      break;
    case 2:
      SetLife(p, R(10) + 60);
      p.Scale = (Rf(32) + 50) * 0.02f;
      p.Position[0] += Rf(40) - 20;
      p.Position[1] += Rf(40) - 20;
      p.Position[2] += Rf(40);
      break;
    default: break;
  }
  p.Angle[0] = Rf(360);
  p.Angle[2] = Rf(360);
  p.Gravity = (Rf(10) + 20) * 0.1f;
}

// The two axes reach the same range by different routes. For snow, x is 20 * 0.15 = 3 at most and
// y is 2 * 1.5 = 3; for the blossom both reach 5. Callers set Angle[2] first, since Turn is given
// the record to turn the vector by.
void Swirl(P p, float spread, float lift) {
  const float a = (Rf(40) - 20) * 0.1f;
  const float v[3] = {(Rf(40) - 20) * spread, a * lift, 0.0f};
  Turn(p, v, p.Velocity);
}

void CreateSnow(P p, A a) {
  p.Scale = a.Scale + Rf(10) * 0.02f;
  SetLife(p, R(10) + 30);
  p.Angle[2] = Rf(360);
  // A positive Gravity is upward speed here. The step adds half of it to the height and takes off
  // 1.5, so a flake starting at 20 rises for about 13 full steps and then sinks.
  p.Gravity = Rf(10) + 20;
  Swirl(p, 0.15f, 1.5f);
}

void CreatePetal(P p, A) {
  if (p.SubType == 0) {
    p.Alpha = 1;
    SetLife(p, 30);
    // This size lasts until the first step, when StepBlossomPetal derives Scale from the remaining
    // Life.
    p.Scale = Rf(10) / 20 + 0.5f;
    Spin(p);
    p.Gravity = -(Rf(10) + 10);
    Set3(p.Angle, 0, 0, 0);
    Set3(p.Velocity, Rf(4), Rf(4), Rf(8) - 4);
  } else if (p.SubType == 1) {
    SetLife(p, 70);
    p.Alpha = 1;
    Set3(p.Velocity, Rf(6) - 2, Rf(4), Rf(4));
    Spin(p);
  }
}

void CreateBlossom(P p, A) {
  if (p.SubType != 0) return;
  p.Alpha = 1;
  SetLife(p, R(30) + 20);
  p.Angle[2] = Rf(360);
  Spin(p);
  p.Gravity = 20;
  Swirl(p, 0.25f, 2.5f);
}

// The first switch picks texture, size and climb, then all subtypes share the life and scatter,
// and the second switch adjusts SubTypes 4 to 7. The second must come last because it corrects the
// scattered position.
void CreateEffectSparkle(P p, A a) {
  switch (p.SubType) {
    case 0: p.Gravity = 0; p.Scale = (Rf(5) + 20) * 0.1f; break;
    case 1: p.TextureIndex = 31108; p.Scale = (Rf(10) + 20) * 0.01f; p.Gravity = (Rf(10) + 20) * 0.05f; break;
    case 2: p.Gravity = 0; p.Scale = (Rf(5) + 12) * 0.1f; break;
    case 3: p.TextureIndex = 32260; p.Scale = (Rf(5) + 10) * 0.01f; p.Gravity = (Rf(10) + 20) * 0.05f; break;
    default: break;
  }
  SetLife(p, R(3) + (p.SubType == 2 ? 40 : 20));
  p.Position[0] += Rf(50) - 25;
  p.Position[1] += Rf(50) - 25;
  // The height offset runs from 150 to 350 above the spawn point. SubTypes 4, 5 and 7 lower that
  // by 100 and SubType 6 by 200, which can put it up to 50 below.
  p.Position[2] += Rf(200) - 100 + 250;
  switch (p.SubType) {
    case 4:
      p.Gravity = 0;
      p.Scale = (Rf(5) + 20) * 0.1f * 1.3f;
      // Restarts x from the spawn position, which discards the scatter above for a wider one of up
      // to 52 either way. y keeps its scatter.
      p.Position[0] = a.Position[0] + (Rf(80) - 40) * 1.3f;
      p.Position[2] -= 100;
      break;
    case 5:
      p.TextureIndex = 31108;
      p.Scale = (Rf(10) + 20) * 0.01f * 1.3f;
      p.Gravity = (Rf(10) + 20) * 0.05f * 1.3f;
      p.Position[2] -= 100;
      break;
    case 6:
      p.Gravity = (Rf(20) + 80) * 0.1f;
      p.Scale = (Rf(5) + 20) * 0.1f;
      p.Position[2] -= 200;
      break;
    case 7:
      p.TextureIndex = 31108;
      p.Scale = (Rf(10) + 20) * 0.01f;
      p.Gravity = (Rf(20) + 80) * 0.1f;
      p.Position[2] -= 100;
      break;
    default: break;
  }
}

// ---- Steps

void StepRain(P p, S s) {
  if (p.Life <= 0.0) s.Die();
  p.Scale += p.SubType == 1 ? s.Add(p.Gravity) : s.Add(0.03f);
  // The first test is for a registered query, the second calls it. Calling an empty std::function
  // would throw. When the answer is true the light is pinned to a warm tone and the fade is
  // skipped.
  if (RirUrazQuery() && RirUrazQuery()()) {
    Set3(p.Light, 1.0f, 1.0f, 0.7f);
    return;
  }
  // Per update, as the table has it.
  const float fade = p.SubType == 2 ? 0.03f : 0.05f;
  for (float& c : p.Light) c -= fade;
}

// Wobbles sideways about zero and always climbs, both in proportion to by. With by at 0.12, x and
// y move up to 3 either way and z rises between 3 and 9.
void Rise(P p, S s, float by) {
  p.Position[0] += s.Add((Rf(20) - 10) * 2.5f * by);
  p.Position[1] += s.Add((Rf(20) - 10) * 2.5f * by);
  p.Position[2] += s.Add((Rf(20) + 10) * 2.5f * by);
}

void StepBubble(P p, S s) {
  const bool tick = Ticking();
  switch (p.SubType) {
    case 0:
      if (tick) ++p.Frame;
      Rise(p, s, p.Scale);
      break;
    case 1:
      if (tick) ++p.Frame;
      p.Position[0] += s.Add((Rf(30) - 15) * p.Scale);
      p.Position[1] += s.Add((Rf(30) - 15) * p.Scale);
      p.Position[2] += s.Add((Rf(20) + 10) * 0.3f * p.Scale);
      p.Scale += s.Add(0.002f);
      break;
    case 2:
    case 4:
      p.Position[2] += s.Add((Rf(20) + 10) * 0.3f);
      p.Scale += s.Add(0.005f);
      // SubType 4 stops at a height of 350: it is put back on that line and its life is set to 0.
      // SubType 5 below ends above 550 through Die without being moved back.
      if (p.SubType == 4 && p.Position[2] > 350.0f) {
        p.Position[2] = 350.0f;
        SetLife(p, 0);
      }
      break;
    case 3:
      if (tick) ++p.Frame;
      Rise(p, s, p.Gravity);
      break;
    case 5:
      if (tick) ++p.Frame;
      Rise(p, s, p.Scale);
      if (p.Position[2] > 550.0f) s.Die();
      break;
    default: break;
  }
}

// Splits a life into three spans. With a life of 30 and hold 5, LightTimes acts from 30 down to
// 20, nothing acts from 20 to 5, and LightOver acts below 5.
void GlowTail(P p, S s, float hold) {
  if (p.Life < hold) LightOver(p, s, 1.2f);
  if (p.Life > 20.0) LightTimes(p, s, 1.1f);
}

void StepWaterfallOne(P p, S s) {
  p.Scale -= s.Add(0.005f);
  GlowTail(p, s, 5);
  p.Velocity[2] += s.Add(0.1f);
  if (p.SubType == 1) {
    // Caps the light after GlowTail has changed it, testing red alone. That is enough while the
    // light is grey, as creation leaves it.
    if (p.Light[0] > 0.5f) LightGrey(p, 0.5f);
    p.Rotation += s.Add(1.0f);
    p.Scale += s.Add(0.01f);
    // Together with the 0.1 added above, the speed changes by -0.3 a step. Scale nets +0.005 in
    // the same way.
    p.Velocity[2] -= s.Add(0.4f);
  }
}

void StepWaterfallTwo(P p, S s) {
  p.Scale += s.Add(0.03f);
  if (p.SubType == 5) {
    p.Velocity[2] += s.Add(0.1f);
    p.Position[0] += s.Add(p.Velocity[0]);
    p.Position[1] += s.Add(p.Velocity[1]);
    p.Position[2] += s.Add(p.Gravity + p.Velocity[2]);
    LightOver(p, s, 1.1f);
    // Leaving here keeps the x and y speed from creation; the lines below would replace it with a
    // random wobble.
    return;
  }
  p.Velocity[0] = (Rf(20) - 10) * 0.1f * s.t;
  p.Velocity[1] = (Rf(20) - 10) * 0.1f * s.t;
  p.Velocity[2] += s.Add(0.1f);
  if (p.Life < 10.0) LightOver(p, s, 1.1f);
  switch (p.SubType) {
    case 1: LightOver(p, s, 1.05f); break;
    case 3:
      // Outweighs the shared growth of 0.03, so SubType 3 shrinks by 0.008 a step.
      p.Scale -= s.Add(0.038f);
      p.Velocity[2] -= s.Add(0.02f);
      LightOver(p, s, 1.02f);
      break;
    case 4: p.Rotation -= s.Add(1.1f); break;
    case 6:
      // The climb is fast at first and slows as life runs out: the fixed part is 15 at a Life of
      // 50 and 6 at a Life of 20.
      p.Gravity += s.Add(L(p) / 5 * 1.5f + Rf(5));
      p.Rotation += s.Add(50.0f);
      // The test keeps the division from meeting a zero life. Growth speeds up towards the end:
      // 0.1 at a Life of 20, 1 at a Life of 2.
      if (p.Life > 0.0) p.Scale += s.Add(2.0f / L(p));
      p.Light[0] *= s.Pow(0.8f);
      p.Light[1] *= s.Pow(0.77f);
      p.Light[2] *= s.Pow(0.77f);
      // Position is rebuilt from StartPosition on every update, so x and y stay fixed and the
      // height is the moving start plus the built-up Gravity.
      Copy3(p.Position, p.StartPosition);
      // Per update, as the table has it: the column grows faster at higher frame rates.
      p.StartPosition[2] += Rf(5) + 10;
      p.Position[2] = p.StartPosition[2] + p.Gravity;
      break;
    default: break;
  }
}

void Drop(P p, S s) {
  p.Scale += s.Add(0.005f);
  p.Velocity[2] -= s.Add(2.5f);
  LightOver(p, s, 1.1f);
}

// Angle[2] is not changed here, so repeated steps run outwards in a straight line, 20 at a time,
// while Gravity lifts the particle. A ring appears when many particles have different angles.
void Circle(P p, S s) {
  p.Position[0] += s.Add(std::cos(p.Angle[2]) * 20);
  p.Position[1] += s.Add(std::sin(p.Angle[2]) * 20);
  p.Position[2] += s.Add(p.Gravity);
  p.Rotation += s.Add(1.0f);
}

void StepWaterfallThree(P p, S s) {
  switch (p.SubType) {
    case 2: Circle(p, s); LightOver(p, s, 1.1f); break;
    case 3: p.Scale += s.Add(0.005f); p.Velocity[2] -= s.Add(0.05f); LightTimes(p, s, 0.97f); break;
    // Gravity is the sinking speed and shrinks by 0.05 a step. A start of 0.5 is used up after ten
    // full steps, and the particle then begins to rise.
    case 5: p.Position[2] -= s.Add(p.Gravity); p.Gravity -= s.Add(0.05f); LightOver(p, s, 1.1f); break;
    case 6:
      p.Position[2] += s.Add(p.Gravity);
      p.Gravity += s.Add(0.05f);
      p.Alpha -= s.Add(0.01f);
      LightOver(p, s, 1.1f);
      break;
    case 7: p.Velocity[2] += s.Add(0.01f); LightTimes(p, s, 0.97f); break;
    case 8: p.Scale += s.Add(0.05f); p.Velocity[2] -= s.Add(0.6f); LightOver(p, s, 1.1f); break;
    case 10:
      p.Position[0] += s.Add(p.Velocity[0]);
      p.Position[1] += s.Add(p.Velocity[1]);
      p.Position[2] -= s.Add(p.Gravity);
      p.Gravity -= s.Add(0.05f);
      LightOver(p, s, 1.1f);
      break;
    case 11: MoveBy(p, s, p.Velocity); p.Scale += s.Add(0.01f); LightOver(p, s, 1.1f); break;
    case 12:
      // The turn depends on the clock, so particles stepped at the same clock value turn alike. A
      // clock of 400 gives 400 % 360 = 40, a turn of 0.4. The cast is there because % needs
      // integers.
      p.Rotation += s.Add(static_cast<float>(static_cast<int64_t>(Clock()) % 360) * 0.01f);
      p.Scale *= s.Pow(0.92f);
      LightTimes(p, s, 0.92f);
      p.Alpha *= s.Pow(0.8f);
      break;
    case 13: p.Position[2] -= s.Add(p.Gravity); p.Scale += s.Add(0.001f); LightOver(p, s, 1.1f); break;
    case 14:
      p.Scale += s.Add(0.05f);
      p.Velocity[2] -= s.Add(0.6f);
      LightOver(p, s, 1.1f);
      // Drop adds its own changes to the ones above: Scale grows by 0.055 in all, the speed falls
      // by 3.1, and LightOver is applied twice.
      Drop(p, s);
      break;
    case 15:
      p.Position[2] -= s.Add(p.Gravity);
      p.Gravity -= s.Add(0.05f);
      p.Scale -= s.Add(0.05f);
      LightOver(p, s, 1.1f);
      break;
    case 16:
      p.Scale -= s.Add(0.005f);
      p.Velocity[2] -= s.Add(0.1f);
      GlowTail(p, s, 8);
      break;
    default: Drop(p, s); break;
  }
}

void Scatter(P p, S s) {
  p.Position[0] += s.Add(Rf(10) - 5);
  p.Position[1] += s.Add(Rf(10) - 5);
}

void StepWaterfallFive(P p, S s) {
  switch (p.SubType) {
    case 0:
    case 5:
    case 9: p.Scale -= s.Add(0.005f); p.Velocity[2] += s.Add(0.1f); break;
    case 1: p.Scale += s.Add(0.1f); Scatter(p, s); break;
    case 2:
      if (p.Scale < 1.0f) p.Scale += s.Add(0.1f);
      Scatter(p, s);
      p.Velocity[2] -= s.Add(1.0f);
      break;
    case 3: p.Scale -= s.Add(0.005f); p.Rotation += s.Add(4.0f); p.Velocity[2] += s.Add(0.1f); break;
    case 4: Circle(p, s); break;
    case 7:
      p.Scale -= s.Add(0.005f);
      p.Rotation += s.Add(1.0f);
      MoveBy(p, s, p.Velocity);
      LightOver(p, s, 1.1f);
      break;
    case 8:
      p.Scale += s.Add(0.05f);
      p.Velocity[2] -= s.Add(0.6f);
      // The return skips GlowTail, so SubType 8 does not get a second light change.
      LightOver(p, s, 1.1f);
      return;
    default: break;
  }
  GlowTail(p, s, 8);
}

void StepPetals(P p, S s) {
  // Frame doubles as the landed flag. It is 0 while the petal moves and becomes 1 at ground
  // contact, which stops further movement. Rotation goes on after landing.
  if (p.Frame == 0) {
    if (p.SubType == 0) {
      for (float& v : p.Velocity) v += s.Add((Rf(32) - 16) * 0.1f);
    } else if (p.SubType == 1) {
      p.Velocity[0] += s.Add((Rf(8) - 4) * 0.05f);
      p.Velocity[1] += s.Add((Rf(8) - 4) * 0.05f);
      p.Velocity[2] -= s.Add(Rf(8) * 0.05f);
    }
    MoveBy(p, s, p.Velocity);
  }
  const float ground = GroundAt(p.Position[0], p.Position[1]);
  if (ground > p.Position[2]) {
    p.Position[2] = ground;
    Set3(p.Velocity, 0, 0, 0);
    p.Frame = 1;
  }
  p.Rotation += s.Add(Rf(16));
}

void StepBlossomPetal(P p, S s) {
  if (p.SubType == 0) {
    p.Rotation = Rf(360);
    // The size follows the remaining Life in degrees: 0.5 at 30, about 0.17 at 10, and 0 at the
    // end, so the petal shrinks away.
    p.Scale = std::sin(L(p) * kDegrees);
  } else if (p.SubType == 1) {
    // SubType 1 is created with a Life of 70, so this mark lies one unit into its life. The push
    // lowers all three speeds together.
    if (LifePasses(p, 69))
      for (float& v : p.Velocity) v -= s.t;
    LightOver(p, s, 1.01f);
  } else {
    return;
  }
  p.Alpha -= s.Add(0.001f);
  if (p.Alpha <= 0.0f) s.Die();
}

void StepBlossomFlower(P p, S s) {
  if (p.SubType != 0) return;
  p.Scale = std::sin(L(p) * kDegrees);
  p.Alpha -= s.Add(0.002f);
  if (p.Alpha <= 0.0f) s.Die();
  p.Position[2] += s.Add(0.5f * p.Gravity);
  p.Gravity -= s.Add(1.5f);
  p.Rotation = Rf(360);
  const float ground = GroundAt(p.Position[0], p.Position[1]);
  // Bounces 3 above the ground. The test for falling keeps a rising flower from being turned back
  // down, and 0.3 of the speed survives: -10 becomes 3.
  if (p.Position[2] < ground + 3 && p.Gravity < 0.0f) {
    p.Position[2] = ground + 3;
    p.Gravity = -p.Gravity * 0.3f;
    // PrevLife takes the value from before the cut, so it still marks where this drop in Life
    // began. Each bounce shortens the life by 2 * s.t.
    p.PrevLife = p.Life;
    p.Life -= 2.0 * s.t;
  }
}

void StepLeaf(P p, S s) {
  p.Velocity[2] += s.Add(p.Gravity);
  const float ground = GroundAt(p.Position[0], p.Position[1]);
  // The comparison includes equality on purpose of the landing height: a leaf set to ground + 20
  // passes again on the next step, so its fade continues and the speed Gravity adds is cleared. An
  // Alpha of 1 lasts about 20 full steps.
  if (ground + 20 >= p.Position[2]) {
    Set3(p.Velocity, 0, 0, 0);
    p.Position[2] = ground + 20;
    p.Alpha -= s.Add(0.05f);
    LightGrey(p, p.Alpha);
  } else {
    p.Scale += s.Add(0.01f);
  }
}

// Ties particle types to their creation functions. A type's entry here and its entry in kStepRules
// must agree on what Gravity, Frame and Life mean for it.
const TypeCreateRule kCreateRules[] = {
    {{30374, 30375}, CreateRain},
    {{32153}, [](P p, A) {
       SetLife(p, 32);
       p.Scale = (Rf(170) + 1) * 0.01f;
     }},
    {{32214}, CreateBubble},
    {{32287}, CreateWaterfallOne},
    {{32288}, CreateWaterfallTwo},
    {{32289, 32290}, CreateWaterfallThree},
    {{32291}, CreateWaterfallFive},
    {{32293}, CreateEffectSparkle},
    {{32301}, CreateTwinTail},
    {{32309, 32310}, CreateSnow},
    {{32126, 32127, 32128}, [](P p, A) {
       SetLife(p, R(10) + 15);
       p.Scale = (Rf(8) + 4) * 0.03f;
       LightGrey(p, 1.0f);
       // The z speed runs from -3.2 up to 0, so these petals do not start upwards.
       Set3(p.Velocity, (Rf(32) - 16) * 0.1f, (Rf(32) - 16) * 0.1f, (Rf(32) - 32) * 0.1f);
     }},
    {{32355}, CreatePetal},
    {{32356}, CreateBlossom},
    {{32372}, [](P p, A) {
       SetLife(p, R(10) + 40);
       p.Scale = (Rf(20) + 10) * 0.04f;
       Spin(p);
       p.Gravity = (Rf(40) + 30) * -0.05f;
       Set3(p.Velocity, Rf(10) - 5, Rf(10) - 5, Rf(5) + 10);
       p.Alpha = 1;
     }},
};

const TypeStepRule kStepRules[] = {
    {{30374, 30375}, StepRain},
    {{32153}, [](P p, S) { p.Frame = static_cast<int>((32.0 - p.Life) * 0.25); }},
    {{32214}, StepBubble},
    {{32287}, StepWaterfallOne},
    {{32288}, StepWaterfallTwo},
    {{32289, 32290}, StepWaterfallThree},
    {{32291}, StepWaterfallFive},
    {{32301}, [](P p, S s) {
       p.Scale -= s.Add(p.SubType == 2 ? 0.026f : (p.SubType <= 1 ? 0.013f : 0.0f));
       p.Position[2] += s.Add(p.Gravity);
       p.Alpha -= s.Add(0.05f);
       LightOver(p, s, 1.02f);
     }},
    {{32309, 32310}, [](P p, S s) {
       p.Rotation += s.Add(20.0f);
       p.Position[2] += s.Add(0.5f * p.Gravity);
       LightOver(p, s, 1.02f);
       p.Gravity -= s.Add(1.5f);
       p.Scale += s.Add(p.Life < 10.0 ? 0.01f : -0.01f);
       MoveBy(p, s, p.Velocity);
     }},
    {{32126, 32127, 32128}, StepPetals},
    {{32355}, StepBlossomPetal},
    {{32356}, StepBlossomFlower},
    {{32372}, StepLeaf},
};

}  // namespace water

// Replaces the one shared query. Passing an empty function switches the test off, and StepRain
// then goes back to the normal fade.
void SetRirUrazWorldQuery(std::function<bool()> query) { water::RirUrazQuery() = std::move(query); }

// The list points into the static table, which lives as long as the program, and std::size keeps
// the count right when rows are added.
RuleList<TypeCreateRule> WaterCreateRules() { return {water::kCreateRules, std::size(water::kCreateRules)}; }
RuleList<TypeStepRule> WaterStepRules() { return {water::kStepRules, std::size(water::kStepRules)}; }

}  // namespace qx::world::fx
