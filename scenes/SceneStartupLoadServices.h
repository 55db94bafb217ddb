// The start-up load's neighbours that live in the scenes: the server list
// the login scene shows and the skins of the life bars. The boot registers it with the start-up load.
#pragma once

#include "world/StartupLoadServices.h"

namespace qx::scenes {

class SceneStartupLoadServices : public world::IStartupLoadServices {
 public:
  void LoadServerList() override;
  void LoadHealthBarSkins() override;
};

// The instance the boot registers.
SceneStartupLoadServices& GetSceneStartupLoadServices();

}  // namespace qx::scenes
