// Whether the calling thread has a current OpenGL context, and which one: for
// loaders that must upload textures and so only run on the thread that holds
// it, and for GL names kept per context.
#pragma once

#include <cstdint>

namespace qx::client::platform {

// True when a GL context is current on the calling thread.
bool HasCurrentGLContext();
// The identity of the calling thread's current GL context; 0 when none. No
// two contexts of the process get the same identity, even when a new one
// takes the place in memory of one deleted before it, so names kept for one
// context are never taken for another's.
uint64_t CurrentGLContextId();
// Called as a context is deleted: its identity is not handed out again.
void ForgetGLContextId(const void* context);

}  // namespace qx::client::platform
