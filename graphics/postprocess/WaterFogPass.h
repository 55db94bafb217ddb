// The fog under a water surface: everything below the surface height is
// coloured by depth-dependent absorption, red fading first and blue last.
#pragma once

namespace qx::client::graphics {

// Draws the two water fog passes over the scene target when the scene is
// active, the WaterFogEnable setting is on and its density above 0.
void RunTerrainWaterFogPass(float surfaceHeight);
// Deletes the program and forgets a failed build.
void ShutdownWaterFogPass();

}  // namespace qx::client::graphics
