/*
 * Builds a window frame from five sprites and keeps them lined up while the window moves or
 * changes height in whole steps of the left edge's texture height. Create fills the sprite list,
 * and the placing and resizing methods rely on all five being there, so they do less or nothing
 * before it has run. Dragging a band turns the cursor position into a line count, which SetLine
 * clamps and applies; SetPosition then moves the frame when the top band is dragged.
 */
#include "scenes/winkit/WinEx.h"

#include <algorithm>

#include "world/Input.h"

namespace qx::scenes {

namespace {
constexpr int kWinExInset = 3;
constexpr int kBottomBandHeight = 5;
constexpr int kTopBandHeight = 4;

bool CursorInWinExBand(int left, int top, int right, int bottom) {
  const world::CInput& input = world::CInput::GetInstance();
  return input.x >= left && input.x < right && input.y >= top && input.y < bottom;
}
}  // namespace

void CWinEx::Create(const SpriteInfo pieces[kWinExPieces], int minLines, int maxLines) {
  CWin::ReleaseWin();
  for (int i = 0; i < kWinExPieces; ++i) {
    auto sprite = std::make_unique<CSprite>();
    // The back and the side edges are the pieces SetLine stretches, so they tile; the top and
    // bottom keep their size.
    const bool tile = i == kWinExBack || i == kWinExLeft || i == kWinExRight;
    sprite->CreateFromInfo(pieces[i], 0, 0, tile, 0, 1.0f, 1.0f);
    background_.push_back(std::move(sprite));
  }
  PieceRef(kWinExBack).SetSize(static_cast<int>(Piece(kWinExTop).Width()) - 2 * kWinExInset, 0, 1);
  ResetPlacement();
  width_ = static_cast<int>(Piece(kWinExTop).Width());
  height_ = static_cast<int>(Piece(kWinExLeft).Height() + Piece(kWinExBottom).Height() + Piece(kWinExTop).Height());
  minLines_ = currentLines_ = minLines;
  maxLines_ = maxLines;
}

void CWinEx::Release() { CWin::ReleaseWin(); }

int CWinEx::LineHeight() const {
  return background_.size() > kWinExLeft ? Piece(kWinExLeft).GetTextureHeight() : 0;
}

void CWinEx::SetPosition(int x, int y) {
  if (background_.size() < kWinExPieces) {
    x_ = x;
    y_ = y;
    return;
  }
  PieceRef(kWinExTop).SetPosition(x, y);
  PieceRef(kWinExBack).SetPosition(x + kWinExInset, y + kWinExInset);
  const int edgeTop = y + static_cast<int>(Piece(kWinExTop).Height());
  PieceRef(kWinExLeft).SetPosition(x, edgeTop);
  PieceRef(kWinExRight).SetPosition(x + static_cast<int>(Piece(kWinExTop).Width() - Piece(kWinExRight).Width()),
                                    edgeTop);
  PieceRef(kWinExBottom).SetPosition(x, edgeTop + static_cast<int>(Piece(kWinExLeft).Height()));
  x_ = x;
  y_ = y;
}

int CWinEx::SetLine(int lines) {
  // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it.
  lines = std::clamp(lines, minLines_, std::max(minLines_, maxLines_));
  // Without its edge texture there is no line height, and the window keeps its size.
  if (lines == currentLines_ || background_.size() < kWinExPieces || LineHeight() <= 0) return currentLines_;
  const int previous = currentLines_;
  currentLines_ = lines;
  // With a line height of 15, 10 lines give edges of 150 pixels; a top of 40 and a bottom of 45
  // make the window 235 high and its background 229.
  const int pixels = lines * LineHeight();
  PieceRef(kWinExLeft).SetSize(0, pixels, 2);
  PieceRef(kWinExRight).SetSize(0, pixels, 2);
  PieceRef(kWinExBottom).SetPosition(0, static_cast<int>(Piece(kWinExLeft).Top() + Piece(kWinExLeft).Height()),
                                     kSpriteMoveY);
  height_ = pixels + static_cast<int>(Piece(kWinExBottom).Height() + Piece(kWinExTop).Height());
  PieceRef(kWinExBack).SetSize(0, height_ - 2 * kWinExInset, 2);
  return previous;
}

bool CWinEx::CursorInWin(int area) {
  if (shown_ == 0) return false;
  if (area == kWinAreaBottomBand &&
      CursorInWinExBand(x_, y_ + height_ - kBottomBandHeight, x_ + width_, y_ + height_))
    return true;
  if (area == kWinAreaTopBand && CursorInWinExBand(x_, y_, x_ + width_, y_ + kTopBandHeight)) return true;
  return CWin::CursorInWin(area);
}

int CWinEx::LinesForDistance(int distance) const {
  const int lineHeight = LineHeight();
  // With 15-pixel lines and a minimum of 5, a distance of 74 gives 5 lines and 75 gives 6. The
  // upper limit is left to SetLine.
  if (distance >= minLines_ * lineHeight) return distance / lineHeight + 1;
  return minLines_;
}

void CWinEx::CheckAdditionalState() {
  // Without its edge texture the window has no line height and keeps its size.
  const int lineHeight = LineHeight();
  if (lineHeight <= 0) return;
  const world::CInput& input = world::CInput::GetInstance();
  if (input.left.pressed != 0) {
    if (CursorInWin(kWinAreaTopBand)) {
      // This sum must stay constant while the top is dragged, which keeps the bottom edge still.
      // From y 100 with 10 lines of 15 the anchor is 250; a cursor at 70 gives 13 lines and a new
      // y of 55.
      resizeAnchor_ = y_ + currentLines_ * lineHeight;
      state_ = kWinResizeTop;
    } else if (CursorInWin(kWinAreaBottomBand)) {
      resizeAnchor_ = y_ + static_cast<int>(Piece(kWinExTop).Height() + Piece(kWinExBottom).Height());
      state_ = kWinResizeBottom;
    }
  }
  if (state_ == kWinResizeBottom) {
    SetLine(LinesForDistance(input.y - resizeAnchor_));
  } else if (state_ == kWinResizeTop) {
    SetLine(LinesForDistance(resizeAnchor_ - input.y));
    // Placed after SetLine because it needs the clamped line count, not the requested one.
    SetPosition(x_, resizeAnchor_ - currentLines_ * lineHeight);
  }
}

void CWinEx::Show(bool show) {
  for (auto& piece : background_) piece->Show(show);
  SetShown(show);
  if (!show) active_ = 0;
}

void CWinEx::Render() {
  if (shown_ == 0) return;
  for (auto& piece : background_) piece->Render();
  RenderControls();
}

}  // namespace qx::scenes
