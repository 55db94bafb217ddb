#include "graphics/GLCompatibilityBase.h"
#include "graphics/GLCompatibilityPrimitive.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

namespace {

// Constant-initialised, so drawing code run by other start-up globals finds
// the direct layer already in place.
constinit GLCompatibilityPrimitive g_direct;

}  // namespace

namespace compat_detail {
constinit IGLCompatibility* g_currentLayer = &g_direct;
constinit GLCompatibilityBaseT<VertexGPU>* g_currentBatching = nullptr;
}  // namespace compat_detail

void SetGLCompatibility(IGLCompatibility* layer) {
  compat_detail::g_currentLayer = layer ? layer : &g_direct;
  auto* batching = dynamic_cast<GLCompatibilityBaseT<VertexGPU>*>(layer);
  compat_detail::g_currentBatching = batching != nullptr && batching->ForwardsDirectly() ? batching : nullptr;
}

}  // namespace qx::client::graphics
