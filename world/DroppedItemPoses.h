// The resting pose of a dropped item by its model number: angles and scale.
#pragma once

namespace qx::world {

struct DroppedItemPose {
  int firstModel, lastModel;  // inclusive
  float angle[3];
  float scale;  // below 0: the object keeps its scale
};

inline constexpr float kKeepScale = -1.0f;

extern const DroppedItemPose kDroppedItemPoses[];
extern const int kDroppedItemPoseCount;

// The pose of a model, or null for the default (0, 0, -45) with the scale kept.
const DroppedItemPose* FindDroppedItemPose(int model);

}  // namespace qx::world
