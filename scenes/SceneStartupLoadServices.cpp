#include "scenes/SceneStartupLoadServices.h"

#include "scenes/login/ServerListManager.h"

namespace qx::scenes {

void SceneStartupLoadServices::LoadServerList() { CServerListManager::GetInstance().LoadServerList(); }

SceneStartupLoadServices& GetSceneStartupLoadServices() {
  static SceneStartupLoadServices services;
  return services;
}

}  // namespace qx::scenes
