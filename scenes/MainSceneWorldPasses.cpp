#include "scenes/MainSceneWorldPasses.h"

#include "app/FrameClock.h"
#include "graphics/WorldScreenProjection.h"
#include "platform/ClientLog.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterDrawPass.h"
#include "world/object/ObjectPasses.h"
#include "world/object/PartDrawState.h"

namespace qx::scenes {

namespace {

// Once the hero's screen point has held still for 30 frames (the camera eases
// in after entry), the log tells where the hero stands on the window, with the
// point 100 units above its feet for the scale; written once per run.
void LogHeroScreenPointOnce() {
  static int lastX = -1, lastY = -1, stillFrames = 0;
  if (stillFrames < 0 || world::Hero == nullptr) return;
  float feet[3] = {world::Hero->Object.Position[0], world::Hero->Object.Position[1], world::Hero->Object.Position[2]};
  int x = 0, y = 0, upX = 0, upY = 0;
  client::graphics::WorldToScreenPixel(feet, x, y);
  feet[2] += 100.0f;
  client::graphics::WorldToScreenPixel(feet, upX, upY);
  stillFrames = x == lastX && y == lastY ? stillFrames + 1 : 0;
  lastX = x;
  lastY = y;
  if (stillFrames < 30) return;
  ClientLogWrite("[WORLD] hero on screen at %d,%d, 100 up at %d,%d, live=%d\r\n", x, y, upX, upY,
                 static_cast<int>(world::Hero->Object.Live));
  stillFrames = -1;
}

}  // namespace

bool RunMainSceneWorldPass(MainRenderPass pass) {
  switch (pass) {
    case MainRenderPass::kObjects:
      // The level glow of every part drawn this frame pulses with it.
      world::UpdateSceneShimmer(client::WorldTimeMs);
      world::RenderObjects();
      break;
    case MainRenderPass::kCharacters:
      world::RenderCharacters();
      LogHeroScreenPointOnce();
      break;
    case MainRenderPass::kDroppedItems: world::RenderDroppedItems(); break;
    case MainRenderPass::kObjectsAfter: world::RenderObjectsAfter(); break;
    default: break;
  }
  return true;
}

}  // namespace qx::scenes
