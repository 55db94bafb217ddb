// What the monk skill effects read of their caster: the character it aims
// at, the play speed and key count of its model's actions, the points of its
// bones at its pose, and its model posed at a frame between two of its own.
#pragma once

#include <vector>

#include "world/CharacterLookup.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::world::effects {

// The owner's target: the live character at the pool index in the owner's
// LastChoice; null without an owner, with a negative or out-of-pool index,
// or when that character is not live.
CHARACTER* OwnerTarget(const OBJECT& effect);
// The play speed and key count of the action of the object's model; 0
// without a loaded model or such an action.
float ModelActionSpeed(int modelType, int action);
int ModelActionKeys(int modelType, int action);
// The world point of the bone of the object at its current pose with a
// local offset; false without its loaded model, bone matrices or the bone.
bool BoneOffsetPoint(const OBJECT& object, int bone, const float local[3], float out[3]);

// The object's model posed at a frame of its current animation (the prior
// frame, action, angle and head angle its own), for laying trails at frames
// between the ones drawn. Holds its own bone matrices: the object's stay as
// they are.
class FramePose {
 public:
  // False without the object's loaded model.
  bool Pose(const OBJECT& object, float frame);
  // The world point of a bone of the last pose; false outside the model.
  bool BonePoint(int bone, float out[3]) const;

 private:
  const OBJECT* object_ = nullptr;
  std::vector<float> matrices_;
};

}  // namespace qx::world::effects
