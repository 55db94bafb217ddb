#include "framework/ShopPageControl.h"

#include <memory>

namespace qx::framework {

namespace {

// The selector's strip reaches this far left of its centre.
constexpr int kHalfStripWidth = 47;

}  // namespace

SelectorShopPageControl::SelectorShopPageControl() {
  selector_.SetWrap(false);
  Place(0, 0);
}

void SelectorShopPageControl::Place(int page, int count) { selector_.Setup(centreX_, top_, page, count); }

void SelectorShopPageControl::SetPos(int centreX, int top) {
  centreX_ = centreX;
  top_ = top;
  Place(selector_.Index(), selector_.Count());
}

int SelectorShopPageControl::X() const { return centreX_ - kHalfStripWidth; }

void SelectorShopPageControl::SetCount(int count) { Place(selector_.Index(), count); }

void SelectorShopPageControl::SetValue(int value) { Place(value, selector_.Count()); }

void SelectorShopPageControl::SetCallback(std::function<void(int)> callback) {
  callback_ = std::move(callback);
  selector_.SetOnChanged([this](int32_t page) {
    if (callback_) callback_(page);
  });
}

void RegisterShopPageControl() {
  ui::SetShopPageControlMaker([]() -> std::unique_ptr<ui::IShopPageControl> {
    return std::make_unique<SelectorShopPageControl>();
  });
}

}  // namespace qx::framework
