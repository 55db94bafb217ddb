/*
 * Fits a gauge to the screen on request and paints it back to front through the shared draw layer,
 * ending with white and no blending.
 */
#include "ui/kit/GaugeBar.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

void KeepGaugeOnScreen(float& x, float& y, float w, float h) {
  // The lower limit is applied last, so an oversized bar starts at 0; on a 640-unit screen a
  // 100-unit bar stops at x = 535.
  x = std::max(0.0f, std::min(x, client::GetScreenWidth() - (w + 5)));
  y = std::max(0.0f, std::min(y, client::GetScreenHeight() - 47 - (h + 5)));
}

void DrawGaugeBar(float x, float y, float w, float h, float fill, bool red, bool keepOnScreen) {
  if (keepOnScreen) KeepGaugeOnScreen(x, y, w, h);
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(0, 0, 0, 0.5f);
  draw.ColorRect(x + 1, y + 1, w + 4, h + 4, 0, 0, true);
  // The shadow comes before this, because black added to the picture would change nothing.
  draw.EnableBlendAdditive();
  if (red)
    draw.SetColor(0.2f, 0, 0, 1);
  else
    draw.SetColor(0, 0.2f, 0.2f, 1);
  draw.ColorRect(x, y, w + 4, h + 4, 0, 0, true);
  if (red)
    draw.SetColor(0.196f, 0.039f, 0, 1);
  else
    draw.SetColor(0, 0.196f, 0.196f, 1);
  draw.ColorRect(x + 2, y + 2, w, h, 0, 0, true);
  if (red)
    draw.SetColor(0.784f, 0.196f, 0, 1);
  else
    draw.SetColor(0, 0.784f, 0.196f, 1);
  // fill is a width in the units of w: half of a 150-unit gauge is 75.
  draw.ColorRect(x + 2, y + 2, fill, h, 0, 0, true);
  draw.SetColor(1, 1, 1, 1);
  draw.DisableAlphaBlend();
}

}  // namespace qx::ui
