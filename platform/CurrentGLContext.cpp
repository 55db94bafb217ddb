#include "platform/CurrentGLContext.h"

#include <SDL.h>

namespace qx::client::platform {

bool HasCurrentGLContext() { return SDL_GL_GetCurrentContext() != nullptr; }

const void* CurrentGLContextId() { return SDL_GL_GetCurrentContext(); }

}  // namespace qx::client::platform
