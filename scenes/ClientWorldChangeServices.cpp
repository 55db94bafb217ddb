#include "scenes/ClientWorldChangeServices.h"

#include <cstring>

#include "ui/hud/HealthBarOverlay.h"
#include "ui/kit/GuildMarks.h"

namespace qx::scenes {

void ClientWorldChangeServices::BeginLoadPhase(const char* phase) { timer_ = std::make_unique<StartupTimer>(phase); }

void ClientWorldChangeServices::EndLoadPhase() { timer_.reset(); }

void ClientWorldChangeServices::ClearHealthBars() { ui::hud::HealthBarOverlay::GetInstance().Clear(); }

ClientWorldChangeServices& GetClientWorldChangeServices() {
  static ClientWorldChangeServices services;
  return services;
}

bool GuildMarkSiegeNames(int guildIndex, world::SiegeGuildNames& names) {
  const ui::GuildMarkRecord* record = ui::FindGuildMark(guildIndex);
  if (record == nullptr) return false;
  names.guild.assign(record->guildName, strnlen(record->guildName, sizeof(record->guildName)));
  names.alliance.assign(record->unionName, strnlen(record->unionName, sizeof(record->unionName)));
  return true;
}

}  // namespace qx::scenes
