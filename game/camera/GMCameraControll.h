// The camera record the F10 and F11 keys flip outside the main scene: an
// enabled flag and a reset request; nothing else acts on them.
#pragma once

#include <cstdint>

namespace qx::game {

class CGMCameraControll {
 public:
  // Also clears the wheel steps of the frame.
  void ToggleEnabled();
  void RequestReset() { resetRequested_ = 1; }
  bool IsEnabled() const { return enabled_ != 0; }
  bool ResetRequested() const { return resetRequested_ != 0; }

 private:
  uint8_t resetRequested_ = 1;
  uint8_t enabled_ = 0;
  int32_t anchorX_ = -1;
  int32_t anchorY_ = -1;
  float fov_ = 35.0f;
  float yaw_ = -45.0f;
  float pitch_ = -48.5f;
  float heightOffset_ = 150.0f;
  float lift_ = 0.0f;
};

CGMCameraControll& GetCGMCameraControll();

}  // namespace qx::game
