/*
 * Passes calls on to the current GL compatibility object and the batching switch, so that callers
 * need to hold neither.
 */
#include "graphics/CompatFront.h"

#include "graphics/IGLCompatibility.h"
#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics {

void SetCompatibilityBatchEnabled(uint8_t enabled) { SetCompatBatchingSwitch(enabled != 0); }

bool IsModernCompatibilityAvailable() { return IsCompatBatchingActive(); }

// Numbers out of range become 0, the opaque mode, instead of the nearest limit: 8 gives 0, not 7,
// and -1 gives 0.
uint8_t ClampBlendMode(int mode) { return mode >= 1 && mode <= 7 ? static_cast<uint8_t>(mode) : 0; }

void CompatBindTexture(int textureIndex) { GetGLCompatibility().SetTexture(textureIndex); }

void CompatEnableBlendAdditive() { GetGLCompatibility().BlendAdditive(); }

void CompatDisableAlphaBlend() { GetGLCompatibility().Opaque(); }

void CompatEnableAlphaTest(bool depthWrite) { GetGLCompatibility().AlphaTest(depthWrite); }

}  // namespace qx::client::graphics
