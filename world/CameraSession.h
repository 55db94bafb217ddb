// The main-scene camera's saved target (yaw, pitch, distance), kept across
// runs in ".\Data\CameraSession.ini", section "MainScene".
#pragma once

namespace qx::world {

inline constexpr const char* kCameraSessionFile = ".\\Data\\CameraSession.ini";

struct CameraSessionTarget {
  float yaw = -45.0f;
  float pitch = -48.5f;
  float distance = 1000.0f;
};

// Updates the target from the file; false (target untouched) for a null
// target or a session that is not enabled. A missing key keeps the current
// value rounded to three decimals; text that is no finite number gives 0.
bool LoadCameraSession(CameraSessionTarget* target);
// Writes "Enabled" 1 and the three values with three decimals; false with a
// log line when the file cannot be written.
bool SaveCameraSession(const CameraSessionTarget* target);

}  // namespace qx::world
