/*
 * Converts a texel rectangle to texture coordinates and draws it through RenderBitmap.
 */
#include "ui/ScaledImage.h"

#include "assets/GlobalBitmap.h"
#include "graphics/QuadPrimitives.h"

namespace qx::ui {

void RenderImageScaledAlphaPixels(int32_t texture, float x, float y, float width, float height, float sourceU,
                                  float sourceV, float sourceWidth, float sourceHeight, float alpha) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().GetTexture(texture);
  // A size of 0 is replaced by 1 to avoid dividing by zero. On a 256-texel-wide texture, sourceU
  // 64 becomes 0.25.
  const float texW = entry->Width > 0.0f ? entry->Width : 1.0f;
  const float texH = entry->Height > 0.0f ? entry->Height : 1.0f;
  client::graphics::RenderBitmap(texture, x, y, width, height, sourceU / texW, sourceV / texH, sourceWidth / texW,
                                 sourceHeight / texH, false, false, alpha);
}

}  // namespace qx::ui
