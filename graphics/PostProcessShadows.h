// Whether the post-processed scene draws its own shadows this frame, so the
// flat ground shadows of models stand aside. Until post-processing exists the
// answer is whatever was set last (off at start).
#pragma once

namespace qx::client::graphics {

// Scene shadows of post-processing are on for the current frame.
bool IsSunShadowFrame();
// Set by the post-processed scene when it begins.
void SetSunShadowFrame(bool active);

}  // namespace qx::client::graphics
