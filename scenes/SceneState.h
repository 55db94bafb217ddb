// Which scene the client is in.
#pragma once

namespace qx::scenes {

enum SceneId : int {
  kSceneNone = 0,
  kSceneTitle = 1,
  kSceneLogin = 2,
  kSceneLoading = 3,
  kSceneCharacterSelect = 4,
  kSceneMainGame = 5,
};

// The current scene, one of SceneId.
extern int CurrentSceneId;

}  // namespace qx::scenes
