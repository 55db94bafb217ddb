// The page control of the NPC shop: the current page between a left and a
// right arrow. A value is kept inside 0 .. count − 1; an arrow click that
// changes it calls the callback with the new page.
#pragma once

#include <functional>

namespace qx::ui {

class ShopPageSelector {
 public:
  static constexpr int kArrowSize = 16;
  static constexpr int kWidth = 80;

  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int X() const { return x_; }
  int Y() const { return y_; }
  // The page count and current page; the value is clamped into the count.
  void SetCount(int count);
  void SetValue(int value);
  int Count() const { return count_; }
  int Value() const { return value_; }
  void SetCallback(std::function<void(int)> callback) { callback_ = std::move(callback); }
  bool HasCallback() const { return static_cast<bool>(callback_); }

  void Render();
  // True when it took the mouse (a press or release on an arrow).
  bool UpdateMouseEvent();

 private:
  int Clamp(int value) const;
  void Step(int delta);

  std::function<void(int)> callback_;
  int x_ = 0, y_ = 0;
  int count_ = 0, value_ = 0;
};

}  // namespace qx::ui
