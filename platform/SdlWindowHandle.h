// The casts between SDL's window and the windowing layer's opaque handle: the
// SDL sources of the platform hand their SDL_Window out as a
// NativeWindowHandle and take it back with these, and nowhere else.
#pragma once

#include "platform/NativeWindowTypes.h"

struct SDL_Window;

namespace qx::client::platform {

inline NativeWindowHandle ToNativeWindow(SDL_Window* window) { return reinterpret_cast<NativeWindowHandle>(window); }
inline SDL_Window* ToSdlWindow(NativeWindowHandle window) { return reinterpret_cast<SDL_Window*>(window); }

}  // namespace qx::client::platform
