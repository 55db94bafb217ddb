// The scroll bar of the framework's lists and tables: a flat track and a
// thumb that shows and changes the position of a scroll model the scrolled
// control owns. Vertical by default.
#pragma once

#include <cstdint>

#include "framework/InteractiveControl.h"
#include "framework/ScrollModel.h"

namespace qx::framework {

class SFScrollbar : public SFInteractiveControl {
 public:
  SFScrollbar();

  // Not owned; cancels a drag.
  void SetTarget(SFScrollModel* target);
  SFScrollModel* GetTarget() const { return target_; }
  // Values below 4 give 4.
  void SetMinThumbLength(int n) { minThumbLength_ = n < 4 ? 4 : n; }
  int GetMinThumbLength() const { return minThumbLength_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  bool IsDragging() const { return dragging_; }

  // Absolute UI units.
  void ThumbRect(int& x, int& y, int& w, int& h) const;
  float CurrentFraction() const;
  // Moves the model so the thumb follows the cursor.
  void DragTo(int mouseX, int mouseY);

  void Render() override;
  bool Update() override;

  uint32_t trackColor = 0xB018181Fu;
  uint32_t thumbColor = 0xE0B98E42u;
  uint32_t thumbActiveColor = 0xFFD9B56Du;

 private:
  bool Scrollable() const { return target_ != nullptr && target_->CanScroll(); }

  SFScrollModel* target_ = nullptr;
  bool vertical_ = true;
  bool dragging_ = false;
  bool dragFractionValid_ = false;
  int32_t minThumbLength_ = 12;
  int32_t grabOffset_ = 0;
  float dragFraction_ = 0.0f;
};

}  // namespace qx::framework
