/*
 * Runs the per-frame life of effects: the step registered for the type, then a common tail that
 * animates, moves and ages the effect and frees it when its life is used up. UpdateEffects walks
 * the pool and then lets the manager update its own slots, which come back through
 * UpdateEffectByType by way of the link. A step that returns false skips the tail. The movement
 * helpers scale by the tick factor, so speeds are per tick and not per frame.
 */
#include "world/effects/EffectUpdate.h"

#include <algorithm>
#include <unordered_map>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/Math3D.h"
#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/SkillEffectPool.h"
#include "world/TerrainHeight.h"
#include "world/effects/EffectPool.h"
#include "world/effects/FxProf.h"

namespace qx::world::effects {

namespace {


std::unordered_map<int, EffectStep>& Steps() {
  static std::unordered_map<int, EffectStep> steps;
  return steps;
}

std::function<void(const float[3])>& CatapultSink() {
  static std::function<void(const float[3])> sink;
  return sink;
}

// These types still age and expire in the tail; only pose and movement are left out.
bool SkipsAnimationAndMovement(const OBJECT& e) {
  switch (e.Type) {
    case 408: case 409: case 419: case 447: case 499: case 541:
      return true;
    case 353: case 354:
      return e.SubType == 5;
    case 442:
      return e.SubType == 3;
    default:
      return false;
  }
}

// Advances the model of the type by the effect's pose; true when the action ran out.
bool AnimateTypeModel(OBJECT& e, int type, bool holdAtEnd) {
  assets::BMD* model = FindLoadedModel(type);
  if (model == nullptr) return false;
  model->CurrentAction = e.CurrentAction;
  // An action of 255 marks a pose held at its end, so playback stays off until something sets
  // another action.
  if (e.CurrentAction == 255) return false;
  const bool running = assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction,
                                             e.PlaySpeed);
  if (running || !holdAtEnd) return false;
  const size_t action = e.CurrentAction;
  // Parks the frame at the action's key count, or at 0 when the model has no such action.
  e.AnimationFrame = action < model->Actions.size() ? static_cast<float>(model->Actions[action].NumKeys) : 0.0f;
  e.CurrentAction = 255;
  return true;
}

void Move(OBJECT& e) {
  if (e.Type >= 32089 && e.Type <= 32091) return;
  switch (e.Type) {
    case 377: case 440:
      // For these types Direction is already in world axes, so the effect's angle must not turn
      // it.
      MoveByDirection(e, false);
      return;
    case 413: {
      client::Matrix34 m;
      client::EulerDegreesToMatrix(e.Angle, m);
      float d[3];
      client::RotateVector(e.Direction, m, d);
      // This type advances StartPosition, and Position is not touched here.
      for (int i = 0; i < 3; ++i) e.StartPosition[i] += d[i];
      return;
    }
    case 468: case 469: case 482:
      return;
    case 484:
      // The tail has already played this type's action once, so the pose advances twice per
      // update. This pass does not hold the end.
      AnimateTypeModel(e, 484, false);
      MoveByDirection(e, true);
      return;
    default:
      MoveByDirection(e, true);
  }
}

// The common tail; false when the effect was freed.
bool Tail(OBJECT& e) {
  if (!SkipsAnimationAndMovement(e)) {
    if (e.Type >= 293 && e.Type <= 775) AnimateTypeModel(e, e.Type, true);
    Move(e);
  }
  const double t = client::GetTickFactor();
  e.LifeTime.previous = e.LifeTime.current;
  // LifeTime falls by the tick factor, LifeFrames by one per run and TickCount only on logic
  // ticks. With life 1 and a factor of 0.5 the effect survives one run and is freed in the second.
  e.LifeTime.current -= t;
  --e.LifeFrames;
  if (client::runtime::GetClockService().IsLogicTick()) --e.TickCount;
  if (!(e.LifeTime.current > 0.0)) {
    FreeEffect(e);
    return false;
  }
  return true;
}

}  // namespace

void SetEffectStep(int type, EffectStep step) {
  if (step)
    Steps()[type] = std::move(step);
  else
    Steps().erase(type);
}

void SetCatapultStoneSink(std::function<void(const float[3])> sink) { CatapultSink() = std::move(sink); }

void TellCatapultStonePosition(const float position[3]) {
  if (CatapultSink()) CatapultSink()(position);
}

float DrawFlicker(const OBJECT& e) {
  float f = static_cast<float>(client::Rand() % 4 + 7) * 0.1f;
  // Over the last five ticks the flicker of 0.7 to 1.0 fades out: with 2 ticks left, 0.8 loses 0.6
  // and gives 0.2.
  if (e.LifeTime.current < 5.0) f = std::max(0.0f, f - static_cast<float>(5.0 - e.LifeTime.current) * 0.2f);
  return f;
}

void UpdateEffectByType(OBJECT& e, int slot) {
  EffectFrame frame;
  frame.flicker = DrawFlicker(e);
  auto it = Steps().find(e.Type);
  if (it != Steps().end() && !it->second(e, slot, frame)) return;
  // A step may clear Live and still return true. Zeroing the life makes the tail free the effect,
  // so its type's clean-up runs.
  if (e.Live == 0 && e.LifeTime.current > 0.0) e.LifeTime = {};
  if (!Tail(e)) return;
  if (e.Type == assets::MODEL_FIRE && e.SubType == 3) {
    // Runs again while the count is odd: 8 falls to 7, and the second run brings it to 6 and
    // stops.
    if ((e.LifeFrames & 1) != 0) UpdateEffectByType(e, slot);
  } else if (e.Type == assets::BITMAP_LIGHT && e.SubType == 0) {
    // Repeats until LifeFrames is a multiple of the frames in two ticks. If that is 4 and the
    // first run leaves 11, three more runs end at 8.
    const int64_t n = std::max<int64_t>(1, client::TicksToFrames(2));
    // Each run lowers LifeFrames by one, so at most n - 1 more runs.
    for (int64_t k = 1; k < n && e.Live != 0 && static_cast<uint32_t>(e.LifeFrames) % n != 0; ++k) {
      EffectFrame again;
      again.flicker = DrawFlicker(e);
      auto step = Steps().find(e.Type);
      if (step != Steps().end() && !step->second(e, slot, again)) return;
      if (!Tail(e)) return;
    }
  }
}

void UpdateEffects() {
  LinkSkillEffectManager();
  if (client::CurrentSceneId == client::kSceneMainGame && CatapultSink()) {
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    // The origin is reported before any effect moves, so a stone position told during this update
    // comes after it and replaces it.
    CatapultSink()(origin);
  }
  for (int i = 0; i < kMaxEffects; ++i) {
    OBJECT& e = EffectSlot(i);
    // Tested as the walk arrives, so an effect spawned into a higher slot during the walk is
    // updated this frame, and one in a lower slot waits for the next.
    if (e.Live == 0) continue;
    FxProfScope scope(FxKind::kMoveEffect, e.Type);
    UpdateEffectByType(e, i);
  }
  client::FrameProfilerStage stage("u_skillfx");
  GetSkillEffectMgr().UpdateAll();
}

void MoveByDirection(OBJECT& e, bool rotate) {
  const float t = static_cast<float>(client::GetTickFactor());
  float d[3] = {e.Direction[0], e.Direction[1], e.Direction[2]};
  if (rotate) {
    client::Matrix34 m;
    client::EulerDegreesToMatrix(e.Angle, m);
    client::RotateVector(e.Direction, m, d);
  }
  for (int i = 0; i < 3; ++i) e.Position[i] += d[i] * t;
}

void MoveByDirectionWithAngles(OBJECT& o, const float angles[3]) {
  const float t = static_cast<float>(client::GetTickFactor());
  client::Matrix34 m;
  // Turns Direction by the given angles; the object's own Angle plays no part.
  client::EulerDegreesToMatrix(angles, m);
  float d[3];
  client::RotateVector(o.Direction, m, d);
  for (int i = 0; i < 3; ++i) o.Position[i] += d[i] * t;
}

bool BounceOnTerrain(OBJECT& e) {
  const float t = static_cast<float>(client::GetTickFactor());
  e.Position[2] += e.VerticalSpeed * t;
  // The old speed moves the effect before gravity takes one unit per tick. From height 105 at
  // speed -10 over ground at 100, a full tick gives 95 and -11, so it is set on 100 and rebounds
  // at 4.4.
  e.VerticalSpeed -= t;
  const float h = GetTerrainHeight(e.Position[0], e.Position[1]);
  if (!(h > e.Position[2])) return false;
  e.Position[2] = h;
  e.VerticalSpeed = -e.VerticalSpeed * 0.4f;
  e.Direction[1] *= 0.4f;
  return true;
}

}  // namespace qx::world::effects
