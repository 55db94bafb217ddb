// The camera controller as the renderer reads it: distances the test sets,
// registered as the camera-distance reader while the fake lives (the boot
// registers the game's controller there). One fake at a time.
#pragma once

#include "graphics/RendererCamera.h"

namespace qx::test {

class FakeCameraDistances {
 public:
  FakeCameraDistances() {
    live_ = this;
    client::graphics::SetCameraDistanceReader(&Read);
  }
  ~FakeCameraDistances() {
    client::graphics::SetCameraDistanceReader(nullptr);
    live_ = nullptr;
  }
  FakeCameraDistances(const FakeCameraDistances&) = delete;
  FakeCameraDistances& operator=(const FakeCameraDistances&) = delete;

  // The controller drives the camera at currentDistance from the hero.
  void Drive(float currentDistance) {
    distances.active = true;
    distances.currentDistance = currentDistance;
  }

  // What the reader answers: an inactive controller at the default distance
  // of 1000 until the test changes it.
  client::graphics::CameraDistances distances;

 private:
  static client::graphics::CameraDistances Read() { return live_->distances; }

  static inline FakeCameraDistances* live_ = nullptr;
};

}  // namespace qx::test
