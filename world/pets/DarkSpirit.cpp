/*
 * Runs a companion that flies by a small state machine and is drawn as a character of its own.
 * Update settles the state first, from the owner's buffs, the safe zone and any attack, then
 * advances the animation, moves the spirit with the routine of that state and advances the attack
 * clock. Render draws the pose and then spawns the attack effects, which read the bones and the
 * clock, and it can change the state too. The functions at the end create, refresh, drive and
 * delete the spirit through the character's DarkSpirit pointer, which owns it.
 */
#include "world/pets/DarkSpirit.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/FrameStepRange.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectRenderer.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/HeadingHelpers.h"
#include "world/maps/MapManager.h"
#include "world/mesh/MeshEffects.h"
#include "world/pets/PetRequestSenders.h"
#include "world/session/DuelState.h"

namespace qx::world {

namespace {

constexpr int kHiddenBuff = 18;   // the owner (or a target) is hidden
constexpr int kFrozenBuff = 61;   // the owner cannot act: the spirit waits
constexpr int kRecallCommand = 120;
constexpr int kNoTarget = 0xFFFF;
// Comes to 6660; Idle adds MODEL_ITEM to it before comparing it with the owner's helper.
constexpr int kDarkHorseItem = 13 * 512 + 4;
constexpr int kDiveSound = 466, kCastSound = 464, kCrySound = 465;
constexpr int kClawBone = 6;
constexpr int kLastCastBone = 65;

float Tick() { return static_cast<float>(client::runtime::GetClockService().TickFactor()); }
// Turns an amount per tick into the amount for this frame, so motion doesn't depend on the frame
// rate.
float Scaled(float v) { return v * Tick(); }
bool SpiritLogicTick() { return client::runtime::GetClockService().IsLogicTick(); }
int SpiritRand() { return client::Rand(); }

bool Holds(const OBJECT& o, int buff) { return o.Buffs.HasBuff(buff); }

// The world point of a bone of a character's pose; false when the model or
// the bone is missing.
bool BonePoint(const OBJECT& o, int bone, const float local[3], float out[3]) {
  const assets::BMD* model = FindLoadedModel(o.Type);
  // A null bone transform means that the character has no matrix for this bone, so there is
  // nothing to transform with.
  if (model == nullptr || bone < 0 || bone >= model->NumBones || o.GetBoneTransform(bone) == nullptr) return false;
  // TransformByObjectBone takes a pose rather than an OBJECT, so the fields are copied over; the
  // bone matrices are handed on as the object's own buffer.
  assets::ObjectPose pose;
  pose.AnimationFrame = o.AnimationFrame;
  pose.PriorAnimationFrame = o.PriorAnimationFrame;
  pose.PriorAction = o.PriorAction;
  for (int i = 0; i < 3; ++i) {
    pose.Angle[i] = o.Angle[i];
    pose.Position[i] = o.Position[i];
  }
  pose.Scale = o.Scale;
  pose.BoneTransform = o.GetBoneBuffer();
  assets::TransformByObjectBone(*model, out, &pose, bone, local);
  return true;
}

// Position += (vector turned by the angle) x tick factor.
void Fly(OBJECT& o, const float vector[3]) { MoveByRotatedVector(o.Position, o.Angle, vector, true); }

}  // namespace

// The spirit keeps a reference to its owner, so the owner has to outlive it.
CSPetDarkSpirit::CSPetDarkSpirit(CHARACTER& owner) : owner_(owner), spirit_(std::make_unique<CHARACTER>()) {
  CHARACTER& s = *spirit_;
  s.Initialize();
  OBJECT& o = s.Object;
  o.Live = 1;
  o.Type = assets::MODEL_DARK_SPIRIT;
  // Turns a tile into the world point at its centre: tile 10 becomes 10 * 100 + 50 = 1050. The
  // height below is taken at that point, so x and y must be set first.
  o.Position[0] = static_cast<float>(owner.PositionX) * 100.0f + 50.0f;
  o.Position[1] = static_cast<float>(owner.PositionY) * 100.0f + 50.0f;
  o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + 300.0f;
  o.Scale = 0.7f;
  for (float& l : o.Light) l = 0.5f;
  o.Alpha = 1.0f;
  o.AlphaTarget = 1.0f;
  o.BlendMesh = -1;
  o.HiddenMesh = -1;
  const float boxMin[3] = {-60.0f, -60.0f, 0.0f}, boxMax[3] = {50.0f, 50.0f, 150.0f};
  for (int i = 0; i < 3; ++i) {
    o.BoundingBoxMin[i] = boxMin[i];
    o.BoundingBoxMax[i] = boxMax[i];
  }
  o.CurrentAction = 0;
  EnsureBoneBuffer();
  s.SafeZone = static_cast<uint8_t>(GetTerrainAttribute(o.Position[0], o.Position[1]) & kTerrainSafeZone);
  s.TargetIndex = -1;
}

// Its own bone matrices, so its pose outlives the draw that made it (the
// model may load after the spirit was made).
void CSPetDarkSpirit::EnsureBoneBuffer() {
  OBJECT& o = spirit_->Object;
  const assets::BMD* model = FindLoadedModel(assets::MODEL_DARK_SPIRIT);
  // Allocates only when the buffer has fewer matrices than the model has bones, which makes it
  // cheap to call on each Update and keeps an existing pose.
  if (model != nullptr && o.BoneBufferCount() < model->NumBones) o.AllocateBoneTransform(model->NumBones);
}

CSPetDarkSpirit::~CSPetDarkSpirit() { spirit_->Object.Live = 0; }

void CSPetDarkSpirit::SetState(SpiritState state) {
  if (state_ != state) stateTimer_ = 0.0;
  state_ = state;
  // Entering the state it is already in restarts the timer as well, so callers that run each frame
  // test for a change first.
  stateTimer_ = 0.0;
}

CHARACTER* CSPetDarkSpirit::TargetCharacter() const {
  // A negative index stands for no target; callers have to handle the null.
  return spirit_->TargetIndex >= 0 ? GetCharacter(spirit_->TargetIndex) : nullptr;
}

void CSPetDarkSpirit::StartAttack(int targetKey, int kind) {
  CHARACTER* target = GetCharacter(FindCharacterIndex(targetKey));
  // An unknown target or a frozen owner leaves the current state and target as they were.
  if (target == nullptr || Holds(owner_.Object, kFrozenBuff)) return;
  spirit_->TargetIndex = static_cast<int16_t>(FindCharacterIndex(targetKey));
  target_ = target;
  // Relies on Cast following Dive directly in the enum: kind 0 gives 5, any other kind gives 6.
  const auto attack = static_cast<SpiritState>(static_cast<int>(SpiritState::Dive) + (kind != 0 ? 1 : 0));
  // With a hidden owner the attack gets no sound, speed or clock reset, since Update breaks it off
  // while the buff lasts.
  if (Holds(owner_.Object, kHiddenBuff)) {
    SetState(attack);
    return;
  }
  // Both times go back to zero together, so the first frame's range starts at the beginning of the
  // attack and not at the end of the last one.
  attackTime_ = priorAttackTime_ = 0.0;
  SetState(attack);
  if (kind == 0) {
    attackMode_ = 1;
    flyAcceleration_ = 0.5f;
    // A dive starts at 20 to 29 units per tick, so dives differ in length.
    flySpeed_ = 20.0f + static_cast<float>(SpiritRand() % 10);
    audio::PlaySoundEffect(kDiveSound, &spirit_->Object);
  } else {
    audio::PlaySoundEffect(kCastSound, &spirit_->Object);
  }
}

void CSPetDarkSpirit::SetCommand(int targetKey, int command) {
  command_ = command;
  // A dive or cast under way keeps its mode, so a new command doesn't swing it back to the owner
  // halfway.
  if (state_ != SpiritState::Dive && state_ != SpiritState::Cast) attackMode_ = 0;
  if (command == 3) {
    target_ = GetCharacter(FindCharacterIndex(targetKey));
    if (target_ != nullptr) attackMode_ = 1;
  }
}

void CSPetDarkSpirit::Update() {
  OBJECT& o = spirit_->Object;
  const OBJECT& owner = owner_.Object;
  // Returning here halts the whole spirit, its animation and timers included.
  if (Holds(owner, kFrozenBuff) || FindLoadedModel(owner.Type) == nullptr) return;

  EnsureBoneBuffer();
  // A duel's start (or its reset) calls every spirit back once.
  CDuelMgr& duel = CDuelMgr::Instance();
  if (duel.GetFlag() == 0) {
    command_ = 0;
    SendPetCommand(kind_, kRecallCommand, kNoTarget);
    // Setting the flag ends the condition above, so the recall isn't sent again on the next frame.
    duel.SetFlag(1);
  }
  // A hidden owner or target ends any attack.
  const CHARACTER* target = TargetCharacter();
  // Idle, SlowIdle, Perched and Return are left out, so a hidden owner doesn't send a recall on
  // each frame.
  const bool attacking = state_ == SpiritState::Climb || state_ == SpiritState::Dive || state_ == SpiritState::Cast;
  if (attacking && ((target != nullptr && Holds(target->Object, kHiddenBuff)) || Holds(owner, kHiddenBuff))) {
    spirit_->TargetIndex = -1;
    SendPetCommand(kind_, kRecallCommand, kNoTarget);
    SetState(SpiritState::Return);
    flySpeed_ = 3.0f;
  }
  // In a safe zone it comes to the owner's arm; outside it flies free.
  const bool ownerSafe = owner_.SafeZone == 1;
  // This overrules attacks too: a dive that is running when the owner enters a safe zone becomes a
  // Return. States already on the way to the arm are left out, or the speed would drop back to 3
  // on each frame.
  if (ownerSafe && state_ != SpiritState::Perched && state_ != SpiritState::Return) {
    SetState(SpiritState::Return);
    flySpeed_ = 3.0f;
  } else if (!ownerSafe && (state_ == SpiritState::Perched || state_ == SpiritState::Return)) {
    // Also catches the Return set just above for a hidden owner or target, so outside a safe zone
    // a broken-off attack ends in Idle within the same frame.
    SetState(SpiritState::Idle);
  }

  // The animation, by state once a play-once action ended.
  assets::BMD* model = FindLoadedModel(assets::MODEL_DARK_SPIRIT);
  // Without a model there is no animation to wait for, so the action follows the state at once.
  bool ended = model == nullptr;
  if (model != nullptr) {
    model->CurrentAction = o.CurrentAction;
    ended = !assets::PlayAnimation(*model, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction,
                                   kind_ == 0 ? 0.4f : 0.1f);
  }
  // The action changes only at the end of the running one, so a wing beat isn't cut short.
  // DiveOrClimb is the exception and sets its action directly.
  if (ended) {
    switch (state_) {
      case SpiritState::Idle: case SpiritState::Return: o.CurrentAction = 1; break;
      case SpiritState::Climb: case SpiritState::Dive: o.CurrentAction = 3; break;
      case SpiritState::Perched: o.CurrentAction = 2; break;
      default: o.CurrentAction = 0; break;
    }
  }

  float reference[3];
  // Flight is steered around this character: the target while the attack mode is 1 and one is set,
  // otherwise the owner.
  const CHARACTER* followed = attackMode_ == 1 && target_ != nullptr ? target_ : &owner_;
  for (int i = 0; i < 3; ++i) reference[i] = followed->Object.Position[i];

  switch (state_) {
    case SpiritState::Idle: case SpiritState::SlowIdle: Idle(reference); break;
    case SpiritState::Climb: case SpiritState::Dive: DiveOrClimb(reference); break;
    case SpiritState::Cast:
      // Casting holds the spirit in place and only turns it toward the target, with a limit of 40
      // degrees per tick.
      if (const CHARACTER* t = TargetCharacter())
        o.Angle[2] = TurnAngleToward(o.Angle[2], CalcHeadingAngle(o.Position, t->Object.Position), Scaled(40.0f));
      break;
    case SpiritState::Perched: Perch(); break;
    case SpiritState::Return: ReturnToOwner(); break;
  }

  if (state_ == SpiritState::Dive || state_ == SpiritState::Cast) {
    // The previous time is kept so that the effects can find the tick marks lying between two
    // frames; a step from 0.8 to 1.3 covers mark 1 without landing on it.
    priorAttackTime_ = attackTime_;
    attackTime_ += Scaled(1.0f);
    if (attackTime_ >= 15.0) attackTime_ = priorAttackTime_ = 15.0;
  }

  // Now and then, on a tick that falls on a multiple of 60, it cries.
  if (SpiritLogicTick() && SpiritRand() % 100 == 0 && client::GetFrameTiming().totalLogicTicks % 60 == 0)
    audio::PlaySoundEffect(kCrySound, &o);

  // Left behind (below its owner or beyond 640 units) for over 90 ticks, it
  // comes back over its owner.
  const float dx = owner.Position[0] - o.Position[0], dy = owner.Position[1] - o.Position[1];
  // The distance is horizontal and compared squared, 640 * 640 = 409600. The timer is shared with
  // the dive, and catching up doesn't clear it by itself; a SetState call does.
  if (owner.Position[2] - 200.0f > o.Position[2] || dx * dx + dy * dy > 409600.0f) stateTimer_ += Tick();
  if (stateTimer_ > 90.0) {
    stateTimer_ = 0.0;
    for (int i = 0; i < 3; ++i) o.Position[i] = owner.Position[i];
    o.Position[2] += 250.0f * Tick();
  }
}

void CSPetDarkSpirit::Idle(const float reference[3]) {
  OBJECT& o = spirit_->Object;
  attackMode_ = 0;
  if (SpiritLogicTick() && !Holds(owner_.Object, kHiddenBuff)) {
    // A wisp of its plumage from a random bone.
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    const float light[3] = {0.3f, 0.4f, 0.7f};
    float at[3];
    if (BonePoint(o, SpiritRand() % 66, origin, at)) GetEffectSpawner().SpawnParticle(assets::BITMAP_SPARK + 1, at, o.Angle, light, 5, 0.8f);
  }
  const float dx = reference[0] - o.Position[0], dy = reference[1] - o.Position[1];
  // Far means 150 units or more on the ground plane (150 * 150 = 22500). Only then does the spirit
  // steer back; nearer, it drifts on its own heading.
  const bool far = dx * dx + dy * dy >= 22500.0f;
  if (far)
    o.Angle[2] = TurnAngleToward(o.Angle[2], CalcHeadingAngle(o.Position, reference),
                                 Scaled(static_cast<float>(5 + SpiritRand() % 15)));
  Fly(o, velocity_);
  const bool mounted = owner_.Helper.Type == kDarkHorseItem + MODEL_ITEM || GetMapManager().WorldActive == 55;
  // Sets the bottom of a height band 100 units deep. With a reference height of 100 and a base of
  // 250, the spirit pitches up below 350 and down above 450, and keeps its pitch in between.
  const float base = mounted ? 350.0f : 250.0f;
  int chance = 28;
  if (o.Position[2] < base + reference[2]) {
    chance = 10;
    // A negative pitch points the nose up. The limit also takes effect at once after a climb: from
    // -45 the result is -15, not -47.
    o.Angle[0] = std::fmax(o.Angle[0] - Scaled(2.0f), -15.0f);
  } else if (o.Position[2] > base + reference[2] + 100.0f) {
    chance = 20;
    o.Angle[0] = std::fmin(o.Angle[0] + Scaled(2.0f), 15.0f);
  }
  // A new push comes at random, on average every 28 calls inside the band, but every 10 when too
  // low and every 20 when too high, so height is corrected sooner.
  if (SpiritRand() % chance == 0) {
    float e = 0.0f;
    if (far) {
      e = static_cast<float>(128 + SpiritRand() % 64);
    } else {
      e = static_cast<float>(32 + SpiritRand() % 8);
      // Near its owner a random turn of up to 59 degrees per tick goes with the push, which makes
      // it wander around instead of flying straight on.
      o.Angle[2] += Scaled(static_cast<float>(SpiritRand() % 60));
    }
    velocity_[0] = 0.0f;
    // Forward is negative y. Each push averages the old speed with a tenth of e: with e = 180 it
    // goes from 0 to -9 and then to -13.5. Repeated pushes near the owner settle between -3.2 and
    // -3.9.
    velocity_[1] = (velocity_[1] - e * 0.1f) * 0.5f;
    velocity_[2] = static_cast<float>(SpiritRand() % 64 - 32) * 0.1f;
  }
  // Both states share this routine and differ in their animation, action 1 for Idle and 0 for
  // SlowIdle. Only the stronger pushes from far away can build up a speed beyond -12.
  const SpiritState next = velocity_[1] < -12.0f ? SpiritState::Idle : SpiritState::SlowIdle;
  // Without the test for a change, SetState would clear the timer on each frame and the
  // left-behind count in Update could not build up.
  if (next != state_) SetState(next);
}

void CSPetDarkSpirit::DiveOrClimb(const float reference[3]) {
  OBJECT& o = spirit_->Object;
  // The spirit moves along its current heading first and steers afterwards, so a turn shows in the
  // next frame's movement.
  const float forward[3] = {0.0f, -flySpeed_, 0.0f};
  Fly(o, forward);
  if (state_ == SpiritState::Dive) {
    const float aim[3] = {reference[0], reference[1], reference[2] + 50.0f};
    const float t = TurnTowardPoint(o.Position, o.Angle, aim, flySpeed_, true);
    // The dive ends close to the aim point or after more than 20 ticks, so a target that keeps
    // moving away can't hold the spirit in it.
    if (t < 20.0f || stateTimer_ > 20.0) {
      SetState(SpiritState::Climb);
      // Lifts the nose for the climb, which doesn't steer and keeps this pitch and heading.
      o.Angle[0] = -45.0f;
      // Under command 3 the mode stays, so the climb still measures its distance from the target
      // and not from the owner.
      if (command_ != 3) attackMode_ = 0;
    }
    // The acceleration grows as well, so the dive gets steadily faster: at one tick per frame, a
    // start of 20 with 0.5 gives 20.5, 21.2, 22.1.
    flySpeed_ += Scaled(flyAcceleration_);
    flyAcceleration_ += Scaled(0.2f);
    stateTimer_ += Scaled(1.0f);
  } else {
    const float dx = reference[0] - o.Position[0], dy = reference[1] - o.Position[1];
    // The climb ends 250 units away on the ground plane (250 * 250 = 62500), and Idle takes over
    // from there.
    if (dx * dx + dy * dy >= 62500.0f) SetState(SpiritState::Idle);
    flySpeed_ -= Scaled(1.0f);
  }
  // Set on each frame without waiting for the running action to end, so the attack pose starts at
  // once.
  o.CurrentAction = 3;
}

void CSPetDarkSpirit::Perch() {
  OBJECT& o = spirit_->Object;
  const float local[3] = {-10.0f, 0.0f, 10.0f};
  float arm[3];
  // If the owner's bone can't be found, the spirit keeps its last position but still takes the
  // owner's angles.
  if (BonePoint(owner_.Object, 37, local, arm))
    for (int i = 0; i < 3; ++i) o.Position[i] = arm[i];
  for (int i = 0; i < 3; ++i) o.Angle[i] = owner_.Object.Angle[i];
  o.Angle[2] -= 120.0f;
}

void CSPetDarkSpirit::ReturnToOwner() {
  OBJECT& o = spirit_->Object;
  if (flySpeed_ != 0.0f) {
    const float forward[3] = {0.0f, -flySpeed_, 0.0f};
    Fly(o, forward);
  }
  float shoulder[3];
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  // Without that bone it heads for a point 120 above the owner's position, so the return can still
  // finish.
  if (!BonePoint(owner_.Object, 42, origin, shoulder))
    for (int i = 0; i < 3; ++i) shoulder[i] = owner_.Object.Position[i] + (i == 2 ? 120.0f : 0.0f);
  const float t = TurnTowardPoint(o.Position, o.Angle, shoulder, flySpeed_, true);
  flySpeed_ += Scaled(1.0f);
  // Within 50 units it counts as arrived, and from the next Update Perch places it on the arm.
  if (t < 50.0f) SetState(SpiritState::Perched);
}

void CSPetDarkSpirit::Render(int mode) {
  OBJECT& o = spirit_->Object;
  if (status_) o.StatusByte = static_cast<uint8_t>(status_->Level & 0xFF);
  if (!o.Live) return;
  const bool visible =
      CharacterFrameServices().TestViewTrapezoid(o.Position[0] * 0.01f, o.Position[1] * 0.01f, -20.0f);
  // The view test takes tile units, hence the factor 0.01; the result is stored on the object as
  // well.
  o.Visible = visible ? 1 : 0;
  if (!visible) {
    // Out of view, any state but Return drops to Idle at low speed, which ends a dive or cast and
    // clears the timer.
    flySpeed_ = 3.0f;
    if (state_ != SpiritState::Return) SetState(SpiritState::Idle);
    return;
  }
  if (owner_.Object.Type == MODEL_PLAYER || o.Type == assets::MODEL_DARK_SPIRIT) {
    // Drawing comes first because the effects take their points from the bone matrices it leaves
    // behind.
    AnimateAndRenderObject(o, 0, 0, mode);
    RenderAttackEffects();
  }
}

void CSPetDarkSpirit::RenderAttackEffects() {
  OBJECT& o = spirit_->Object;
  IEffectSpawner& fx = GetEffectSpawner();
  // Covers the attack time from the previous update to this one, so a mark is tested against the
  // whole step.
  const client::FrameStepRange attack{attackTime_, priorAttackTime_};
  if (state_ == SpiritState::Dive) {
    if (attackTime_ <= 2.0 && TargetCharacter() != nullptr) {
      for (int i = 0; i < 10; ++i)
        fx.SpawnJointPaced(assets::BITMAP_LIGHT, o.Position, o.Position, o.Angle, 1, &o,
                           static_cast<float>(20 + SpiritRand() % 40));
      if (attack.Passes(1)) {
        const float angle[3] = {45.0f, static_cast<float>(SpiritRand() % 180 - 90), 0.0f};
        const float light[3] = {1.0f, 0.8f, 0.6f};
        fx.SpawnEffect(assets::MODEL_DARKLORD_SKILL, o.Position, angle, light, 3, &o);
      }
    }
    // High above its owner late in the dive, every second tick leaves a claw trail.
    if (attackTime_ > 3.0 && attack.PassesMultipleOf(2) && o.Position[2] > owner_.Object.Position[2] + 100.0f) {
      // An offset in the claw bone's own space, 50 units along its first axis, so the trail starts
      // beyond the joint and turns with it.
      const float tip[3] = {50.0f, 0.0f, 0.0f};
      float at[3];
      if (BonePoint(o, kClawBone, tip, at)) fx.SpawnEffect(assets::MODEL_AIR_FORCE, at, o.Angle, o.Light, 0, &o);
    }
  } else if (state_ == SpiritState::Cast) {
    const assets::BMD* model = FindLoadedModel(o.Type);
    if (attackTime_ <= 14.0 && model != nullptr) {
      // Sparks gather on every second bone while it casts.
      const float origin[3] = {0.0f, 0.0f, 0.0f};
      const float light[3] = {1.0f, 0.6f, 0.4f};
      // Takes the smaller of the two counts because the loop reads the Bones vector directly as
      // well as through BonePoint.
      const int bones = std::min<int>(model->NumBones, static_cast<int>(model->Bones.size()));
      // A random start at 0 or 1 picks the even or the odd bones for this draw, so over several
      // draws both halves spark.
      for (int b = SpiritRand() % 2; b <= kLastCastBone && b < bones; b += 2) {
        if (model->Bones[static_cast<size_t>(b)].EmptyBone) continue;
        float at[3];
        if (BonePoint(o, b, origin, at)) fx.SpawnParticlePaced(assets::BITMAP_LIGHT, at, o.Angle, light, 6, 1.3f);
      }
    }
    if (attack.Passes(15)) {
      if (CHARACTER* t = TargetCharacter()) {
        // The cast reaches out from its body to the target.
        if (model != nullptr) world::RenderMeshEffect(*model, 1, assets::BITMAP_LIGHT, 1, t->Object.Angle, &t->Object);
        SetState(SpiritState::Idle);
      }
      attackTime_ = priorAttackTime_ = 0.0;
    }
  }
}

void CSPetDarkSpirit::ShowStatusGlow() {
  OBJECT& o = spirit_->Object;
  const float angle[3] = {0.0f, 0.0f, 0.0f};
  // The joints use a zero angle here, while the burst below spawns three times as many with the
  // spirit's own angles.
  for (int i = 0; i < 5; ++i) GetEffectSpawner().SpawnJoint(assets::BITMAP_FLARE, o.Position, o.Position, angle, 2, &o, 40.0f);
}

void CSPetDarkSpirit::ShowStatusBurst() {
  OBJECT& o = spirit_->Object;
  for (int i = 0; i < 15; ++i)
    GetEffectSpawner().SpawnJoint(assets::BITMAP_FLARE, o.Position, o.Position, o.Angle, 2, &o, 40.0f);
}

// ---- Companion management --------------------------------------------------

namespace {

bool IsPetSuppressed(const CHARACTER& c) {
  const CMapManager& maps = GetMapManager();
  return maps.IsChaosCastleWorld() || maps.WorldActive == 190 || IsAngelPlayerNpc(c);
}

}  // namespace

void RemoveDarkSpirit(CHARACTER& character) {
  if (character.DarkSpirit == nullptr) return;
  auto* spirit = character.DarkSpirit;
  // Its claw effects outlive it without their owner.
  GetEffectSpawner().RemoveEffects(assets::MODEL_AIR_FORCE, &spirit->Object(), -1);
  // The effects have to be handled before this, since the call above uses the address of the
  // spirit's object to find them.
  delete spirit;
  // The other functions take null to mean no spirit, so the pointer must not keep the deleted
  // address.
  character.DarkSpirit = nullptr;
}

void CreateDarkSpirit(CHARACTER& character) {
  // The old spirit goes before the check, so a character for whom pets are suppressed ends up with
  // none.
  RemoveDarkSpirit(character);
  if (IsPetSuppressed(character)) return;
  character.DarkSpirit = new CSPetDarkSpirit(character);
}

void RefreshDarkSpirit(CHARACTER& character) {
  if (IsAngelPlayerNpc(character)) {
    RemoveDarkSpirit(character);
    return;
  }
  // Without the spirit item in this slot nothing changes, and an existing spirit stays.
  if (character.Weapon[1].Type != kDarkSpiritItemModel) return;
  RemoveDarkSpirit(character);
  character.DarkSpirit = new CSPetDarkSpirit(character);
}

void UpdateDarkSpirit(CHARACTER& character) {
  if (IsAngelPlayerNpc(character) || character.DarkSpirit == nullptr) return;
  character.DarkSpirit->Update();
}

void RenderDarkSpirit(CHARACTER& character) {
  if (IsAngelPlayerNpc(character) || character.DarkSpirit == nullptr) return;
  auto* spirit = character.DarkSpirit;
  // The hidden case returns before the status is touched, so the spirit keeps the record of its
  // last normal draw.
  if (Holds(character.Object, kHiddenBuff)) {
    spirit->Render(10);
    return;
  }
  // Only the hero's companions have status records; another character's
  // spirit draws without one rather than with the hero's.
  if (&character == Hero) spirit->SetStatus(HeroPetStatus(0));
  else spirit->ClearStatus();
  spirit->Render(0);
}

void DarkSpiritAttackReceived(CHARACTER& owner, int targetKey, int attackKind) {
  // A report for a character without a spirit is dropped.
  if (owner.DarkSpirit != nullptr) owner.DarkSpirit->StartAttack(targetKey, attackKind);
}

void DarkSpiritCommandReceived(CHARACTER& hero, int targetKey, int command) {
  if (hero.DarkSpirit != nullptr) hero.DarkSpirit->SetCommand(targetKey, command);
}

bool SendDarkSpiritCommand(CHARACTER& hero, int buttonId, const SpiritCommandInput& input, bool& clickUsed) {
  clickUsed = false;
  // Here the click stays unused and the result is false, so the caller can still give the click to
  // something else.
  if (hero.DarkSpirit == nullptr || !input.clickPending || buttonId < 120 || buttonId > 123) return false;
  const int kind = hero.DarkSpirit->Kind();
  // The button number less 120 is the command: 121 sends 1. These three go out without a target.
  if (buttonId < 123) {
    SendPetCommand(kind, buttonId - 120, kNoTarget);
  } else if (input.mayAttackSelected) {
    const CHARACTER* selected = input.selectedCharacter >= 0 ? GetCharacter(input.selectedCharacter) : nullptr;
    if (selected != nullptr && (selected->Object.Kind == 1 || selected->Object.Kind == 2))
      SendPetCommand(kind, 3, selected->Key);
  }
  // The click is used up even when button 123 found nothing to attack and sent no command.
  clickUsed = true;
  return true;
}

}  // namespace qx::world
