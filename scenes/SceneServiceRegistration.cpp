#include "scenes/SceneServiceRegistration.h"

#include "scenes/ClientLoginFlowServices.h"
#include "scenes/ClientSceneFrameServices.h"
#include "scenes/MainSceneWorld.h"

namespace qx::scenes {

void RegisterSceneServices() {
  // The login, character and world-entry answers reach the scenes and the world.
  SetLoginFlowServices(&GetClientLoginFlowServices());
  // The main scene enters the world of the join-map answer and draws it.
  SetMainSceneServices(&GetClientMainSceneServices());
  // Each visible frame reaches the hero, the chat log, the scenes' looks and the world's sounds.
  SetSceneFrameServices(&GetClientSceneFrameServices());
}

}  // namespace qx::scenes
