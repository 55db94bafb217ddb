/*
 * Translates one window message into a PlatformEvent. The window, code and both parameters are
 * copied first, then the switch picks the kind and unpacks the fields that belong to it. A message
 * without a case stays kEventOther, with its raw values still there to read.
 */
#include "platform/PlatformEvent.h"

#include "platform/NativeWindowTypes.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {

namespace {

// Both coordinates are signed 16-bit halves of lParam, so positions left of or above the window
// stay negative: 0xFFFB000A gives x 10 and y -5.
void SetPointer(PlatformEvent& event, intptr_t lParam) {
  const auto packed = static_cast<uintptr_t>(lParam);
  event.x = SignedLowWord(packed);
  event.y = SignedHighWord(packed);
}

void SetButton(PlatformEvent& event, int kind, int button, intptr_t lParam) {
  event.kind = kind;
  event.mouseButton = button;
  SetPointer(event, lParam);
}

}  // namespace

PlatformEvent MakePlatformEvent(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  PlatformEvent event;
  event.kind = kEventOther;
  event.window = window;
  event.message = message;
  event.wParam = wParam;
  event.lParam = lParam;
  const auto packedL = static_cast<uintptr_t>(lParam);

  switch (message) {
    case WM_DESTROY:
    case WM_CLOSE: event.kind = kEventClose; break;
    case WM_SHOWWINDOW: event.kind = wParam != 0 ? kEventShown : kEventHidden; break;
    case WM_SIZE:
      event.kind = kEventResized;
      // Sizes are unsigned halves, unlike pointer positions: 0x02580320 gives 800 by 600.
      event.width = static_cast<int>(LowWord(packedL));
      event.height = static_cast<int>(HighWord(packedL));
      break;
    // Only the low word is tested, since in Win32 the high word tells whether the window is
    // minimized.
    case WM_ACTIVATE: event.kind = LowWord(wParam) != 0 ? kEventActivated : kEventDeactivated; break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      event.kind = kEventKeyDown;
      event.keyCode = wParam;
      // Bit 30 holds the key's previous state: 0x40000001 is a repeat of a held key, 0x00000001 a
      // first press.
      event.keyRepeat = ((packedL >> 30) & 1u) != 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      event.kind = kEventKeyUp;
      event.keyCode = wParam;
      break;
    case WM_MOUSEMOVE:
      event.kind = kEventPointerMove;
      SetPointer(event, lParam);
      break;
    case WM_LBUTTONDOWN: SetButton(event, kEventButtonDown, 1, lParam); break;
    // The second press of a double click comes as this message in place of WM_LBUTTONDOWN, so it
    // must count as a press too.
    case WM_LBUTTONDBLCLK:
      SetButton(event, kEventButtonDown, 1, lParam);
      event.doubleClick = true;
      break;
    case WM_RBUTTONDOWN: SetButton(event, kEventButtonDown, 2, lParam); break;
    case WM_MBUTTONDOWN: SetButton(event, kEventButtonDown, 3, lParam); break;
    case WM_LBUTTONUP: SetButton(event, kEventButtonUp, 1, lParam); break;
    case WM_RBUTTONUP: SetButton(event, kEventButtonUp, 2, lParam); break;
    case WM_MBUTTONUP: SetButton(event, kEventButtonUp, 3, lParam); break;
    case WM_MOUSEWHEEL:
      event.kind = kEventWheel;
      // The turn is the signed high word of wParam: 0xFF880000 gives -120.
      event.wheelDelta = SignedHighWord(wParam);
      SetPointer(event, lParam);
      break;
    case WM_CHAR:
      event.kind = kEventCharacter;
      event.charCode = wParam;
      break;
    case WM_TIMER:
      event.kind = kEventTimer;
      event.timerId = wParam;
      break;
    default:
      // Socket messages carry their connection in the code itself: the first code gives id 0, and
      // a chat code gives its distance from that first code.
      if (message == kSocketMessageFirst ||
          (message >= kChatSocketMessageFirst && message <= kChatSocketMessageLast)) {
        event.kind = kEventSocket;
        event.connectionId = static_cast<int>(message - kSocketMessageFirst);
        event.socketEvent = LowWord(packedL);
        event.socketError = HighWord(packedL);
      }
      break;
  }
  return event;
}

}  // namespace qx::client::platform
