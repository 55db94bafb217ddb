/*
 * Holds a scroll position and limits it to the range that total minus viewport leaves. The
 * scrolling methods pass a target to MoveTo, which clamps it and reports whether the position
 * changed, while a new total or viewport clamps the position already held.
 */
#include "framework/ScrollModel.h"

namespace qx::framework {

void SFScrollModel::ClampPosition() {
  const int max = MaxPosition();
  if (position_ > max) position_ = max;
  if (position_ < 0) position_ = 0;
}

float SFScrollModel::PositionFraction() const {
  const int max = MaxPosition();
  return max == 0 ? 0.0f : static_cast<float>(position_) / static_cast<float>(max);
}

float SFScrollModel::ThumbFraction() const {
  // With 10 of 40 units showing, the thumb takes 0.25 of the track.
  if (viewport_ > 0 && viewport_ < total_) return static_cast<float>(viewport_) / static_cast<float>(total_);
  return 1.0f;
}

void SFScrollModel::Reset() {
  viewport_ = 0;
  total_ = 0;
  step_ = 1;
  position_ = 0;
}

// 64-bit arithmetic: a large count of steps must not wrap past the clamp.
bool SFScrollModel::MoveTo(long long target) {
  const int max = MaxPosition();
  if (target > max) target = max;
  if (target < 0) target = 0;
  const int before = position_;
  position_ = static_cast<int>(target);
  return position_ != before;
}

bool SFScrollModel::ScrollBySteps(int n) {
  return MoveTo(static_cast<long long>(position_) + static_cast<long long>(n) * step_);
}

bool SFScrollModel::ScrollByWheel(int delta) {
  if (delta == 0) return false;
  return MoveTo(static_cast<long long>(position_) + (delta < 1 ? step_ : -step_));
}

bool SFScrollModel::ScrollBy(int n) {
  if (n == 0) return false;
  return MoveTo(static_cast<long long>(position_) + n);
}

void SFScrollModel::SetPosition(int n) { MoveTo(n); }

void SFScrollModel::SetTotal(int n) {
  total_ = n > 0 ? n : 0;
  // A smaller total pulls the position back: at position 40 with 10 showing, a total cut from 50
  // to 20 gives 10.
  ClampPosition();
}

void SFScrollModel::SetViewport(int n) {
  viewport_ = n > 0 ? n : 0;
  ClampPosition();
}

}  // namespace qx::framework
