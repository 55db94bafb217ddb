// The main window's messages as the Sciter view's input: size, focus, keys,
// characters, the mouse (moves thinned out, leaves outside the surface) and
// the wheel.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "app/ClientClock.h"
#include "html/SciterHost.h"
#include "html/SciterKeys.h"
#include "html/SciterLibrary.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ScreenPoints.h"
#include "platform/SdlKeyMap.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace qx::html {

namespace platform = qx::client::platform;

namespace {

// Limits moves without a held button to about 62 a second (1000 / 16).
constexpr uint32_t kSciterMoveIntervalMs = 16;

// The key state is negative while the key is down, because the high bit of the 16-bit state marks
// it.
bool SciterKeyHeld(unsigned virtualKey) { return platform::GetKeyState(virtualKey) < 0; }

int SciterHeldModifiers() {
  return SciterKeyModifiers(SciterKeyHeld(platform::VK_SHIFT), SciterKeyHeld(platform::VK_CONTROL),
                            SciterKeyHeld(platform::VK_MENU));
}

// Going through int16_t keeps the sign, which positions left of or above the origin need: an
// lParam of 0x0005FFF6 gives x = -10 and y = 5.
int SciterLowWordSigned(intptr_t value) { return static_cast<int16_t>(static_cast<uintptr_t>(value) & 0xFFFF); }
int SciterHighWordSigned(intptr_t value) {
  return static_cast<int16_t>((static_cast<uintptr_t>(value) >> 16) & 0xFFFF);
}

// The buttons a mouse message's wParam holds down.
int SciterHeldButtons(uintptr_t wParam) {
  // The flags add up: left and right together give 3.
  int buttons = 0;
  if ((wParam & platform::MK_LBUTTON) != 0) buttons |= kSciterButtonLeft;
  if ((wParam & platform::MK_RBUTTON) != 0) buttons |= kSciterButtonRight;
  if ((wParam & platform::MK_MBUTTON) != 0) buttons |= kSciterButtonMiddle;
  return buttons;
}

// The event and the button of a button message; false for other messages.
bool SciterButtonEvent(unsigned message, int& event, int& button) {
  // Yields the one button that changed, not those held. For other messages both outputs stay
  // untouched, and HandleMouse relies on the zeros it set beforehand.
  switch (message) {
    case platform::WM_LBUTTONDOWN: event = kSciterMouseDown; button = kSciterButtonLeft; return true;
    case platform::WM_LBUTTONUP: event = kSciterMouseUp; button = kSciterButtonLeft; return true;
    case platform::WM_LBUTTONDBLCLK: event = kSciterMouseDoubleClick; button = kSciterButtonLeft; return true;
    case platform::WM_RBUTTONDOWN: event = kSciterMouseDown; button = kSciterButtonRight; return true;
    case platform::WM_RBUTTONUP: event = kSciterMouseUp; button = kSciterButtonRight; return true;
    case platform::WM_RBUTTONDBLCLK: event = kSciterMouseDoubleClick; button = kSciterButtonRight; return true;
    case platform::WM_MBUTTONDOWN: event = kSciterMouseDown; button = kSciterButtonMiddle; return true;
    case platform::WM_MBUTTONUP: event = kSciterMouseUp; button = kSciterButtonMiddle; return true;
    case platform::WM_MBUTTONDBLCLK: event = kSciterMouseDoubleClick; button = kSciterButtonMiddle; return true;
    default: return false;
  }
}

SciterWindowlessMessage SciterInputMessage(SciterMessageKind kind, std::initializer_list<int64_t> words) {
  SciterWindowlessMessage message;
  message.kind = kind;
  for (const int64_t word : words) {
    if (message.wordCount == static_cast<int>(message.words.size())) break;
    message.words[static_cast<size_t>(message.wordCount++)] = word;
  }
  return message;
}

}  // namespace

bool CSciterHost::HandleWindowMessage(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam,
                                      intptr_t lParam) {
  // view_ holds the main window's handle, so messages for another window are dropped here, as is
  // everything while no document is open.
  if (!initialized_ || !documentOpen_ || window == nullptr || window != view_) return false;
  switch (message) {
    case platform::WM_SIZE: {
      // The mask undoes the sign extension, since sizes are unsigned: a width of 40000 reads as
      // -25536 and comes back as 40000.
      const int width = SciterLowWordSigned(lParam) & 0xFFFF;
      const int height = SciterHighWordSigned(lParam) & 0xFFFF;
      // Minimising is ignored, so the surface keeps its last size until the window is restored.
      if (wParam != platform::SIZE_MINIMIZED && width != 0 && height != 0) Resize(width, height);
      return false;
    }
    case platform::WM_SETFOCUS:
    case platform::WM_KILLFOCUS:
      SendWindowless(SciterInputMessage(SciterMessageKind::kFocus, {message == platform::WM_SETFOCUS ? 1 : 0}));
      return false;
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP:
      SendWindowless(SciterInputMessage(
          SciterMessageKind::kKey, {message == platform::WM_KEYDOWN ? kSciterKeyDown : kSciterKeyUp,
                                    SciterKeyCode(static_cast<unsigned>(wParam)), SciterHeldModifiers()}));
      return false;
    case platform::WM_CHAR:
      // The character goes through as it came; only key-down and key-up codes are translated by
      // SciterKeyCode.
      SendWindowless(SciterInputMessage(SciterMessageKind::kKey,
                                        {kSciterKeyChar, static_cast<int64_t>(wParam), SciterHeldModifiers()}));
      return false;
    case platform::WM_MOUSEWHEEL: {
      int x = SciterLowWordSigned(lParam);
      int y = SciterHighWordSigned(lParam);
      // The wheel message carries screen coordinates, unlike the other mouse messages, so they are
      // converted to the window's before the surface corner is taken off.
      platform::ScreenToClientPoint(static_cast<platform::NativeWindowHandle>(view_), x, y);
      x -= surfaceX_;
      y -= surfaceY_;
      if (x < 0 || y < 0 || x >= surfaceWidth_ || y >= surfaceHeight_) return false;
      const int modifiers = SciterKeyModifiers((wParam & platform::MK_SHIFT) != 0, (wParam & platform::MK_CONTROL) != 0,
                                               false);
      // The wheel distance is the signed high word of wParam, 120 for one notch forward and -120
      // for one back. It travels in the argument that holds the buttons for other mouse events.
      SendMouse(kSciterMouseWheel, SciterHighWordSigned(static_cast<intptr_t>(wParam)), modifiers, x, y);
      return false;
    }
    default: HandleMouse(message, wParam, lParam); return false;
  }
}

void CSciterHost::HandleMouse(unsigned message, uintptr_t wParam, intptr_t lParam) {
  int event = 0;
  int buttons = 0;
  const bool button = SciterButtonEvent(message, event, buttons);
  if (!button && message != platform::WM_MOUSEMOVE && message != platform::WM_MOUSELEAVE) return;
  // Moves and leaves report all the held buttons, whereas a button message reports only its own.
  if (!button) buttons = SciterHeldButtons(wParam);
  if (message == platform::WM_MOUSEMOVE && !mouseTracking_) {
    // SDL reports the pointer leaving the window by itself; asking for it is
    // only the flag.
    mouseTracking_ = true;
  }
  if (message == platform::WM_MOUSELEAVE) mouseTracking_ = false;
  // Makes the position relative to the surface, the form in which the engine and the bounds test
  // below take it.
  const int x = SciterLowWordSigned(lParam) - surfaceX_;
  const int y = SciterHighWordSigned(lParam) - surfaceY_;
  const int modifiers = SciterKeyModifiers(
      (wParam & platform::MK_SHIFT) != 0 || SciterKeyHeld(platform::VK_SHIFT),
      (wParam & platform::MK_CONTROL) != 0 || SciterKeyHeld(platform::VK_CONTROL), SciterKeyHeld(platform::VK_MENU));
  const bool inside = x >= 0 && y >= 0 && x < surfaceWidth_ && y < surfaceHeight_;
  if (message == platform::WM_MOUSELEAVE) {
    SendMouse(kSciterMouseLeave, buttons, modifiers, x, y);
    return;
  }
  if (!inside) {
    if (message != platform::WM_MOUSEMOVE || !mouseTracking_) return;
    // The leave is reported at the nearest point of the surface: at a width of 800, x = 900
    // becomes 799. The inner max keeps the upper bound from falling below zero on an empty
    // surface, which std::clamp does not allow.
    const int clampedX = std::clamp(x, 0, std::max(surfaceWidth_ - 1, 0));
    const int clampedY = std::clamp(y, 0, std::max(surfaceHeight_ - 1, 0));
    SendMouse(kSciterMouseLeave, 0, modifiers, clampedX, clampedY);
    mouseTracking_ = false;
    return;
  }
  if (message == platform::WM_MOUSEMOVE) {
    // A move that changes neither position nor buttons tells the page nothing new and is dropped.
    if (x == lastMouseX_ && y == lastMouseY_ && buttons == lastMouseButtons_) return;
    const uint32_t now = qx::client::GetClientTickCount();
    // Moves with a button held are never thinned, so drags stay exact. The unsigned difference
    // survives the tick counter's wrap: from 0xFFFFFFFB to 5 is 10 ms.
    if (buttons == 0 && now - lastMoveTick_ < kSciterMoveIntervalMs) return;
    lastMoveTick_ = now;
    event = kSciterMouseMove;
  }
  // Recorded only for events that are sent. A move dropped by the interval leaves the old
  // position, so a later move message at that same spot still goes out.
  lastMouseButtons_ = buttons;
  lastMouseX_ = x;
  lastMouseY_ = y;
  SendMouse(event, buttons, modifiers, x, y);
}

void CSciterHost::SendMouse(int event, int buttons, int modifiers, int x, int y) {
  // The engine reads the words by position, so their order is fixed: event, buttons or wheel
  // distance, modifiers, x, y.
  SendWindowless(SciterInputMessage(SciterMessageKind::kMouse, {event, buttons, modifiers, x, y}));
}

}  // namespace qx::html
