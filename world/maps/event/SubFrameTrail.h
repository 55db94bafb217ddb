// A weapon trail sampled between two drawn frames: the model is posed into
// the shared bone buffer at a run of sub-frames and each bone pair extends
// its trail at every step.
#pragma once

#include <initializer_list>

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {

struct TrailBones {
  int bone1, bone2;
  int id;  // the owner's trail (0 its first)
};

// steps sub-frames from start, each a tenth of the current action's play
// speed further on; returns the frame after the last step.
float SubFrameTrail(CHARACTER& character, OBJECT& object, assets::BMD& model, float start, int steps,
                    std::initializer_list<TrailBones> pairs, const float light[3], int kind);
// The play speed of the object's current action in the model (0 when the
// model has no such action).
float CurrentPlaySpeed(assets::BMD& model, const OBJECT& object);

}  // namespace qx::world
