// The NPC shop's page control as the framework's value selector: the page
// between the selector's two arrow buttons, held at the first and last page.
// The selector loads no pictures of its own and the windows that would load
// its arrows and caption back are not built, so the control holds them
// from its first draw until it goes.
#pragma once

#include <functional>

#include "framework/ControlSelector.h"
#include "ui/shop/ShopPageSelector.h"

namespace qx::framework {

class SelectorShopPageControl final : public ui::IShopPageControl {
 public:
  SelectorShopPageControl();
  ~SelectorShopPageControl() override;
  SelectorShopPageControl(const SelectorShopPageControl&) = delete;
  SelectorShopPageControl& operator=(const SelectorShopPageControl&) = delete;

  void SetPos(int centreX, int top) override;
  int X() const override;
  int Y() const override { return top_; }
  void SetCount(int count) override;
  void SetValue(int value) override;
  int Count() const override { return selector_.Count(); }
  int Value() const override { return selector_.Index(); }
  void SetCallback(std::function<void(int)> callback) override;
  bool HasCallback() const override { return static_cast<bool>(callback_); }
  void Render() override;
  bool UpdateMouseEvent() override { return selector_.Update(); }

  SFControlSelector& Selector() { return selector_; }

 private:
  // Places the selector with the held page and count; no callback.
  void Place(int page, int count);

  SFControlSelector selector_;
  std::function<void(int)> callback_;
  int centreX_ = 0, top_ = 0;
  bool picturesAsked_ = false;
  // Arrow left, arrow right, caption back.
  bool picturesHeld_[3] = {};
};

// Makes every new NPC shop's page control a value selector.
void RegisterShopPageControl();

}  // namespace qx::framework
