// Where the left press that is down began, as a window saw it: a window whose
// hit zones are spread over many steps reads the press once a frame and then
// asks of each zone whether this frame's release clicks it, that is whether
// the press began inside the same zone and the release ends there.
#pragma once

#include <cstdint>

namespace qx::ui {

class LeftPressOrigin {
 public:
  // Reads this frame's left-button state: a press remembers the pointer.
  // Call once per frame in which the window answers the mouse, before any
  // step that may return early.
  void Update();
  // This frame's release is over the rectangle (UI units, as CheckMouseIn)
  // and the press it ends began inside it, seen by this window.
  bool ReleasedIn(float x, float y, float width, float height) const;
  // The press that is down (or ends this frame) began inside the rectangle.
  bool BeganIn(float x, float y, float width, float height) const;
  // The press that is down (or ends this frame) was seen, so BeganIn knows
  // where it began.
  bool SawPress() const;
  // Forgets the press (a hidden window).
  void Forget() { seen_ = false; }

 private:
  bool seen_ = false;
  float x_ = 0, y_ = 0;
  uint32_t press_ = 0;  // the table's press count when it was seen
};

}  // namespace qx::ui
