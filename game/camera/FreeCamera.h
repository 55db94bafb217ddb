// The free camera of the main scene: the middle-button orbit, the wheel
// zoom and the easing of the camera values towards their targets.
#pragma once

#include <cstdint>

namespace qx::game {

// The share of the remaining gap an eased camera value closes in a frame of
// the given tick factor (frame milliseconds / 40).
double CameraEaseFactor(double tickFactor);

// The zoom range of the target distance.
struct ZoomLimits {
  float low = 450.0f;
  float high = 2400.0f;
};
// 0.45 and 2.05 times a base distance (at least 1).
ZoomLimits ZoomLimitsForBase(float baseDistance);

// What the render step hands the free camera each frame.
struct FreeCameraInput {
  uint8_t valid = 0;
  uint8_t mouseOverInterface = 0;
  uint8_t buttonHeld = 0;  // the middle button
  uint8_t rotateAllowed = 1;
  uint8_t tiltAllowed = 1;
  float mouseX = 0.0f;  // 640 x 480 units
  float mouseY = 0.0f;
  int32_t wheel = 0;  // wheel steps of the frame
};

// The live values the update eases and the targets it moves.
struct FreeCameraValues {
  float& yaw;
  float& pitch;
  float& fov;
  float& distance;
  float& yawTarget;
  float& pitchTarget;
  float& fovTarget;
  float& distanceTarget;
};

class FreeCameraState {
 public:
  static constexpr float kPitchLow = -93.5f;
  static constexpr float kPitchHigh = -45.5f;
  static constexpr float kWheelStep = 125.0f;

  void Reset();
  void ClearAnchor() { anchorX_ = anchorY_ = -1; }
  // Disabling also makes the camera inactive.
  void SetEnabled(bool enabled);
  void SetActive(bool active) { active_ = active; }
  bool IsEnabled() const { return enabled_ != 0; }
  bool IsActive() const { return active_ != 0; }
  // The range ApplyZoom keeps the distance target in.
  void SetZoomLimits(ZoomLimits limits) { limits_ = limits; }
  const ZoomLimits& GetZoomLimits() const { return limits_; }

  // One frame: drag and wheel move the targets, the values ease towards them.
  void Update(const FreeCameraInput& input, const FreeCameraValues& v, double tickFactor);
  // Moves the target by the wheel steps (one notch away from the user comes
  // 125 units closer) and keeps it inside the zoom range.
  void ApplyZoom(int steps, float& distanceTarget) const;

 private:
  uint8_t initialised_ = 0;
  uint8_t enabled_ = 0;
  uint8_t active_ = 0;
  int32_t anchorX_ = -1;
  int32_t anchorY_ = -1;
  ZoomLimits limits_;
};

}  // namespace qx::game
