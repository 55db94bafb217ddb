/*
 * Wraps SDL's OpenGL calls behind opaque window and context handles. Both creation functions first
 * write the request into SDL's global attributes through SetContextAttributes, then create the
 * context, which SDL also makes current. CreateGLContext raises a generation counter, by which
 * holders of GL objects can tell that their context was replaced; CreateSharedGLContext leaves the
 * counter alone and puts the earlier context back.
 */
#include "platform/SdlGLContext.h"

#include <SDL.h>

#include <atomic>

#include "platform/CurrentGLContext.h"
#include "platform/SdlWindowHandle.h"

namespace qx::client::platform {

namespace {
// Starts at 0, and a failed creation does not raise it.
std::atomic<unsigned> g_glContextGeneration{0};

void SetContextAttributes(const GLContextRequest& request) {
  // SDL keeps attributes between calls; without the reset a plain request would inherit the
  // version and profile of an earlier one.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (request.versioned) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, request.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, request.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        request.compatibilityProfile ? SDL_GL_CONTEXT_PROFILE_COMPATIBILITY : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
  }
}

}  // namespace

unsigned GLContextGeneration() { return g_glContextGeneration.load(std::memory_order_acquire); }

GLContextHandle CreateGLContext(NativeWindowHandle window, const GLContextRequest& request, std::string& error) {
  if (window == nullptr) {
    error = "no window";
    return nullptr;
  }
  SetContextAttributes(request);
  SDL_GLContext context = SDL_GL_CreateContext(ToSdlWindow(window));
  if (context == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  g_glContextGeneration.fetch_add(1, std::memory_order_acq_rel);
  return context;
}

GLContextHandle CreateSharedGLContext(NativeWindowHandle window, const GLContextRequest& request,
                                      std::string& error) {
  // Creating a context makes it current, so the pair to return to is read beforehand.
  SDL_Window* currentWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext current = SDL_GL_GetCurrentContext();
  if (window == nullptr || current == nullptr) {
    error = window == nullptr ? "no window" : "no current context to share with";
    return nullptr;
  }
  SetContextAttributes(request);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext context = SDL_GL_CreateContext(ToSdlWindow(window));
  // The reason is copied before the SDL calls below can replace it.
  if (context == nullptr) error = SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // Runs after a failed creation too, so the caller's context is current either way.
  SDL_GL_MakeCurrent(currentWindow, current);
  return context;
}

bool MakeGLContextCurrent(NativeWindowHandle window, GLContextHandle context) {
  if (window == nullptr || context == nullptr) return false;
  return SDL_GL_MakeCurrent(ToSdlWindow(window), static_cast<SDL_GLContext>(context)) == 0;
}

GLContextHandle CurrentGLContext() { return SDL_GL_GetCurrentContext(); }

NativeWindowHandle CurrentGLWindow() { return ToNativeWindow(SDL_GL_GetCurrentWindow()); }

void ReleaseCurrentGLContext(NativeWindowHandle window) {
  if (window != nullptr) SDL_GL_MakeCurrent(ToSdlWindow(window), nullptr);
}

void DeleteGLContext(GLContextHandle context) {
  if (context == nullptr) return;
  // Done before the deletion, since a later context may be given the same pointer value.
  ForgetGLContextId(context);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

bool SwapGLWindow(NativeWindowHandle window) {
  if (window == nullptr) return false;
  SDL_GL_SwapWindow(ToSdlWindow(window));
  // SDL's swap reports no result, so true says only that there was a window.
  return true;
}

// Acts on the context current on the calling thread, so one must be current first.
bool SetGLSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void* GetGLProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

WindowSize GLDrawableSize(NativeWindowHandle window) {
  if (window == nullptr) return {};
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(ToSdlWindow(window), &width, &height);
  return {width, height};
}

}  // namespace qx::client::platform
