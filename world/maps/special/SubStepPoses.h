// The poses between the last drawn frame and this one, for the effects the
// special world monsters lay along a swing: the model's shared bones are
// posed at ten steps of a tenth of the action's play speed, starting one
// play step back, and points are read from the pose of each step.
#pragma once

#include <functional>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// The play speed of the model's action; 0 for a missing action.
float ActionPlaySpeed(assets::BMD& model, int action);

// Poses the shared bones at each of the ten sub-steps and calls atStep
// with its number (0..9); the object's angle is put back afterwards, so
// atStep may turn it for the next step.
void WalkSubSteps(OBJECT& object, assets::BMD& model, const std::function<void(int step)>& atStep);

// Poses the shared bones one play step behind the drawn body.
void PoseOneStepBack(OBJECT& object, assets::BMD& model);

// A point in the space of a bone of the shared pose, placed in the world;
// false for a bone the model does not have.
bool SharedPosePoint(const assets::BMD& model, int bone, float x, float y, float z, float out[3]);

}  // namespace qx::world
