#include "scenes/SceneTick.h"

#include "app/FrameClock.h"
#include "graphics/GraphicsContext.h"
#include "graphics/GraphicsPresenter.h"
#include "scenes/SceneState.h"
#include "ui/kit/KeyStates.h"

namespace qx::scenes {

namespace {
SceneStep g_step = nullptr;
}  // namespace

void SetCurrentSceneStep(SceneStep step) { g_step = step; }

bool SceneAdvancesKeyStates(int sceneId) {
  return sceneId == kSceneLogin || sceneId == kSceneCharacterSelect || sceneId == kSceneMainGame;
}

void TickCurrentScene() {
  // The frame clock paces the world; the limiter waits for the next frame
  // deadline once the scene's work is done.
  qx::client::SDKChrono& clock = qx::client::SDKChrono::Instance();
  clock.Tick();
  // Every window of this frame, updates and drawing alike, sees one key state.
  if (SceneAdvancesKeyStates(CurrentSceneId)) ui::UpdateKeyStates();
  namespace graphics = qx::client::graphics;
  graphics::ClearGraphics(graphics::kClearColor | graphics::kClearDepth);
  if (g_step) g_step();
  if (graphics::IsPresentEnabled()) graphics::PresentGraphics();
  clock.WaitForNextFrame();
}

}  // namespace qx::scenes
