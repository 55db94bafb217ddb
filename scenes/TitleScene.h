// The title scene, the first scene the main loop opens.
#pragma once

namespace qx::scenes {

// First scene set-up, run once when the main loop starts; enters the title scene.
void OpenTitleScene();

}  // namespace qx::scenes
