#include "graphics/InstanceBatchBinding.h"

namespace qx::client::graphics {

namespace {

// Nothing binds a batch until the instancing batches exist.
const IGLCompatibility* g_jointLayer = nullptr;
const IGLCompatibility* g_spriteLayer = nullptr;

}  // namespace

void SetJointInstanceBatchLayer(const IGLCompatibility* layer) { g_jointLayer = layer; }
void SetSpriteInstanceBatchLayer(const IGLCompatibility* layer) { g_spriteLayer = layer; }

bool IsJointInstancingOnCurrentLayer() { return g_jointLayer != nullptr && g_jointLayer == &GetGLCompatibility(); }

bool IsSpriteInstanceBatchBound() { return g_spriteLayer != nullptr; }

}  // namespace qx::client::graphics
