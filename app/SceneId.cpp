#include "app/SceneId.h"

namespace qx::client {

int CurrentSceneId = kSceneNone;

}  // namespace qx::client
