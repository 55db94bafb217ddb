#include "scenes/SceneStartupLoadServices.h"

#include "scenes/login/ServerListManager.h"
#include "ui/hud/HealthBarOverlay.h"

namespace qx::scenes {

void SceneStartupLoadServices::LoadServerList() { CServerListManager::GetInstance().LoadServerList(); }

void SceneStartupLoadServices::LoadHealthBarSkins() { ui::hud::HealthBarOverlay::GetInstance().LoadSkins(); }

SceneStartupLoadServices& GetSceneStartupLoadServices() {
  static SceneStartupLoadServices services;
  return services;
}

}  // namespace qx::scenes
