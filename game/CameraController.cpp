/*
 * Keeps the camera's current values beside their targets, lets a FreeCameraState work on them each
 * update and hands the result to the renderer. Changes are made on the members first and then
 * written out by ApplyToRenderer through the replaceable g_state. Two remembered views sit beside
 * the live one: a snapshot held in memory, whose presence also switches the zoom limits to the
 * base distance, and a session view loaded and saved through world functions. GetCameraController
 * hands out one shared controller.
 */
#include "game/CameraController.h"

#include <algorithm>

#include "app/InputState.h"
#include "platform/ClientLogWrite.h"
#include "world/CameraSession.h"

namespace qx::game {

namespace {

// The default state: the camera record lives in the renderer, while the game values are kept in
// this object. Read returns those of the last Write, or defaults before one.
class PlainCameraRendererState final : public ICameraRendererState {
 public:
  void Read(client::graphics::CameraRecord& camera, GameCameraValues& game) override {
    camera = client::graphics::GetRendererCamera();
    game = game_;
  }
  void Write(const client::graphics::CameraRecord& camera, const GameCameraValues& game) override {
    client::graphics::GetRendererCamera() = camera;
    game_ = game;
  }

 private:
  GameCameraValues game_;
};

PlainCameraRendererState g_plainState;
ICameraRendererState* g_state = &g_plainState;

}  // namespace

// Null brings back the built-in state, so g_state can be used without a test. The object is not
// owned and must live as long as it is set.
void SetCameraRendererState(ICameraRendererState* state) { g_state = state != nullptr ? state : &g_plainState; }

// Sets the members back without writing to the renderer. With sessionTried_ false again, the next
// ApplySession loads the saved view anew.
void CameraController::Reset() {
  current_ = client::graphics::CameraRecord{};
  game_ = GameCameraValues{};
  targets_ = FreeCameraTargets{};
  renderCopy_ = current_;
  snapshotValid_ = false;
  snapshot_ = Snapshot{};
  sessionTried_ = sessionLoaded_ = false;
  sessionYaw_ = -45.0f;
  sessionPitch_ = -48.5f;
  sessionDistance_ = 1000.0f;
  input_ = FreeCameraInput{};
  free_.Reset();
  active_ = false;
}

void CameraController::CaptureFromRenderer() { g_state->Read(current_, game_); }

void CameraController::ApplyToRenderer() {
  renderCopy_ = current_;
  g_state->Write(current_, game_);
}

void CameraController::TakeSnapshot() {
  // Refreshed first, so the stored copy matches current_ even if that changed since the last
  // apply.
  renderCopy_ = current_;
  snapshot_ = {current_, game_, targets_, renderCopy_};
  snapshotValid_ = true;
}

bool CameraController::RestoreSnapshot() {
  if (!snapshotValid_) return false;
  current_ = snapshot_.current;
  game_ = snapshot_.game;
  targets_ = snapshot_.targets;
  renderCopy_ = snapshot_.renderCopy;
  // The anchor and the pending wheel steps belong to the view being left, so they are dropped. The
  // snapshot stays valid and can be restored again.
  free_.ClearAnchor();
  input_.wheel = 0;
  ApplyToRenderer();
  return true;
}

void CameraController::LoadSession() {
  // Set before the load, so a failed one is not repeated at each ApplySession.
  sessionTried_ = true;
  world::CameraSessionTarget session;  // -45, -48.5, 1000
  sessionYaw_ = session.yaw;
  sessionPitch_ = session.pitch;
  sessionDistance_ = session.distance;
  // After a failure the members keep the defaults assigned above, whatever the call left in
  // session.
  if (!world::LoadCameraSession(&session)) return;
  sessionYaw_ = session.yaw;
  sessionPitch_ = session.pitch;
  sessionDistance_ = session.distance;
  sessionLoaded_ = true;
}

void CameraController::SaveSession() {
  sessionTried_ = sessionLoaded_ = true;
  // Takes the targets, not the eased values, so a save in mid-movement keeps the view the camera
  // is heading for.
  sessionYaw_ = targets_.yaw;
  sessionPitch_ = targets_.pitch;
  sessionDistance_ = game_.targetDistance;
  const world::CameraSessionTarget session{sessionYaw_, sessionPitch_, sessionDistance_};
  world::SaveCameraSession(&session);
  ClientLogWrite("[CAMERA] view saved: yaw %.3f, pitch %.3f, distance %.3f\r\n", sessionYaw_, sessionPitch_,
                 sessionDistance_);
}

bool CameraController::ApplySession() {
  if (!sessionTried_) LoadSession();
  if (!sessionLoaded_) return false;
  // Current and target values are set together, so the view jumps there instead of easing. A saved
  // distance of 20 would become 50.
  targets_.yaw = current_.angles[2] = sessionYaw_;
  targets_.pitch = game_.pitch = std::clamp(sessionPitch_, FreeCameraState::kPitchLow, FreeCameraState::kPitchHigh);
  game_.targetDistance = game_.distance = std::max(sessionDistance_, 50.0f);
  free_.ClearAnchor();
  ApplyToRenderer();
  ClientLogWrite("[CAMERA] saved view applied: yaw %.3f, pitch %.3f, distance %.3f\r\n", targets_.yaw, targets_.pitch,
                 game_.targetDistance);
  return true;
}

void CameraController::UpdateFreeCamera(const FreeCameraInput& input, double tickFactor) {
  SetInput(input);
  free_.SetZoomLimits(snapshotValid_ ? ZoomLimitsForBase(GetBaseDistance()) : ZoomLimits{});
  if (snapshotValid_) free_.ApplyZoom(0, game_.targetDistance);
  // Read after the ApplyZoom call above, so a change made there is not logged as a wheel zoom.
  const float distanceBefore = game_.targetDistance;
  free_.Update(input_, {current_.angles[2], game_.pitch, game_.fov, game_.distance, targets_.yaw, targets_.pitch,
                        targets_.fov, game_.targetDistance},
               tickFactor);
  if (input_.wheel != 0 && game_.targetDistance != distanceBefore)
    ClientLogWrite("[CAMERA] zoom to distance %.3f\r\n", game_.targetDistance);
  // Uses the target pitch as Update left it: -48.5 gives 150, and -43.5 gives 150 - 5 * 18 = 60.
  targets_.heightOffset = 150.0f - (targets_.pitch + 48.5f) * 18.0f;
  game_.heightOffset += static_cast<float>(CameraEaseFactor(tickFactor)) * (targets_.heightOffset - game_.heightOffset);
  ApplyToRenderer();
  // The steps are used up; left standing, they could zoom again on the next frame.
  if (input_.wheel != 0) client::WheelSteps = 0;
}

CameraController& GetCameraController() {
  // The initialiser runs once, on the first call. It loads the saved view but does not apply it;
  // that takes ApplySession.
  static CameraController* controller = [] {
    static CameraController c;
    c.LoadSession();
    c.SyncRenderCopy();
    return &c;
  }();
  return *controller;
}

client::graphics::CameraDistances ReadCameraDistances() {
  const CameraController& controller = GetCameraController();
  return {controller.IsActive(), controller.GetBaseDistance(), controller.CurrentDistance()};
}

}  // namespace qx::game
