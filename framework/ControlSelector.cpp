/*
 * Keeps an index within a count and lets two arrow buttons move it. The arrows' click handlers,
 * the setters and the polled sources all change the same index_ and count_, and each of these
 * paths clamps or wraps the index before it is used. Render pulls the sources, places the arrows
 * and draws; Update places the arrows again before it passes them the mouse. Only Step and
 * SetIndex report a change.
 */
#include "framework/ControlSelector.h"

#include <algorithm>

#include "app/ClientCustomData.h"
#include "app/UiFonts.h"
#include "framework/FrameworkText.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

constexpr int kArrowWidth = 17;
constexpr int kArrowHeight = 18;
constexpr int kHalfWidth = 47;
constexpr int kHudLookWithoutBackground = 6;
constexpr size_t kMaxShownCharacters = 63;
constexpr int kCentredBothWays = 9;

}  // namespace

SFControlSelector::SFControlSelector() {
  leftArrow.SetOnClick([this] { Step(-1); });
  rightArrow_.SetOnClick([this] { Step(1); });
}

void SFControlSelector::ClampIndex() {
  // With a count of 0 the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  index_ = count_ > 0 ? std::clamp(index_, 0, count_ - 1) : 0;
}

void SFControlSelector::Setup(int x, int y, int32_t index, int32_t count) {
  SFControl::SetPosition(x, y);
  SetSize(2 * kHalfWidth, 22);
  count_ = std::max(count, 0);
  index_ = index;
  ClampIndex();
  leftArrow.SetupImageStrip(kSelectorLeftArrowTexture, 0, 0, kArrowWidth, kArrowHeight, false, true, false);
  rightArrow_.SetupImageStrip(kSelectorRightArrowTexture, 0, 0, kArrowWidth, kArrowHeight, false, true, false);
  PlaceArrows();
}

void SFControlSelector::SetIndex(int32_t n) {
  const int32_t before = index_;
  index_ = n;
  ClampIndex();
  if (index_ != before && onChanged_) onChanged_(index_);
}

void SFControlSelector::SetCount(int32_t n) {
  count_ = std::max(n, 0);
  ClampIndex();
}

void SFControlSelector::SetPosition(int x, int y) {
  SFControl::SetPosition(x, y);
  PlaceArrows();
}

void SFControlSelector::Step(int32_t delta) {
  if (count_ < 1) return;
  // Widened to 64 bits so that index plus delta cannot overflow before the range is checked.
  long long n = static_cast<long long>(index_) + delta;
  if (wrap_) {
    // Passing an end lands on the opposite end and drops the remainder: with 5 positions, index 3
    // and delta 4 give 7, which becomes 0, not 2.
    if (n < 0) n = count_ - 1;
    if (n >= count_) n = 0;
  } else {
    n = std::clamp<long long>(n, 0, count_ - 1);
  }
  if (n == index_) return;
  index_ = static_cast<int32_t>(n);
  if (onChanged_) onChanged_(index_);
}

void SFControlSelector::PlaceArrows() {
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  // The arrows are given absolute coordinates, so they do not follow the selector by themselves
  // and must be placed again after a move. The right one spans ax + 30 to ax + 47, the edge of the
  // strip.
  leftArrow.SFControl::SetPosition(ax - kHalfWidth, ay);
  rightArrow_.SFControl::SetPosition(ax + 30, ay);
  const float opacity = std::clamp(GetEffectiveOpacity(), 0.0f, 1.0f);
  for (SFButton* arrow : {&leftArrow, &rightArrow_}) {
    arrow->SetSize(kArrowWidth, kArrowHeight);
    arrow->SetOpacity(opacity);
    arrow->SetVisible(visible_);
    arrow->SetEnabled(enabled_);
  }
}

bool SFControlSelector::HitTest(int x, int y) const {
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  return ax - kHalfWidth <= x && x < ax + kHalfWidth && ay - 2 <= y && y < ay + 20;
}

std::string SFControlSelector::DisplayText() const {
  std::string shown = formatter_ ? formatter_(index_, count_)
                                 : text::FormatTextArgs(text::GetGlobalText(kSelectorDefaultTextNumber),
                                                        {index_ + 1, count_});
  if (shown.size() > kMaxShownCharacters) shown.resize(kMaxShownCharacters);
  return shown;
}

void SFControlSelector::Render() {
  ApplyBindings();
  if (countSource) count_ = std::max(countSource(), 0);
  // A polled index replaces the result of a step, so with a value source set, OnChanged has to
  // update what the source reads or the step is lost at the next Render. Polling also runs while
  // hidden and calls no callback.
  if (valueSource) index_ = valueSource();
  ClampIndex();
  PlaceArrows();
  const float opacity = GetEffectiveOpacity();
  if (!visible_ || !(opacity > 0.0f)) return;
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  if (client::GetClientCustomData().Mode16() != kHudLookWithoutBackground) {
    ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, opacity);
    ui::RenderImageStretched(kSelectorBackgroundTexture, static_cast<float>(ax - 30), static_cast<float>(ay - 2),
                             60.0f, 22.0f);
    ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  }
  leftArrow.Render();
  rightArrow_.Render();
  SelectUiFont(client::UiFontBold);
  SetUiTextColors(0xFFFFFFFFu, opacity, 0, 0.0f);
  DrawUiText(ax, ay + 9, DisplayText(), 0, 0, kCentredBothWays);
}

bool SFControlSelector::Update() {
  PlaceArrows();
  if (!ProcessInput()) return false;
  if (enabled_) {
    if (!leftArrow.Update()) rightArrow_.Update();
  }
  return true;
}

}  // namespace qx::framework
