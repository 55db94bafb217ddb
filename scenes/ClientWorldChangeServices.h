// The client's side of a world change: the start-up timer's "WorldMap"
// phase and the health bars; the steps whose subsystems are not built keep
// the do-nothing defaults.
#pragma once

#include <memory>

#include "scenes/LoadingScreen.h"
#include "world/maps/WorldChangeServices.h"

namespace qx::scenes {

class ClientWorldChangeServices final : public world::IWorldChangeServices {
 public:
  void BeginLoadPhase(const char* phase) override;
  void EndLoadPhase() override;
  void ClearHealthBars() override;

 private:
  std::unique_ptr<StartupTimer> timer_;
};

ClientWorldChangeServices& GetClientWorldChangeServices();

}  // namespace qx::scenes
