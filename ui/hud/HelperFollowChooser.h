// The party member chooser of the helper settings window: a one-line box with
// the chosen member's name; a click opens the members under it, a click on
// one chooses it (and tells the owner), a click elsewhere closes the list;
// a click is a press and its release over the same place.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/LeftClickZoneArm.h"

namespace qx::ui::hud {

class HelperFollowChooser {
 public:
  static constexpr int kWidth = 150, kHeight = 18, kLineHeight = 16;

  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int X() const { return x_; }
  int Y() const { return y_; }
  void AddItem(int value, const std::string& name) { items_.emplace_back(value, name); }
  void Clear() {
    items_.clear();
    selected_ = -1;
    open_ = false;
  }
  // Selects the first item with the value; no callback.
  void SelectValue(int value);
  // -1 and "" when nothing is chosen.
  int SelectedValue() const { return selected_ < 0 ? -1 : items_[static_cast<size_t>(selected_)].first; }
  std::string SelectedText() const { return selected_ < 0 ? std::string() : items_[static_cast<size_t>(selected_)].second; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  bool IsOpen() const { return open_; }
  void SetOnSelectionChanged(std::function<void()> callback) { onChanged_ = std::move(callback); }

  void Render() const;
  // True when the click went to the chooser.
  bool UpdateMouseEvent();

 private:
  std::vector<std::pair<int, std::string>> items_;
  std::function<void()> onChanged_;
  int selected_ = -1;
  bool open_ = false;
  int x_ = 0, y_ = 0;
  // The box is zone 0, the open list's rows 1 and on.
  LeftClickZoneArm arm_;
};

}  // namespace qx::ui::hud
