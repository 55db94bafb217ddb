/*
 * Holds the slot for the kit's text renderer, with a silent one while it is empty, and builds line
 * metrics and coloured drawing on top. The helpers use whichever renderer KitText returns at that
 * moment. Measuring a line changes that renderer's font, so a caller selects its own font again
 * before drawing in another.
 */
#include "ui/kit/KitText.h"

#include <algorithm>

#include "app/ClientWindowContext.h"

namespace qx::ui {
namespace {

class SilentKitText final : public IKitTextRenderer {
 public:
  void SetFont(int) override {}
  // Colours are kept although nothing is drawn, so saving and restoring them still works.
  void SetTextColor(uint32_t color) override { text_ = color; }
  void SetBgColor(uint32_t color) override { bg_ = color; }
  uint32_t GetTextColor() const override { return text_; }
  uint32_t GetBgColor() const override { return bg_; }
  void RenderText(int, int, const char*, int, int, int) override {}
  KitTextExtent GetTextExtentPoint(const char*) override { return {}; }

 private:
  uint32_t text_ = 0xFFFFFFFFu;
  uint32_t bg_ = 0;
};

SilentKitText g_silent;
IKitTextRenderer* g_renderer = nullptr;

}  // namespace

IKitTextRenderer& KitText() { return g_renderer != nullptr ? *g_renderer : g_silent; }

void SetKitTextRenderer(IKitTextRenderer* renderer) { g_renderer = renderer; }

float KitLineHeightUnits(int fontCode) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(fontCode);
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // Measured pixels become units: 18 pixels at a scale of 1.5 are 12.
  return static_cast<float>(renderer.GetTextExtentPoint("Ag").cy) / scale;
}

// With the silent renderer the height is 0, so a positive step comes back unchanged.
float KitLineStep(float units, int fontCode) { return std::max(units, KitLineHeightUnits(fontCode)); }

void RenderTextWithColors(const char* text, int x, int y, int w, int h, uint32_t textColor, uint32_t bgColor,
                          int alignment) {
  IKitTextRenderer& renderer = KitText();
  const uint32_t oldText = renderer.GetTextColor();
  const uint32_t oldBg = renderer.GetBgColor();
  renderer.SetTextColor(textColor);
  renderer.SetBgColor(bgColor);
  renderer.RenderText(x, y, text, w, h, alignment);
  renderer.SetTextColor(oldText);
  renderer.SetBgColor(oldBg);
}

}  // namespace qx::ui
