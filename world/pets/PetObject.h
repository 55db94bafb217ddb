// One live pet: its own world object, its owner, its pet item type and
// companion slot, and the behaviour slots the pet table gave it.
#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "world/character/CharacterRecords.h"
#include "world/pets/CollectorState.h"

namespace qx::world {

class CHARACTER;
class PetAction;

class PetObject {
 public:
  PetObject();
  virtual ~PetObject();
  PetObject(const PetObject&) = delete;
  PetObject& operator=(const PetObject&) = delete;

  bool Create(int itemType, int model, const float spawn[3], CHARACTER* owner, int subType, int slot);
  void SetScale(float scale);
  void SetBlendMesh(int blendMesh);
  // Stores the behaviour and speed under the slot unless it has them already.
  void AddAction(int slot, const std::shared_ptr<PetAction>& action, float speed);
  bool IsOwner(const OBJECT* owner) const;
  // Owner, item type, and slot negative or the companion slot.
  bool Matches(const OBJECT* owner, int itemType, int slot) const;
  void Update(bool force);
  void Render(bool force);
  void Release();

  // Whole milliseconds since creation.
  double GetElapsedMs() const;
  OBJECT* Object() { return object_.get(); }
  const OBJECT* Object() const { return object_.get(); }
  CHARACTER* Owner() const { return owner_; }
  int ItemType() const { return itemType_; }
  int CompanionSlot() const { return companionSlot_; }
  // The speed the escorts move by, along the pet's local axes.
  float LocalVelocity[3] = {0.0f, 0.0f, 0.0f};
  // The collecting behaviours' round of this pet.
  CollectorState Collector;
  // Live and not turned inert (an owner that left, or released).
  bool IsLive() const { return object_ && object_->Live; }

 private:
  const OBJECT* OwnerObject() const;

  std::map<int, std::weak_ptr<PetAction>> actions_;
  std::map<int, float> speeds_;
  CHARACTER* owner_ = nullptr;
  std::unique_ptr<OBJECT> object_;
  int itemType_ = -1;
  int companionSlot_ = -1;
  int currentSlot_ = 0;
  int appliedSlot_ = 6;
  std::chrono::steady_clock::time_point createdAt_;
};

}  // namespace qx::world
