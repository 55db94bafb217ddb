// A pet behaviour kind: one shared instance per kind; what a pet needs to
// remember lives in its object (or its PetObject). The base does nothing.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;
class PetObject;

class PetAction {
 public:
  virtual ~PetAction() = default;
  // The pet object is null when the pet is being released.
  virtual bool Release(OBJECT* /*pet*/, CHARACTER* /*owner*/) { return false; }
  virtual bool Model(PetObject& /*pet*/, CHARACTER& /*owner*/, double /*elapsedMs*/) { return false; }
  virtual bool Move(PetObject& /*pet*/, CHARACTER& /*owner*/, double /*elapsedMs*/) { return false; }
  virtual bool Effect(PetObject& /*pet*/, CHARACTER& /*owner*/, double /*elapsedMs*/) { return false; }
  virtual bool Sound(PetObject& /*pet*/, CHARACTER& /*owner*/, double /*elapsedMs*/) { return false; }
};

}  // namespace qx::world
