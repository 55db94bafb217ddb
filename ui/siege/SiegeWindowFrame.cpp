/*
 * Draws the siege side windows' frame, 190 by 429 units; the classic top, sides and bottom fill
 * that height as 64 + 320 + 45.
 */
#include "ui/siege/SiegeWindowFrame.h"

#include "ui/kit/ImageHelpers.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

void RenderSiegeWindowFrame(float x, float y) {
  if (RenderPanelFrame(x, y, kSiegeWindowWidth, kSiegeWindowHeight)) return;
  // The back comes first so that the edge pictures lie over it.
  RenderImage(31330, x + 2, y + 28, 186, 391);
  RenderImage(31361, x, y, 190, 64);
  RenderImage(31363, x, y + 64, 21, 320);
  RenderImage(31364, x + 169, y + 64, 21, 320);
  RenderImage(31365, x, y + 384, 190, 45);
}

}  // namespace qx::ui
