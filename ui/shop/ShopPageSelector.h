// The page control of the NPC shop: the current page between a left and a
// right arrow. A value is kept inside 0 .. count − 1; an arrow click that
// changes it calls the callback with the new page. The framework above this
// floor registers its value selector as the control; until then two text
// arrows around "page / count" stand in.
#pragma once

#include <functional>
#include <memory>

#include "ui/kit/LeftClickArm.h"

namespace qx::ui {

class IShopPageControl {
 public:
  virtual ~IShopPageControl() = default;
  // Places the control with its centre top at (centreX, top).
  virtual void SetPos(int centreX, int top) = 0;
  // The left edge and the top of the control.
  virtual int X() const = 0;
  virtual int Y() const = 0;
  // The page count and current page; the value is clamped into the count,
  // and neither calls the callback.
  virtual void SetCount(int count) = 0;
  virtual void SetValue(int value) = 0;
  virtual int Count() const = 0;
  virtual int Value() const = 0;
  virtual void SetCallback(std::function<void(int)> callback) = 0;
  virtual bool HasCallback() const = 0;
  virtual void Render() = 0;
  // True when it took the mouse.
  virtual bool UpdateMouseEvent() = 0;
};

// Makes the control of a new NPC shop; null puts the text arrows back.
using ShopPageControlMaker = std::unique_ptr<IShopPageControl> (*)();
void SetShopPageControlMaker(ShopPageControlMaker maker);
// The registered maker's control, or the text arrows.
std::unique_ptr<IShopPageControl> MakeShopPageControl();

// The text arrows.
class ShopPageSelector final : public IShopPageControl {
 public:
  static constexpr int kArrowSize = 16;
  static constexpr int kWidth = 80;

  void SetPos(int centreX, int top) override {
    x_ = centreX - kWidth / 2;
    y_ = top;
  }
  int X() const override { return x_; }
  int Y() const override { return y_; }
  void SetCount(int count) override;
  void SetValue(int value) override;
  int Count() const override { return count_; }
  int Value() const override { return value_; }
  void SetCallback(std::function<void(int)> callback) override { callback_ = std::move(callback); }
  bool HasCallback() const override { return static_cast<bool>(callback_); }

  void Render() override;
  // True when it took the mouse (a press or release on an arrow).
  bool UpdateMouseEvent() override;

 private:
  int Clamp(int value) const;
  void Step(int delta);

  std::function<void(int)> callback_;
  int x_ = 0, y_ = 0;
  int count_ = 0, value_ = 0;
  LeftClickArm leftArm_, rightArm_;
};

}  // namespace qx::ui
