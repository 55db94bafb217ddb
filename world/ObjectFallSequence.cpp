/*
 * Tips one kind of map object of one world over, letting it rebound until it lies flat, and also
 * supplies a model's body light and an integer mixer. The fall lives in one shared state: starting
 * it fills all four fields, the countdown is lowered once per frame, and the update then runs for
 * every object against that same countdown. A negative world, type or countdown means that no fall
 * is running.
 */
#include "world/ObjectFallSequence.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"

namespace qx::world {

using client::ScaleByFrameTime;

float EdgeScale = 1.0f;

namespace {

ObjectFallSequenceState g_fall;
std::function<bool(OBJECT&)> g_claimTest;

constexpr int kFallSound = 137;

}  // namespace

ObjectFallSequenceState& ObjectFallSequence() { return g_fall; }

void StartObjectFallSequence(int world, int objectType, int countdown, float speed) {
  g_fall = {world, objectType, countdown, speed};
}

void ResetObjectFallSequence() { g_fall = {}; }

// Stops at -1, the idle value. Zero is still a live frame, the one in which
// UpdateObjectFallSequence ends the fall.
void DecrementObjectFallCountdown() {
  if (g_fall.Countdown >= 0) --g_fall.Countdown;
}

void SetObjectFallClaimTest(std::function<bool(OBJECT&)> test) { g_claimTest = std::move(test); }

void UpdateObjectFallSequence(OBJECT& o) {
  if (g_fall.World < 0 || g_fall.ObjectType < 0 || g_fall.Countdown < 0) return;
  if (GetMapManager().WorldActive != g_fall.World) return;
  if (g_claimTest && g_claimTest(o)) return;
  if (o.Type == 9 || o.Type == 10) {
    if (g_fall.Countdown == 0) {
      o.HiddenMesh = -1;
      o.ExtState = 4;
    }
    return;
  }
  if (o.Type != g_fall.ObjectType) return;
  if (g_fall.Countdown == 20) {
    o.Angle[0] = 35.0f;
    o.HiddenMesh = -1;
    audio::PlaySoundEffect(kFallSound);
  }
  o.Angle[0] += ScaleByFrameTime(g_fall.Speed);
  g_fall.Speed += ScaleByFrameTime(1.5f);
  // The rebound is as large as the remaining countdown, so rebounds shrink towards the end: an
  // angle of 92 drops to 77 at countdown 15, but only to 87 at countdown 5.
  if (o.Angle[0] >= 90.0f) {
    o.Angle[0] -= static_cast<float>(g_fall.Countdown);
    g_fall.Speed = 2.0f;
    if (o.Angle[0] == 80.0f) {
      for (int i = 0; i < 10; ++i) {
        const float at[3] = {o.Position[0] + static_cast<float>(client::Rand() % 300 - 150),
                             o.Position[1] - static_cast<float>(client::Rand() % 20 + 600), o.Position[2]};
        GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE + 1, at, o.Angle, o.Light, 0, 1.0f);
      }
    }
  }
  if (g_fall.Countdown == 0) {
    o.HiddenMesh = -2;
    o.Angle[0] = 90.0f;
    ResetObjectFallSequence();
    // The fallen object no longer blocks the cells it stood on.
    SetTerrainAttributeRect(13, 70, 3, 6, 0x08, false);
  }
}

void SetObjectBodyLight(const OBJECT& o, assets::BMD& model, double worldTimeMs) {
  if (o.Type == 832) {
    model.SetBodyLight(0.6f, 0.6f, 0.6f);
    return;
  }
  if (o.Type == 393) {
    const float product = static_cast<float>(worldTimeMs * 0.003);
    // Shifts the sine into 0 to 1; one full cycle takes about 2094 ms.
    const float v = static_cast<float>(std::sin(static_cast<double>(product)) * 0.5 + 0.5);
    model.SetBodyLight(v, v, v);
    return;
  }
  float t[3];
  GetTerrainLight(o.Position[0], o.Position[1], t);
  const float k = o.LightEnable ? 1.0f : 0.1f;
  model.SetBodyLight(t[0] * k + o.Light[0], t[1] * k + o.Light[1], t[2] * k + o.Light[2]);
}

// Each step can be undone (the multipliers are odd), so different inputs never share a result.
// Zero stays zero.
uint32_t MixHash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

}  // namespace qx::world
