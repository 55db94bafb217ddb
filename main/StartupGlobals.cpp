#include "main/StartupGlobals.h"

#include "app/Timer.h"
#include "assets/GlobalBitmap.h"
#include "graphics/CompatPipelines.h"
#include "graphics/ProjectionState.h"
#include "world/RuntimeSystems.h"
#include "world/mesh/PhysicsManager.h"

namespace qx::client {

namespace {

// The static CTimeCheck: constructing it makes the singleton pointer point
// here unless another instance already registered.
CTimeCheck g_timeCheck;

bool g_built = false;

}  // namespace

void BuildStartupGlobals() {
  if (g_built) return;
  g_built = true;
  // Drawing base: the projection stack with its identity state, the batching pipelines.
  graphics::GetProjectionStack();
  graphics::GetCompatPipeline(graphics::CompatPass::k2DUI);
  // Textures and models: the texture table (its constructing thread is its
  // main thread, so it is made here on the main thread), the cloth manager.
  assets::CGlobalBitmap::GetInstance();
  world::CGMPhysicsManager::GetInstance();
  // World dispatch: the map manager.
  world::GetMapManager();
}

bool StartupGlobalsBuilt() { return g_built; }

namespace {

[[maybe_unused]] const bool g_builtBeforeEntry = (BuildStartupGlobals(), true);

}  // namespace

}  // namespace qx::client
