/*
 * Moves the creature Maya of the third Reravor map and plays its storm, meteor and death effects.
 * SetupObject lowers it, and RenderObjectVisual then sets its height on each call from the event's
 * stage before handing over to UpdateMayaEffects. The shared ReravorEventState carries the
 * progress between calls: MayaEffectStage picks the effect (0 storm, 1 meteors, 2 death, other
 * values none), and each effect sets it back to -1 when it is done.
 */
#include "app/Timer.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor3rdMap {

namespace {

// The heights belong together: kRaisedHeight - kSunkBy is kParkedHeight (-749.5 - 2000 = -2749.5),
// so change them as a set. With kRiseStep 13 the climb takes 154 calls, as 154 * 13 = 2002.
constexpr float kRaisedHeight = -749.5f;
constexpr float kParkedHeight = -2749.5f;
constexpr float kSunkBy = 2000.0f;
constexpr float kRiseStep = 13.0f;
constexpr int kMeteorBursts = 4;
constexpr int kMeteorPeriodMs = 1000;
constexpr int kDeathStepMs = 1200;
// The timer slots of the meteors and the death steps.
constexpr int kMeteorSlot = 0;
constexpr int kExplosionSlot = 1;
constexpr int kDebrisSlot = 2;
constexpr float kMayaWhite[3] = {1.0f, 1.0f, 1.0f};

using reravor::Fx;

// Falls back to its own timer when there is no singleton; it is static because the slots must keep
// their state between calls.
client::CTimeCheck& Timers() {
  if (client::CTimeCheck* shared = client::CTimeCheck::GetSingleton()) return *shared;
  static client::CTimeCheck own;
  return own;
}

// Runs once per storm: it ends by setting the stage to -1, so all hundred stones are spawned in a
// single call. With no Hero the stones are left out, but the stage still ends.
void Storm(OBJECT& o, const assets::BMD& model) {
  float p[3];
  const float dx = static_cast<float>(client::Rand() % 60 - 150);
  if (reravor::PosePoint(model, o, 34, dx, 0.0f, 0.0f, p)) {
    static constexpr float kStorm[3] = {0.2f, 0.2f, 0.4f};
    Fx().SpawnEffect(524, p, o.Angle, kStorm, 0, &o);
  }
  if (Hero != nullptr) {
    const float* h = Hero->Object.Position;
    for (int i = 0; i < 100; ++i) {
      const int type = client::Rand() % 2 + 353;
      float stone[3];
      stone[0] = h[0] + static_cast<float>(client::Rand() % 20 - 10) * 90.0f;
      stone[1] = h[1] + static_cast<float>(client::Rand() % 20 - 10) * 90.0f;
      stone[2] = h[2] - static_cast<float>(client::Rand() % 5) * 100.0f - 500.0f;
      Fx().SpawnEffect(type, stone, o.Angle, kMayaWhite, 2, &o);
    }
  }
  GetReravorEventState().MayaEffectStage = -1;
  reravor::PlaySound(703, &o);
}

void MeteorBurst(OBJECT& o) {
  if (Hero == nullptr) return;
  const float* h = Hero->Object.Position;
  for (int i = 0; i < 10; ++i) {
    float p[3];
    p[0] = h[0] + static_cast<float>(client::Rand() % 20 - 10) * 80.0f + 500.0f;
    p[1] = h[1] + static_cast<float>(client::Rand() % 20 - 10) * 80.0f;
    p[2] = h[2] + 300.0f + static_cast<float>(client::Rand() % 10) * 100.0f;
    // The effect spawner takes no scale: the stones keep their own.
    const float scale = static_cast<float>(client::Rand() % 10) / 3.0f + 5.0f;
    (void)scale;
    // One draw of k serves both spawns: effect 531 is given the stone's own type, and a second
    // draw could pair it with a different stone.
    const int k = client::Rand() % 3;
    Fx().SpawnEffect(526 + k, p, o.Angle, kMayaWhite, 0, &o);
    Fx().SpawnEffect(531, p, o.Angle, kMayaWhite, 526 + k, &o);
  }
}

void Meteors(OBJECT& o) {
  ReravorEventState& s = GetReravorEventState();
  if (!s.MeteorsArmed) return;
  // The first burst skips the timer because the count is still 0; the next three wait for the
  // slot's 1000 ms. After the fourth, the count is cleared so that a later arming starts afresh.
  if (s.MeteorBursts == 0 || Timers().CheckTime(kMeteorSlot, kMeteorPeriodMs)) {
    MeteorBurst(o);
    ++s.MeteorBursts;
  }
  if (s.MeteorBursts >= kMeteorBursts) {
    s.MayaEffectStage = -1;
    s.MeteorsArmed = false;
    s.MeteorBursts = 0;
  }
}

// A random bone of the list plus an offset of -spread to spread - 1 per axis.
bool DebrisPoint(OBJECT& o, const assets::BMD& model, int spread, float out[3]) {
  static constexpr int kBones[] = {3, 5, 18, 19, 23, 25, 26, 27, 28, 29, 30};
  const int bone = kBones[client::Rand() % 11];
  const float x = static_cast<float>(client::Rand() % (2 * spread) - spread);
  const float y = static_cast<float>(client::Rand() % (2 * spread) - spread);
  const float z = static_cast<float>(client::Rand() % (2 * spread) - spread);
  if (!reravor::PosePoint(model, o, bone, 0.0f, 0.0f, 0.0f, out)) return false;
  // The offset is added after the bone has been posed, so it does not turn with the bone. spread
  // must be above 0, as it is a divisor; 50 gives -50 to 49.
  out[0] += x;
  out[1] += y;
  out[2] += z;
  return true;
}

// A state machine over DeathStep, moving at most one step per call: 0 flickers until its timer
// runs out, 1 and 3 explode in one call, 2 and 4 scatter debris until theirs does, and 5 lands in
// default, which ends the death.
void DeathSequence(OBJECT& o, const assets::BMD& model) {
  ReravorEventState& s = GetReravorEventState();
  float p[3];
  switch (s.DeathStep) {
    case 0:
      if (reravor::OneIn(5)) {
        for (int i = 0; i < 3; ++i) {
          const int bone = 33 + client::Rand() % 42;
          const float scale = static_cast<float>(client::Rand() % 10) / 20.0f + 1.5f;
          if (reravor::PosePoint(model, o, bone, 0, 0, 0, p)) Fx().SpawnParticlePaced(32095, p, o.Angle, kMayaWhite, 1, scale);
        }
      }
      if (Timers().CheckTime(kExplosionSlot, kDeathStepMs)) s.DeathStep = 1;
      reravor::PlaySound(702, &o);
      return;
    case 1:
    case 3:
      if (reravor::PosePoint(model, o, 11, 0.0f, -100.0f, 0.0f, p)) Fx().SpawnEffect(525, p, o.Angle, kMayaWhite, 0, &o);
      if (reravor::PosePoint(model, o, 21, 0, 0, 0, p)) Fx().SpawnEffect(525, p, o.Angle, kMayaWhite, 0, &o);
      if (reravor::PosePoint(model, o, 24, 0, 0, 0, p)) Fx().SpawnEffect(525, p, o.Angle, kMayaWhite, 0, &o);
      ++s.DeathStep;
      return;
    case 2:
    case 4:
      for (int i = 0; i < 3; ++i) {
        if (DebrisPoint(o, model, 50, p)) {
          // The size grows with i: 1.0 to 1.9, then 2.5 to 3.4, then 4.0 to 4.9.
          const float scale = static_cast<float>(client::Rand() % 10) / 10.0f + 1.0f + 1.5f * static_cast<float>(i);
          Fx().SpawnParticlePaced(32095, p, o.Angle, kMayaWhite, 1, scale);
        }
        if (DebrisPoint(o, model, 100, p)) {
          static constexpr float kEmber[3] = {1.0f, 0.5f, 0.3f};
          Fx().SpawnParticlePaced(32101, p, o.Angle, kEmber, 47, static_cast<float>(client::Rand() % 4) + 1.5f);
        }
      }
      if (Timers().CheckTime(kDebrisSlot, kDeathStepMs)) ++s.DeathStep;
      return;
    default:
      s.MayaEffectStage = -1;
      // The dying flag must be cleared along with the stage: while it is set, UpdateMayaEffects
      // puts the stage back to 2, and the sequence would run again from step 0.
      SetMayaDying(false);
      s.DeathStep = 0;
      return;
  }
}

}  // namespace

bool SetupObject(OBJECT& o) {
  if (!InWorld()) return false;
  switch (o.Type) {
    case kMayaObject: o.Position[2] -= kSunkBy; break;
    case 32: case 47: case 51: case 52: case 53: case 54: case 57: case 58: case 70: o.HiddenMesh = -2; break;
    default: break;
  }
  return true;
}

bool RenderObjectVisual(OBJECT& o, assets::BMD& model) {
  if (!InWorld()) return false;
  if (o.Type != kMayaObject) {
    RenderSceneryVisual(o, model);
    return true;
  }
  if (!IsMayaDying()) o.HiddenMesh = 0;
  const int sub = MayaSubStage();
  if (sub >= 3 && sub <= 18) o.Position[2] = kRaisedHeight;
  if (IsMayaRising()) {
    if (o.Position[2] >= kRaisedHeight) {
      SetMayaRising(false);
      o.Position[2] = kRaisedHeight;
    }
    SetCameraShake(static_cast<float>(client::Rand() % 6 - 3) * 2.0f);
    o.Position[2] += kRiseStep;
    reravor::PlaySound(701, &o);
  } else {
    const float dy = static_cast<float>(client::Rand() % 20 - 30);
    const float dx = static_cast<float>(client::Rand() % 20 - 30);
    float p[3];
    if (o.AnimationFrame >= 5.0f && o.AnimationFrame <= 12.5f && reravor::PosePoint(model, o, 34, dx, dy, 0.0f, p)) {
      static constexpr float kDust[3] = {0.08f, 0.08f, 0.08f};
      Fx().SpawnParticlePaced(32101, p, o.Angle, kDust, 43, 1.5f);
    }
  }
  // Comes after the other height changes so that it wins: sub stage 18 also lies in the 3 to 18
  // range above, yet ends parked.
  if (sub == 18 || EventStage() == 1) o.Position[2] = kParkedHeight;
  UpdateMayaEffects(o, model);
  return true;
}

void UpdateMayaEffects(OBJECT& o, assets::BMD& model) {
  ReravorEventState& s = GetReravorEventState();
  if (IsMayaDying()) s.MayaEffectStage = 2;
  switch (s.MayaEffectStage) {
    case 0: Storm(o, model); break;
    case 1: Meteors(o); break;
    case 2:
      if (IsMayaDying()) DeathSequence(o, model);
      break;
    default: break;
  }
}

}  // namespace qx::world::Reravor3rdMap
