// Registers what the lower floors read of the world and the game above them:
// drawing's readers of the world (active world, ground, hero), the renderer's
// reader of the camera controller and the game link's close hook.
#pragma once

namespace qx::game {

// Idempotent; the registered objects live for the whole run.
void RegisterFloorReaders();

}  // namespace qx::game
