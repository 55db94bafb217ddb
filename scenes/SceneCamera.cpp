/*
 * Moves the camera of the scenes outside the game slowly between fixed presets and writes the
 * result into one shared camera record. DriftSceneCamera feeds the frame clock into the shared
 * drift; its Step counts logic ticks, picks the next preset when the count runs out, moves the six
 * values and places the camera. Ticks decide when a preset changes, while the tick factor scales
 * the movement of each frame.
 */
#include "scenes/SceneCamera.h"

#include <cmath>
#include <cstdlib>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "scenes/SceneState.h"

namespace qx::scenes {

namespace {

// The first switch comes on the 40th logic tick of a fresh drift, later ones on every 128th.
constexpr int kFirstSwitchTicks = 39;  // the counter must exceed it
constexpr int kSwitchTicks = 127;
constexpr float kDriftSteps = 128.0f;
constexpr float kDriftFieldOfView = 45.0f;

// Offset x, y, z turned by the yaw of angles, written to out.
void TurnByYaw(const float offset[3], float yaw, float out[3]) {
  // Only the yaw enters the matrix, so the offset keeps its height and the pitch tilts the view
  // without moving the camera.
  const float angles[3] = {0.0f, 0.0f, yaw};
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(angles, rotation);
  client::RotateVectorInverse(offset, rotation, out);
}

}  // namespace

const float SceneCameraDrift::kPresets[kPresetCount][6] = {
    {0.0f, -1000.0f, 500.0f, -80.0f, 0.0f, 0.0f},   {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},
    {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},   {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},
    {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},   {200.0f, -800.0f, 250.0f, -87.0f, 0.0f, -10.0f},
};

SceneCamera& GetSceneCamera() {
  static SceneCamera camera;
  return camera;
}

void PlaceSceneCamera(const float target[3], const float offset[3], const float angles[3]) {
  SceneCamera& camera = GetSceneCamera();
  camera.angles[0] = 0.0f;
  camera.angles[1] = 0.0f;
  camera.angles[2] = angles[2];
  float turned[3];
  TurnByYaw(offset, angles[2], turned);
  for (int i = 0; i < 3; ++i) camera.position[i] = target[i] + turned[i];
  camera.angles[0] = angles[0];
}

// Only x and y get a velocity; height and angles stand still in linear mode. From y -1000 to -1100
// it is -100 / 128, about -0.78 per tick.
void SceneCameraDrift::AimVelocities() {
  for (int i = 0; i < 2; ++i) velocity_[i] = (kPresets[preset_][i] - values_[i]) / kDriftSteps;
}

void SceneCameraDrift::StartAt(const float values[6], int preset, int mode) {
  for (int i = 0; i < 6; ++i) values_[i] = values[i];
  preset_ = preset >= 0 && preset < kPresetCount ? preset : 0;
  mode_ = mode;
  ticks_ = 0;
  pickedNewPreset_ = false;
  AimVelocities();
}

void SceneCameraDrift::Step(const DriftInputs& in) {
  pickedNewPreset_ = false;
  // While the tour runs neither the counter nor the camera record is touched, so the drift later
  // resumes where it stopped.
  if (in.tourRunning) return;
  // -1 marks a drift that has not started: it begins on preset 0 and heads for preset 1 in linear
  // mode.
  if (ticks_ == -1) {
    for (int i = 0; i < 6; ++i) values_[i] = kPresets[0][i];
    preset_ = 1;
    mode_ = 1;
    AimVelocities();
    ticks_ = 0;
  }
  if (in.logicTick) ++ticks_;
  if (ticks_ > (firstSwitchDone_ ? kSwitchTicks : kFirstSwitchTicks)) {
    ticks_ = 0;
    if (!firstSwitchDone_) {
      // The first switch keeps preset and mode; AimVelocities below just spreads the remaining way
      // over another 128 steps.
      firstSwitchDone_ = true;
    } else if (in.scene == kSceneLogin) {
      pickedNewPreset_ = true;
      int (*random)() = in.random ? in.random : std::rand;
      // Gives 1 to 4: preset 0 is the starting place and 5 belongs to the other scenes.
      preset_ = random() % 4 + 1;
      mode_ = random() % 2;
    } else {
      pickedNewPreset_ = true;
      preset_ = 5;
      mode_ = 0;
    }
    AimVelocities();
  }
  const float f = static_cast<float>(in.tickFactor);
  if (mode_ == 1) {
    for (int i = 0; i < 2; ++i) values_[i] += velocity_[i] * f;
  } else {
    // A sixth of the way per tick, whatever the frame rate.
    const float ease = 1.0f - std::pow(5.0f / 6.0f, f);
    // Factor 1 closes 1/6 of the gap; two frames of factor 0.5 close about 0.087 each and leave
    // the same 5/6 of it.
    for (int i = 0; i < 6; ++i)
      values_[i] += (kPresets[preset_][i] - values_[i]) * ease;
  }
  SceneCamera& camera = GetSceneCamera();
  camera.fieldOfView = kDriftFieldOfView;
  const float target[3] = {0.0f, 0.0f, 0.0f};
  const float angles[3] = {values_[3], 0.0f, values_[5]};
  PlaceSceneCamera(target, values_, angles);
}

SceneCameraDrift& GetSceneCameraDrift() {
  static SceneCameraDrift drift;
  return drift;
}

bool DriftSceneCamera(bool tourRunning) {
  const client::SDKChrono& clock = client::SDKChrono::Instance();
  DriftInputs in;
  in.scene = CurrentSceneId;
  in.tourRunning = tourRunning;
  in.logicTick = clock.IsLogicTick();
  in.tickFactor = clock.TickFactor();
  SceneCameraDrift& drift = GetSceneCameraDrift();
  // Step clears the new-preset flag at its start, so the flag read below speaks for this call
  // alone.
  drift.Step(in);
  return drift.PickedNewPreset();
}

}  // namespace qx::scenes
