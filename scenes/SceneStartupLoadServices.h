// The start-up load's neighbours that live in the scenes: the server list
// the login scene shows, the skins of the life bars and the master skill
// tree's files. The boot registers it with the start-up load.
#pragma once

#include "world/StartupLoadServices.h"

namespace qx::scenes {

class SceneStartupLoadServices : public world::IStartupLoadServices {
 public:
  void LoadServerList() override;
  void LoadHealthBarSkins() override;
  // The master skill tree's two files, the other tables as the default reads them.
  void LoadNeighbourTable(world::NeighbourTable table, const std::string& path) override;
};

// The instance the boot registers.
SceneStartupLoadServices& GetSceneStartupLoadServices();

}  // namespace qx::scenes
