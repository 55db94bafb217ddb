/*
 * Computes the main frame's scaled sizes and position and keeps one cached copy. CurrentHudMetrics
 * fills the cache only on its first call; later changes of scale or screen show up only after
 * RefreshHudMetrics.
 */
#include "ui/hud/HudMetrics.h"

#include "app/ClientWindowContext.h"

namespace qx::ui::hud {

namespace {

HudMetrics g_metrics;
bool g_computed = false;

}  // namespace

// At scale 0.5 on 800 x 600 the art is 612 x 90, with left (800 - 612) / 2 = 94 and top 600 - 94 =
// 506.
HudMetrics ComputeHudMetrics(float scale, float screenWidth, float screenHeight) {
  HudMetrics m;
  m.scale = scale;
  m.width = 1224.0f * scale;
  m.height = 180.0f * scale;
  m.skillSlotWidth = 58.0f * scale;
  m.skillSlotHeight = 60.0f * scale;
  m.itemSlotSize = 47.0f * scale;
  m.left = (screenWidth - m.width) / 2.0f;
  m.top = screenHeight - (m.height + 4.0f);
  m.screenWidth = screenWidth;
  m.screenHeight = screenHeight;
  return m;
}

const HudMetrics& CurrentHudMetrics() {
  if (!g_computed) RefreshHudMetrics();
  return g_metrics;
}

bool RefreshHudMetrics() {
  const float s = client::UiPanelWidthRatio;
  const float w = client::GetScreenWidth();
  const float h = client::GetScreenHeight();
  // g_computed is tested first, so the first call stores its result and returns true whatever the
  // default values are.
  if (g_computed && s == g_metrics.scale && w == g_metrics.screenWidth && h == g_metrics.screenHeight) return false;
  g_metrics = ComputeHudMetrics(s, w, h);
  g_computed = true;
  return true;
}

float ClassicFrameX() { return (client::GetScreenWidth() - 640.0f) / 2.0f; }

}  // namespace qx::ui::hud
