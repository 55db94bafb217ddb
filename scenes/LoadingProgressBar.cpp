/*
 * Loads the overlay textures on first need and draws a progress bar from two regions of the panel
 * texture. DrawLoadingProgressBar goes through IsLoadingOverlayEnabled, which fills one shared
 * static state; the texture getters just read that state and do not start a load.
 */
#include "scenes/LoadingProgressBar.h"

#include <algorithm>

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "ui/kit/ImageHelpers.h"

namespace qx::scenes {

namespace {

constexpr int kLinear = 9729;         // GL_LINEAR
constexpr int kLoadingClampToEdge = 33071;  // GL_CLAMP_TO_EDGE

// Texel rectangles of the panel texture.
constexpr float kFrameU = 0.0f, kFrameV = 132.0f, kFrameWidth = 368.0f, kFrameHeight = 28.0f;
// The fill is 6 texels narrower and 4 lower than the frame, which leaves the border of 3 and 2
// texels used as its offset when drawing.
constexpr float kFillU = 0.0f, kFillV = 108.0f, kFillWidth = 362.0f, kFillHeight = 24.0f;

struct OverlayState {
  bool read = false;
  bool enabled = false;
  int32_t panel = assets::BITMAP_UNKNOWN;
  int32_t glow = assets::BITMAP_UNKNOWN;
};

OverlayState& State() {
  static OverlayState state;
  return state;
}

}  // namespace

bool IsLoadingOverlayEnabled() {
  OverlayState& state = State();
  if (!state.read) {
    // Set before loading, so a failed load is remembered and not repeated on each frame.
    state.read = true;
    if (clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "CVLOAD", "Enable", 1) != 0) {
      state.panel = assets::LoadBitmapAutoIndex(kLoadingPanelTexture, kLinear, kLoadingClampToEdge, false);
      state.glow = assets::LoadBitmapAutoIndex(kLoadingGlowTexture, kLinear, kLoadingClampToEdge, false);
      // The panel alone decides; a missing glow texture does not turn the bar off.
      state.enabled = state.panel != assets::BITMAP_UNKNOWN;
    }
  }
  return state.enabled;
}

void DrawLoadingProgressBar(float progress, float x, float y, float width, float height) {
  if (!IsLoadingOverlayEnabled() || width <= 0.0f || height <= 0.0f) return;
  const float sx = width / kFrameWidth;
  const float sy = height / kFrameHeight;
  progress = std::clamp(progress, 0.0f, 1.0f);
  const int32_t panel = State().panel;

  client::graphics::EnableAlphaTest(true);
  client::graphics::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  ui::RenderImageScaledAlphaPixels(panel, x, y, width, height, kFrameU, kFrameV, kFrameWidth, kFrameHeight, 1.0f);
  // A fill of one pixel or less is skipped. Source and target widths shrink together, so the
  // texture is uncovered, not squeezed: at width 368 and progress 0.5, 181 texels cover 181
  // pixels.
  if (sx * kFillWidth * progress > 1.0f) {
    ui::RenderImageScaledAlphaPixels(panel, x + 3.0f * sx, y + 2.0f * sy, kFillWidth * sx * progress,
                                     kFillHeight * sy, kFillU, kFillV, kFillWidth * progress, kFillHeight, 1.0f);
  }
  client::graphics::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

int32_t LoadingPanelTexture() { return State().panel; }
int32_t LoadingGlowTexture() { return State().glow; }

void ResetLoadingOverlay() { State() = OverlayState{}; }

}  // namespace qx::scenes
