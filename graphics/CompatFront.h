// The front of the compatibility layer beside the plain forwarders: the
// texture and blend wrappers under the names the drawing code calls, the
// switch that lets batches take the GPU path, and the blend-mode clamp used
// when a batch key is packed into a command.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// Set by the graphics backend configuration from its compatibility batch flag.
void SetCompatibilityBatchEnabled(uint8_t enabled);
// The batch flag is set and the context is OpenGL 3.3 or newer.
bool IsModernCompatibilityAvailable();
// Modes 1..7 unchanged, anything else 0 (opaque).
uint8_t ClampBlendMode(int mode);

// The current layer's SetTexture.
void CompatBindTexture(int textureIndex);
// The current layer's BlendAdditive.
void CompatEnableBlendAdditive();
// The current layer's Opaque.
void CompatDisableAlphaBlend();
// The current layer's AlphaTest.
void CompatEnableAlphaTest(bool depthWrite);

}  // namespace qx::client::graphics
