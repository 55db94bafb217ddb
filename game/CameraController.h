// The game camera controller: it mirrors the camera record and the game
// camera values the scene camera steps write, adds the free camera's orbit
// and zoom on top, keeps the first main-scene view as the base view and the
// player's preferred view in ".\Data\CameraSession.ini".
#pragma once

#include "game/camera/FreeCamera.h"
#include "graphics/RendererCamera.h"

namespace qx::game {

// The main-scene camera values the scene camera steps and the 3D pass read.
struct GameCameraValues {
  float fov = 35.0f;
  float pitch = -48.5f;
  float heightOffset = 150.0f;  // subtracted from the distance to get the camera height
  float targetDistance = 1000.0f;
  float distance = 1000.0f;
};

struct FreeCameraTargets {
  float fov = 35.0f;
  float yaw = -45.0f;
  float pitch = -48.5f;
  float heightOffset = 150.0f;
};

// Where the controller reads and writes the camera it mirrors: the scene
// cameras register theirs; without one it keeps the renderer camera and a
// plain record of game values.
class ICameraRendererState {
 public:
  virtual ~ICameraRendererState() = default;
  virtual void Read(client::graphics::CameraRecord& camera, GameCameraValues& game) = 0;
  virtual void Write(const client::graphics::CameraRecord& camera, const GameCameraValues& game) = 0;
};
// Null puts the plain one back.
void SetCameraRendererState(ICameraRendererState* state);

class CameraController {
 public:
  CameraController() { Reset(); }
  // Every field back to its initial value, the session not tried.
  void Reset();

  void CaptureFromRenderer();
  void ApplyToRenderer();
  void SyncRenderCopy() { renderCopy_ = current_; }
  void TakeSnapshot();
  void TakeSnapshotOnce() {
    if (!snapshotValid_) TakeSnapshot();
  }
  void DiscardSnapshot() { snapshotValid_ = false; }
  bool HasSnapshot() const { return snapshotValid_; }
  // False when there is no base view.
  bool RestoreSnapshot();
  // The base view's distance, the live one before the base view exists.
  float GetBaseDistance() const { return snapshotValid_ ? snapshot_.game.distance : game_.distance; }

  void LoadSession();
  void SaveSession();
  // Puts the saved view into targets and values; false without a session.
  bool ApplySession();
  bool SessionLoaded() const { return sessionLoaded_; }

  // One main-scene frame of the free camera over the captured values: the
  // zoom range follows the base view, the height offset follows the pitch,
  // and the result goes to the renderer. The wheel steps used are cleared.
  void UpdateFreeCamera(const FreeCameraInput& input, double tickFactor);

  void SetInput(const FreeCameraInput& input) { input_ = input; }
  const FreeCameraInput& GetInput() const { return input_; }
  FreeCameraState& GetFreeCamera() { return free_; }
  client::graphics::CameraRecord& Current() { return current_; }
  GameCameraValues& Game() { return game_; }
  FreeCameraTargets& Targets() { return targets_; }
  client::graphics::CameraRecord& RenderCopy() { return renderCopy_; }

  // The renderer's zoom reader: active while the main scene has a base view.
  bool IsActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  float CurrentDistance() const { return game_.distance; }
  void SetCurrentDistance(float distance) { game_.distance = distance; }

 private:
  struct Snapshot {
    client::graphics::CameraRecord current;
    GameCameraValues game;
    FreeCameraTargets targets;
    client::graphics::CameraRecord renderCopy;
  };

  client::graphics::CameraRecord current_;
  GameCameraValues game_;
  FreeCameraTargets targets_;
  client::graphics::CameraRecord renderCopy_;
  bool snapshotValid_ = false;
  Snapshot snapshot_;
  bool sessionTried_ = false;
  bool sessionLoaded_ = false;
  float sessionYaw_ = -45.0f;
  float sessionPitch_ = -48.5f;
  float sessionDistance_ = 1000.0f;
  FreeCameraInput input_;
  FreeCameraState free_;
  bool active_ = false;
};

// The one controller; the first call loads the session.
CameraController& GetCameraController();
// The one controller's distances as the renderer reads them.
client::graphics::CameraDistances ReadCameraDistances();

}  // namespace qx::game
