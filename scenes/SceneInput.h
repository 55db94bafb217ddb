// Feeds the mouse state object from the platform pointer and the key state
// table, once per frame of the login and character scenes.
#pragma once

namespace qx::scenes {

void UpdateSceneInput();

}  // namespace qx::scenes
