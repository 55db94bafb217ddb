/*
 * Flies a collecting pet through the states Follow, Approach, PickUp and Return, and back to
 * Follow. In each frame CollectorMove looks for a drop if it may and has no target, sets the pet's
 * height, pulls it back if it has strayed beyond the leash, and then runs the current state.
 * Flight uses the velocity stored on the frame before and stores the next one, so a new speed
 * takes effect one frame later. The pet classes differ in their traits and in what their Release
 * removes.
 */
#include "world/pets/CollectorPetActions.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/EffectSpawner.h"
#include "world/character/HeadingHelpers.h"
#include "world/pets/PetObject.h"
#include "world/pets/PetProcess.h"
#include "world/pets/PetRequestSenders.h"

namespace qx::world {

namespace {

constexpr int kReturnSound = 31;

// True, and the stamp moved to now, once more than interval ms have passed.
bool Elapsed(uint32_t interval, uint32_t& stamp) {
  // Unsigned subtraction keeps the difference right when the tick counter wraps: now 5 and stamp
  // 4294967290 give 11. A false result leaves the stamp alone, so the wait keeps running.
  const uint32_t now = client::GetClientTickCount();
  if (now - stamp <= interval) return false;
  stamp = now;
  return true;
}

float Horizontal(const float a[3], const float b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Distance is measured from the owner, not the pet, so a pet flying off does not change which
// drops count.
bool IsCollectableDrop(const DroppedItem& drop, const OBJECT& owner, float radius) {
  return drop.Object.Live && drop.Object.Visible && drop.Item.Type == kZenItemType &&
         Horizontal(drop.Object.Position, owner.Position) < radius;
}

void Advance(PetObject& pet, float tickFactor) {
  OBJECT& o = *pet.Object();
  client::Matrix34 m;
  client::EulerDegreesToMatrix(o.Angle, m);
  float step[3];
  client::RotateVector(pet.LocalVelocity, m, step);
  for (int i = 0; i < 3; ++i) o.Position[i] += step[i] * tickFactor;
}

// Forward is the pet's negative local y axis; Advance rotates it by the pet's angles, so turning
// the pet also steers it.
void SetSpeed(PetObject& pet, float v) {
  pet.LocalVelocity[0] = 0.0f;
  pet.LocalVelocity[1] = -v;
  pet.LocalVelocity[2] = 0.0f;
}

void TurnToward(OBJECT& o, const float aim[3], float step, float tickFactor) {
  o.Angle[2] = TurnAngleToward(o.Angle[2], CalcHeadingAngle(o.Position, aim), step * tickFactor);
}

void ClearTarget(CollectorState& s) { s.HasTarget = false; }

// Flies toward aim: turns when farther than turnThreshold, moves by last
// frame's speed and sets the next one (rate x ln d beyond speedThreshold).
float FlyToward(PetObject& pet, const float aim[3], float turnStep, float turnThreshold, float rate,
                float speedThreshold, float tickFactor) {
  OBJECT& o = *pet.Object();
  const float d = Horizontal(o.Position, aim);
  if (d >= turnThreshold) TurnToward(o, aim, turnStep, tickFactor);
  Advance(pet, tickFactor);
  // At rate 2.5, a distance of 100 gives 2.5 x 4.6 = 11.5, and the speed falls as the pet gets
  // nearer. The thresholds in use are 10 or more, which keeps the logarithm positive; a result of
  // 0 tells the caller the pet has arrived.
  const float v = d > speedThreshold ? rate * std::log(d) : 0.0f;
  SetSpeed(pet, v);
  return v;
}

}  // namespace

void CollectorMove(PetObject& pet, const CollectorTraits& traits, double t, float tickFactor) {
  OBJECT* object = pet.Object();
  if (object == nullptr || object->Owner == nullptr) return;
  OBJECT& o = *object;
  const OBJECT& owner = *static_cast<const OBJECT*>(object->Owner);
  CollectorState& s = pet.Collector;
  const float radius = GetPetPickupRadius(&o);
  const float work = GetPetWorkRange(&o);

  // The first matching slot wins, not the nearest drop. The position is copied so the flight can
  // go on if the drop vanishes. A target found during Return waits until the pet follows again.
  if (traits.searchesDrops && !s.HasTarget) {
    for (int slot = 0; slot < kMaxDroppedItems; ++slot) {
      const DroppedItem* drop = GetDroppedItem(slot);
      if (drop == nullptr || !IsCollectableDrop(*drop, owner, radius)) continue;
      s.TargetSlot = slot;
      for (int i = 0; i < 3; ++i) s.TargetPosition[i] = drop->Object.Position[i];
      s.HasTarget = true;
      break;
    }
  }
  if (s.State == CollecterState::Follow && s.HasTarget && !traits.onlyFollows) s.State = CollecterState::Approach;

  // The remainder is taken in double before the cast, so a large elapsed time costs no precision.
  // At the default rates 4000 ms and 2000 ms are one full turn, so the wrap shows no jump. At 1000
  // ms a is pi/2, which puts the point 50 units along x from the owner.
  const float a = static_cast<float>(std::fmod(t, 4000.0)) * traits.circleRate;
  const float b = static_cast<float>(std::fmod(t, 2000.0)) * traits.dropCircleRate;
  s.CircleAngle = a;
  s.DropCircleAngle = b;

  const float height = traits.heightScalesWithOwner ? traits.heightOverOwner * owner.Scale : traits.heightOverOwner;
  o.Position[2] = owner.Position[2] + height;
  const float circle[3] = {owner.Position[0] + 50.0f * std::sin(a), owner.Position[1] + 50.0f * std::cos(a),
                           o.Position[2]};

  const float leash = traits.fixedLeash > 0.0f ? traits.fixedLeash : 3.0f * work;
  // Checked before the states run, so a stray pet drops its target and follows in this same frame.
  // Its height was already set above.
  if (Horizontal(o.Position, owner.Position) > leash) {
    o.Position[0] = circle[0];
    o.Position[1] = circle[1];
    for (int i = 0; i < 3; ++i) o.Angle[i] = owner.Angle[i];
    s.State = CollecterState::Follow;
    ClearTarget(s);
    if (traits.walksWhenFar) o.CurrentAction = 0;
  }
  const float dOwner = Horizontal(o.Position, owner.Position);

  // Taken once, before a state rescales AnimationSpeed; reading it again each frame would multiply
  // the factors up.
  if (traits.scalesAnimation && s.BaseAnimationSpeed == 0.0f) s.BaseAnimationSpeed = o.AnimationSpeed;

  switch (s.State) {
    case CollecterState::Follow: {
      const float* aim = traits.followsCirclePoint ? circle : owner.Position;
      const float d = Horizontal(o.Position, aim);
      TurnToward(o, aim, 8.0f, tickFactor);
      Advance(pet, tickFactor);
      const float v = d > traits.followThreshold ? 2.3f * std::log(d) : 0.0f;
      SetSpeed(pet, v);
      if (traits.walksWhenFar) o.CurrentAction = d > 150.0f ? 2 : 0;
      if (traits.scalesAnimation) o.AnimationSpeed = s.BaseAnimationSpeed * (v != 0.0f ? 1.2f : 0.35f);
      return;
    }
    case CollecterState::Approach: {
      if (traits.scalesAnimation) o.AnimationSpeed = s.BaseAnimationSpeed;
      if (!s.HasTarget) {
        ClearTarget(s);
        s.State = CollecterState::Return;
        return;
      }
      const float aim[3] = {s.TargetPosition[0] + 50.0f * std::sin(b), s.TargetPosition[1] + 50.0f * std::cos(b),
                            s.TargetPosition[2]};
      const float v = FlyToward(pet, aim, 20.0f, traits.approachTurnThreshold, 2.5f, 20.0f, tickFactor);
      if (v == 0.0f || Elapsed(100000, s.StateTime)) {
        // Both timers start together, so requests can go out after more than 1 and more than 2
        // seconds, and the 3-second limit ends the wait before a third.
        s.RequestTime = s.StateTime = client::GetClientTickCount();
        s.State = CollecterState::PickUp;
      }
      return;
    }
    case CollecterState::PickUp: {
      if (traits.scalesAnimation) o.AnimationSpeed = s.BaseAnimationSpeed;
      // Elapsed comes last because it moves StateTime. A lost target, a pet beyond the work range
      // or the time limit all fall through to the return flight.
      if (s.HasTarget && dOwner <= work && !Elapsed(3000, s.StateTime)) {
        TurnToward(o, s.TargetPosition, 10.0f, tickFactor);
        // Pets of other characters wait out the same time but send no request.
        const bool herosPet = Hero != nullptr && &Hero->Object == &owner;
        if (herosPet && Elapsed(1000, s.RequestTime)) {
          // The drop may have gone (taken by anyone, or the slot reused for
          // another item) since it was chosen: ask only for what is there.
          const DroppedItem* drop = GetDroppedItem(s.TargetSlot);
          if (drop != nullptr && drop->Object.Live && drop->Item.Type == kZenItemType &&
              Horizontal(drop->Object.Position, s.TargetPosition) < 1.0f) {
            SendPetPickUp(s.TargetSlot);
            return;
          }
        } else {
          return;
        }
      }
      ClearTarget(s);
      // Restarted so that the return flight gets its own 3 seconds.
      s.StateTime = client::GetClientTickCount();
      s.State = CollecterState::Return;
      return;
    }
    case CollecterState::Return: {
      if (traits.scalesAnimation) o.AnimationSpeed = s.BaseAnimationSpeed;
      const float v = FlyToward(pet, circle, 20.0f, traits.returnThreshold, 2.5f, traits.returnThreshold, tickFactor);
      if (v == 0.0f || Elapsed(3000, s.StateTime)) s.State = CollecterState::Follow;
      return;
    }
  }
}

bool CollectingPetAction::Move(PetObject& pet, CHARACTER&, double elapsedMs) {
  CollectorMove(pet, traits_, elapsedMs, static_cast<float>(client::runtime::GetClockService().TickFactor()));
  return true;
}

bool CollectingPetAction::Sound(PetObject& pet, CHARACTER&, double) {
  if (pet.Collector.State != CollecterState::Return) return false;
  audio::PlaySoundEffect(kReturnSound, pet.Object());
  return true;
}

namespace {

CollectorTraits CollecterTraits() { return {}; }

// 0.00157 x 4000 is 6.28, so the circle still closes almost exactly where the elapsed time wraps.
CollectorTraits UnicornTraits() {
  CollectorTraits t;
  t.circleRate = 0.00157f;
  t.dropCircleRate = 0.00314f;
  t.heightOverOwner = 200.0f;
  t.heightScalesWithOwner = true;
  t.scalesAnimation = true;
  return t;
}

CollectorTraits SkeletonTraits() {
  CollectorTraits t;
  t.heightOverOwner = 50.0f;
  t.heightScalesWithOwner = true;
  t.followsCirclePoint = false;
  t.followThreshold = 144.0f;
  t.approachTurnThreshold = 12.0f;
  t.returnThreshold = 12.0f;
  return t;
}

// With onlyFollows set the pet never enters Approach. It aims at the owner's own position, so the
// threshold of 144 is what keeps it at a distance.
CollectorTraits WispTraits() {
  CollectorTraits t;
  t.searchesDrops = false;
  t.heightOverOwner = 0.0f;
  t.fixedLeash = 900.0f;
  t.followsCirclePoint = false;
  t.followThreshold = 144.0f;
  t.onlyFollows = true;
  t.walksWhenFar = true;
  return t;
}


}  // namespace

PetActionCollecter::PetActionCollecter() : CollectingPetAction(CollecterTraits()) {}
PetActionCollecterAdd::PetActionCollecterAdd() : CollectingPetAction(CollecterTraits()) {}
PetActionUnicorn::PetActionUnicorn() : CollectingPetAction(UnicornTraits()) {}
PetActionCollecterSkeleton::PetActionCollecterSkeleton() : PetActionCollecterAdd(SkeletonTraits()) {}
PetActionWisp::PetActionWisp() : PetActionCollecterAdd(WispTraits()) {}

// Each pet's effects carry it as owner, so a release frees only its own.
bool PetActionCollecter::Release(OBJECT* pet, CHARACTER*) {
  if (pet != nullptr) GetEffectSpawner().RemoveEffects(assets::MODEL_NEWYEARSDAY_EVENT_MONEY, pet, -1);
  return true;
}

bool PetActionCollecterAdd::Release(OBJECT* pet, CHARACTER*) {
  if (pet != nullptr) GetEffectSpawner().RemoveEffects(assets::MODEL_NEWYEARSDAY_EVENT_MONEY, pet, -1);
  return true;
}

bool PetActionUnicorn::Release(OBJECT* pet, CHARACTER*) {
  if (pet != nullptr) GetEffectSpawner().RemoveEffects(assets::BITMAP_PIN_LIGHT, pet, -1);
  return true;
}

}  // namespace qx::world
