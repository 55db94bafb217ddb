#include "ui/UIOrigin.h"

#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "ui/UIWindowPlacement.h"

namespace qx::ui {

namespace {
float originX = 0.0f;
float originY = 0.0f;
std::vector<std::pair<float, float>> savedOrigins;

float ScaleOr1(float scale) { return scale > 0.0f ? scale : 1.0f; }
}  // namespace

float GetUIOriginPixelX() { return originX * ScaleOr1(client::UiScaleX); }
float GetUIOriginPixelY() { return originY * ScaleOr1(client::UiScaleY); }

void SetUIOriginPixel(float x, float y) {
  originX = x / ScaleOr1(client::UiScaleX);
  originY = y / ScaleOr1(client::UiScaleY);
}

float GetUIOriginX() { return originX; }
float GetUIOriginY() { return originY; }

void SetUIOrigin(float x, float y) {
  originX = x;
  originY = y;
}

void PushUIOrigin(float x, float y) {
  savedOrigins.emplace_back(originX, originY);
  originX = x;
  originY = y;
  PushUITranslatedProjection();
}

void PopUIOrigin() {
  PopUITranslatedProjection();
  originX = 0.0f;
  originY = 0.0f;
  if (savedOrigins.empty()) return;
  originX = savedOrigins.back().first;
  originY = savedOrigins.back().second;
  savedOrigins.pop_back();
}

}  // namespace qx::ui
