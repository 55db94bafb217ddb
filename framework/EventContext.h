// What an interactive control's event callbacks are told about the mouse in
// the frame they run in.
#pragma once

#include <cstdint>

namespace qx::framework {

struct SFEventContext {
  int32_t mouseX = 0;  // UI units, truncated toward zero
  int32_t mouseY = 0;
  int32_t localX = 0;  // mouse minus the control's absolute position
  int32_t localY = 0;
  int32_t wheel = 0;   // wheel steps of this frame
  bool inside = false;
  bool hovered = false;
  bool focused = false;
  bool leftPressed = false;
  bool leftReleased = false;
  bool leftHeld = false;
  bool rightPressed = false;
  bool rightReleased = false;
  bool rightHeld = false;
  bool middlePressed = false;
  bool middleReleased = false;
  bool middleHeld = false;
  bool doubleClick = false;
};

}  // namespace qx::framework
