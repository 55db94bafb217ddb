#include "scenes/ClientWorldChangeServices.h"

#include "ui/hud/HealthBarOverlay.h"

namespace qx::scenes {

void ClientWorldChangeServices::BeginLoadPhase(const char* phase) { timer_ = std::make_unique<StartupTimer>(phase); }

void ClientWorldChangeServices::EndLoadPhase() { timer_.reset(); }

void ClientWorldChangeServices::ClearHealthBars() { ui::hud::HealthBarOverlay::GetInstance().Clear(); }

ClientWorldChangeServices& GetClientWorldChangeServices() {
  static ClientWorldChangeServices services;
  return services;
}

}  // namespace qx::scenes
