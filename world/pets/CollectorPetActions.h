// The collecting behaviours, kinds 4 to 8: the pet follows its owner and,
// when a Zen drop lies near the owner, flies to it, hovers over it while the
// hero's client asks for the pick-up, and flies back. The wisp (kind 8) only
// follows.
#pragma once

#include "world/pets/PetAction.h"

namespace qx::world {

inline constexpr int kZenItemType = 14 * 512 + 15;

// How the kinds of the family differ.
struct CollectorTraits {
  bool searchesDrops = true;
  float circleRate = 3.14159265f / 2000.0f;      // radians per elapsed ms of the owner circle
  float dropCircleRate = 3.14159265f / 1000.0f;  // and of the circle over the drop
  float heightOverOwner = 20.0f;
  bool heightScalesWithOwner = false;
  float fixedLeash = 0.0f;  // 0: three times the work range
  bool followsCirclePoint = true;
  float followThreshold = 10.0f;
  float approachTurnThreshold = 10.0f;
  float returnThreshold = 10.0f;
  bool onlyFollows = false;      // the wisp: the leash and the follow state only
  bool walksWhenFar = false;     // the wisp's stand and walk actions
  bool scalesAnimation = false;  // the unicorn's slower stand and faster walk
};

// One frame of a collecting pet with its own state, at the given elapsed
// time and tick factor.
void CollectorMove(PetObject& pet, const CollectorTraits& traits, double elapsedMs, float tickFactor);

class CollectingPetAction : public PetAction {
 public:
  explicit CollectingPetAction(const CollectorTraits& traits) : traits_(traits) {}
  bool Move(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
  // The return flight's whirr, every update of it.
  bool Sound(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
  const CollectorTraits& Traits() const { return traits_; }

 private:
  CollectorTraits traits_;
};

class PetActionCollecter final : public CollectingPetAction {
 public:
  PetActionCollecter();
  bool Release(OBJECT* pet, CHARACTER* owner) override;
  // Its golden glow, brighter while it fetches, and its trail on the way back.
  bool Effect(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
};

class PetActionCollecterAdd : public CollectingPetAction {
 public:
  PetActionCollecterAdd();
  bool Release(OBJECT* pet, CHARACTER* owner) override;
  bool Effect(PetObject& pet, CHARACTER& owner, double elapsedMs) override;

 protected:
  explicit PetActionCollecterAdd(const CollectorTraits& traits) : CollectingPetAction(traits) {}
};

class PetActionUnicorn final : public CollectingPetAction {
 public:
  PetActionUnicorn();
  bool Release(OBJECT* pet, CHARACTER* owner) override;
  bool Effect(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
};

class PetActionCollecterSkeleton final : public PetActionCollecterAdd {
 public:
  PetActionCollecterSkeleton();
  bool Release(OBJECT*, CHARACTER*) override { return false; }
  // Green eyes and joints, and a smoke from its jaw while its owner stands idle.
  bool Effect(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
};

class PetActionWisp final : public PetActionCollecterAdd {
 public:
  PetActionWisp();
  bool Release(OBJECT*, CHARACTER*) override { return false; }
  // The model's own table effects, and a burst of light once the owner's
  // pet event flag reads 1.
  bool Effect(PetObject& pet, CHARACTER& owner, double tick) override;
};

}  // namespace qx::world
