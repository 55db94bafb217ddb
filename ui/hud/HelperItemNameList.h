// The helper's list of item names to pick up: up to twelve distinct names in
// a box of five lines with a scroll bar along its right edge; a click selects
// a line, the wheel over the box scrolls it.
#pragma once

#include <string>
#include <vector>

namespace qx::ui::hud {

class HelperItemNameList {
 public:
  static constexpr int kWidth = 154, kHeight = 78, kVisibleLines = 5, kCapacity = 12;
  static constexpr int kLineHeight = 15, kScrollBarHeight = 73;

  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int X() const { return x_; }
  int Y() const { return y_; }
  // False for an empty or listed name and for a full list (which first shows
  // its own box with the capacity).
  bool AddText(const std::string& name);
  void DeleteSelected();
  void Clear();
  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }
  int FirstLine() const { return first_; }

  void Render() const;
  void UpdateMouseEvent();

 private:
  void ScrollBy(int lines);

  std::vector<std::string> names_;
  int selected_ = -1;
  int first_ = 0;
  int x_ = 0, y_ = 0;
};

}  // namespace qx::ui::hud
