/*
 * Draws the body first and the edge lines over it at their own fixed opacity, then sets white so
 * the panel's colour does not tint later drawing.
 */
#include "ui/kit/DarkPanel.h"

#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

void RenderDarkPanel(float x, float y, float width, float height, float alpha) {
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(0.04f, 0.05f, 0.08f, alpha);
  layer.ColorRect(x, y, width, height, 0.0f, 0, true);
  layer.SetColor(0.64f, 0.52f, 0.30f, 0.62f);
  layer.ColorRect(x, y, width, 1.0f, 0.0f, 0, true);
  layer.ColorRect(x, y + height - 1.0f, width, 1.0f, 0.0f, 0, true);
  layer.EnableAlphaTestWhite();
  layer.SetColor(1, 1, 1, 1);
}

}  // namespace qx::ui
