/*
 * Reads the client's shared mouse globals without keeping any state of its own. Positions become
 * whole UI units and button flags become bools, so two reads agree as long as the globals have not
 * changed.
 */
#include "framework/FrameworkMouse.h"

#include <cmath>
#include <limits>

#include "app/InputState.h"

namespace qx::framework {

namespace {

// Truncation toward zero that stays defined for any float.
int TruncateUnits(float value) {
  if (std::isnan(value)) return 0;
  // Casting NaN or an out-of-range float to int is undefined. The int maximum rounds up to
  // 2147483648 as a float, hence >= rather than >. Ordinary values drop the fraction: 12.9 gives
  // 12 and -3.7 gives -3.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

int MouseXUnits() { return TruncateUnits(client::PointerX); }
int MouseYUnits() { return TruncateUnits(client::PointerY); }
int MouseWheelSteps() { return client::WheelSteps; }
// Clears the shared count, so any later reader in the frame sees 0.
void ConsumeMouseWheel() { client::WheelSteps = 0; }
bool MouseLeftPressed() { return client::LeftButtonPressed != 0; }
bool MouseLeftReleased() { return client::LeftButtonReleased != 0; }
bool MouseLeftHeld() { return client::LeftButtonDown != 0; }
bool MouseLeftDoubleClick() { return client::LeftButtonDoubleClick != 0; }
bool MouseRightPressed() { return client::RightButtonPressed != 0; }
bool MouseRightReleased() { return client::RightButtonReleased != 0; }
bool MouseRightHeld() { return client::RightButtonDown != 0; }
bool MouseMiddlePressed() { return client::MiddleButtonPressed != 0; }
bool MouseMiddleReleased() { return client::MiddleButtonReleased != 0; }
bool MouseMiddleHeld() { return client::MiddleButtonDown != 0; }

}  // namespace qx::framework
