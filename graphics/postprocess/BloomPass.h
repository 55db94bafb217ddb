// Bloom: the bright parts of the frame extracted into a half-size image and
// blurred there; the composite adds the result back with BloomIntensity.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// The bloom target size of a render size: half of it, at least 1.
int BloomTargetSize(int renderSize);
// Makes (or resizes) the two half-size targets, RGBA16F first and RGBA8 when
// the driver refuses it; false once bloom is off for the run.
bool CreateBloomTargets(int width, int height);
// Runs the bright pass and two blur rounds over the input texture; true when
// the bloom texture (BloomTexture) was rendered this frame.
bool RunBloomPass(int width, int height, uint32_t inputTexture);
// The texture the composite reads.
uint32_t BloomTexture();
// Deletes the targets and programs and forgets the switch-off.
void ShutdownBloomPass();
// Makes the next target allocation refuse both formats, as a driver without
// them would.
void ForceBloomTargetFailureForTest();

}  // namespace qx::client::graphics
