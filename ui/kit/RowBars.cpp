/*
 * Cuts each bar into two caps and a middle that takes the remaining width, and passes each part to
 * Piece with its texel rectangle. Plain row bars have fixed 6-unit caps; selected, hovered and tab
 * rows go through SquareCapRow, whose caps grow with the height.
 */
#include "ui/kit/RowBars.h"

#include "ui/kit/ImageHelpers.h"

namespace qx::ui {

namespace {

constexpr float kRowCap = 6.0f;
constexpr float kFrameBorder = 6.0f;

struct Texels {
  float u, v, w, h;
};

void Piece(int32_t texture, float x, float y, float w, float h, Texels t, bool scale) {
  RenderImageScaledEx(texture, x, y, w, h, t.u, t.v, t.w, t.h, scale);
}

// A row whose caps are as wide as the row is high.
void SquareCapRow(float x, float y, float w, float h, bool scale, Texels left, Texels middle, Texels right) {
  Piece(kActionControlTexture, x, y, h, h, left, scale);
  Piece(kActionControlTexture, x + w - h, y, h, h, right, scale);
  // A row 200 wide and 30 high has two 30-unit caps and a 140-unit middle.
  Piece(kActionControlTexture, x + h, y, w - 2 * h, h, middle, scale);
}

void SelectionRow(float x, float y, float w, float h, bool scale, float v) {
  // The three cells join at 58 and 448 in one 58-texel strip. v picks the strip: 33 for hover and
  // 91, directly below it, for selection.
  SquareCapRow(x, y, w, h, scale, {0, v, 58, 58}, {58, v, 390, 58}, {448, v, 58, 58});
}

}  // namespace

void RenderRowBar(float x, float y, float w, float h, bool scale) {
  Piece(kActionControlTexture, x, y, kRowCap, h, {422, 0, 10, 20}, scale);
  Piece(kActionControlTexture, x + w - kRowCap, y, kRowCap, h, {444, 0, 10, 20}, scale);
  Piece(kActionControlTexture, x + kRowCap, y, w - 2 * kRowCap, h, {432, 0, 10, 20}, scale);
}

void RenderRowSelected(float x, float y, float w, float h, bool scale) { SelectionRow(x, y, w, h, scale, 91); }

void RenderRowHover(float x, float y, float w, float h, bool scale) { SelectionRow(x, y, w, h, scale, 33); }

void RenderRowTab(float x, float y, float w, float h, bool scale) {
  // These source cells overlap, 0 to 23, 16 to 39 and 33 to 56, unlike the joined cells of
  // SelectionRow.
  SquareCapRow(x, y, w, h, scale, {0, 0, 23, 23}, {16, 0, 23, 23}, {33, 0, 23, 23});
}

void RenderFrameBox(float x, float y, float w, float h, bool scale) {
  const float b = kFrameBorder;
  // The nine pieces meet without overlapping, so a translucent tint is not blended twice. A
  // 100-wide box has an 88-unit inside.
  const float innerW = w - 2 * b;
  const float innerH = h - 2 * b;
  Piece(kFrameBoxTexture, x + b, y + b, innerW, innerH, {146, 0, 8, 8}, scale);
  Piece(kFrameBoxTexture, x, y, b, b, {96, 0, 8, 8}, scale);
  Piece(kFrameBoxTexture, x + w - b, y, b, b, {126, 0, 8, 8}, scale);
  Piece(kFrameBoxTexture, x, y + h - b, b, b, {106, 0, 8, 8}, scale);
  Piece(kFrameBoxTexture, x + w - b, y + h - b, b, b, {156, 0, 8, 8}, scale);
  Piece(kFrameBoxTexture, x + b, y, innerW, b, {117, 0, 6, 8}, scale);
  Piece(kFrameBoxTexture, x + b, y + h - b, innerW, b, {87, 0, 6, 8}, scale);
  Piece(kFrameBoxTexture, x, y + b, b, innerH, {136, 1, 8, 6}, scale);
  Piece(kFrameBoxTexture, x + w - b, y + b, b, innerH, {76, 1, 8, 6}, scale);
}

}  // namespace qx::ui
