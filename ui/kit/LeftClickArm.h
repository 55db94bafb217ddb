// Remembers whether the left press that is down began over one control, so
// that a release over the control clicks it only when the press began there.
#pragma once

#include <cstdint>

namespace qx::ui {

class LeftClickArm {
 public:
  // Reads this frame's left-button state with the pointer over the control or
  // not: a press arms (over) or disarms (elsewhere), a release disarms and is
  // the click when the control was armed and the pointer is over it. Call once
  // per frame in which the control answers the mouse; true on the click.
  bool Update(bool over);
  // Forgets the press (a locked or hidden control).
  void Disarm() { armed_ = false; }
  bool IsArmed() const;

 private:
  bool armed_ = false;
  uint32_t press_ = 0;  // the table's press count when the control armed
};

}  // namespace qx::ui
