// Which scene the client is in. The scene machine (scenes/) changes it; the
// floors below read it where a scene draws or answers differently.
#pragma once

namespace qx::client {

enum SceneId : int {
  kSceneNone = 0,
  kSceneTitle = 1,
  kSceneLogin = 2,
  kSceneLoading = 3,
  kSceneCharacterSelect = 4,
  kSceneMainGame = 5,
};

// The current scene, one of SceneId; 0 (and any other value) is no scene.
extern int CurrentSceneId;

}  // namespace qx::client
