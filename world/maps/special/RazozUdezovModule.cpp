/*
 * Runs the collapse of the arena's platform from one shared match record, whose Stage decides
 * which objects are hidden, shown, sinking or dusted. ChaosCastleObjectFall sinks the ring of the
 * current stage and moves Stage on, and ChaosCastleRenderObjectVisual then brings the platform
 * objects' HiddenMesh in line with it. Lightning takes two steps: the object ambient pass arms a
 * post through ExtState and AuxTimer, and the render pass fires the strike and counts it down.
 * Setup must come first, as it hides the inner rings and stores the heights they fall from.
 */
#include "world/maps/special/RazozUdezovModule.h"

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectFallSequence.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/MapManager.h"

namespace qx::world {

namespace {

RazozUdezovMatch g_match;

// HiddenMesh doubles as a done mark: CloudsOnce and StrikePost skip an object that holds -2.
constexpr int kArenaHidden = -2;
constexpr int kArenaShown = -1;

bool InArena() { return GetMapManager().IsChaosCastleWorld(-1); }

bool TypeIn(int type, int from, int to) { return type >= from && type <= to; }

float HeroHeight() { return Hero != nullptr ? Hero->Object.Position[2] : 0.0f; }

void Shake() { SetCameraShake(static_cast<float>(client::Rand() % 3 - 3) * 0.1f); }

// The stage at which a ring's objects fall, or -1 for objects that never fall.
int FallingStage(int type) {
  if (TypeIn(type, 0, 5) || TypeIn(type, 13, 17)) return 1;
  if (TypeIn(type, 30, 35)) return 4;
  if (TypeIn(type, 24, 29)) return 7;
  return -1;
}

// Ten, five or seven clouds once, then the emitter hides for good.
void CloudsOnce(OBJECT& o, int count, const float light[3], int sub) {
  if (o.HiddenMesh == kArenaHidden) return;
  for (int i = 0; i < count; ++i) fx::SpawnParticle(assets::BITMAP_CLOUD, o.Position, o.Angle, light, sub, o.Scale, &o);
  o.HiddenMesh = kArenaHidden;
}

// The lightning post: the strike fires when its countdown starts at 10 and
// the flag clears once the countdown ran below 5.
void StrikePost(OBJECT& o, assets::BMD& model) {
  if (o.ExtState == 0 || o.HiddenMesh == kArenaHidden) return;
  if (o.AuxTimer.Passes(10)) {
    float p[3];
    if (BonePoint(model, o, 1, 0.0f, 0.0f, 0.0f, p)) {
      GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_THUNDER + 1, p, p, o.Angle, 2, &o, static_cast<float>(60 + client::Rand() % 10));
      audio::PlaySoundEffect(156 + client::Rand() % 2, &o);
    }
  }
  // At one unit per call the timer runs 10, 9 and so on down to 4, and the call that finds 4
  // clears ExtState and so ends the strike.
  if (o.AuxTimer.current < 5.0) {
    o.ExtState = 0;
  } else {
    o.AuxTimer.previous = o.AuxTimer.current;
    o.AuxTimer.current -= client::ScaleByFrameTime(1.0);
  }
}

// The four rectangles (x1, y1, x2, y2, inclusive) of the ring that falls next.
struct Rect {
  int x1, y1, x2, y2;
};
// One row per ring, indexed by Stage / 3, each two tiles further in than the last: x 23 to 44,
// then 25 to 42, then 27 to 40. The four strips of a ring are two tiles wide and do not overlap.
constexpr Rect kDustRects[3][4] = {
    {{23, 75, 44, 76}, {43, 77, 44, 108}, {23, 107, 42, 108}, {23, 77, 24, 106}},
    {{25, 77, 42, 78}, {41, 79, 42, 106}, {25, 105, 40, 106}, {25, 79, 26, 104}},
    {{27, 79, 40, 80}, {39, 81, 40, 104}, {27, 103, 38, 104}, {27, 81, 28, 102}},
};

}  // namespace

RazozUdezovMatch& GetRazozUdezovMatch() { return g_match; }

bool ChaosCastleSetupObject(OBJECT& o) {
  if (!InArena()) return false;
  if (TypeIn(o.Type, 18, 35) && o.Type != 22 && o.Type != 23) {
    o.HiddenMesh = kArenaHidden;
    for (int i = 0; i < 3; ++i) o.StartPosition[i] = o.Position[i];
  }
  return true;
}

bool ChaosCastleObjectFall(OBJECT& o) {
  if (!InArena()) return false;
  ObjectFallSequenceState& fall = ObjectFallSequence();
  const int stage = FallingStage(o.Type);
  if (stage < 0 || g_match.Stage != stage) return true;
  const int n = fall.Countdown;
  if (n > 29) {
    const float at[3] = {o.Position[0] + static_cast<float>(client::Rand() % 300 - 150), o.Position[1], HeroHeight()};
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE + 4, at, o.Angle, kWhite, 0, 1.5f);
    Shake();
  } else if (n > 0) {
    // With Countdown at 20 and Speed at 5 the object hangs 10 * 5 = 50 units below its start.
    // Speed is shared by the whole ring and grows with each object's call.
    o.Position[2] = o.StartPosition[2] - static_cast<float>(30 - n) * fall.Speed;
    fall.Speed += static_cast<float>(client::ScaleByFrameTime(0.4));
  } else {
    o.HiddenMesh = kArenaHidden;
    // The first object to see the countdown run out moves the stage on for the whole ring. The
    // others then no longer match the stage and are hidden by ChaosCastleRenderObjectVisual.
    g_match.Stage = static_cast<uint8_t>(stage + 1);
    ResetObjectFallSequence();
  }
  return true;
}

bool ChaosCastleUpdateObjectAmbient(OBJECT& o, int32_t& countdown, int32_t& counter) {
  if (!InArena()) return false;
  if (o.Type != 3) return true;
  ++counter;
  // The first post reached takes the strike and clears the flag, so one request arms one post.
  if (g_match.Strike) {
    o.AuxTimer = {10.0, 10.0};
    o.ExtState = 1;
    g_match.Strike = false;
  } else if (countdown != 0) {
    o.AuxTimer = {10.0, 10.0};
    // The countdown picks a post by order: at 3 the first two posts reached are disarmed and the
    // third is armed, and at 0 the posts are left alone.
    o.ExtState = countdown == 1 ? 1 : 0;
    --countdown;
  }
  return true;
}

bool ChaosCastleUpdateWorldAmbient(int32_t& chosen, int32_t counted) {
  if (!InArena()) return false;
  // The value chosen runs from 0 to counted - 1, and the test on counted also keeps the modulo
  // from dividing by zero.
  if (client::Rand() % 10 == 0 && counted > 0) {
    chosen = client::Rand() % counted;
    return true;
  }
  if (!client::SDKChrono::Instance().IsLogicTick() || Hero == nullptr || (Hero->SafeZone & 0x01) != 0) return true;
  if (client::Rand() % 10 != 0) return true;
  const float* h = Hero->Object.Position;
  const float dx = static_cast<float>(client::Rand() % 800 - 400);
  const float dy = static_cast<float>(client::Rand() % 800 - 400);
  const float at[3] = {h[0] + dx, h[1] + dy, h[2] - 150.0f};
  GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_SPIRIT2, at, at, Hero->Object.Angle, 9, nullptr,
                                static_cast<float>(50 + client::Rand() % 10));
  return true;
}

bool ChaosCastleRenderObjectVisual(OBJECT& o, assets::BMD& model) {
  if (!InArena()) return false;
  const int type = o.Type;
  const int stage = g_match.Stage;
  static constexpr float kDim[3] = {0.05f, 0.05f, 0.1f};
  static constexpr float kGrey[3] = {0.3f, 0.3f, 0.3f};
  if (TypeIn(type, 0, 3)) StrikePost(o, model);
  if (TypeIn(type, 0, 5) || TypeIn(type, 13, 17)) {
    if (stage > 1) o.HiddenMesh = kArenaHidden;
  } else if (TypeIn(type, 6, 8)) {
    CloudsOnce(o, 10, kDim, type - 6);
  } else if (TypeIn(type, 9, 11)) {
    CloudsOnce(o, 5, kDim, type - 6);
  } else if (type == 12) {
    CloudsOnce(o, 7, kGrey, 7);
  } else if (TypeIn(type, 18, 21)) {
    o.HiddenMesh = stage == 7 || stage == 8 ? kArenaShown : kArenaHidden;
  } else if (TypeIn(type, 24, 29)) {
    // Shown while the ring outside it falls, so it is there once that ring is gone. Stages 6 and 7
    // match neither test and keep the object visible until it has fallen.
    if (stage == 4 || stage == 5) o.HiddenMesh = kArenaShown;
    if (stage >= 8) o.HiddenMesh = kArenaHidden;
  } else if (TypeIn(type, 30, 35)) {
    if (stage == 1 || stage == 2) o.HiddenMesh = kArenaShown;
    if (stage >= 5) o.HiddenMesh = kArenaHidden;
  }
  return true;
}

void ChaosCastleTileDust(int x, int y) {
  if (!InArena() || client::Rand() % 8 != 0) return;
  const int stage = g_match.Stage;
  if (stage != 0 && stage != 3 && stage != 6) return;
  bool inside = false;
  for (const Rect& r : kDustRects[stage / 3])
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) inside = true;
  if (!inside) return;
  // Tile 30 gives 3000, moved by -15 to 14 units.
  const float at[3] = {static_cast<float>(x * 100 + client::Rand() % 30 - 15), static_cast<float>(y * 100 + client::Rand() % 30 - 15),
                       HeroHeight()};
  static constexpr float kNone[3] = {0.0f, 0.0f, 0.0f};
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE + 4, at, kNone, kWhite, 0, 1.5f);
  if (client::Rand() % 5 == 0) Shake();
}

// ChaosCastleObjectFall and ChaosCastleTileDust have no hook here and are called by name.
WorldModuleHooks RazozUdezovModuleHooks() {
  WorldModuleHooks hooks;
  hooks.setupObject = ChaosCastleSetupObject;
  hooks.updateObjectAmbient = ChaosCastleUpdateObjectAmbient;
  hooks.updateWorldAmbient = ChaosCastleUpdateWorldAmbient;
  hooks.renderObjectVisual = ChaosCastleRenderObjectVisual;
  return hooks;
}

}  // namespace qx::world
