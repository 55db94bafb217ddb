#include "scenes/MainSceneWorldPasses.h"

#include "world/object/ObjectPasses.h"

namespace qx::scenes {

bool RunMainSceneWorldPass(MainRenderPass pass) {
  switch (pass) {
    case MainRenderPass::kObjects: world::RenderObjects(); break;
    case MainRenderPass::kDroppedItems: world::RenderDroppedItems(); break;
    case MainRenderPass::kObjectsAfter: world::RenderObjectsAfter(); break;
    default: break;
  }
  return true;
}

}  // namespace qx::scenes
