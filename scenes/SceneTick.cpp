#include "scenes/SceneTick.h"

#include "app/FrameClock.h"
#include "graphics/GraphicsContext.h"
#include "graphics/GraphicsPresenter.h"

namespace qx::scenes {

namespace {
SceneStep g_step = nullptr;
}  // namespace

void SetCurrentSceneStep(SceneStep step) { g_step = step; }

void TickCurrentScene() {
  // The frame clock paces the world; the limiter waits for the next frame
  // deadline once the scene's work is done.
  qx::client::SDKChrono& clock = qx::client::SDKChrono::Instance();
  clock.Tick();
  namespace graphics = qx::client::graphics;
  graphics::ClearGraphics(graphics::kClearColor | graphics::kClearDepth);
  if (g_step) g_step();
  if (graphics::IsPresentEnabled()) graphics::PresentGraphics();
  clock.WaitForNextFrame();
}

}  // namespace qx::scenes
