/*
 * Holds the one projection record and derives its centre and tangent factors from the viewport,
 * which must be stored in the record first.
 */
#include "graphics/ScreenProjection.h"

#include <cmath>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"

namespace qx::client::graphics {

ScreenProjection& GetScreenProjection() {
  static ScreenProjection projection;
  return projection;
}

void UpdateScreenCenterAndTangents(float fovy, float aspect) {
  ScreenProjection& screen = GetScreenProjection();
  screen.centerX = screen.viewportX + screen.viewportWidth / 2;
  screen.centerY = screen.viewportY + screen.viewportHeight / 2;
  const float halfTangent = std::tan(fovy * 0.5f * kDegreesToRadians);
  const float width = static_cast<float>(screen.viewportWidth);
  const float height = static_cast<float>(screen.viewportHeight);
  // With fovy 90 the half tangent is 1: an 800 pixel width and aspect 4/3 give 1 / 400 * 4/3,
  // about 0.00333. A 600 pixel height in a 600 pixel window gives the same vertically.
  screen.tangentFactorX = width > 0.0f ? halfTangent / (width * 0.5f) * aspect : 0.0f;
  // A viewport lower than the window keeps the vertical factor of the full window height.
  screen.tangentFactorY = height > 0.0f ? (static_cast<float>(WindowPixelHeight) / height) * halfTangent /
                                              (height * 0.5f)
                                        : 0.0f;
}

}  // namespace qx::client::graphics
