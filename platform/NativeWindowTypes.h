// The windowing layer's opaque handles and a window's size: what a caller
// needs to name a window without the services that act on it.
#pragma once

namespace qx::client::platform {

// Opaque handles of the windowing layer; null means none. The structs are
// never defined: the layer's implementation casts its own window and instance
// pointers to them. A header that only stores or passes a handle declares the
// struct and names the pointer (NativeWindow*), so its users do not recompile
// with this header.
struct NativeWindow;
struct NativeInstance;
using NativeWindowHandle = NativeWindow*;
using NativeInstanceHandle = NativeInstance*;

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

}  // namespace qx::client::platform
