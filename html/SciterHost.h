// Host of the external HTML engine for script HTML windows. No engine is
// available on this platform, so the host never starts and callers take the
// path of an engine that failed to load.
#pragma once

#include <cstdint>

#include "platform/PlatformTypes.h"

namespace qx::html {

class CSciterHost {
 public:
  static CSciterHost& Instance();
  // Starts the engine on the window; false when it cannot start.
  bool Initialize(qx::client::platform::NativeWindowHandle window, int width, int height);
  bool IsStarted() const { return false; }
  // Passes a window message to the engine's view; true when the view consumed it.
  bool HandleWindowMessage(qx::client::platform::NativeWindowHandle window, unsigned message, uintptr_t wParam,
                           intptr_t lParam);
  // The result value of the last message the view consumed.
  intptr_t LastResult() const { return lastResult_; }
  // Resizes the engine's surface when the view exists and both sizes are positive.
  void OnWindowResized(int width, int height);

 private:
  intptr_t lastResult_ = 0;
};

}  // namespace qx::html
