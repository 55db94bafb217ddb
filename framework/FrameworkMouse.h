// The mouse as the framework's controls read it: the pointer and button
// globals of the input state (UI units, this frame's edges) and the wheel
// steps, which a control that scrolls takes by setting them back to 0.
#pragma once

namespace qx::framework {

// The right mouse button's code in the key state table.
inline constexpr int kKeyRightButton = 2;

int MouseXUnits();
int MouseYUnits();
int MouseWheelSteps();
void ConsumeMouseWheel();
bool MouseLeftPressed();
bool MouseLeftReleased();
bool MouseLeftHeld();
bool MouseLeftDoubleClick();
bool MouseRightPressed();
bool MouseRightReleased();
bool MouseRightHeld();
bool MouseMiddlePressed();
bool MouseMiddleReleased();
bool MouseMiddleHeld();

}  // namespace qx::framework
