// The windowing layer's opaque handles and a window's size: what a caller
// needs to name a window without the services that act on it.
#pragma once

namespace qx::client::platform {

// Opaque pointer-sized handles of the windowing layer; null means none.
using NativeWindowHandle = void*;
using NativeInstanceHandle = void*;

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

}  // namespace qx::client::platform
