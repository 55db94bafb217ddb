// A viewport of the given size at the window's corner and a camera pitched
// down by the given degrees from an eye point, as the world's screen
// projection reads them; the projection and the camera matrix are put back
// when it goes.
#pragma once

#include <cstring>

#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "graphics/WorldScreenProjection.h"

namespace qx::test {

class ScopedTestCamera {
 public:
  ScopedTestCamera(int width, int height, float pitchDegrees, const float eye[3])
      : savedScreen_(client::graphics::GetScreenProjection()) {
    std::memcpy(savedCamera_, client::graphics::CameraMatrix, sizeof savedCamera_);
    client::graphics::ScreenProjection& screen = client::graphics::GetScreenProjection();
    screen.viewportX = screen.viewportY = 0;
    screen.viewportWidth = width;
    screen.viewportHeight = height;
    client::graphics::UpdateScreenCenterAndTangents(55.0f, static_cast<float>(width) / static_cast<float>(height));
    const float angles[3] = {pitchDegrees, 0.0f, 0.0f};
    client::EulerDegreesToMatrix(angles, client::graphics::CameraMatrix);
    float rotated[3] = {};
    client::RotateVector(eye, client::graphics::CameraMatrix, rotated);
    for (int i = 0; i < 3; ++i) client::graphics::CameraMatrix[i][3] = -rotated[i];
  }
  ~ScopedTestCamera() {
    client::graphics::GetScreenProjection() = savedScreen_;
    std::memcpy(client::graphics::CameraMatrix, savedCamera_, sizeof savedCamera_);
  }
  ScopedTestCamera(const ScopedTestCamera&) = delete;
  ScopedTestCamera& operator=(const ScopedTestCamera&) = delete;

 private:
  client::graphics::ScreenProjection savedScreen_;
  client::Matrix34 savedCamera_ = {};
};

}  // namespace qx::test
