/*
 * Sets SceneWave between 0.45 and 0.75, one cycle in about 1571 ms, then runs the current scene.
 */
#include "scenes/SceneTick.h"

#include <cmath>

#include "app/ClientClock.h"
#include "scenes/SceneState.h"

namespace qx::scenes {

void SceneTick() {
  const float w = static_cast<float>(client::GetClientElapsedMs() * 0.004);
  SceneWave = 0.6f + 0.15f * std::sin(w);
  ProcessCurrentScene();
}

}  // namespace qx::scenes
