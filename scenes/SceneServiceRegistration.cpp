#include "scenes/SceneServiceRegistration.h"

#include "scenes/ClientLoginFlowServices.h"
#include "scenes/MainSceneWorld.h"

namespace qx::scenes {

void RegisterSceneServices() {
  // The login, character and world-entry answers reach the scenes and the world.
  SetLoginFlowServices(&GetClientLoginFlowServices());
  // The main scene enters the world of the join-map answer and draws it.
  SetMainSceneServices(&GetClientMainSceneServices());
}

}  // namespace qx::scenes
