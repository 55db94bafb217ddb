// The camera shake value effects write when something heavy lands: a pitch
// offset the main scene's camera adds to its view, damped every frame by the
// main scene's update. The last writer of a frame wins.
#pragma once

namespace qx::world::effects {

void SetCameraShake(float shake);
float CameraShake();

}  // namespace qx::world::effects
