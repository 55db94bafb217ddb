#include "graphics/InstanceBatchBinding.h"

namespace qx::client::graphics {

namespace {

// Nothing binds a batch until the instancing batches exist.
const IGLCompatibility* jointLayer = nullptr;
const IGLCompatibility* spriteLayer = nullptr;

}  // namespace

void SetJointInstanceBatchLayer(const IGLCompatibility* layer) { jointLayer = layer; }
void SetSpriteInstanceBatchLayer(const IGLCompatibility* layer) { spriteLayer = layer; }

bool IsJointInstancingOnCurrentLayer() { return jointLayer != nullptr && jointLayer == &GetGLCompatibility(); }

bool IsSpriteInstanceBatchBound() { return spriteLayer != nullptr; }

}  // namespace qx::client::graphics
