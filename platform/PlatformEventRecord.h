// A window message in the form the game's handlers take it, and what a
// handler answers.
#pragma once

#include <cstdint>

namespace qx::client::platform {

struct NativeWindow;

// The raw four values are always filled; the decoded fields are zero unless
// the message carries them.
struct PlatformEvent {
  int kind = 0;
  NativeWindow* window = nullptr;
  unsigned message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int wheelDelta = 0;
  uintptr_t keyCode = 0;
  uintptr_t charCode = 0;
  uintptr_t timerId = 0;
  int connectionId = 0;
  unsigned socketEvent = 0;
  unsigned socketError = 0;
  int mouseButton = 0;  // 1 left, 2 right, 3 middle, 0 none
  bool keyRepeat = false;
  bool doubleClick = false;
};

struct PlatformEventResult {
  bool handled = false;
  intptr_t result = 0;
};

}  // namespace qx::client::platform
