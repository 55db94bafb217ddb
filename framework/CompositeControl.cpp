#include "framework/CompositeControl.h"

#include <algorithm>

namespace qx::framework {

SFCompositeControl::~SFCompositeControl() { ClearChildren(); }

void SFCompositeControl::AddChild(SFControl* control) {
  if (control == nullptr || control == this) return;
  if (control->parent_ == this) return;
  // A composite may not become its own descendant: the walks would never end.
  for (const SFControl* up = this; up != nullptr; up = up->parent_) {
    if (up == control) return;
  }
  if (control->parent_ != nullptr) control->parent_->DetachChild(control);
  control->parent_ = this;
  children_.push_back(control);
}

void SFCompositeControl::RemoveChild(SFControl* control) {
  if (control == nullptr || control->parent_ != this) return;
  DetachChild(control);
}

void SFCompositeControl::DetachChild(SFControl* control) {
  children_.erase(std::remove(children_.begin(), children_.end(), control), children_.end());
  control->parent_ = nullptr;
}

void SFCompositeControl::ClearChildren() {
  for (SFControl* child : children_) child->parent_ = nullptr;
  children_.clear();
}

bool SFCompositeControl::Holds(const SFControl* control) const {
  return std::find(children_.begin(), children_.end(), control) != children_.end();
}

void SFCompositeControl::Render() {
  ApplyBindings();
  if (!visible_) return;
  // A child's callback may change the list (or destroy a sibling): the walk
  // runs over this frame's copy and skips a child that left the list since.
  const std::vector<SFControl*> children = children_;
  for (SFControl* child : children) {
    if (Holds(child)) child->Render();
  }
}

bool SFCompositeControl::Update() {
  ApplyBindings();
  if (!visible_) return false;
  const std::vector<SFControl*> children = children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!Holds(*it)) continue;
    if ((*it)->Update()) return true;
  }
  return false;
}

}  // namespace qx::framework
