// Remembers which of a window's hit zones the left press that is down began
// over, so that a release clicks a zone only when its press began on that
// same zone: the many-zone form of LeftClickArm for windows that test their
// own rectangles (rows, cells, arrows, tabs) instead of holding kit controls.
#pragma once

#include <cstdint>

namespace qx::ui {

class LeftClickZoneArm {
 public:
  // No zone under the pointer.
  static constexpr int kNoZone = -1;

  // Reads this frame's left-button state with the zone under the pointer
  // (kNoZone for none): a press arms that zone, a release disarms and is the
  // click of `zone` when the press began on it. Call once per frame in which
  // the window answers the mouse, before anything that may return early;
  // returns the clicked zone, or kNoZone.
  int Update(int zone);
  // True when this frame's release clicks `zone` (Update's result compared).
  bool Clicked(int zone) const { return zone != kNoZone && clicked_ == zone; }
  // The zone the held press began on, kNoZone when none (or a press the
  // window did not see).
  int ArmedZone() const;
  // Forgets the press (a hidden or locked window).
  void Disarm() { zone_ = kNoZone; }

 private:
  int zone_ = kNoZone;     // where the press began
  int clicked_ = kNoZone;  // this frame's click
  uint32_t press_ = 0;     // the table's press count when the zone armed
};

}  // namespace qx::ui
