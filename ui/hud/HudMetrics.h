// The HUD metrics of the main frame: the HUD scale s (from the UI scale
// computation), the scaled sizes of the 1224 x 180 look-6 art and its slots,
// and where the art sits on the virtual screen. Shared by the frame, the
// skill bar and the item hot keys.
#pragma once

#include <cstdint>

namespace qx::ui::hud {

struct HudMetrics {
  float scale = 0.5352f;  // s
  float width = 0.0f;     // 1224 s
  float height = 0.0f;    // 180 s
  float skillSlotWidth = 0.0f;   // 58 s
  float skillSlotHeight = 0.0f;  // 60 s
  float itemSlotSize = 0.0f;     // 47 s
  float left = 0.0f;  // (W - 1224 s) / 2
  float top = 0.0f;   // H - (180 s + 4)
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;

  // A point given in art units.
  float ArtX(float x) const { return left + x * scale; }
  float ArtY(float y) const { return top + y * scale; }
};

// The metrics for a HUD scale on a W x H virtual screen.
HudMetrics ComputeHudMetrics(float scale, float screenWidth, float screenHeight);

// The metrics in use; RefreshHudMetrics recomputes them from the current HUD
// scale and virtual screen when either changed (true when they changed).
const HudMetrics& CurrentHudMetrics();
bool RefreshHudMetrics();

// A colour as the classic text renderer packs it, 0xAABBGGRR.
inline uint32_t HudColor(int r, int g, int b, int a) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(r);
}

// Left edge of the centred 640-unit frame, (W - 640) / 2.
float ClassicFrameX();

}  // namespace qx::ui::hud
