#include "framework/Control.h"

#include "framework/CompositeControl.h"

namespace qx::framework {

SFControl::~SFControl() {
  if (parent_ != nullptr) parent_->DetachChild(this);
}

SFControl::SFControl(const SFControl& other)
    : x_(other.x_),
      y_(other.y_),
      width_(other.width_),
      height_(other.height_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      opacity_(other.opacity_) {}

SFControl& SFControl::operator=(const SFControl& other) {
  // The target keeps its own place in a tree.
  x_ = other.x_;
  y_ = other.y_;
  width_ = other.width_;
  height_ = other.height_;
  visible_ = other.visible_;
  enabled_ = other.enabled_;
  opacity_ = other.opacity_;
  return *this;
}

void SFControl::GetAbsolutePosition(int& x, int& y) const {
  x = x_;
  y = y_;
  for (const SFControl* up = parent_; up != nullptr; up = up->parent_) {
    x += up->x_;
    y += up->y_;
  }
}

float SFControl::GetEffectiveOpacity() const {
  float opacity = opacity_;
  for (const SFControl* up = parent_; up != nullptr; up = up->parent_) opacity *= up->opacity_;
  return opacity;
}

}  // namespace qx::framework
