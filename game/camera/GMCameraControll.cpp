/*
 * Keeps one shared camera record, built on the first call, and flips its enabled flag.
 */
#include "game/camera/GMCameraControll.h"

#include "app/InputState.h"

namespace qx::game {

void CGMCameraControll::ToggleEnabled() {
  enabled_ = enabled_ ? 0 : 1;
  client::WheelSteps = 0;
}

CGMCameraControll& GetCGMCameraControll() {
  static CGMCameraControll camera;
  return camera;
}

}  // namespace qx::game
