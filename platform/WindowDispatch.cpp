/*
 * Maps window handles to live windows and delivers messages to them. Both the sending and the
 * dispatching path offer a message to the installed router first and look up the window only if
 * the router declines. DefaultWindowProcedure feeds back into these paths, so closing by key
 * passes through WM_SYSCOMMAND and WM_CLOSE before the window is destroyed.
 */
#include "platform/WindowDispatch.h"

#include <map>

#include "platform/NativeWindowTypes.h"
#include "platform/SdlWindow.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {

namespace {

// The map does not own the windows: an entry must be removed before its window goes away, or
// lookups return a dangling pointer.
std::map<NativeWindowHandle, SdlWindow*>& LiveWindows() {
  static std::map<NativeWindowHandle, SdlWindow*> windows;
  return windows;
}

WindowMessageRouter g_router = nullptr;

constexpr uintptr_t kSystemCommandMask = 0xFFF0;
// Bit 29 of a key message's lParam is set while Alt is held.
constexpr uint32_t kAltContextBit = 1u << 29;

}  // namespace

void RegisterLiveWindow(NativeWindowHandle handle, SdlWindow* window) {
  if (handle != nullptr && window != nullptr) LiveWindows()[handle] = window;
}

void UnregisterLiveWindow(NativeWindowHandle handle) { LiveWindows().erase(handle); }

SdlWindow* FindLiveWindow(NativeWindowHandle handle) {
  if (handle == nullptr) return nullptr;
  const auto found = LiveWindows().find(handle);
  return found != LiveWindows().end() ? found->second : nullptr;
}

bool IsLiveWindow(NativeWindowHandle handle) { return FindLiveWindow(handle) != nullptr; }

void SetWindowMessageRouter(WindowMessageRouter router) { g_router = router; }

intptr_t SendWindowMessage(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  intptr_t result = 0;
  // When the router takes the message, its result is the answer and the window's procedure is not
  // called.
  if (g_router != nullptr && g_router(window, message, wParam, lParam, result)) return result;
  SdlWindow* target = FindLiveWindow(window);
  return target != nullptr ? target->CallProcedure(message, wParam, lParam) : 0;
}

bool DispatchWindowMessage(const WindowMessage& message) {
  intptr_t result = 0;
  if (g_router != nullptr && g_router(message.window, message.message, message.wParam, message.lParam, result)) {
    return true;
  }
  SdlWindow* target = FindLiveWindow(message.window);
  if (target == nullptr) return false;
  target->CallProcedure(message.message, message.wParam, message.lParam);
  return true;
}

intptr_t DefaultWindowProcedure(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // The low four bits are masked off before comparing: 0xF063 & 0xFFF0 is 0xF060, SC_CLOSE.
      if ((wParam & kSystemCommandMask) == SC_CLOSE) SendWindowMessage(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      if (SdlWindow* target = FindLiveWindow(window)) target->Destroy();
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && (static_cast<uint32_t>(lParam) & kAltContextBit) != 0) {
        // Posted, not sent, so the window is not destroyed while this key message is still being
        // handled.
        PostWindowMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    default: return 0;
  }
}

}  // namespace qx::client::platform
