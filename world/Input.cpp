/*
 * Turns one frame's raw mouse readings into a clamped cursor, its movement and the press, hold,
 * release and double-click state of three buttons. Create has to succeed first, since Update does
 * nothing without a window. Update then clears the one-frame flags, moves the cursor and hands the
 * buttons to UpdateButton, which keeps the click timing between frames.
 */
#include "world/Input.h"

#include <algorithm>

#include "platform/NativeWindowTypes.h"

namespace qx::world {

CInput& CInput::GetInstance() {
  static CInput input;
  return input;
}

bool CInput::Create(qx::client::platform::NativeWindowHandle windowHandle, int clientWidth, int clientHeight,
                    double doubleClickTime) {
  if (windowHandle == nullptr) return false;
  window = windowHandle;
  width = clientWidth;
  height = clientHeight;
  doubleClickMs = doubleClickTime;
  x = y = dx = dy = lastX = lastY = 0;
  left = right = middle = MouseButton{};
  for (ClickState& click : clicks_) click = ClickState{};
  swapButtons = 0;
  return true;
}

void CInput::UpdateButton(MouseButton& button, ClickState& click, bool pressed, bool up, double timeMs) {
  if (pressed) {
    // With a 500 ms limit, presses at 1000, 1400 and 1700 give single, double, single: the second
    // disarms the click, so the third cannot pair with it.
    const bool isDouble = click.armed && timeMs - click.lastPressMs <= doubleClickMs;
    button.pressed = 1;
    button.down = 1;
    button.released = 0;
    button.doubleClicked = isDouble ? 1 : 0;
    // A third quick press counts as a fresh single press.
    click.armed = !isDouble;
    click.lastPressMs = timeMs;
  } else if (up && button.down) {
    // Needs a held button, so one that merely stays up does not report a release again on later
    // frames.
    button.released = 1;
    button.down = 0;
  }
}

void CInput::Update(const MouseFrameInput& in) {
  if (window == nullptr) return;
  MouseButton* buttons[3] = {&left, &right, &middle};
  for (MouseButton* button : buttons) button->pressed = button->released = button->doubleClicked = 0;
  // The inner max keeps the upper bound at 0 or more for a zero-sized window, as std::clamp
  // requires.
  x = std::clamp(in.cursorX, 0, std::max(width - 1, 0));
  y = std::clamp(in.cursorY, 0, std::max(height - 1, 0));
  dx = x - lastX;
  dy = y - lastY;
  // A move between two presses is no double click.
  if (dx != 0 || dy != 0)
    for (ClickState& click : clicks_) click.armed = false;
  lastX = x;
  lastY = y;

  const int first = swapButtons ? 1 : 0;
  const int second = swapButtons ? 0 : 1;
  UpdateButton(left, clicks_[0], in.pressed[first], in.up[first], in.timeMs);
  UpdateButton(right, clicks_[1], in.pressed[second], in.up[second], in.timeMs);
  UpdateButton(middle, clicks_[2], in.pressed[2], in.up[2], in.timeMs);

  // lastX and lastY already hold the clamped position, so zeroing x and y here causes no jump in
  // the next frame's movement.
  if (!in.foreground) {
    dx = dy = 0;
    for (MouseButton* button : buttons) button->pressed = button->released = button->doubleClicked = 0;
    x = y = 0;
  }
}

}  // namespace qx::world
