// The scene tick of the frame: the glow pulse of the world, then the current
// scene's process step.
#pragma once

namespace qx::scenes {

// Once per frame from the frame loop's present stage. Loading code inside it
// may throw qx::startup::Canceled when the client quits meanwhile.
void SceneTick();

}  // namespace qx::scenes
