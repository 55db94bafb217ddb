/*
 * Draws flat rectangles, inset boxes and HUD text through the kit's draw layer and text renderer,
 * and loads panel pictures into shared texture slots. The functions keep no state of their own;
 * the caller owns the flag that limits picture loading.
 */
#include "ui/hud/HudDrawHelpers.h"

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

void FillHudRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, true);
}

void RenderInsetBox(float x, float y, float w, float h, float alpha) {
  FillHudRect(x, y, w, h, 0.04f, 0.05f, 0.08f, alpha);
  // Drawn after the fill so both lines lie on top of it; their alpha stays 0.62 whatever the box's
  // alpha.
  FillHudRect(x, y, w, 1, 0.64f, 0.52f, 0.3f, 0.62f);
  FillHudRect(x, y + h - 1, w, 1, 0.64f, 0.52f, 0.3f, 0.62f);
}

void DrawHudText(int font, uint32_t color, float x, float y, float w, float h, const std::string& text, int alignment) {
  IKitTextRenderer& t = KitText();
  t.SetFont(font);
  t.SetBgColor(0);
  t.SetTextColor(color);
  // The casts cut toward zero, so x = 10.9 draws at 10.
  t.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), static_cast<int>(w), static_cast<int>(h),
               alignment);
}

bool EnsureHudPicture(int32_t index, const char* picture, bool reportFailure, bool& tried) {
  const auto loaded = [index] {
    const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(index);
    return entry != nullptr && entry->ImageWidth > 0;
  };
  if (!tried && !loaded()) {
    // Set before the load, so a failed load is not repeated on the next call with the same flag.
    tried = true;
    assets::LoadBitmap(picture, index, kKitFilterLinear, kKitWrapClampToEdge, reportFailure);
  }
  return loaded();
}

}  // namespace qx::ui::hud
