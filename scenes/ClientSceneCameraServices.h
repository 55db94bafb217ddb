// The client's scene camera service: the camera and defaults records the
// scene cameras place, published into the renderer camera and into the
// game's camera controller, over the world and hero values of the landed
// code (the current world and its siege test, the hero and the attribute of
// its cell, the frame clock, the scenes' looks, the window aspect). The
// debug camera, the camera tour and the cinematic direction stay plain
// state records until their systems write them.
#pragma once

#include "scenes/SceneCameraServices.h"

namespace qx::scenes {

class ClientSceneCameraServices final : public ISceneCameraServices {
 public:
  // The controller drives the camera in the main scene only.
  void UpdateController() override;
  ControllerCamera& Camera() override { return records_.camera; }
  ControllerDefaults& Defaults() override { return records_.defaults; }
  bool FreeMode() override { return false; }
  // The controller's live distance, which the free camera would ease.
  float FreeDistance() override { return records_.defaults.currentDistance; }
  bool FreeViewLock() override { return false; }
  void PublishCamera() override;
  DebugCameraState& DebugCamera() override { return records_.debug; }
  // No per-world camera preset scales it yet.
  float DebugCameraDistance(float base) override { return base; }
  CameraTourState& Tour() override { return records_.tour; }
  CinematicDirectionState& Direction() override { return records_.direction; }
  CameraWorldInputs WorldInputs() override;
  void SetHeroCameraHeight(float height) override { heroCameraHeight_ = height; }
  void SetTerrainDefaultHeight(float height) override;

 private:
  SceneCameraRecords records_;
  float heroCameraHeight_ = 0.0f;
};

ClientSceneCameraServices& GetClientSceneCameraServices();

}  // namespace qx::scenes
