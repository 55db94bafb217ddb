/*
 * Reads the current window and context before any switch, so nested scopes hand back in reverse
 * order. The destructor acts only when this scope itself switched.
 */
#include "html/SciterContextScope.h"

#include "graphics/GL.h"
#include "platform/NativeWindowTypes.h"
#include "platform/SdlGLContext.h"

namespace qx::html {

namespace platform = qx::client::platform;

SciterContextScope::SciterContextScope(platform::NativeWindowHandle drawable, void* context)
    : drawable_(drawable), previousWindow_(platform::CurrentGLWindow()), previousContext_(platform::CurrentGLContext()) {
  if (context == nullptr) return;
  // Already current: the scope counts as active, but switched_ stays false, so leaving it changes
  // nothing.
  if (context == previousContext_) {
    active_ = true;
    return;
  }
  active_ = platform::MakeGLContextCurrent(drawable, context);
  switched_ = active_;
}

bool SciterContextScope::Answers() const { return active_ && glGetString(GL_VERSION) != nullptr; }

SciterContextScope::~SciterContextScope() {
  if (!switched_) return;
  if (previousContext_ != nullptr && previousWindow_ != nullptr) {
    platform::MakeGLContextCurrent(previousWindow_, previousContext_);
  } else {
    platform::ReleaseCurrentGLContext(drawable_);
  }
}

}  // namespace qx::html
