// Whether the calling thread has a current OpenGL context, for loaders that
// must upload textures and so only run on the thread that holds it.
#pragma once

namespace qx::client::platform {

// True when a GL context is current on the calling thread.
bool HasCurrentGLContext();

}  // namespace qx::client::platform
