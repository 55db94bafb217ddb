// A list of text rows drawn left-aligned from a first visible row with a
// fixed row step from the font; windows embed it beside a scroll bar.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUITextBox : public CNewUIObj {
 public:
  CNewUITextBox() = default;

  bool Create(int x, int y, int width, int height);
  // As Create without touching visibility; scrolls back to the first row.
  void SetPos(int x, int y, int width, int height);
  // Copies at most 511 characters, "%%" becoming "%", and wraps the copy.
  void AddText(const char* text);
  // Cuts the text at every '#' and wraps each piece into rows of the width.
  void AddWrappedText(const char* text);
  // Rows beyond the visible ones: the positions a scroll bar needs.
  int GetScrollLineCount() const;
  void Release() {}

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 4.4f; }

  std::vector<std::string>& Lines() { return lines_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetFirstLine(int line) { firstLine_ = line; }
  int FirstLine() const { return firstLine_; }
  int RowStep() const { return rowStep_; }
  int VisibleRows() const { return visibleRows_; }
  int LineHeight() const { return lineHeight_; }

 private:
  void Place(int x, int y, int width, int height);

  std::vector<std::string> lines_;
  int width_ = 0, height_ = 0;
  int x_ = 0, y_ = 0;
  int lineHeight_ = 0;
  int rowStep_ = 1;
  int visibleRows_ = 0;
  int firstLine_ = 0;
};

}  // namespace qx::ui
