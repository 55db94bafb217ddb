#include "scenes/SceneTick.h"

#include "app/FrameClock.h"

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
  if (g_step) g_step();
  clock.WaitForNextFrame();
}

}  // namespace qx::scenes
