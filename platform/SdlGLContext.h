// OpenGL contexts on the SDL main window: creation with a requested version
// and profile, making current, swapping, swap interval and entry points.
#pragma once

#include <string>

namespace qx::client::platform {

struct NativeWindow;
struct WindowSize;

using GLContextHandle = void*;

struct GLContextRequest {
  // False: a plain context with the driver's defaults (the legacy path).
  bool versioned = false;
  int major = 3;
  int minor = 3;
  bool compatibilityProfile = true;
};

// Creates a context on the window (created with OpenGL support) and makes it
// current. Null on failure, with SDL's reason in error.
GLContextHandle CreateGLContext(NativeWindow* window, const GLContextRequest& request, std::string& error);
// A second context on the window that shares its objects (textures and
// buffers; framebuffers are never shared) with the context current on the
// calling thread. That context stays current afterwards. It does not count
// for GLContextGeneration: the current context's objects stay alive. Null on
// failure (also when no context is current), with SDL's reason in error.
GLContextHandle CreateSharedGLContext(NativeWindow* window, const GLContextRequest& request,
                                      std::string& error);
bool MakeGLContextCurrent(NativeWindow* window, GLContextHandle context);
// The calling thread's current context and the window it is current on;
// null when none.
GLContextHandle CurrentGLContext();
NativeWindow* CurrentGLWindow();
// Makes no context current.
void ReleaseCurrentGLContext(NativeWindow* window);
void DeleteGLContext(GLContextHandle context);
// How many contexts CreateGLContext has made in this process. GL objects
// made while it had one value belong to that context: once it changes they
// are gone, and their names may already stand for objects of the new one.
unsigned GLContextGeneration();
// Presents the back buffer.
bool SwapGLWindow(NativeWindow* window);
// 1 waits for the vertical blank, 0 does not; false when the driver refuses.
bool SetGLSwapInterval(int interval);
// An entry point of the current driver; null when missing.
void* GetGLProcAddress(const char* name);
// The drawable size in pixels.
WindowSize GLDrawableSize(NativeWindow* window);

}  // namespace qx::client::platform
