// The keys a box answers: only those pressed while the player sees it. A key
// pressed before the box was first drawn (the Enter that opens the chat as a
// question comes up in the same frame) is not an answer; it belongs to what
// it was pressed for.
#pragma once

#include <cstdint>

namespace qx::ui {

class ShownKeyGate {
 public:
  // Called from the box's draw: the first call after a reset keeps the frame.
  void Drawn();
  // The box was drawn in an earlier frame than this one, so this frame's
  // presses came while it was shown.
  bool Shown() const;
  // The key went down this frame and the box was shown before it did.
  bool Pressed(int vk) const;
  // A new box (or none) in the gate's place: nothing shown yet.
  void Reset() { drawn_ = false; }

 private:
  bool drawn_ = false;
  uint32_t frame_ = 0;  // the key table's frame count at the first draw
};

}  // namespace qx::ui
