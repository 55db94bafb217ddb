// Host of the external HTML engine for script HTML windows. No engine is
// available on this platform, so the host never starts and callers take the
// path of an engine that failed to load.
#pragma once

#include "platform/PlatformTypes.h"

namespace qx::html {

class CSciterHost {
 public:
  static CSciterHost& Instance();
  // Starts the engine on the window; false when it cannot start.
  bool Initialize(qx::client::platform::NativeWindowHandle window, int width, int height);
  bool IsStarted() const { return false; }
};

}  // namespace qx::html
