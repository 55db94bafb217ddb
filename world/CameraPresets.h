// The per-world camera preset of the login and character-selection views:
// angles, position, a distance pair and fields of view read from the world
// folder's "Camera_Angle_Position.bmd" when a world loads.
#pragma once

#include <string>

namespace qx::world {

class CCameraManager {
 public:
  static CCameraManager& GetInstance();

  // Reads "Data\<folder>\Camera_Angle_Position.bmd"; a missing or empty file
  // leaves the preset not loaded and the other values as they were. A key
  // the file lacks takes its initial value, so a missing distance never
  // collapses the far plane.
  void Load(const std::string& folder);
  // The preset from INI text, as Load reads it from the file.
  void LoadText(const std::string& text);
  bool IsLoaded() const { return loaded_; }
  void GetAngles(float* out) const;
  void GetPosition(float* out) const;
  // FOV1..FOV9 for resolution preference indices 0..8, else "FOV".
  float GetFovFor(int resolution) const;
  // GetFovFor of the registry value "Resolution".
  float GetFov() const;
  // x × distance × z distance × scale.
  float GetScaledDistance(float x) const { return x * distance_ * zDistance_ * scale_; }
  // Back to the values of the start of the run.
  void Reset() { *this = CCameraManager{}; }

 private:
  bool loaded_ = false;
  float scale_ = 1.0f;
  float fov_ = 35.0f;
  float fovByResolution_[9] = {};
  float distance_ = 1000.0f;
  float zDistance_ = 35.0f;
  float angles_[3] = {};
  float position_[3] = {};
};

// The registry value "Resolution"; -1 when it is not stored.
int ReadResolutionPreference();

}  // namespace qx::world
