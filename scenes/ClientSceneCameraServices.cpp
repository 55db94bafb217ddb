/*
 * Collects what the scene camera needs from the game and hands the finished camera on to the
 * renderer and the free-camera controller. The shared records are the meeting point: the tour,
 * direction and debug parts are refreshed from their world objects, and the camera and defaults
 * are exchanged with the controller through a read and write pair. The controller update advances
 * the tour, handles entry to the main scene and feeds pointer input to the free camera unless
 * something else holds the view. Publishing sends the camera record to the renderer first and lets
 * the controller capture it from there.
 */
#include "scenes/ClientSceneCameraServices.h"

#include "app/FrameClock.h"
#include "app/InputState.h"
#include "game/CameraController.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "scenes/CharacterScene.h"
#include "scenes/SceneState.h"
#include "ui/siege/CatapultWindow.h"
#include "world/CameraPresets.h"
#include "world/CameraShake.h"
#include "world/CameraTour.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/SceneAssets.h"
#include "world/TerrainGrid.h"
#include "world/maps/CinematicDirection.h"
#include "world/maps/EventDirections.h"

namespace qx::scenes {

namespace {

// The hero's camera height while a cinematic direction holds the camera.
constexpr float kDirectionLookHeight = 300.0f;

}  // namespace

void ClientSceneCameraServices::UpdateController() {
  // The tour goes first because the test for a held view further down reads the active flag it
  // sets; it also runs outside the main scene.
  UpdateTour();
  game::CameraController& controller = game::GetCameraController();
  game::FreeCameraState& free = controller.GetFreeCamera();
  const bool mainScene = CurrentSceneId == kSceneMainGame;
  controller.SetActive(mainScene);
  // True only on the first update after entering the main scene. The free camera, the snapshot and
  // the heading start afresh there, and later frames leave the heading alone.
  if (mainScene && !wasMainScene_) {
    free.Reset();
    controller.DiscardSnapshot();
    records_.camera.angles[2] = -45.0f;
  }
  // Stored before the early return, so that a frame in another scene clears the flag and the next
  // entry counts as new.
  wasMainScene_ = mainScene;
  if (!mainScene) return;
  // Chaos Castle worlds do not allow the free camera. An active session is saved before the
  // snapshot is restored, and the mode is switched off last, so this block is skipped on later
  // frames until the mode is enabled again.
  if (world::GetMapManager().IsChaosCastleWorld() && free.IsEnabled()) {
    if (free.IsActive()) controller.SaveSession();
    controller.RestoreSnapshot();
    free.SetEnabled(false);
  }
  // With the mode off or the view held, the anchor is dropped on each such frame and no pointer
  // input reaches the free camera.
  if (!free.IsEnabled() || ViewHeld()) {
    free.ClearAnchor();
    return;
  }
  controller.CaptureFromRenderer();
  game::FreeCameraInput input;
  input.valid = 1;
  // The conditional operator binds more loosely than the logical or, so either source alone gives
  // 1.
  input.mouseOverInterface =
      game::HeroControlServices().IsMouseUsedByWindow() || game::HeroControl().MouseOnInterface ? 1 : 0;
  input.buttonHeld = client::MiddleButtonDown;
  input.mouseX = client::PointerX;
  input.mouseY = client::PointerY;
  input.wheel = client::WheelSteps;
  controller.UpdateFreeCamera(input, client::GetTickFactor());
}

// The tour walks while it drives the camera; the scene camera reads its
// look point, heading and zoom.
void ClientSceneCameraServices::UpdateTour() {
  world::CameraTour& tour = world::GetCameraTour();
  CameraTourState& state = records_.tour;
  state.active = tour.Mode() == 1;
  // When the tour does not drive the camera, the look point, zoom and yaw keep their last values;
  // readers must check the active flag first.
  if (!state.active) return;
  // The tour advances before it is read, so the record holds this frame's position and not the
  // previous one.
  tour.Update(client::GetTickFactor());
  tour.GetPosition(state.lookPoint);
  state.zoom = tour.GetZoom();
  state.yaw = tour.Heading();
}

// Refreshes the record on each call and returns a reference to it, so the next call overwrites
// what the caller sees. Angles and position are copied even when no presets are loaded; the active
// flag tells whether they count, and the field of view is then 35.
DebugCameraState& ClientSceneCameraServices::DebugCamera() {
  const world::CCameraManager& presets = world::CCameraManager::GetInstance();
  DebugCameraState& preset = records_.debug;
  preset.active = presets.IsLoaded();
  preset.fieldOfView = presets.IsLoaded() ? presets.GetFov() : 35.0f;
  presets.GetAngles(preset.angles);
  presets.GetPosition(preset.position);
  return preset;
}

float ClientSceneCameraServices::DebugCameraDistance(float base) {
  const world::CCameraManager& presets = world::CCameraManager::GetInstance();
  return presets.IsLoaded() ? presets.GetScaledDistance(base) : base;
}

// The catapult view, a cinematic direction and the camera tour hold the view.
bool ClientSceneCameraServices::ViewHeld() {
  // Builds the world inputs and refreshes the direction record on the way. A direction that is
  // running but already finished no longer holds the view, while a locked hero holds it whatever
  // the others say.
  const CameraWorldInputs in = WorldInputs();
  const CinematicDirectionState& direction = Direction();
  return in.catapultAiming || (direction.running && !direction.finished) || records_.tour.active ||
         game::HeroControlServices().IsHeroLocked();
}

CinematicDirectionState& ClientSceneCameraServices::Direction() {
  const world::CDirection& direction = world::GetDirection();
  CinematicDirectionState& state = records_.direction;
  state.running = direction.HoldsCamera();
  state.finished = direction.Values().finished;
  state.skyStage = world::GetReravorDirection().IsSkyLikeStage();
  state.cameraType = direction.GetCameraPosition(state.lookPoint);
  // Set after the camera position call, so this fixed height stands whatever that call writes to
  // the third coordinate.
  state.lookPoint[2] = kDirectionLookHeight;
  state.distance = direction.Values().cameraDistance;
  return state;
}

bool ClientSceneCameraServices::FreeMode() {
  const game::CameraController& controller = game::GetCameraController();
  // Stricter than the view lock below, which does not ask for a snapshot: with the mode enabled
  // but no snapshot yet, the lock is already true and this is still false.
  return CurrentSceneId == kSceneMainGame && controller.HasSnapshot() &&
         game::GetCameraController().GetFreeCamera().IsEnabled();
}

float ClientSceneCameraServices::FreeDistance() { return game::GetCameraController().GetBaseDistance(); }

bool ClientSceneCameraServices::FreeViewLock() {
  return CurrentSceneId == kSceneMainGame && game::GetCameraController().GetFreeCamera().IsEnabled();
}

// The 3D passes draw through the renderer camera; the zoom ratio of the fog
// and the picking depth follows the controller's live distance.
void ClientSceneCameraServices::PublishCamera() {
  // The renderer camera must be written first, because the capture below reads it back; in the
  // other order the controller would work with the previous camera.
  PublishToRendererCamera(records_.camera);
  if (CurrentSceneId != kSceneMainGame) return;
  game::CameraController& controller = game::GetCameraController();
  controller.CaptureFromRenderer();
  controller.SyncRenderCopy();
  controller.TakeSnapshotOnce();
}

// The inverse of the write method below, so a field added to one must be added to the other. The
// height lift travels in the extra field, and the top-view flag becomes 1 or 0.
void ClientSceneCameraServices::Read(client::graphics::CameraRecord& camera, game::GameCameraValues& game) {
  const ControllerCamera& c = records_.camera;
  camera.topView = c.topView ? 1 : 0;
  camera.farPlane = c.viewDistance;
  camera.fieldOfView = c.fieldOfView;
  for (int i = 0; i < 3; ++i) {
    camera.position[i] = c.position[i];
    camera.angles[i] = c.angles[i];
  }
  camera.extra = c.heightLift;
  const ControllerDefaults& d = records_.defaults;
  // Filled by position, not by name: field of view, pitch, height, target distance, current
  // distance. The write method relies on the same order, and swapping two floats would still
  // compile.
  game = {d.fieldOfView, d.pitch, d.baseHeight, d.targetDistance, d.currentDistance};
}

void ClientSceneCameraServices::Write(const client::graphics::CameraRecord& camera, const game::GameCameraValues& game) {
  ControllerCamera& c = records_.camera;
  c.topView = camera.topView != 0;
  c.viewDistance = camera.farPlane;
  c.fieldOfView = camera.fieldOfView;
  for (int i = 0; i < 3; ++i) {
    c.position[i] = camera.position[i];
    c.angles[i] = camera.angles[i];
  }
  c.heightLift = camera.extra;
  records_.defaults = {game.fov, game.pitch, game.heightOffset, game.targetDistance, game.distance};
}

// The Doppelganger and PK-field values stay clear until the event worlds set
// them; the catapult window gives the look point of a flying shot.
CameraWorldInputs ClientSceneCameraServices::WorldInputs() {
  // The frame's own inputs are the base, and the lines below overwrite or add single values; the
  // order matters because the hero position used for the terrain lookup comes from this base.
  CameraWorldInputs in = FrameCameraInputs();
  const world::CMapManager& maps = world::GetMapManager();
  in.world = maps.WorldActive;
  in.siegeWorld = maps.IsSiegeWorld();
  // Without a hero the cell attribute keeps the value of the frame inputs, and no terrain cell is
  // looked up.
  if (world::Hero != nullptr) in.heroCellAttribute = world::GetTerrainAttribute(in.hero[0], in.hero[1]);
  in.heroCameraHeight = heroCameraHeight_;
  in.worldClockMs = client::WorldTimeMs;
  in.shake = world::GetCameraShake();
  in.loginScene = world::LoginSceneLook();
  in.characterScene = GetCharacterSceneServices().CharacterSceneLook();
  // A stone of the hero's catapult shot in flight holds the look point.
  if (const ui::CNewUICatapultWindow* catapult = ui::GetCatapultWindow();
      catapult != nullptr && catapult->HasFocusPoint()) {
    // The flag and the point are set together, only when the window exists and has a focus point.
    // This flag is separate from the aiming flag that holds the view.
    in.catapultLook = true;
    catapult->GetFocusPoint(in.catapultLookPoint);
  }
  return in;
}

void ClientSceneCameraServices::SetTerrainDefaultHeight(float height) {
  world::Terrain().DefaultTerrainHeight = height;
}

ClientSceneCameraServices& GetClientSceneCameraServices() {
  // The one instance has to persist between frames: the records and the remembered scene flag live
  // in it, and a fresh object would treat each main-scene frame as a new entry.
  static ClientSceneCameraServices services;
  return services;
}

}  // namespace qx::scenes
