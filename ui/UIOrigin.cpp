#include "ui/UIOrigin.h"

#include <utility>
#include <vector>

namespace qx::ui {

namespace {
float originX = 0.0f;
float originY = 0.0f;
float uiOriginX = 0.0f;
float uiOriginY = 0.0f;
std::vector<std::pair<float, float>> savedOrigins;
}  // namespace

float GetUIOriginPixelX() { return originX; }
float GetUIOriginPixelY() { return originY; }

void SetUIOriginPixel(float x, float y) {
  originX = x;
  originY = y;
}

float GetUIOriginX() { return uiOriginX; }
float GetUIOriginY() { return uiOriginY; }

void PushUIOrigin(float x, float y) {
  savedOrigins.emplace_back(uiOriginX, uiOriginY);
  uiOriginX = x;
  uiOriginY = y;
}

void PopUIOrigin() {
  uiOriginX = 0.0f;
  uiOriginY = 0.0f;
  if (savedOrigins.empty()) return;
  uiOriginX = savedOrigins.back().first;
  uiOriginY = savedOrigins.back().second;
  savedOrigins.pop_back();
}

}  // namespace qx::ui
