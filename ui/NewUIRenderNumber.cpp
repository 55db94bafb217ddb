#include "ui/NewUIRenderNumber.h"

#include <string>

#include "assets/BitmapLoading.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

constexpr float kDigitCellU = 12.0f / 128.0f;
constexpr float kDigitCellV = 0.875f;
constexpr float kDigitAdvance = 0.8f;

}  // namespace

CNewUIRenderNumber& CNewUIRenderNumber::GetInstance() {
  static CNewUIRenderNumber instance;
  return instance;
}

CNewUIRenderNumber::CNewUIRenderNumber() {
  assets::LoadBitmap("Interface\\newui_number1.tga", kNumberPicture, kKitFilterLinear, kKitWrapClampToEdge,
                               true, false);
}

// The texture table may be gone at process exit; the picture goes with it.
CNewUIRenderNumber::~CNewUIRenderNumber() = default;

float CNewUIRenderNumber::RenderNumber(float x, float y, int number, float scale) {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  if (scale < 0.3f) return x;
  const float w = (scale - 0.3f) * 12.0f;
  const float h = (scale - 0.3f) * 16.0f;
  const std::string text = std::to_string(number);
  x -= static_cast<float>(text.size()) * w * 0.5f;
  for (char c : text) {
    if (c == '-') {
      // A bar over the middle of the cell, in the current colour.
      layer.ColorRect(x + w * 0.2f, y + h * 0.45f, w * 0.6f, h * 0.1f, 0.0f, 0, true);
      layer.EnableAlphaTest(true);  // texturing on again for the digits
    } else {
      layer.Bitmap(kNumberPicture, x, y, w, h, static_cast<float>(c - '0') * kDigitCellU, 0.0f, kDigitCellU,
                   kDigitCellV, true, true, 0.0f);
    }
    x += w * kDigitAdvance;
  }
  return x;
}

}  // namespace qx::ui
