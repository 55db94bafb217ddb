// The six batching pipelines of the compatibility layer, built before entry
// and made current by the drawing passes around their drawing.
#pragma once

#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

enum class CompatPass { k2DUI, kJoint, kParticles, kSprite, kWaterTerrain, kTerrain };

// The pass's pipeline ("2DUI", "Joint", "Particles", "Sprite",
// "WaterTerrain"; "Terrain" records terrain vertices).
IGLCompatibility& GetCompatPipeline(CompatPass pass);

}  // namespace qx::client::graphics
