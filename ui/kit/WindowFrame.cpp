/*
 * Draws the shared window frame from picture strips cut in three, so that a window of a different
 * width stretches the middle and keeps the ends in proportion. RenderWindowFrame lays the title
 * strip, then the body rows, the close box, the bottom line and the title text, in that order. The
 * plain colour fills put the drawing colour back to white, because pictures drawn next would
 * otherwise be tinted.
 */
#include "ui/kit/WindowFrame.h"

#include <algorithm>

#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr float kTitleHeight = 17.0f;
constexpr float kBodyRowHeight = 25.0f;
constexpr float kTitleCapTexels = 160.0f;
constexpr float kBodyCapTexels = 60.0f;
constexpr float kBodySourceV = 68.0f;
constexpr float kCloseSize = 12.0f;
constexpr uint32_t kTitleColor = 0xFF90DAF6u;  // 246, 218, 144 opaque
constexpr int kAlignCentre = 3;

// Screen and source widths of the two caps of a strip width wide.
void CapWidths(float width, float capTexels, float& screen, float& source) {
  // The picture holds two texels per unit. A strip 213 wide keeps the full 160 texels, so each cap
  // is 80 units; one 100 wide is cut to 96 and 48, which leaves a middle of 4.
  source = capTexels;
  if (source > width - 4.0f) source = std::max(width - 4.0f, 0.0f);
  screen = source / 2.0f;
}

}  // namespace

void RenderThreeSliceStrip(float x, float y, float width, float height, float sourceV, float sourceHeight,
                           float capTexels) {
  float c = 0.0f, s = 0.0f;
  CapWidths(width, capTexels, c, s);
  RenderImageScaled(kWindowFramePanelTexture, x, y, c, height, 0.0f, sourceV, s, sourceHeight);
  RenderImageScaled(kWindowFramePanelTexture, x + c, y, width - 2.0f * c, height, s, sourceV,
                    kWindowFramePanelTexels - 2.0f * s, sourceHeight);
  RenderImageScaled(kWindowFramePanelTexture, x + width - c, y, c, height, kWindowFramePanelTexels - s, sourceV, s,
                    sourceHeight);
}

void RenderWindowFrame(float x, float y, float width, float height, const char* title, bool closeButton) {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderThreeSliceStrip(x, y, width, kTitleHeight, 0.0f, 2.0f * kTitleHeight, kTitleCapTexels);
  // The 18 units are the title's 17 and the gold line's 1. A height of 170 leaves 152: six rows of
  // 25 and a last one of 2.
  const float bodyHeight = height - 18.0f;
  for (float row = 0.0f; row < bodyHeight; row += kBodyRowHeight) {
    // The source height follows h, so a short last row is cropped from the picture, not squeezed.
    const float h = std::min(kBodyRowHeight, bodyHeight - row);
    RenderThreeSliceStrip(x, y + kTitleHeight + row, width, h, kBodySourceV, 2.0f * h, kBodyCapTexels);
  }
  if (closeButton) {
    const float bx = x + width - 17.0f, by = y + 3.0f;
    const bool over = CheckMouseIn(bx, by, kCloseSize, kCloseSize);
    RenderImageScaled(kWindowFrameMenuTexture, bx, by, kCloseSize, kCloseSize, over ? 568.0f : 548.0f, 318.0f, 20.0f,
                      23.0f);
  }
  layer.Flush();
  FillColorRect(static_cast<int>(x + 2.0f), static_cast<int>(y + height - 1.0f), static_cast<int>(width - 4.0f), 1,
                0.66f, 0.54f, 0.32f, 0.92f);
  // A null or empty title draws no text and leaves the font alone; otherwise the bold font is
  // still selected on return.
  if (title != nullptr && title[0] != '\0') {
    IKitTextRenderer& text = KitText();
    text.SetFont(kKitFontBold);
    RenderTextWithColors(title, static_cast<int>(x), static_cast<int>(y + 4.0f), static_cast<int>(width), 0,
                         kTitleColor, 0, kAlignCentre);
  }
}

void FillColorRect(int x, int y, int width, int height, float r, float g, float b, float a) {
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(r, g, b, a);
  layer.ColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height),
                  0.0f, 0, true);
  layer.EnableAlphaTestWhite();
  layer.SetColor(1, 1, 1, 1);
}

// All four edges lie inside the rectangle, hence the -1 on the bottom and right ones.
void OutlineColorRect(int x, int y, int width, int height, float r, float g, float b, float a) {
  FillColorRect(x, y, width, 1, r, g, b, a);
  FillColorRect(x, y + height - 1, width, 1, r, g, b, a);
  FillColorRect(x, y, 1, height, r, g, b, a);
  FillColorRect(x + width - 1, y, 1, height, r, g, b, a);
}

}  // namespace qx::ui
