#include "scenes/TitleScene.h"

#include "scenes/SceneState.h"

namespace qx::scenes {

void OpenTitleScene() { CurrentSceneId = kSceneTitle; }

}  // namespace qx::scenes
