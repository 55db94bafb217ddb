// The bow and crossbow missiles: the plain arrow and its steel, thunder,
// laser, V, saw, nature, wing and bomb variants. Each starts at the shooter's
// hand, flies along its heading and ends through the missile hit test.
#pragma once

#include <functional>

namespace qx::world::effects {

// Registers the arrows' set-ups and per-frame steps with the effect pool.
void RegisterArrowEffects();

// Where the heavy bolt's landing writes the camera's shake (the value the
// camera adds to its view, damped by the main scene); until the camera
// registers a sink, the landing shakes nothing.
void SetCameraShakeSink(std::function<void(float shake)> sink);

}  // namespace qx::world::effects
