// Controls with children, and the container windows and controls fill. The
// child order is the z-order: drawn first to last, offered the mouse last to
// first. A composite never owns its children; it detaches them when it goes,
// and a child detaches itself when it goes first.
#pragma once

#include <vector>

#include "framework/BindableControl.h"

namespace qx::framework {

class SFCompositeControl : public SFBindableControl {
 public:
  SFCompositeControl() = default;
  ~SFCompositeControl() override;
  SFCompositeControl(const SFCompositeControl&) = delete;
  SFCompositeControl& operator=(const SFCompositeControl&) = delete;

  // Null and a control already in this list are ignored; a control in
  // another list leaves it first. The control becomes the topmost child.
  void AddChild(SFControl* control);
  // Takes the control out of the list (nothing when it is not in it).
  void RemoveChild(SFControl* control);
  // Every child's parent becomes null, then the list empties.
  void ClearChildren();
  const std::vector<SFControl*>& Children() const { return children_; }

  void Render() override;
  bool Update() override;

 private:
  friend class SFControl;
  // A child that is being destroyed leaves the list.
  void DetachChild(SFControl* control);
  bool Holds(const SFControl* control) const;

  std::vector<SFControl*> children_;  // not owning
};

class SFContainer : public SFCompositeControl {};

}  // namespace qx::framework
