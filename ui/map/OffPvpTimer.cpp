/*
 * Computes the remaining off-PvP time afresh on each draw from a state read through a registered
 * callback, so no countdown is stored here. RenderOffPvpTimer feeds that state and the client tick
 * to OffPvpSecondsLeft, and FormatOffPvp turns the result into the drawn line.
 */
#include "ui/map/OffPvpTimer.h"

#include <cstdio>
#include <utility>

#include "app/ClientClock.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::map {

namespace {

std::function<OffPvpState()> g_source;

}  // namespace

void SetOffPvpSource(std::function<OffPvpState()> source) { g_source = std::move(source); }

int32_t OffPvpSecondsLeft(const OffPvpState& state, uint32_t now) {
  if (state.seconds <= 0) return 0;
  // Unsigned, so a tick count that wrapped past the arrival still counts up.
  const int64_t elapsed = static_cast<int64_t>(static_cast<uint32_t>(now - state.arrivalTime) / 1000);
  // With 90 seconds, an arrival at tick 0xFFFFFC18 and now at 500, the unsigned difference is 1500
  // ms, so 1 whole second is gone and 89 are left.
  const int64_t left = static_cast<int64_t>(state.seconds) - elapsed;
  return left > 0 ? static_cast<int32_t>(left) : 0;
}

std::string FormatOffPvp(int32_t seconds) {
  char line[48];
  // 3725 seconds print as 01:02:05.
  std::snprintf(line, sizeof line, "OFFPVP  %02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return line;
}

void RenderOffPvpTimer() {
  if (!g_source) return;
  const int32_t s = OffPvpSecondsLeft(g_source(), client::GetClientTickCount());
  if (s <= 0) return;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(21 / 255.0f, 14 / 255.0f, 14 / 255.0f, 200 / 255.0f);
  draw.ColorRect(11, 11, 104, 18, 0, 0, true);
  draw.SetColor(1, 1, 1, 1);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  // The red starts at exactly 60 seconds.
  const uint32_t color = s > 60 ? hud::HudColor(221, 167, 60, 255) : hud::HudColor(255, 90, 90, 255);
  RenderTextWithColors(FormatOffPvp(s).c_str(), 17, 14, 0, 0, color, 0, 1);
  text.SetFont(kKitFontNormal);
}

}  // namespace qx::ui::map
