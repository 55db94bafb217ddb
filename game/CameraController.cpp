#include "game/CameraController.h"

namespace qx::game {

CameraController& GetCameraController() {
  static CameraController controller;
  return controller;
}

client::graphics::CameraDistances ReadCameraDistances() {
  const CameraController& controller = GetCameraController();
  return {controller.IsActive(), controller.GetDefaults().distance, controller.CurrentDistance()};
}

}  // namespace qx::game
