// The client's side of a world change: the start-up timer's "WorldMap"
// phase, the health bars and the personal-shop titles; the steps whose subsystems are not built keep
// the do-nothing defaults.
#pragma once

#include <memory>

#include "scenes/LoadingScreen.h"
#include "world/maps/SiegeState.h"
#include "world/maps/WorldChangeServices.h"

namespace qx::scenes {

class ClientWorldChangeServices final : public world::IWorldChangeServices {
 public:
  void BeginLoadPhase(const char* phase) override;
  void EndLoadPhase() override;
  void ClearHealthBars() override;
  void RemoveShopTitlesButHero() override;
  void SetMiniMapWorld(const std::string& number) override;
  // In the siege world: the entry request leaves and the castle gates stand.
  void SetupSiegeWorldObjects() override;
  // The Ruzoru worlds' wave surface stands in for the tiled ground.
  bool RuzoruTerrainSetup(int world) override;

 private:
  std::unique_ptr<StartupTimer> timer_;
};

ClientWorldChangeServices& GetClientWorldChangeServices();

// The guild and alliance names of a guild mark table entry, each read
// within its 9 bytes; false outside the table.
bool GuildMarkSiegeNames(int guildIndex, world::SiegeGuildNames& names);

}  // namespace qx::scenes
