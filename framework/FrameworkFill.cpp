/*
 * Draws plain colour rectangles, outlines and textures through the kit's shared draw layer.
 * Colours arrive as 0xAARRGGBB and are split into floats from 0 to 1.
 */
#include "framework/FrameworkFill.h"

#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

void FillUiRect(float x, float y, float w, float h, uint32_t color, float opacity) {
  // Written as a negated comparison so that NaN sizes are rejected too.
  if (!(w > 0.0f) || !(h > 0.0f)) return;
  ui::IKitDrawLayer& draw = ui::KitDraw();
  // An alpha byte of 0x80 at opacity 0.5 gives 128 / 255 * 0.5, about 0.25.
  const float alpha = static_cast<float>((color >> 24) & 0xFFu) / 255.0f * opacity;
  draw.SetColor(static_cast<float>((color >> 16) & 0xFFu) / 255.0f, static_cast<float>((color >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(color & 0xFFu) / 255.0f, alpha);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
  draw.EnableAlphaTestWhite();
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void OutlineUiRect(float x, float y, float w, float h, uint32_t color, float opacity) {
  FillUiRect(x, y, w, 1.0f, color, opacity);
  FillUiRect(x, y + h - 1.0f, w, 1.0f, color, opacity);
  // The sides run the full height, so each corner unit is covered twice.
  FillUiRect(x, y, 1.0f, h, color, opacity);
  FillUiRect(x + w - 1.0f, y, 1.0f, h, color, opacity);
}

void DrawUiTexture(int32_t texture, const float source[4], float x, float y, float w, float h, float opacity) {
  // Unlike FillUiRect, this does not set the colour back to opaque white afterwards.
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, opacity);
  if (source[2] > 0.0f && source[3] > 0.0f) {
    ui::RenderImageScaled(texture, x, y, w, h, source[0], source[1], source[2], source[3]);
  } else {
    ui::KitDraw().Bitmap(texture, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, true, true, 0.0f);
  }
}

}  // namespace qx::framework
