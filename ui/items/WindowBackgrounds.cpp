/*
 * Draws the shared backgrounds of the side windows and the framed boxes inside them, using pieces
 * of the inventory and trading line textures.
 */
#include "ui/items/WindowBackgrounds.h"

#include "assets/BitmapIdsLoading.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

// Stacks two pieces, 256 and 177 high, into a background of 190 by 433. The texture width
// 0.7421875 is 190/256. The optional line is placed bottom units below y, and 0 leaves it out.
void RenderSideWindowBack(int x, int y, int bottom) {
  IKitDrawLayer& draw = KitDraw();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  draw.Bitmap(assets::BITMAP_INVENTORY, fx, fy, 190, 256, 0, 0, 0.7421875f, 1.0f, true, true, 0);
  draw.Bitmap(assets::BITMAP_INVENTORY + 1, fx, fy + 256, 190, 177, 0, 0, 0.7421875f, 0.69140625f, true, true, 0);
  if (bottom != 0)
    draw.Bitmap(kTradingLineTexture, fx, fy + static_cast<float>(bottom), 190, 10, 0, 0, 0.7421875f, 0.625f, true,
                true, 0);
}

void RenderFramedBox(float x, float y, float width, float height, int style) {
  IKitDrawLayer& draw = KitDraw();
  // A negative alpha means no fill, so a style outside 1 to 4 draws just the edges.
  float fillAlpha = -1;
  switch (style) {
    case 1: fillAlpha = 200.0f / 255.0f; break;
    case 2: fillAlpha = 0.4f; break;
    case 3: fillAlpha = 0.6f; break;
    case 4: fillAlpha = 0.8f; break;
    default: break;
  }
  if (fillAlpha >= 0) {
    draw.EnableAlphaTest(true);
    if (style == 1)
      SetKitColorBytes(146, 144, 141, 200);
    else
      draw.SetColor(0, 0, 0, fillAlpha);
    // Alpha 0 fills in the current colour.
    draw.ColorRect(x, y, width, height, 0, 0, true);
    // Resets the colour to white so that the fill's tint does not carry over to the edge bitmaps.
    draw.SetColor(1, 1, 1, 1);
  }
  constexpr float kEdgeU = 0.0390625f, kEdgeV = 0.3125f, kEdgeUW = 0.6640625f, kEdgeVH = 0.125f;
  draw.Bitmap(kTradingLineTexture, x, y, width, 2, kEdgeU, kEdgeV, kEdgeUW, kEdgeVH, true, true, 0);
  // The bottom and right edges start at the far border and lie outside the given size: a box at x
  // 10 with width 100 has its right edge from 110 to 112.
  draw.Bitmap(kTradingLineTexture, x, y + height, width + 1, 2, kEdgeU, kEdgeV, kEdgeUW, kEdgeVH, true, true, 0);
  constexpr float kSideU = 0.00390625f, kSideV = 0.3125f, kSideUW = 0.0078125f, kSideVH = 0.48828125f;
  draw.Bitmap(assets::BITMAP_INVENTORY, x, y, 2, height, kSideU, kSideV, kSideUW, kSideVH, true, true, 0);
  draw.Bitmap(assets::BITMAP_INVENTORY, x + width, y, 2, height, kSideU, kSideV, kSideUW, kSideVH, true, true, 0);
}

}  // namespace qx::ui
