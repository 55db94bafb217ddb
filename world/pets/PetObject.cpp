#include "world/pets/PetObject.h"

#include <cmath>

#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/MapObjectLook.h"
#include "world/ObjectRenderer.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterFrameServices.h"
#include "world/pets/PetAction.h"

namespace qx::world {

namespace {
constexpr int kHoveringModel = 8083;
constexpr float kPi = 3.14159265f;
}  // namespace

PetObject::PetObject() : object_(std::make_unique<OBJECT>()), createdAt_(std::chrono::steady_clock::now()) {}

PetObject::~PetObject() { Release(); }

double PetObject::GetElapsedMs() const {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - createdAt_).count());
}

const OBJECT* PetObject::OwnerObject() const {
  return object_ ? static_cast<const OBJECT*>(object_->Owner) : nullptr;
}

bool PetObject::Create(int itemType, int model, const float spawn[3], CHARACTER* owner, int subType, int slot) {
  if (owner == nullptr || IsAngelPlayerNpc(*owner) || !object_ || object_->Live) return false;
  createdAt_ = std::chrono::steady_clock::now();
  owner_ = owner;
  itemType_ = itemType;
  companionSlot_ = slot;
  OBJECT& o = *object_;
  const OBJECT& ownerObject = owner->Object;
  o.Type = static_cast<decltype(o.Type)>(model);
  o.Live = 1;
  o.Visible = 0;
  o.Owner = &owner->Object;
  o.SubType = subType;
  o.BlendMesh = -1;
  o.HiddenMesh = -1;  // a fresh record would hide mesh 0, the whole of most pet models
  o.BlendMeshLight = 1.0f;
  o.Scale = 0.7f;
  o.Alpha = 0.0f;
  o.AlphaTarget = 1.0f;
  for (int i = 0; i < 3; ++i) {
    o.Position[i] = spawn[i];
    o.Angle[i] = ownerObject.Angle[i];
    o.Light[i] = 3.0f;
  }
  o.AnimationFrame = 0.0f;
  o.PriorAnimationFrame = 0.0f;
  o.AnimationSpeed = 0.5f;
  if (model == kHoveringModel) {
    o.Position[1] += 60.0f * ownerObject.Scale;
  } else {
    const float a = static_cast<float>(client::Rand() % 32768) / 91.01945f * kPi / 180.0f;
    o.Position[0] += 100.0f * std::cos(a);
    o.Position[1] += 100.0f * std::sin(a);
  }
  return true;
}

void PetObject::SetScale(float scale) {
  if (object_) object_->Scale = scale;
}

void PetObject::SetBlendMesh(int blendMesh) {
  if (object_) object_->BlendMesh = blendMesh;
}

void PetObject::AddAction(int slot, const std::shared_ptr<PetAction>& action, float speed) {
  if (!action) return;
  actions_.try_emplace(slot, action);
  speeds_.try_emplace(slot, speed);
}

bool PetObject::IsOwner(const OBJECT* owner) const { return owner != nullptr && OwnerObject() == owner; }

bool PetObject::Matches(const OBJECT* owner, int itemType, int slot) const {
  return IsOwner(owner) && itemType == itemType_ && (slot < 0 || slot == companionSlot_);
}

void PetObject::Update(bool) {
  if (!object_ || owner_ == nullptr) return;
  OBJECT& o = *object_;
  if (IsAngelPlayerNpc(*owner_)) {
    o.Visible = 0;
    return;
  }
  const OBJECT* ownerObject = OwnerObject();
  if (!o.Live || ownerObject == nullptr) return;
  if (client::CurrentSceneId == client::kSceneMainGame && (!ownerObject->Live || ownerObject->Kind != 1)) {
    o.Live = 0;  // inert until it is deleted
    return;
  }
  StepObjectFade(&o);
  const double t = GetElapsedMs();
  const auto current = actions_.find(currentSlot_);
  if (current != actions_.end()) {
    if (auto action = current->second.lock()) action->Model(*this, *owner_, t);
    if (assets::BMD* model = assets::GetModel(o.Type)) {
      model->CurrentAction = o.CurrentAction;
      assets::PlayAnimation(*model, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, o.AnimationSpeed);
    }
  }
  bool move = true;
  if (currentSlot_ != appliedSlot_) {
    appliedSlot_ = currentSlot_;
    const auto speed = speeds_.find(currentSlot_);
    if (speed == speeds_.end()) move = false;
    else o.AnimationSpeed = speed->second;
  }
  if (move) {
    const auto action = actions_.find(currentSlot_);
    auto behaviour = action == actions_.end() ? nullptr : action->second.lock();
    if (!behaviour) {
      currentSlot_ = 0;
    } else {
      behaviour->Move(*this, *owner_, t);
    }
  }
  const auto sound = actions_.find(currentSlot_);
  if (sound != actions_.end()) {
    if (auto action = sound->second.lock()) action->Sound(*this, *owner_, t);
  }
}

void PetObject::Render(bool force) {
  if (!object_ || owner_ == nullptr) return;
  OBJECT& o = *object_;
  if (IsAngelPlayerNpc(*owner_)) {
    o.Visible = 0;
    return;
  }
  if (!o.Live) return;
  // The same view test as the characters': the point in cells against the
  // ground the camera sees, a little inside its edge.
  const bool visible =
      force || CharacterFrameServices().TestViewTrapezoid(o.Position[0] * 0.01f, o.Position[1] * 0.01f, -20.0f);
  o.Visible = visible ? 1 : 0;
  if (!visible) return;
  const OBJECT* ownerObject = OwnerObject();
  AnimateAndRenderObject(o, 0, 0, ownerObject != nullptr && ownerObject->Buffs.HasBuff(18) ? 10 : 0);
  const auto current = actions_.find(currentSlot_);
  if (current != actions_.end()) {
    if (auto action = current->second.lock()) action->Effect(*this, *owner_, GetElapsedMs());
  }
}

void PetObject::Release() {
  // The behaviours see the object while they free what it owns, so one
  // pet's release never frees another's effects.
  for (auto& [slot, weak] : actions_) {
    if (auto action = weak.lock()) action->Release(object_.get(), owner_);
  }
  if (object_) {
    object_->Live = 0;
    object_.reset();
  }
  actions_.clear();
  speeds_.clear();
}

}  // namespace qx::world
