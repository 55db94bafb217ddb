// The game camera controller: whether it drives the main-scene camera and
// how far that camera stands from the hero.
#pragma once

#include "graphics/RendererCamera.h"

namespace qx::game {

// The controller's copy of its initial camera values.
struct CameraDefaults {
  float distance = 1000.0f;  // default camera distance from the hero
};

class CameraController {
 public:
  bool IsActive() const { return active_; }
  // The live camera distance; the default distance while inactive.
  float CurrentDistance() const { return active_ ? distance_ : defaults_.distance; }
  const CameraDefaults& GetDefaults() const { return defaults_; }
  // The camera steps of the main scene drive these.
  void SetActive(bool active) { active_ = active; }
  void SetCurrentDistance(float distance) { distance_ = distance; }

 private:
  CameraDefaults defaults_;
  bool active_ = false;
  float distance_ = 1000.0f;
};

// The one controller.
CameraController& GetCameraController();
// The one controller's distances as the renderer reads them.
client::graphics::CameraDistances ReadCameraDistances();

}  // namespace qx::game
