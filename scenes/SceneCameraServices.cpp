/*
 * Holds the one camera service the scene cameras work through, and the helpers a service can build
 * on. A null service with plain records stands in until another is registered, so callers get a
 * usable service at any time. FrameCameraInputs gathers the frame's values for a camera step, and
 * PublishToRendererCamera copies the finished camera to the renderer.
 */
#include "scenes/SceneCameraServices.h"

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "graphics/RendererCamera.h"
#include "scenes/SceneState.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {

int CameraType = 0;

namespace {

// Its records are real storage, so what a camera writes through the references is still there the
// next frame; free mode stays off and the two height setters drop their value.
class NullSceneCameraServices final : public ISceneCameraServices {
 public:
  void UpdateController() override {}
  ControllerCamera& Camera() override { return records_.camera; }
  ControllerDefaults& Defaults() override { return records_.defaults; }
  bool FreeMode() override { return false; }
  float FreeDistance() override { return records_.defaults.currentDistance; }
  bool FreeViewLock() override { return false; }
  void PublishCamera() override { PublishToRendererCamera(records_.camera); }
  DebugCameraState& DebugCamera() override { return records_.debug; }
  float DebugCameraDistance(float base) override { return base; }
  CameraTourState& Tour() override { return records_.tour; }
  CinematicDirectionState& Direction() override { return records_.direction; }
  CameraWorldInputs WorldInputs() override { return FrameCameraInputs(); }
  void SetHeroCameraHeight(float) override {}
  void SetTerrainDefaultHeight(float) override {}

 private:
  SceneCameraRecords records_;
};

NullSceneCameraServices g_nullCameraServices;
bool g_sceneLookSet = false;
float g_sceneLook[3] = {};
ISceneCameraServices* g_cameraServices = &g_nullCameraServices;

}  // namespace

ISceneCameraServices& GetSceneCameraServices() { return *g_cameraServices; }

// The pointer is kept but not owned: a service has to outlive its registration, or be replaced
// with null before it goes.
void SetSceneCameraServices(ISceneCameraServices* services) {
  g_cameraServices = services != nullptr ? services : &g_nullCameraServices;
}

bool SceneCameraServicesRegistered() { return g_cameraServices != &g_nullCameraServices; }

void PublishToRendererCamera(const ControllerCamera& camera) {
  client::graphics::CameraRecord& out = client::graphics::GetRendererCamera();
  out.topView = camera.topView ? 1 : 0;
  out.farPlane = camera.viewDistance;
  out.fieldOfView = camera.fieldOfView;
  for (int i = 0; i < 3; ++i) {
    out.position[i] = camera.position[i];
    out.angles[i] = camera.angles[i];
  }
}

CameraWorldInputs FrameCameraInputs() {
  CameraWorldInputs in;
  // In the main game a look point left over from another scene is ignored. With neither look point
  // nor hero the position stays at the origin.
  if (CurrentSceneId != kSceneMainGame && g_sceneLookSet)
    for (int i = 0; i < 3; ++i) in.hero[i] = g_sceneLook[i];
  else if (world::Hero != nullptr)
    for (int i = 0; i < 3; ++i) in.hero[i] = world::Hero->Object.Position[i];
  in.tickFactor = client::GetTickFactor();
  in.frameTimeFactor = in.tickFactor;
  // A window without height keeps the default 4:3 and avoids a division by zero; 1280 by 720 gives
  // about 1.78.
  if (client::WindowPixelHeight > 0)
    in.aspect = static_cast<float>(client::WindowPixelWidth) / static_cast<float>(client::WindowPixelHeight);
  return in;
}

void SetSceneCameraLookPoint(const float* point) {
  // The coordinates are copied, so the caller's array need not live on. Null only clears the flag,
  // and the old numbers are no longer read.
  g_sceneLookSet = point != nullptr;
  if (point != nullptr)
    for (int i = 0; i < 3; ++i) g_sceneLook[i] = point[i];
}

}  // namespace qx::scenes
