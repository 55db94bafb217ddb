// The new-window frame the newer windows and, in HUD look 6, the message
// boxes and framed panels share: a title strip and a body of tiled rows cut
// from the HUD look's panel picture, an optional close button from its menu
// picture, a gold line along the bottom and a centred title. Coordinates
// are in the classic interface's units.
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr int32_t kWindowFramePanelTexture = 31307;
inline constexpr int32_t kWindowFrameMenuTexture = 31309;
inline constexpr float kWindowFramePanelTexels = 524.0f;

// One strip of the panel picture: left cap, stretched middle, right cap.
void RenderThreeSliceStrip(float x, float y, float width, float height, float sourceV, float sourceHeight,
                           float capTexels);
// The whole frame; title may be null. The close box is drawn, not handled:
// the caller tests (x + width - 17, y + 3, 12, 12) for the click itself.
void RenderWindowFrame(float x, float y, float width, float height, const char* title, bool closeButton);
// An untextured rectangle in the colour (0..1), then the usual UI state and white.
void FillColorRect(int x, int y, int width, int height, float r, float g, float b, float a);
// A one-unit outline of the rectangle in the colour.
void OutlineColorRect(int x, int y, int width, int height, float r, float g, float b, float a);

}  // namespace qx::ui
