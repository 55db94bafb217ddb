/*
 * Moves dying characters, spawns smoke for monster deaths and steps, and hands out two shared
 * event modules. Movement is scaled by the tick factor, so its speed does not depend on the frame
 * rate.
 */
#include "world/character/CharacterMotion.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {
}  // namespace

// Places the object afresh from StartPosition each time. Direction[1] is the distance flown and
// grows by Direction[0]; Gravity serves as the height, AnimationSpeed as the climb rate that
// Direction[2] reduces.
void UpdateEventDeathFlight(CHARACTER&, OBJECT& o) {
  const float t = static_cast<float>(client::GetTickFactor());
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(o.FlightAngle, rotation);
  const float forward[3] = {0.0f, o.Direction[1], 0.0f};
  float offset[3];
  client::RotateVector(forward, rotation, offset);
  o.Direction[1] += o.Direction[0] * t;
  o.Gravity += o.AnimationSpeed * t;
  o.AnimationSpeed -= o.Direction[2] * t;
  o.Angle[0] -= 5.0f * t;
  o.Position[0] = o.StartPosition[0] + offset[0];
  o.Position[1] = o.StartPosition[1] + offset[1];
  o.Position[2] = o.StartPosition[2] + o.Gravity;
}

// Here Gravity is the falling speed, capped at 150, and the position changes step by step. The
// tilt stops at -90 degrees.
void FallStep(CHARACTER&, OBJECT& o) {
  const float t = static_cast<float>(client::GetTickFactor());
  o.Gravity += 2.5f * t;
  o.Angle[0] -= 4.0f * t;
  o.EventFlag = 1;
  o.Direction[1] += o.Direction[0] * t;
  if (o.Gravity < 1.0f) o.Angle[2] = 0.0f;
  o.Angle[0] = std::max(o.Angle[0], -90.0f);
  o.Gravity = std::min(o.Gravity, 150.0f);
  o.Position[2] -= o.Gravity * t;
}

void MonsterDeathDust(OBJECT& o) {
  // Each call within animation frame 8 spawns twenty puffs and leaves the object's light at full
  // white.
  if (o.CurrentAction != 6 || o.AnimationFrame < 8.0f || o.AnimationFrame >= 9.0f) return;
  for (int i = 0; i < 20; ++i) {
    o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
    const float p[3] = {o.Position[0] + static_cast<float>(client::Rand() % 64 - 32),
                        o.Position[1] + static_cast<float>(client::Rand() % 64 - 32),
                        o.Position[2] + static_cast<float>(client::Rand() % 32 - 16)};
    GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE + 1, p, o.Angle, o.Light, 1, 1.0f);
  }
}

void MonsterWalkDust(OBJECT& o) {
  if (o.CurrentAction != 2) return;
  const float p[3] = {o.Position[0] + static_cast<float>(client::Rand() % 200 - 100),
                      o.Position[1] + static_cast<float>(client::Rand() % 200 - 100), o.Position[2]};
  GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE + 1, p, o.Angle, o.Light, 0, 1.0f);
}

// Grade 1 gives level 3 and grade 7 gives 15; grades outside 1..7 give 0.
int LevelFromGrade(int grade) { return grade >= 1 && grade <= 7 ? 1 + 2 * grade : 0; }

EventModuleA& GetEventModuleA() {
  // Built on the first call and shared by all callers afterwards.
  static EventModuleA module;
  return module;
}

EventModuleB& GetEventModuleB() {
  static EventModuleB module;
  return module;
}

}  // namespace qx::world
