#include "scenes/SceneCameraServices.h"

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "graphics/RendererCamera.h"
#include "world/CharacterPool.h"

namespace qx::scenes {

int CameraType = 0;

namespace {

class NullSceneCameraServices final : public ISceneCameraServices {
 public:
  void UpdateController() override {}
  ControllerCamera& Camera() override { return camera_; }
  ControllerDefaults& Defaults() override { return defaults_; }
  bool FreeMode() override { return false; }
  float FreeDistance() override { return defaults_.currentDistance; }
  bool FreeViewLock() override { return false; }
  void PublishCamera() override {
    client::graphics::CameraRecord& out = client::graphics::GetRendererCamera();
    out.topView = camera_.topView ? 1 : 0;
    out.farPlane = camera_.viewDistance;
    out.fieldOfView = camera_.fieldOfView;
    for (int i = 0; i < 3; ++i) {
      out.position[i] = camera_.position[i];
      out.angles[i] = camera_.angles[i];
    }
  }
  DebugCameraState& DebugCamera() override { return debug_; }
  float DebugCameraDistance(float base) override { return base; }
  CameraTourState& Tour() override { return tour_; }
  CinematicDirectionState& Direction() override { return direction_; }
  CameraWorldInputs WorldInputs() override {
    CameraWorldInputs in;
    if (world::Hero != nullptr)
      for (int i = 0; i < 3; ++i) in.hero[i] = world::Hero->Object.Position[i];
    in.tickFactor = client::GetTickFactor();
    in.frameTimeFactor = in.tickFactor;
    if (client::WindowPixelHeight > 0)
      in.aspect = static_cast<float>(client::WindowPixelWidth) / static_cast<float>(client::WindowPixelHeight);
    return in;
  }
  void SetHeroCameraHeight(float) override {}
  void SetTerrainDefaultHeight(float) override {}

 private:
  ControllerCamera camera_;
  ControllerDefaults defaults_;
  DebugCameraState debug_;
  CameraTourState tour_;
  CinematicDirectionState direction_;
};

NullSceneCameraServices g_nullCameraServices;
ISceneCameraServices* g_cameraServices = &g_nullCameraServices;

}  // namespace

ISceneCameraServices& GetSceneCameraServices() { return *g_cameraServices; }

void SetSceneCameraServices(ISceneCameraServices* services) {
  g_cameraServices = services != nullptr ? services : &g_nullCameraServices;
}

bool SceneCameraServicesRegistered() { return g_cameraServices != &g_nullCameraServices; }

}  // namespace qx::scenes
