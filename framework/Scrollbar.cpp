/*
 * Turns mouse input into positions of a scroll model and draws the thumb from that model. Update
 * first continues or ends a running drag, then handles a new press, then the wheel. ThumbRect
 * gives the geometry for hit-testing, dragging and drawing alike, so the three agree. During a
 * drag the thumb follows a fraction kept here, while the model receives the rounded position.
 */
#include "framework/Scrollbar.h"

#include <algorithm>

#include "framework/FrameworkFill.h"
#include "framework/FrameworkMouse.h"
#include "ui/kit/KeyStates.h"

namespace qx::framework {

SFScrollbar::SFScrollbar() { SetSize(8, 40); }

void SFScrollbar::SetTarget(SFScrollModel* target) {
  target_ = target;
  dragging_ = false;
  dragFractionValid_ = false;
  dragFraction_ = 0.0f;
}

float SFScrollbar::CurrentFraction() const {
  // The drag's own fraction keeps the thumb under the cursor between whole positions: with a
  // maximum of 3, a fraction of 0.4 sets position 1, which alone would draw the thumb at 0.33.
  if (dragging_ && dragFractionValid_) return std::clamp(dragFraction_, 0.0f, 1.0f);
  return target_ != nullptr ? target_->PositionFraction() : 0.0f;
}

void SFScrollbar::ThumbRect(int& x, int& y, int& w, int& h) const {
  GetAbsolutePosition(x, y);
  w = width_;
  h = height_;
  if (!Scrollable()) return;
  const int along = vertical_ ? height_ : width_;
  // A 200-unit track with 10 of 40 showing gives a thumb of 50 and 150 units of free travel, so a
  // fraction of 0.5 puts it 75 units along.
  const int length = std::max(minThumbLength_, static_cast<int>(target_->ThumbFraction() * static_cast<float>(along)));
  const int free = along - length;
  const int offset = static_cast<int>(CurrentFraction() * static_cast<float>(std::max(free, 0)));
  if (vertical_) {
    y += offset;
    h = length;
  } else {
    x += offset;
    w = length;
  }
}

void SFScrollbar::DragTo(int mouseX, int mouseY) {
  if (target_ == nullptr) return;
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  int tx = 0;
  int ty = 0;
  int tw = 0;
  int th = 0;
  ThumbRect(tx, ty, tw, th);
  const int max = target_->MaxPosition();
  if (max <= 0) {
    target_->SetPosition(0);
    return;
  }
  // At least 1, since the division below would otherwise be by zero when the thumb fills the
  // track.
  const long long travel = vertical_ ? std::max(height_ - th, 1) : std::max(width_ - tw, 1);
  long long d = vertical_ ? static_cast<long long>(mouseY) - grabOffset_ - ay
                          : static_cast<long long>(mouseX) - grabOffset_ - ax;
  d = std::clamp<long long>(d, 0, travel);
  dragFraction_ = static_cast<float>(d) / static_cast<float>(travel);
  // Adding a half rounds to the nearest position: with a maximum of 30 and a travel of 150, 77
  // units give 15 and 78 give 16.
  target_->SetPosition(static_cast<int>(static_cast<float>(max) * dragFraction_ + 0.5f));
}

bool SFScrollbar::Update() {
  if (!visible_ || !enabled_ || !Scrollable()) {
    dragging_ = false;
    dragFractionValid_ = false;
    return false;
  }
  if (dragging_) {
    // A button that is simply up also ends the drag, in case the frame of its release went by
    // without an update.
    if (MouseLeftReleased() || ui::IsKeyRelease(ui::kKeyLeftButton) || ui::IsKeyNone(ui::kKeyLeftButton)) {
      dragging_ = false;
      dragFractionValid_ = false;
    } else {
      DragTo(MouseXUnits(), MouseYUnits());
      return true;
    }
  }
  const bool over = ProcessInput();
  const int mx = MouseXUnits();
  const int my = MouseYUnits();
  int tx = 0;
  int ty = 0;
  int tw = 0;
  int th = 0;
  ThumbRect(tx, ty, tw, th);
  const bool onThumb = tx <= mx && mx < tx + tw && ty <= my && my < ty + th;
  if (MouseLeftPressed() && over) {
    if (!onThumb) {
      dragging_ = false;
      dragFractionValid_ = false;
      // A press on the bare track centres the thumb on the cursor by taking half its length as the
      // grab offset; no drag starts.
      grabOffset_ = (vertical_ ? th : tw) / 2;
      DragTo(mx, my);
      return true;
    }
    dragging_ = true;
    dragFractionValid_ = true;
    // Set before ThumbRect is called, because the drag flag already makes it read this fraction;
    // an old value would give a wrong grab offset.
    dragFraction_ = target_->PositionFraction();
    ThumbRect(tx, ty, tw, th);
    grabOffset_ = vertical_ ? my - ty : mx - tx;
  }
  if (MouseLeftReleased()) {
    dragging_ = false;
    dragFractionValid_ = false;
  }
  if (over) {
    const int wheel = MouseWheelSteps();
    // The wheel is consumed only when the position moved, so at either end it is left for other
    // controls.
    if (wheel != 0 && target_->ScrollByWheel(wheel)) ConsumeMouseWheel();
    return true;
  }
  return false;
}

void SFScrollbar::Render() {
  if (!visible_ || !Scrollable()) return;
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  FillUiRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width_), static_cast<float>(height_),
             trackColor, opacity);
  int tx = 0;
  int ty = 0;
  int tw = 0;
  int th = 0;
  ThumbRect(tx, ty, tw, th);
  FillUiRect(static_cast<float>(tx + 1), static_cast<float>(ty + 1), static_cast<float>(std::max(tw - 2, 0)),
             static_cast<float>(std::max(th - 2, 0)), hovered_ || dragging_ ? thumbActiveColor : thumbColor, opacity);
}

}  // namespace qx::framework
