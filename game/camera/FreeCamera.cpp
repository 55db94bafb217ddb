/*
 * Turns mouse drag and wheel steps into targets for yaw, pitch and distance, then moves the live
 * values part of the way there. Update writes straight into the caller's floats through
 * references; the state itself holds flags, the zoom range and the last mouse position. The first
 * Update after a Reset copies the live values into their targets, so no easing starts from stale
 * ones.
 */
#include "game/camera/FreeCamera.h"

#include <algorithm>
#include <cmath>

namespace qx::game {

// The base sits a hair below 0.95, as the float 0.95 widened to a double.
double CameraEaseFactor(double tickFactor) { return 1.0 - std::pow(0.9499999992549419, 2.4 * tickFactor); }

ZoomLimits ZoomLimitsForBase(float baseDistance) {
  const float b = std::max(baseDistance, 1.0f);
  return {b * 0.45f, b * 2.05f};
}

void FreeCameraState::Reset() {
  initialised_ = 0;
  enabled_ = 0;
  active_ = 0;
  ClearAnchor();
  limits_ = ZoomLimits{};
}

void FreeCameraState::SetEnabled(bool enabled) {
  enabled_ = enabled ? 1 : 0;
  if (!enabled) active_ = 0;
}

void FreeCameraState::ApplyZoom(int steps, float& distanceTarget) const {
  // Positive steps shrink the distance: from 1000, two steps give 750.
  const float target = distanceTarget - static_cast<float>(steps) * kWheelStep;
  if (target > limits_.high) distanceTarget = limits_.high;
  else if (target < limits_.low) distanceTarget = limits_.low;
  else distanceTarget = target;
}

void FreeCameraState::Update(const FreeCameraInput& input, const FreeCameraValues& v, double tickFactor) {
  if (!initialised_) {
    initialised_ = 1;
    ClearAnchor();
    v.yawTarget = v.yaw;
    v.pitchTarget = v.pitch;
    v.fovTarget = v.fov;
    v.distanceTarget = v.distance;
  }
  const int mouseX = static_cast<int>(input.mouseX);
  const int mouseY = static_cast<int>(input.mouseY);
  if (enabled_ && active_ && input.valid && !input.mouseOverInterface) {
    // -1 means no anchor yet; taking the current position makes the first drag delta 0.
    if (anchorX_ == -1) anchorX_ = mouseX;
    if (anchorY_ == -1) anchorY_ = mouseY;
    if (input.buttonHeld) {
      const int dx = anchorX_ - mouseX;
      const int dy = mouseY - anchorY_;
      if (dx != 0 && input.rotateAllowed) v.yawTarget += static_cast<float>(dx);
      if (dy != 0 && input.tiltAllowed)
        v.pitchTarget = std::clamp(v.pitchTarget + static_cast<float>(dy), kPitchLow, kPitchHigh);
    }
    if (input.wheel != 0) ApplyZoom(input.wheel, v.distanceTarget);
  }
  // Wrapping target and value together keeps the easing from spinning round.
  if (v.yawTarget >= 360.0f) {
    v.yawTarget -= 360.0f;
    v.yaw -= 360.0f;
  }
  if (v.yawTarget <= -360.0f) {
    v.yawTarget += 360.0f;
    v.yaw += 360.0f;
  }
  // At tick factor 1 this is about 0.116, so a gap of 100 shrinks to about 88.
  const float k = static_cast<float>(CameraEaseFactor(tickFactor));
  v.fov += k * (v.fovTarget - v.fov);
  v.pitch += k * (v.pitchTarget - v.pitch);
  v.yaw += k * (v.yawTarget - v.yaw);
  v.distance += k * (v.distanceTarget - v.distance);
  // Stored even without a drag, so the next delta covers one frame of movement.
  anchorX_ = mouseX;
  anchorY_ = mouseY;
}

}  // namespace qx::game
