/*
 * Passes water pushes to one replaceable receiver, held in a function-local static so that it is
 * constructed before its first use, even during start-up.
 */
#include "world/effects/WaterDisturbance.h"

namespace qx::world::effects {

namespace {
WaterDisturber& Disturber() {
  static WaterDisturber disturber;
  return disturber;
}
}  // namespace

void SetWaterDisturber(WaterDisturber disturber) { Disturber() = std::move(disturber); }

void DisturbWater(int cellX, int cellY, int radius, float strength) {
  if (Disturber()) Disturber()(cellX, cellY, radius, strength);
}

}  // namespace qx::world::effects
