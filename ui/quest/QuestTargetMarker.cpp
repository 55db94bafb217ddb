/*
 * Paints the marker as horizontal strips of plain colour, every size multiplied by a scale taken
 * from the window width.
 */
#include "ui/quest/QuestTargetMarker.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::quest {

namespace {

void MarkerStrip(IKitDrawLayer& draw, float x, float y, float w, float h, float r, float g, float b, float a) {
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, false);
}

}  // namespace

float QuestTargetMarkerScale(unsigned windowPixelWidth) {
  // A width of 1920 gives 1.2, while 800 would give 0.5 and is raised to 0.75.
  return std::clamp(static_cast<float>(windowPixelWidth) / 1600.0f, 0.75f, 1.6f);
}

void RenderQuestTargetMarker(float x, float y) {
  IKitDrawLayer& draw = KitDraw();
  const float s = QuestTargetMarkerScale(client::WindowPixelWidth);
  draw.EnableAlphaTest(true);
  for (int i = 0; i < 18; ++i) {
    const float top = y - 34 * s + static_cast<float>(i) * s;
    const float half = static_cast<float>(18 - i) * 10.0f / 18.0f * s;
    // The dark strip goes first and is wider by s on each side, leaving an outline around the two
    // gold halves. The extra height overlaps neighbouring rows.
    MarkerStrip(draw, x - half - s, top, 2 * half + 2 * s, s + 0.3f, 0.12f, 0.055f, 0.01f, 0.95f);
    MarkerStrip(draw, x - half, top, half, s + 0.15f, 1.0f, 0.79f, 0.22f, 1.0f);
    MarkerStrip(draw, x, top, half, s + 0.15f, 0.82f, 0.32f, 0.035f, 1.0f);
  }
  MarkerStrip(draw, x - 9 * s, y - 34 * s, 18 * s, s, 1.0f, 0.91f, 0.57f, 1.0f);
  draw.EnableAlphaTest(true);
  // White is restored so that later drawing is not tinted.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace qx::ui::quest
