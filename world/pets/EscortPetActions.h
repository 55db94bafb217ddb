// The escort behaviours: kinds 1 (stand) and 3 (demon) hover over the
// owner's head and chase it when left behind; kind 2 circles the owner.
#pragma once

#include "world/pets/PetAction.h"

namespace qx::world {

// The hover-and-chase step both hovering kinds share; the placed pet of a
// far owner rises by placedHeight (kind 1: 200) or stays at its feet (-1).
void HoverAndChase(PetObject& pet, const OBJECT& owner, float placedHeight, float tickFactor);
// The circling step at elapsed time t.
void CircleOwner(OBJECT& pet, const OBJECT& owner, double t, float tickFactor);

class PetActionStand final : public PetAction {
 public:
  // Frees the pet's own effects 418.
  bool Release(OBJECT* pet, CHARACTER* owner) override;
  bool Move(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
  // Sprites at its bones and a glow effect under its body.
  bool Effect(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
};

class PetActionRound final : public PetAction {
 public:
  bool Move(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
};

class PetActionDemon final : public PetAction {
 public:
  // Frees the pet's own effects 32260 and 32393.
  bool Release(OBJECT* pet, CHARACTER* owner) override;
  bool Model(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
  bool Move(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
  // Pulsing sprites and particles at its bones.
  bool Effect(PetObject& pet, CHARACTER& owner, double elapsedMs) override;
};

}  // namespace qx::world
