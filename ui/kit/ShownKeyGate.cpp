/*
 * Stores the key frame of a box's first draw and lets presses through from the next frame on.
 */
#include "ui/kit/ShownKeyGate.h"

#include "ui/kit/KeyStates.h"

namespace qx::ui {

void ShownKeyGate::Drawn() {
  if (drawn_) return;
  drawn_ = true;
  frame_ = KeyFrameCount();
}

bool ShownKeyGate::Shown() const { return drawn_ && KeyFrameCount() != frame_; }

bool ShownKeyGate::Pressed(int vk) const { return Shown() && IsKeyPress(vk); }

}  // namespace qx::ui
