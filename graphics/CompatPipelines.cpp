#include "graphics/CompatPipelines.h"

#include "graphics/GLCompatibilityFixedPipeline.h"
#include "graphics/GLCompatibilityTerrainFixedPipeline.h"
#include "graphics/InstancingShared.h"

namespace qx::client::graphics {

namespace {

constexpr size_t kSmallPass = 8192;
constexpr size_t kLargePass = 16384;

struct Pipelines {
  GLCompatibilityFixedPipeline ui{"2DUI", kSmallPass};
  GLCompatibilityFixedPipeline joint{"Joint", kSmallPass};
  GLCompatibilityFixedPipeline particles{"Particles", kLargePass};
  GLCompatibilityFixedPipeline sprite{"Sprite", kSmallPass};
  GLCompatibilityFixedPipeline waterTerrain{"WaterTerrain", kLargePass};
  GLCompatibilityTerrainFixedPipeline terrain{"Terrain", kLargePass};
};

// The instancing passes read the bound pipeline's key and colour.
LayerDrawState ReadPipelineState(const IGLCompatibility& layer) {
  LayerDrawState state;
  if (const auto* batching = dynamic_cast<const GLCompatibilityBaseT<VertexGPU>*>(&layer)) {
    state.key = batching->CurrentKey();
    const float* color = batching->CurrentColor();
    for (int i = 0; i < 4; ++i) state.color[i] = color[i];
  }
  return state;
}

// Built on first use, so other start-up globals may already reach them.
Pipelines& AllPipelines() {
  static Pipelines pipelines;
  static const bool readerSet = (SetLayerDrawStateReader(ReadPipelineState), true);
  (void)readerSet;
  return pipelines;
}

// And built before entry in any case, so no frame pays for the reserves.
[[maybe_unused]] const bool g_builtBeforeEntry = (AllPipelines(), true);

}  // namespace

IGLCompatibility& GetCompatPipeline(CompatPass pass) {
  Pipelines& p = AllPipelines();
  switch (pass) {
    case CompatPass::k2DUI: return p.ui;
    case CompatPass::kJoint: return p.joint;
    case CompatPass::kParticles: return p.particles;
    case CompatPass::kSprite: return p.sprite;
    case CompatPass::kWaterTerrain: return p.waterTerrain;
    case CompatPass::kTerrain: return p.terrain;
  }
  return p.ui;
}

}  // namespace qx::client::graphics
