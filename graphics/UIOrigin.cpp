/*
 * Stores one origin in UI units and applies the scale current at each pixel call, so the pixel
 * value read back follows later scale changes.
 */
#include "graphics/UIOrigin.h"

#include "app/ClientWindowContext.h"

namespace qx::client::graphics {

namespace {
float originX = 0.0f;
float originY = 0.0f;

// Keeps the divisions in SetUIOriginPixel finite while a scale is 0.
float ScaleOr1(float scale) { return scale > 0.0f ? scale : 1.0f; }
}  // namespace

float GetUIOriginPixelX() { return originX * ScaleOr1(UiScaleX); }
float GetUIOriginPixelY() { return originY * ScaleOr1(UiScaleY); }

void SetUIOriginPixel(float x, float y) {
  originX = x / ScaleOr1(UiScaleX);
  originY = y / ScaleOr1(UiScaleY);
}

float GetUIOriginX() { return originX; }
float GetUIOriginY() { return originY; }

void SetUIOrigin(float x, float y) {
  originX = x;
  originY = y;
}

}  // namespace qx::client::graphics
