// The client's scene camera service: the camera and defaults records the
// scene cameras place, published into the renderer camera and into the
// game's camera controller, over the world and hero values of the landed
// code (the current world and its siege test, the hero and the attribute of
// its cell, the frame clock, the scenes' looks, the window aspect). The
// world's camera preset, the camera tour and the cinematic direction fill
// their records each frame.
#pragma once

#include "game/CameraController.h"
#include "scenes/SceneCameraServices.h"

namespace qx::scenes {

class ClientSceneCameraServices final : public ISceneCameraServices, public game::ICameraRendererState {
 public:
  // In the main scene: a new scene drops the base view, the Razoz Udezov
  // worlds turn the free camera off, and the free camera takes its frame.
  void UpdateController() override;
  ControllerCamera& Camera() override { return records_.camera; }
  ControllerDefaults& Defaults() override { return records_.defaults; }
  // The free camera runs in the main scene and nothing else holds the view.
  bool FreeMode() override;
  // The base view's distance; the free camera lengthens the view from it.
  float FreeDistance() override;
  // The free camera owns both distances while it is enabled.
  bool FreeViewLock() override;
  // Publishes the record and, in the main scene, mirrors it into the
  // controller, whose first frame becomes the base view.
  void PublishCamera() override;
  // The world's camera preset: its field of view, angles and position.
  DebugCameraState& DebugCamera() override;
  // Scaled by the world's preset when it has one.
  float DebugCameraDistance(float base) override;
  CameraTourState& Tour() override { return records_.tour; }
  // The cinematic direction's hold on the camera, its point, distance class
  // and distance, and the world 39 sky stage.
  CinematicDirectionState& Direction() override;
  CameraWorldInputs WorldInputs() override;
  void SetHeroCameraHeight(float height) override { heroCameraHeight_ = height; }
  void SetTerrainDefaultHeight(float height) override;

  // The controller reads and writes the records above.
  void Read(client::graphics::CameraRecord& camera, game::GameCameraValues& game) override;
  void Write(const client::graphics::CameraRecord& camera, const game::GameCameraValues& game) override;

 private:
  bool ViewHeld();
  void UpdateTour();

  SceneCameraRecords records_;
  bool wasMainScene_ = false;
  float heroCameraHeight_ = 0.0f;
};

ClientSceneCameraServices& GetClientSceneCameraServices();

}  // namespace qx::scenes
