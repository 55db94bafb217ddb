#include "game/CameraController.h"

namespace qx::game {

CameraController& GetCameraController() {
  static CameraController controller;
  return controller;
}

}  // namespace qx::game
