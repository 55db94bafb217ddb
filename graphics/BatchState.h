// Fixed-function GL state of a recorded batch: the blend toggle of a mode and
// the switches of a batch key, applied through the GL state cache.
#pragma once

#include "graphics/GLBatchTypes.h"

namespace qx::client::graphics {

// The blend toggle of the mode: 1 multiply, 2 alpha test (depthWrite is its
// flag), 3 additive, 4 subtract, 5 inverse add, 6 alpha blend, 7 screen,
// anything else opaque.
void ApplyBlendMode(int mode, bool depthWrite);
// The key's blend toggle, then its depth test, depth write and cull switches,
// 2D texturing and (under the cache's fog switch) fog; the switches come
// after the toggle so that the key's own choices win.
void ApplyBatchState(const GLBatchKey& key);
// Enables or disables GL_TEXTURE_2D when the cached flag differs.
void SetCachedTexture2D(bool on);
// glEnable or glDisable of GL_FOG, only while the cache's fog switch is on.
void SetFogUnderSwitch(bool on);

}  // namespace qx::client::graphics
