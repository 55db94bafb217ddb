#include "graphics/WorldScreenProjection.h"

#include <algorithm>
#include <cmath>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "graphics/ScreenProjection.h"
#include "graphics/VirtualScreen.h"

namespace qx::client::graphics {

namespace {

// The default depth of a point picked without the far flag.
constexpr float kNearPickDepth = 2000.0f;

// A projected offset in whole pixels. A point on the camera's plane (depth
// 0) projects to an infinite or undefined offset: it lands far off the
// screen, at a distance whose sums with the screen centre still fit an int.
int OffsetToPixels(float offset) {
  constexpr float kFarOff = 1 << 24;
  if (std::isnan(offset)) return static_cast<int>(kFarOff);
  return static_cast<int>(std::clamp(offset, -kFarOff, kFarOff));
}

}  // namespace

void WorldToScreenPixelF(const float world[3], float& x, float& y) {
  const ScreenProjection& screen = GetScreenProjection();
  float c[3] = {};
  TransformPoint(world, CameraMatrix, c);
  x = static_cast<float>(screen.centerX) - c[0] / screen.tangentFactorX / c[2];
  y = c[1] / screen.tangentFactorY / c[2] + static_cast<float>(screen.centerY);
}

void WorldToScreenPixel(const float world[3], int& x, int& y) {
  const ScreenProjection& screen = GetScreenProjection();
  float c[3] = {};
  TransformPoint(world, CameraMatrix, c);
  x = screen.centerX - OffsetToPixels(c[0] / screen.tangentFactorX / c[2]);
  y = OffsetToPixels(c[1] / screen.tangentFactorY / c[2]) + screen.centerY;
}

void WorldToScreen(const float world[3], int& x, int& y) {
  WorldToScreenPixel(world, x, y);
  // Before the window sets the UI scale it is 0: the quotient is then kept
  // far off the screen as well, never cast from infinity.
  x = OffsetToPixels(static_cast<float>(x) / UiScaleX);
  y = OffsetToPixels(static_cast<float>(y) / UiScaleY);
}

void ScreenToWorld(int x, int y, float* out, bool far, bool stretched) {
  const ScreenProjection& screen = GetScreenProjection();
  const float ratio = std::clamp(GetCameraZoomRatio(), 1.0f, GetMaxCameraZoomRatio());
  const float depth = ratio * GetRendererCamera().farPlane;

  int pixelX = 0;
  int pixelY = 0;
  if (stretched) {
    pixelX = static_cast<int>(static_cast<float>(x) * static_cast<float>(WindowPixelWidth) / kVirtualScreenWidth);
    pixelY = static_cast<int>(static_cast<float>(y) * static_cast<float>(WindowPixelHeight) / kVirtualScreenHeight);
  } else {
    pixelX = static_cast<int>(static_cast<float>(x) * UiScaleX);
    pixelY = static_cast<int>(static_cast<float>(y) * UiScaleY);
  }
  const float dx = static_cast<float>(pixelX - screen.centerX);
  const float dy = static_cast<float>(pixelY - screen.centerY);

  const float d = far ? depth : kNearPickDepth;
  const float cameraPoint[3] = {dx * d * screen.tangentFactorX, -dy * d * screen.tangentFactorY, -d};

  const float minusTranslation[3] = {-CameraMatrix[0][3], -CameraMatrix[1][3], -CameraMatrix[2][3]};
  RotateVectorInverse(minusTranslation, CameraMatrix, CameraPosition);

  if (out == nullptr) return;
  float rotated[3] = {};
  RotateVectorInverse(cameraPoint, CameraMatrix, rotated);
  for (int i = 0; i < 3; ++i) out[i] = rotated[i] + CameraPosition[i];
}

}  // namespace qx::client::graphics
