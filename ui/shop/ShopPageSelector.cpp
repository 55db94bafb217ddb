/*
 * Makes the shop's page control through the registered maker, or else a pair of text arrows whose
 * clicks run through Step, the one path that calls the callback.
 */
#include "ui/shop/ShopPageSelector.h"

#include <algorithm>
#include <string>

#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr uint32_t kPageArrowColour = 0xFFDCDCDCu;
constexpr uint32_t kPageNumberColour = 0xFFFFFFFFu;

ShopPageControlMaker g_maker = nullptr;

}  // namespace

void SetShopPageControlMaker(ShopPageControlMaker maker) { g_maker = maker; }

std::unique_ptr<IShopPageControl> MakeShopPageControl() {
  // A maker that returns null also falls through to the text arrows.
  if (g_maker != nullptr)
    if (std::unique_ptr<IShopPageControl> control = g_maker()) return control;
  return std::make_unique<ShopPageSelector>();
}

// With no pages the upper bound is held at 0, because std::clamp needs a high bound no lower than
// its low one.
int ShopPageSelector::Clamp(int value) const { return std::clamp(value, 0, std::max(0, count_ - 1)); }

void ShopPageSelector::SetCount(int count) {
  count_ = std::max(0, count);
  // A smaller count can pull the page back: page 4 with a new count of 3 becomes page 2.
  value_ = Clamp(value_);
}

void ShopPageSelector::SetValue(int value) { value_ = Clamp(value); }

void ShopPageSelector::Step(int delta) {
  const int next = Clamp(value_ + delta);
  if (next == value_) return;
  // Stored before the callback runs, so a callback that asks Value() gets the new page.
  value_ = next;
  if (callback_) callback_(value_);
}

void ShopPageSelector::Render() {
  const std::string page = std::to_string(value_ + 1) + " / " + std::to_string(count_);
  RenderTextWithColors("<", x_, y_, kArrowSize, kArrowSize, kPageArrowColour, 0, 3);
  RenderTextWithColors(page.c_str(), x_ + kArrowSize, y_, kWidth - 2 * kArrowSize, kArrowSize, kPageNumberColour, 0, 3);
  RenderTextWithColors(">", x_ + kWidth - kArrowSize, y_, kArrowSize, kArrowSize, kPageArrowColour, 0, 3);
  KitDraw().EnableAlphaTestWhite();
}

bool ShopPageSelector::UpdateMouseEvent() {
  const float y = static_cast<float>(y_);
  const bool overLeft = CheckMouseIn(static_cast<float>(x_), y, kArrowSize, kArrowSize);
  const bool overRight = CheckMouseIn(static_cast<float>(x_ + kWidth - kArrowSize), y, kArrowSize, kArrowSize);
  // Each arrow clicks on the release of a press that began over it.
  if (leftArm_.Update(overLeft)) Step(-1);
  // Both arms are updated on every call, also with the mouse off the arrows, because the early
  // return comes after them.
  if (rightArm_.Update(overRight)) Step(1);
  if (!overLeft && !overRight) return false;
  return IsKeyPress(kKeyLeftButton) || IsKeyRelease(kKeyLeftButton);
}

}  // namespace qx::ui
