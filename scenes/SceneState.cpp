#include "scenes/SceneState.h"

namespace qx::scenes {

int CurrentSceneId = kSceneNone;

}  // namespace qx::scenes
