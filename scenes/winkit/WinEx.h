// A login-flow window framed by five pieces (background, top, bottom, left
// and right edges) whose height grows in whole lines of the edge texture,
// resized by dragging its top or bottom band.
#pragma once

#include "scenes/winkit/Win.h"

namespace qx::scenes {

// Piece order of the frame.
enum WinExPiece { kWinExBack = 0, kWinExTop = 1, kWinExBottom = 2, kWinExLeft = 3, kWinExRight = 4, kWinExPieces = 5 };

class CWinEx : public CWin {
 public:
  ~CWinEx() override = default;

  // pieces: background, top, bottom, left edge, right edge.
  void Create(const SpriteInfo pieces[kWinExPieces], int minLines, int maxLines);

  void Release() override;
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void Render() override;
  int SetLine(int lines) override;
  void CheckAdditionalState() override;

  int Lines() const { return currentLines_; }
  int MinLines() const { return minLines_; }
  int MaxLines() const { return maxLines_; }
  // The left edge's texture height; 0 when that texture is missing.
  int LineHeight() const;
  const CSprite& Piece(int i) const { return *background_[static_cast<size_t>(i)]; }

 private:
  CSprite& PieceRef(int i) { return *background_[static_cast<size_t>(i)]; }
  int LinesForDistance(int distance) const;

  int maxLines_ = 0;
  int minLines_ = 0;
  int currentLines_ = 0;
  int resizeAnchor_ = 0;
};

}  // namespace qx::scenes
