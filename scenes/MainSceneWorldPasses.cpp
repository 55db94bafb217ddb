#include "scenes/MainSceneWorldPasses.h"

#include "app/FrameClock.h"
#include "world/character/CharacterDrawPass.h"
#include "world/object/ObjectPasses.h"
#include "world/object/PartDrawState.h"

namespace qx::scenes {

bool RunMainSceneWorldPass(MainRenderPass pass) {
  switch (pass) {
    case MainRenderPass::kObjects:
      // The level glow of every part drawn this frame pulses with it.
      world::UpdateSceneShimmer(client::WorldTimeMs);
      world::RenderObjects();
      break;
    case MainRenderPass::kCharacters: world::RenderCharacters(); break;
    case MainRenderPass::kDroppedItems: world::RenderDroppedItems(); break;
    case MainRenderPass::kObjectsAfter: world::RenderObjectsAfter(); break;
    default: break;
  }
  return true;
}

}  // namespace qx::scenes
