// Whether the calling thread has a current OpenGL context, and which one: for
// loaders that must upload textures and so only run on the thread that holds
// it, and for GL names kept per context.
#pragma once

namespace qx::client::platform {

// True when a GL context is current on the calling thread.
bool HasCurrentGLContext();
// The identity of the calling thread's current GL context; null when none.
const void* CurrentGLContextId();

}  // namespace qx::client::platform
