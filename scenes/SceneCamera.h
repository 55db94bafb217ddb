// The camera of the login and character scenes: its slow automatic drift
// between presets and the placement of a camera around a target.
#pragma once

namespace qx::scenes {

// The camera the 3D passes of the scenes read.
struct SceneCamera {
  float fieldOfView = 35.0f;  // degrees
  float position[3] = {};
  float angles[3] = {};  // degrees: x pitch, y, z yaw
};
SceneCamera& GetSceneCamera();

// Camera at target plus the offset turned by the yaw of angles; pitch from angles.x.
void PlaceSceneCamera(const float target[3], const float offset[3], const float angles[3]);

// What one drift step reads of the frame.
struct DriftInputs {
  int scene = 0;
  bool tourRunning = false;
  bool logicTick = false;
  double tickFactor = 1.0;
  int (*random)() = nullptr;  // null: the C runtime's rand
};

// The drift between the camera presets (offset x, y, z, pitch, angle y, yaw).
class SceneCameraDrift {
 public:
  static constexpr int kPresetCount = 6;
  static const float kPresets[kPresetCount][6];

  void Step(const DriftInputs& in);
  // Back to the state before the first step.
  void Reset() { *this = SceneCameraDrift(); }
  // Starts from values (offset x, y, z, pitch, angle y, yaw) heading for
  // preset in mode, its tick counter at 0.
  void StartAt(const float values[6], int preset, int mode);

  int PresetIndex() const { return preset_; }
  int Mode() const { return mode_; }  // 0 easing, 1 linear drift
  int TickCounter() const { return ticks_; }
  bool FirstSwitchDone() const { return firstSwitchDone_; }
  // The last step picked a new preset after the first switch (the login
  // stage plays its drift sound then).
  bool PickedNewPreset() const { return pickedNewPreset_; }
  const float* Values() const { return values_; }

 private:
  void AimVelocities();

  float values_[6] = {};
  float velocity_[2] = {};
  int preset_ = 0;
  int mode_ = 0;
  int ticks_ = -1;
  bool firstSwitchDone_ = false;
  bool pickedNewPreset_ = false;
};

SceneCameraDrift& GetSceneCameraDrift();
// One drift step of the login or character scene's move step from the frame
// clock, publishing the camera; true when it picked a new preset after the first.
bool DriftSceneCamera(bool tourRunning);

}  // namespace qx::scenes
