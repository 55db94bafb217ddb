/*
 * Draws window and message-box backgrounds from fixed texture pieces, choosing the artwork by HUD
 * look. The box and panel functions first offer their rectangle to RenderPanelFrame and draw their
 * own pieces when it returns false; the window body does not ask it. A frame drawn there also
 * changes two file-wide offsets, which stay in force until ResetPanelContentOffsets, so the offset
 * getters depend on what was drawn before.
 */
#include "ui/kit/PanelFrames.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitNeighbours.h"

namespace qx::ui {
namespace {

float g_offsetX = 12.5f;
float g_offsetY = 30.5f;

bool IsHudArtLook(int look) { return look == 1 || look == 2; }

// A source given by its texel origin (already inset by half a texel) and size.
void Piece(int32_t texture, float x, float y, float w, float h, float u0, float v0, float sw, float sh) {
  // The half-texel inset is taken off the origin and given back to the size: origin 180.5 with
  // size 654.5 becomes 180 with 655, ending at 835, where the right corner begins.
  RenderImageScaled(texture, x, y, w, h, u0 - 0.5f, v0 - 0.5f, sw + 0.5f, sh + 0.5f);
}

}  // namespace

void ResetPanelContentOffsets() {
  g_offsetX = 12.5f;
  g_offsetY = 30.5f;
}

bool RenderPanelFrame(float x, float y, float w, float h) {
  if (GetHudLook() != 6) return false;
  // A rectangle of the window body's size, such as 190 by 429, gets no generic frame even under
  // look 6, and the offsets stay as they were.
  if (w >= 185.0f && w <= 195.0f && h >= 380.0f) return false;
  RenderWindowFrame(x, y, w, h);
  g_offsetX = 10.75f;
  g_offsetY = 26.0f;
  return true;
}

// Adding 0.5 before floor rounds to the nearest whole unit. The reset values give 2 across and 20
// down, the values set by a drawn frame 0 and 16.
int GetPanelContentOffsetX() { return static_cast<int>(std::floor(g_offsetX - 10.5f + 0.5f)); }
int GetPanelContentOffsetY() { return static_cast<int>(std::floor(g_offsetY - 10.5f + 0.5f)); }

void RenderWindowBackground(float x, float y, int altTop, float lineY) {
  if (IsHudArtLook(GetHudLook())) {
    RenderWindowBack(static_cast<int>(x), static_cast<int>(y), static_cast<int>(lineY));
    return;
  }
  RenderImageScaled(kMsgBoxBackTexture, x + 2, y + 28, 186, 391, 0, 0, 185.5f, 390.5f);
  RenderImage(altTop != 0 ? kWindowTopAltTexture : kWindowTopTexture, x, y, 190, 64);
  RenderImageScaled(kWindowLeftTexture, x, y + 64, 21, 320, 0, 0, 20.5f, 319.5f);
  RenderImageScaled(kWindowRightTexture, x + 169, y + 64, 21, 320, 0, 0, 20.5f, 319.5f);
  RenderImageScaled(kWindowBottomTexture, x, y + 384, 190, 45, 0, 0, 189.5f, 44.5f);
  if (lineY != 0.0f) RenderImage(kWindowLineTexture, x + 1, y + lineY, 188, 21);
}

void RenderMsgBoxBackground(const MsgBoxRect& box, int lines) {
  const float x = static_cast<float>(box.x);
  const float y = static_cast<float>(box.y);
  const float w = static_cast<float>(box.width);
  const float h = static_cast<float>(box.height);
  if (RenderPanelFrame(x, y, w, h)) return;
  if (IsHudArtLook(GetHudLook())) {
    RenderHudLookMessageBox(box.height, -1, box.y);
    return;
  }
  RenderImage(kMsgBoxBackTexture, x, y + 2, w - 8, h - 10);
  RenderImage(kMsgBoxTopTexture, x, y, w, 67);
  const int m = box.height - 127;
  // Raises the row count, rounding up, until the rows fill the box: height 200 leaves 73, so 2
  // lines become 5 rows and the bottom piece ends at 192, level with the back image. A larger
  // count is kept and can outgrow the height.
  if (lines * 15 < m) lines = (m + 14) / 15;
  float rowY = y + 67;
  for (int i = 0; i < lines; ++i, rowY += 15) RenderImageScaled(kMsgBoxMiddleTexture, x, rowY, w, 15, 0, 0, w - 0.5f, 14.5f);
  RenderImageScaled(kMsgBoxBottomTexture, x, rowY, w, 50, 0, 0, w - 0.5f, 49.5f);
}

void RenderMsgBoxPanel(float x, float y, float w, float h, bool hudBack) {
  if (RenderPanelFrame(x, y, w, h)) return;
  // Small panels get smaller corners so that opposite ones do not overlap. A 500-wide panel has
  // 76-unit corners and 348 units of edge between them.
  const float cw = static_cast<float>(std::min(static_cast<int>(w / 3), 76));
  const float ch = static_cast<float>(std::min(static_cast<int>(h / 2), 126));
  const int mw = static_cast<int>(w - 2 * cw);
  const int mh = static_cast<int>(h - 2 * ch);
  const float rx = x + w - cw;
  const float by = y + h - ch;

  const int backW = static_cast<int>(w - 12);
  const int backH = static_cast<int>(h - 10);
  const int sampleW = backW >= 225 ? 224 : backW;
  const int sampleH = std::min(backH, 512);
  RenderImageScaled(hudBack ? kHudMsgBoxBackTexture : kMsgBoxBackTexture, x + 6, y + 2, static_cast<float>(backW),
                    static_cast<float>(backH), 0, 0, static_cast<float>(sampleW) - 0.5f, static_cast<float>(sampleH) - 0.5f);

  const int32_t border = kHudMsgBoxBorderTexture;
  const float rightU = 228 - cw;
  const float bottomV = 252 - ch;
  RenderImageScaled(border, x, y, cw, ch, 0, 0, cw, ch);
  RenderImageScaled(border, rx, y, cw, ch, rightU, 0, cw, ch);
  RenderImageScaled(border, x, by, cw, ch, 0, bottomV, cw, ch);
  RenderImageScaled(border, rx, by, cw, ch, rightU, bottomV, cw, ch);
  if (mw > 0) {
    float tx = x + cw;
    // Edges are tiled, not stretched: 348 units take two tiles of 164 and a rest of 20 cut from
    // the start of the same tile.
    for (int i = 0; i < mw / 164; ++i, tx += 164) {
      RenderImageScaled(border, tx, y, 164, ch, 32, 0, 164, ch);
      RenderImageScaled(border, tx, by, 164, ch, 32, bottomV, 164, ch);
    }
    const float rest = static_cast<float>(mw % 164);
    if (rest > 0) {
      RenderImageScaled(border, tx, y, rest, ch, 32, 0, rest, ch);
      RenderImageScaled(border, tx, by, rest, ch, 32, bottomV, rest, ch);
    }
  }
  if (mh > 0) {
    float ty = y + ch;
    for (int i = 0; i < mh / 120; ++i, ty += 120) {
      RenderImageScaled(border, x, ty, cw, 120, 0, 72, cw, 120);
      RenderImageScaled(border, rx, ty, cw, 120, rightU, 72, cw, 120);
    }
    const float rest = static_cast<float>(mh % 120);
    if (rest > 0) {
      RenderImageScaled(border, x, ty, cw, rest, 0, 72, cw, rest);
      RenderImageScaled(border, rx, ty, cw, rest, rightU, 72, cw, rest);
    }
  }
}

void RenderPanelFrameEx(int xi, int yi, int wi, int hi, int kind) {
  const float x = static_cast<float>(xi);
  const float y = static_cast<float>(yi);
  const float w = static_cast<float>(wi);
  const float h = static_cast<float>(hi);
  if (RenderPanelFrame(x, y, w, h)) return;
  const int32_t t = kind == 1 ? kLargePanelAltTexture : kLargePanelTexture;
  // Kind 1 carries the centre down to 5 units above the bottom, other kinds stop 25 above it. The
  // centre goes first so the border pieces cover its rim.
  const float centreH = kind == 1 ? h - 30 : h - 50;
  Piece(t, x + 5, y + 25, w - 10, centreH, 443.5f, 411.5f, 127.5f, 127.5f);
  // Corners shrink from 180 texels to 45 units and the sides from 112 to 28, the same quarter
  // scale, so the border keeps one thickness where they meet.
  Piece(t, x, y, 45, 45, 0.5f, 0.5f, 179.5f, 179.5f);
  Piece(t, x + w - 45, y, 45, 45, 835.5f, 0.5f, 179.5f, 179.5f);
  Piece(t, x, y + h - 45, 45, 45, 0.5f, 770.5f, 179.5f, 179.5f);
  Piece(t, x + w - 45, y + h - 45, 45, 45, 835.5f, 770.5f, 179.5f, 179.5f);
  Piece(t, x + 45, y, w - 90, 45, 180.5f, 0.5f, 654.5f, 179.5f);
  Piece(t, x + 45, y + h - 45, w - 90, 45, 180.5f, 770.5f, 654.5f, 179.5f);
  Piece(t, x, y + 45, 28, h - 90, 0.5f, 180.5f, 111.5f, 589.5f);
  Piece(t, x + w - 28, y + 45, 28, h - 90, 903.5f, 180.5f, 111.5f, 589.5f);
}

}  // namespace qx::ui
