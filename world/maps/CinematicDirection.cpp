/*
 * Provides the building blocks of scripted scenes: camera travels, timed waits, actors that walk
 * and act, and the hero's fall. Update hands over to the event directions, while the methods here
 * share their progress through the DirectionValues, where step, cameraPhase and arrived tell how
 * far a scene has come. Travels, waits and actor moves advance a little per call and report their
 * state, so they have to be called repeatedly. Actors live in the character pool under keys
 * counted from kActorKeyBase, and DeleteActors removes them and restores the walk speeds they
 * changed.
 */
#include "world/maps/CinematicDirection.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterPass.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"

namespace qx::world {

namespace {

constexpr int kDirectionFortressWorld = 34;
constexpr int kDirectionSkyWorld = 39;
constexpr int kActorWalkAction = 2;
constexpr int kActorStandAction = 0;
constexpr int kMaxDirectionDistanceClass = 4;
constexpr int kDirectionGuardianType = 361;

// The models whose walk action an actor type's walk play speed goes to.
struct ActorWalkModel {
  int type;
  int model;
};
// Types 340 and 440 share model 869, so a speed set for one also applies to the other.
constexpr ActorWalkModel kActorWalkModels[] = {
    {340, 869}, {341, 871}, {344, 868}, {345, 870}, {348, 876}, {349, 866}, {361, 898}, {440, 869},
};

// 0 for a type without one.
int WalkSpeedModelOf(int type) {
  for (const ActorWalkModel& m : kActorWalkModels)
    if (m.type == type) return m.model;
  return 0;
}

float DirectionLength3(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

float DirectionTickFactor() { return static_cast<float>(client::GetTickFactor()); }

// The hero's record while it is one of the pool's (a world load may come
// before the hero is made, or after the pool that held it was rebuilt).
CHARACTER* DirectionPoolHero() { return GetCharacterIndex(Hero) != kNoCharacter ? Hero : nullptr; }

// Being a function-local static, the closer exists from its first use, whatever the initialization
// order, and is empty until one is set.
std::function<void()>& DirectionWindowCloser() {
  static std::function<void()> closer;
  return closer;
}

// The appearance of an actor: the guardian's rings, or the summoning
// flash of the others.
void SpawnDirectionActorEffects(int type, OBJECT& o) {
  IEffectSpawner& spawner = GetEffectSpawner();
  if (type == kDirectionGuardianType) {
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    const float light[3] = {0.5f, 0.8f, 1.0f};
    for (float scale : {1.6f, 1.3f, 0.7f})
      spawner.SpawnEffectKeyed(522, o.Position, angle, light, 1, nullptr, scale, 0, 0);
    audio::PlaySoundEffect(702);
    return;
  }
  audio::PlaySoundEffect(579);
  const float near[3] = {o.Position[0] + 20.0f, o.Position[1] + 20.0f, o.Position[2]};
  // The random part adds 0..9 to each base scale, so the first joint gets 60..69.
  for (float base : {60.0f, 50.0f, 50.0f, 60.0f})
    spawner.SpawnJoint(32135, near, near, o.Angle, 7, nullptr, base + static_cast<float>(client::Rand() % 10));
  for (int i = 0; i < 3; ++i) spawner.SpawnParticle(32105, o.Position, o.Angle, o.Light, 1, 5.0f);
  const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 120.0f};
  for (int i = 0; i < 4; ++i) spawner.SpawnJoint(32134, o.Position, above, o.Angle, 17, nullptr, 10.0f);
}

}  // namespace

// Leaves the actors and the saved walk speeds alone; those are released by DeleteActors.
void CDirection::Reset() {
  for (int i = 0; i < 3; ++i) cameraPoint_[i] = moveStart_[i] = moveTarget_[i] = moveDirection_[i] = 0.0f;
  moving_ = false;
  progress_ = moveLength_ = 0.0f;
  speed_ = 100.0f;
  timerArmed_ = true;
  timerStart_ = 0;
  recompute_ = true;
  savedFacing_ = 0.0f;
  // The script's view: the arrival flag starts clear, so the world 34
  // scene's first travel can start (it waits for a clear flag).
  Values() = DirectionValues{};
}

void CDirection::Update() { UpdateEventDirections(); }

// In world 34 the lock holds only during stage 2, while the direction is not idle and the scene is
// unfinished. In world 39 it lasts as long as the direction is started. Other worlds never lock
// the hero.
bool CDirection::IsHeroLocked() const {
  const int world = GetMapManager().WorldActive;
  if (world == kDirectionFortressWorld) {
    const CMVP1STDirection& mvp = GetMvpDirection();
    return !Values().finished && mvp.Idle == 0 && mvp.Stage == 2;
  }
  if (world == kDirectionSkyWorld) return GetReravorDirection().Started != 0;
  return false;
}

// The point is copied only when out is given, so a caller may ask for the camera level alone.
int CDirection::GetCameraPosition(float* out) const {
  if (out != nullptr)
    for (int i = 0; i < 3; ++i) out[i] = cameraPoint_[i];
  return Values().cameraLevel;
}

void CDirection::RaiseDistanceClass() {
  if (Values().cameraLevel < kMaxDirectionDistanceClass) ++Values().cameraLevel;
}

// Takes grid cells and aims at their centre: x = 120 becomes 12050. It only sets up the travel and
// restarts the step count for the new phase; StepCameraMove does the moving.
void CDirection::MoveCameraTo(int x, int y, int z, float speed) {
  speed_ = speed;
  DirectionValues& v = Values();
  ++v.cameraPhase;
  v.step = 0;
  moving_ = true;
  recompute_ = true;
  moveTarget_[0] = static_cast<float>(x * 100 + 50);
  moveTarget_[1] = static_cast<float>(y * 100 + 50);
  moveTarget_[2] = static_cast<float>(z * 100 + 50);
}

// Returns true while a travel runs, including the call that arrives, and false when there is none.
// With length 1000, speed 300 and a tick factor of 1 the offsets are 0, 300, 600, 900 and 1200, so
// the fifth call arrives.
bool CDirection::StepCameraMove() {
  if (!moving_) return false;
  DirectionValues& v = Values();
  if (recompute_) {
    // In phase 0 the travel starts at the hero. In later phases it starts from moveStart_, which
    // the last arrival left at its target.
    if (v.cameraPhase == 0) {
      if (const CHARACTER* hero = DirectionPoolHero())
        for (int i = 0; i < 3; ++i) moveStart_[i] = hero->Object.Position[i];
      ++v.cameraPhase;
    }
    for (int i = 0; i < 3; ++i) moveDirection_[i] = moveTarget_[i] - moveStart_[i];
    // The length has to be taken before the vector is normalized below, since arrival is measured
    // against it.
    moveLength_ = DirectionLength3(moveDirection_);
  }
  recompute_ = false;
  client::NormalizeVector(moveDirection_);
  float offset[3];
  for (int i = 0; i < 3; ++i) {
    offset[i] = progress_ * moveDirection_[i];
    cameraPoint_[i] = moveStart_[i] + offset[i];
  }
  // Advanced after the point is placed, so the first call shows the start itself.
  progress_ += speed_ * DirectionTickFactor();
  if (DirectionLength3(offset) >= moveLength_) {
    // Snaps to the target, dropping any overshoot, and makes it the start of the next travel.
    for (int i = 0; i < 3; ++i) cameraPoint_[i] = moveStart_[i] = moveTarget_[i];
    v.arrived = true;
    moving_ = false;
    progress_ = 0.0f;
  }
  return true;
}

// The first call starts the timer, and later calls return false until ms have passed. The call
// that finishes advances the step and arms the timer again. There is one timer, so two waits
// cannot run side by side. A start of 0xFFFFFF00 plus 512 wraps to 0x100; at 0xFFFFFFF0 the
// difference is 272, so the wait goes on.
bool CDirection::WaitMs(int ms) {
  const uint32_t now = client::GetClientTickCount();
  if (timerArmed_) {
    timerStart_ = now;
    timerArmed_ = false;
  }
  // Signed 32-bit, as the tick counter wraps.
  if (static_cast<int32_t>(timerStart_ + static_cast<uint32_t>(ms) - now) > 0) return false;
  ++Values().step;
  timerArmed_ = true;
  return true;
}

CHARACTER* CDirection::FindActor(int id) const {
  // The id must belong to an actor created since the last DeleteActors; callers still check the
  // result for null.
  if (id < 0 || static_cast<size_t>(id) >= actors_.size()) return nullptr;
  return GetCharacter(FindCharacterIndex(kActorKeyBase + id));
}

void CDirection::CreateActor(int type, int x, int y, float facing, bool advance, bool effects, float walkPlaySpeed) {
  // The id is the actor's place in actors_, and the key derives from it. FindActor and
  // DeleteActors rely on this, so single records must not be removed from the list.
  const int id = static_cast<int>(actors_.size());
  actors_.push_back({id, 0, 1});
  CHARACTER* c = CreateMonster(type, x, y, kActorKeyBase + id);
  c->Weapon[0].Type = -1;
  c->Weapon[1].Type = -1;
  c->Key = static_cast<uint16_t>(kActorKeyBase + id);
  c->Object.Angle[2] = facing;
  c->Object.Alpha = 0.0f;

  // Only the types that name a walk model change one; the first change of a
  // model is remembered so that DeleteActors can give it back.
  if (const int modelIndex = WalkSpeedModelOf(type); modelIndex != 0) {
    assets::BMD* model = assets::GetModel(modelIndex);
    if (model == nullptr || model->NumActions <= 0) return;
    // A negative speed leaves the model as it is. The speed belongs to the model and so affects
    // whatever else plays its walk action.
    if (walkPlaySpeed >= 0.0f && static_cast<size_t>(kActorWalkAction) < model->Actions.size()) {
      bool saved = false;
      for (const SavedWalkSpeed& s : savedWalkSpeeds_) saved = saved || s.model == modelIndex;
      if (!saved) savedWalkSpeeds_.push_back({modelIndex, model->Actions[kActorWalkAction].PlaySpeed});
      model->Actions[kActorWalkAction].PlaySpeed = walkPlaySpeed;
    }
  }
  if (effects) SpawnDirectionActorEffects(type, c->Object);
  if (advance) ++Values().step;
}

// Works over several calls. With stepIndex 1 the first call starts the action and raises the
// record's step from 0 to 1; later calls find the step reached and return true once the animation
// frame is at least 8. completeStep advances the script on the first such call, whatever the
// frame.
bool CDirection::ActorAction(int id, int action, int stepIndex, bool spawnEffect, bool completeStep) {
  CHARACTER* c = FindActor(id);
  if (c == nullptr) return false;
  ActorRecord& record = actors_[static_cast<size_t>(id)];
  OBJECT& o = c->Object;
  if (record.step == stepIndex) {
    if (completeStep) {
      record.step = 0;
      ++Values().step;
    }
    return o.AnimationFrame >= 8.0f;
  }
  if (o.CurrentAction != action) {
    o.CurrentAction = static_cast<uint16_t>(action);
    // Restarts the frame count so that the test for frame 8 measures the new action, not the one
    // before.
    o.AnimationFrame = 0.0f;
    ++record.step;
    if (spawnEffect) GetEffectSpawner().SpawnEffect(402, o.Position, o.Angle, o.Light, 1, &o);
  }
  return false;
}

// Returns true once the actor stands in the target cell. Until then it first turns on the spot,
// then walks straight ahead with the facing it has reached.
bool CDirection::MoveActor(int id, int x, int y, float facingReference, float walkSpeed) {
  CHARACTER* c = FindActor(id);
  if (c == nullptr) return false;
  ActorRecord& record = actors_[static_cast<size_t>(id)];
  OBJECT& o = c->Object;
  // Arrival is tested by cell, not by distance; the actor is then moved to the cell's centre and
  // set to turn again for its next move.
  if (static_cast<int>(o.Position[0]) / 100 == x && static_cast<int>(o.Position[1]) / 100 == y) {
    o.Position[0] = static_cast<float>(x * 100 + 50);
    o.Position[1] = static_cast<float>(y * 100 + 50);
    record.turning = 1;
    SetObjectAction(o, kActorStandAction, 0);
    return true;
  }
  int diff = 0;
  if (record.turning != 0) {
    float toActor[3] = {o.Position[0] - static_cast<float>(x * 100 + 50), o.Position[1] - static_cast<float>(y * 100 + 50),
                        0.0f};
    client::NormalizeVector(toActor);
    // The vector points from the target to the actor. acos covers only 0..180 degrees, so a
    // positive x takes the other half circle. An actor on the negative x side of its target gets
    // heading 90.
    float angle = std::acos(toActor[1]) * 180.0f / 3.14159f;
    if (toActor[0] > 0.0f) angle = 360.0f - angle;
    const int heading = static_cast<int>(angle);
    // Brings the heading close to the reference so the difference does not jump at 360: heading
    // 350 with reference 10 becomes -10.
    const int d = static_cast<float>(heading) - facingReference > 180.0f ? heading - 360 : heading;
    diff = d - static_cast<int>(o.Angle[2]);
    // The tolerance matches the turn of 3 degrees per tick, so the actor can settle instead of
    // swinging past the heading.
    if (diff >= -3 && diff <= 3) {
      c->Movement = 1;
      record.turning = 0;
    } else {
      c->Movement = 0;
    }
  } else {
    c->Movement = 1;
  }
  if (c->Movement != 0) {
    c->MoveSpeed = static_cast<int16_t>(walkSpeed);
    SetObjectAction(o, kActorWalkAction, 0);
    StepCharacterForward(*c);
    return false;
  }
  const float turn = 3.0f * DirectionTickFactor();
  // Differences of -3..3 have left this path already, so below 4 means a negative one. A
  // difference of 20 raises the angle, while 200 lowers it, which is the shorter way round.
  if (diff < 4 || diff > 180) o.Angle[2] -= turn;
  else o.Angle[2] += turn;
  SetObjectAction(o, kActorStandAction, 0);
  return false;
}

void CDirection::DeleteActors() {
  const size_t count = actors_.size();
  for (size_t i = 0; i < count; ++i) DeleteCharacter(kActorKeyBase + static_cast<int>(i));
  actors_.clear();
  // Runs after the actors are gone. A model may no longer be loaded, so it is looked up and
  // checked again.
  for (const SavedWalkSpeed& s : savedWalkSpeeds_)
    if (assets::BMD* model = assets::GetModel(s.model);
        model != nullptr && static_cast<size_t>(kActorWalkAction) < model->Actions.size())
      model->Actions[kActorWalkAction].PlaySpeed = s.playSpeed;
  savedWalkSpeeds_.clear();
}

// Runs only while heroFloat is set. At a tick factor of 1 the pitch reaches -90 degrees after 45
// steps from 0, and the fall speed its limit of 150 after 100.
void CDirection::HeroFallStep() {
  CHARACTER* hero = DirectionPoolHero();
  if (!Values().heroFloat || hero == nullptr) return;
  OBJECT& o = hero->Object;
  const float t = DirectionTickFactor();
  o.Gravity += 1.5f * t;
  o.Angle[0] -= 2.0f * t;
  o.Flag = 1;
  o.Spin[0] += o.Spin[1] * t;
  // The facing is taken only at the start of the fall: from rest, the first step at factor 1 gives
  // 1.5 and saves it, the second gives 3.0 and does not. After that the saved facing is put back
  // on each step.
  if (o.Gravity <= 2.0f) savedFacing_ = o.Angle[2];
  if (o.Angle[0] < -90.0f) o.Angle[0] = -90.0f;
  o.Angle[2] = savedFacing_;
  if (o.Gravity > 150.0f) o.Gravity = 150.0f;
  o.Position[2] -= o.Gravity * t;
  IEffectSpawner& spawner = GetEffectSpawner();
  const float lights[2][3] = {{0.05f, 0.05f, 0.08f}, {0.05f, 0.05f, 0.05f}};
  for (const float* light : lights) {
    const float scale = 1.3f + static_cast<float>(client::Rand() % 10) / 30.0f;
    float p[3];
    // Scatters the particles by -700..630 units in x and y, and 500..699 units below the hero.
    p[0] = o.Position[0] + static_cast<float>(client::Rand() % 20 - 10) * 70.0f;
    p[1] = o.Position[1] + static_cast<float>(client::Rand() % 20 - 10) * 70.0f;
    p[2] = o.Position[2] - static_cast<float>(client::Rand() % 200) - 500.0f;
    spawner.SpawnParticle(32146, p, o.Angle, light, 13, scale);
  }
}

// Does nothing while heroFloat is set, so the flag has to be cleared first. Zeroing the gravity
// also lets the next fall save its facing anew.
void CDirection::ResetHero() {
  CHARACTER* hero = DirectionPoolHero();
  if (Values().heroFloat || hero == nullptr) return;
  OBJECT& o = hero->Object;
  o.Flag = 0;
  o.Gravity = 0.0f;
  o.Angle[0] = 0.0f;
}

void CDirection::CloseInterface() { CloseWindowsForDirection(); }

CDirection& GetDirection() {
  static CDirection direction;
  return direction;
}

void SetDirectionWindowCloser(std::function<void()> closer) { DirectionWindowCloser() = std::move(closer); }

void CloseWindowsForDirection() {
  // Calling an empty std::function throws, so without a registered closer this does nothing.
  if (DirectionWindowCloser()) DirectionWindowCloser()();
}

}  // namespace qx::world
