// What one collecting pet remembers between frames: the drop it is after and
// where it is in its follow, approach, pick-up and return round. Each pet
// keeps its own, so two collectors never chase each other's drop.
#pragma once

#include <cstdint>

namespace qx::world {

enum class CollecterState { Follow = 0, Approach = 1, PickUp = 2, Return = 3 };

struct CollectorState {
  int TargetSlot = 0;  // index in the dropped-item table
  float TargetPosition[3] = {0.0f, 0.0f, 0.0f};
  bool HasTarget = false;
  uint32_t RequestTime = 0;
  uint32_t StateTime = 0;
  CollecterState State = CollecterState::Follow;
  float CircleAngle = 0.0f;
  float DropCircleAngle = 0.0f;
  float BaseAnimationSpeed = 0.0f;  // the unicorn's, taken at its first move
};

}  // namespace qx::world
