/*
 * Runs six effect types in two groups. The holy item, protection and restraint are carried: each
 * frame LiveOwner confirms the owner and keeps the life up, then the step places the effect on a
 * bone or at the owner's position. The change-up types live for a fixed time: one sends out flares
 * and magic, one spawns further rings of its own type, and one is a cylinder that follows its
 * owner or grows. The steps return true even after clearing Live.
 */
#include "world/effects/EventCarriedEffects.h"

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace {

// This and the top-up below amount to a life without end: in practice a carried effect stops when
// LiveOwner or OwnerBonePoint clears Live.
constexpr double kCarriedLife = 9999999.0;
constexpr double kCarriedTopUp = 999999.0;

void White(float light[3]) { light[0] = light[1] = light[2] = 1.0f; }

void PlayOn(OBJECT& e, assets::BMD& model, float divisor) {
  assets::PlayAnimation(model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / divisor);
}

void SetUpCarried(OBJECT& e, const EffectSpawnArgs&) { family::SetLife(e, kCarriedLife); }

// The owner's bone point, false (and the effect ends) when the owner cannot give it.
bool OwnerBonePoint(OBJECT& e, int minBones, int bone, const float local[3], assets::BMD*& model) {
  // The owner is used without a null test, so LiveOwner must have returned one first. model is
  // written before the checks and may be null when this returns false.
  auto* owner = static_cast<OBJECT*>(e.Owner);
  model = FindLoadedModel(owner->Type);
  const client::Matrix34* bones = owner->GetBoneBuffer();
  // minBones is one more than the bone index, 21 for bone 20. The buffer is checked as well, since
  // it may hold fewer bones than the model and the index would then read past its end.
  if (model == nullptr || model->NumBones < minBones || bones == nullptr || owner->BoneBufferCount() <= bone) {
    e.Live = 0;
    return false;
  }
  BonePointAtOrigin(*model, bones, bone, local, owner->Position, e.Position);
  return true;
}

// The carried types end with an absent owner; they keep their life topped up.
OBJECT* LiveOwner(OBJECT& e) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (owner == nullptr || owner->Live == 0) {
    e.Live = 0;
    return nullptr;
  }
  // A life of 9.5 jumps to 999999, then counts down again. Callers must stop at a null return, as
  // the effect has then been ended.
  if (e.LifeTime.current < 10.0) family::SetLife(e, kCarriedTopUp);
  return owner;
}

bool StepHolyItem(OBJECT& e, int, EffectFrame&) {
  if (LiveOwner(e) == nullptr) return true;
  static constexpr float kOffset[3] = {70.0f, 0.0f, 0.0f};
  assets::BMD* ownerModel = nullptr;
  if (!OwnerBonePoint(e, 21, 20, kOffset, ownerModel)) return true;
  White(e.Light);
  PlayOn(e, *ownerModel, 3.0f);
  return true;
}

bool StepProtection(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = LiveOwner(e);
  if (owner == nullptr) return true;
  static constexpr float kOffset[3] = {-23.0f, 0.0f, 0.0f};
  assets::BMD* ownerModel = nullptr;
  if (!OwnerBonePoint(e, 3, 2, kOffset, ownerModel)) return true;
  White(e.Light);
  for (int i = 0; i < 3; ++i) e.Angle[i] = owner->Angle[i];
  e.Alpha = 0.3f;
  e.Scale = 1.0f;
  // Without its own loaded model the aura is still placed but neither animates nor sends the shock
  // wave, which starts at the owner's position and not at the bone.
  if (assets::BMD* own = FindLoadedModel(e.Type)) {
    own->SetBodyLight(e.Light);
    PlayOn(e, *own, 3.0f);
    GetEffectSpawner().SpawnEffectPaced(assets::BITMAP_SHOCK_WAVE, owner->Position, e.Angle, e.Light, 10, owner);
  }
  return true;
}

bool StepRestraint(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = LiveOwner(e);
  if (owner == nullptr) return true;
  White(e.Light);
  for (int i = 0; i < 3; ++i) {
    // No bones are read here, so restraint does not need the owner's model or bone buffer as the
    // other two do.
    e.Position[i] = owner->Position[i];
    e.Angle[i] = owner->Angle[i];
  }
  e.Alpha = 0.6f;
  e.Scale = 1.0f;
  if (assets::BMD* own = FindLoadedModel(e.Type)) PlayOn(e, *own, 3.0f);
  return true;
}

void SetUpChangeUp(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, 100.0);
  e.BlendMesh = -2;
  e.Scale = 0.7f;
  e.Position[2] += 22.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  if (e.SubType == 1) {
    family::SetLife(e, 10.0);
    e.Scale = 0.4f;
    e.BlendMeshLight = 0.7f;
  }
}

bool StepChangeUp(OBJECT& e, int, EffectFrame&) {
  // Following the owner and spawning both happen on even LifeFrames only.
  if ((e.LifeFrames & 1) == 0) {
    const auto* owner = static_cast<const OBJECT*>(e.Owner);
    if (e.SubType == 2 && owner != nullptr) {
      e.Position[0] = owner->Position[0];
      e.Position[1] = owner->Position[1];
      e.Position[2] = GetTerrainHeight(e.Position[0], e.Position[1]) + 22.0f;
    }
    const float x = e.Position[0] + static_cast<float>(client::Rand() % 200) - 100.0f;
    const float y = e.Position[1] + static_cast<float>(client::Rand() % 200) - 100.0f;
    const float p[3] = {x, y, e.Position[2] - 200.0f};
    if (e.SubType == 0 || e.SubType == 2) {
      GetEffectSpawner().SpawnJointPaced(assets::BITMAP_FLARE, p, p, e.Angle, 50, nullptr, 40.0f);
      // Magic joins the flares until 40 ticks are left, the first 60 of the 100.
      if (e.LifeTime.current > 40.0) {
        static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
        EffectSpawnArgs magic;
        magic.type = assets::BITMAP_MAGIC;
        magic.position = e.Position;
        magic.angle = e.Angle;
        magic.light = kWhite;
        magic.subType = 4;
        magic.owner = &e;
        magic.characterIndex = 4;
        SpawnEffectPaced(magic);
      }
    }
  }
  // In the last tick it is Hero, not Owner, that is put back to standing; the test can hold on
  // several frames when a tick spans them.
  if (e.LifeTime.current <= 1.0 && e.SubType == 0 && Hero != nullptr) SetCharacterStandAction(*Hero);
  if (e.SubType == 0 || e.SubType == 2)
    if (assets::BMD* own = FindLoadedModel(e.Type)) PlayOn(e, *own, 3.0f);
  return true;
}

void SetUpRings(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, e.SubType <= 2 ? 80.0 : 100.0);
  e.BlendMesh = -2;
  e.Scale = 0.9f;
  e.Position[2] += 12.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
}

bool StepRings(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) {
    int ring = 0;
    if (e.LifeTime.Passes(100))
      ring = 1;
    else if (e.LifeTime.Passes(70))
      ring = 2;
    // Only subtype 0 spawns, so the rings it makes of its own type make no more. Each goes through
    // SetUpRings and is raised again: an emitter spawned at height 100 sits at 112 and its rings
    // at 124.
    if (ring != 0) SpawnEffect(assets::MODEL_CHANGE_UP_NASA, e.Position, e.Angle, e.Light, ring, &e);
    if (e.LifeTime.Passes(40)) SpawnEffect(assets::MODEL_CHANGE_UP_NASA, e.Position, e.Angle, e.Light, 3, &e);
    e.BlendMeshLight = static_cast<float>(e.LifeTime.current * 0.01);
  } else if (e.SubType <= 3) {
    // With a life of 80 a ring grows from 0.9 to about 2.5 while its light falls from 0.4 to 0;
    // subtype 3, with 100, starts at 0.5 and reaches 2.9.
    e.Scale += TickScaled(0.02);
    e.BlendMeshLight = static_cast<float>(e.LifeTime.current * 0.005);
  }
  return true;
}

void SetUpCylinder(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, 100.0);
  e.BlendMesh = -2;
  e.Scale = 0.9f;
  e.Direction[0] = e.Direction[1] = 0.0f;
  // The common tail lifts the cylinder along this. Subtype 2 does not keep the climb while it has
  // an owner, as its step sets the height back to the terrain each frame.
  e.Direction[2] = 1.0f;
  if (e.SubType == 1) {
    family::SetLife(e, 10.0);
    e.Light[0] = e.Light[1] = e.Light[2] = 0.0f;
    e.Scale = 0.1f;
  }
}

bool StepCylinder(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (e.SubType == 2 && owner != nullptr) {
    e.Position[0] = owner->Position[0];
    e.Position[1] = owner->Position[1];
    e.Position[2] = GetTerrainHeight(e.Position[0], e.Position[1]);
  } else if (e.SubType == 1) {
    // Over its ten ticks this one grows from 0.1 to 0.9, the size the others start with, while its
    // light fades from 0.15.
    e.BlendMeshLight = static_cast<float>(e.LifeTime.current * 0.015);
    e.Scale += TickScaled(0.08);
  }
  return true;
}

}  // namespace

void RegisterEventCarriedEffects() {
  for (int type : {assets::MODEL_CURSEDTEMPLE_HOLYITEM, assets::MODEL_CURSEDTEMPLE_PRODECTION_SKILL, assets::MODEL_CURSEDTEMPLE_RESTRAINT_SKILL}) SetEffectSetup(type, SetUpCarried);
  SetEffectStep(assets::MODEL_CURSEDTEMPLE_HOLYITEM, StepHolyItem);
  SetEffectStep(assets::MODEL_CURSEDTEMPLE_PRODECTION_SKILL, StepProtection);
  SetEffectStep(assets::MODEL_CURSEDTEMPLE_RESTRAINT_SKILL, StepRestraint);
  SetEffectSetup(assets::MODEL_CHANGE_UP_EFF, SetUpChangeUp);
  SetEffectStep(assets::MODEL_CHANGE_UP_EFF, StepChangeUp);
  SetEffectSetup(assets::MODEL_CHANGE_UP_NASA, SetUpRings);
  SetEffectStep(assets::MODEL_CHANGE_UP_NASA, StepRings);
  SetEffectSetup(assets::MODEL_CHANGE_UP_CYLINDER, SetUpCylinder);
  SetEffectStep(assets::MODEL_CHANGE_UP_CYLINDER, StepCylinder);
}

}  // namespace qx::world::effects
