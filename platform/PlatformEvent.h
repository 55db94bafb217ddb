// Turns a raw window message into the PlatformEvent the game's handlers read.
#pragma once

#include <cstdint>

#include "platform/PlatformEventRecord.h"

namespace qx::client::platform {

struct NativeWindow;

// PlatformEvent::kind.
enum PlatformEventKind : int {
  kEventClose = 0,
  kEventShown = 1,
  kEventHidden = 2,
  kEventResized = 3,
  kEventActivated = 4,
  kEventDeactivated = 5,
  kEventKeyDown = 6,
  kEventKeyUp = 7,
  kEventPointerMove = 8,
  kEventButtonDown = 9,
  kEventButtonUp = 10,
  kEventWheel = 11,
  kEventCharacter = 12,
  kEventTimer = 13,
  kEventSocket = 14,
  kEventOther = 15,
};

// The raw values are always copied; the decoded fields are filled for the
// messages that carry them. Right and middle double clicks are "other".
PlatformEvent MakePlatformEvent(NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace qx::client::platform
