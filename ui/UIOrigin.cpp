#include "ui/UIOrigin.h"

namespace qx::ui {

namespace {
float originX = 0.0f;
float originY = 0.0f;
}  // namespace

float GetUIOriginPixelX() { return originX; }
float GetUIOriginPixelY() { return originY; }

void SetUIOriginPixel(float x, float y) {
  originX = x;
  originY = y;
}

}  // namespace qx::ui
