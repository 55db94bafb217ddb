/*
 * Carries out the client's steps of a world change: timing the load, clearing bars and shop
 * titles, loading the mini map and setting up siege objects. The only state is the timer of the
 * running load phase; the other steps act on shared subsystems.
 */
#include "scenes/ClientWorldChangeServices.h"

#include <cstring>

#include "net/requests/SocialInviteRequests.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/kit/GuildMarks.h"
#include "ui/map/MiniMap.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/special/SiegeWorldModule.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::scenes {

// Starting a phase while another runs replaces its timer; the new timer is built before the old
// one is destroyed.
void ClientWorldChangeServices::BeginLoadPhase(const char* phase) { timer_ = std::make_unique<StartupTimer>(phase); }

void ClientWorldChangeServices::EndLoadPhase() { timer_.reset(); }

void ClientWorldChangeServices::ClearHealthBars() { ui::hud::HealthBarOverlay::GetInstance().Clear(); }

// With no hero the key passed is -1.
void ClientWorldChangeServices::RemoveShopTitlesButHero() {
  ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveAllButHero(world::Hero != nullptr ? world::Hero->Key : -1);
}

// The number is text and is appended as it is: "7" loads "World7". Without a mini map nothing
// happens.
void ClientWorldChangeServices::SetMiniMapWorld(const std::string& number) {
  if (ui::map::CNewUIMiniMap* miniMap = ui::map::GetMiniMap()) miniMap->LoadNaviMap("World" + number);
}

void ClientWorldChangeServices::SetupSiegeWorldObjects() {
  if (!world::GetMapManager().IsSiegeWorld(-1)) return;
  // The entry request is passed as a callback, so the loader decides when it is sent.
  world::LoadSiegeWorldObjects([] { network::SendRequestSiegeWorldEntry(); });
}

bool ClientWorldChangeServices::RuzoruTerrainSetup(int world) { return world::RuzoruMap::RuzoruTerrainSetup(world); }

ClientWorldChangeServices& GetClientWorldChangeServices() {
  static ClientWorldChangeServices services;
  return services;
}

// On false the caller's names stay untouched.
bool GuildMarkSiegeNames(int guildIndex, world::SiegeGuildNames& names) {
  const ui::GuildMarkRecord* record = ui::FindGuildMark(guildIndex);
  if (record == nullptr) return false;
  names.guild.assign(record->guildName, strnlen(record->guildName, sizeof(record->guildName)));
  names.alliance.assign(record->unionName, strnlen(record->unionName, sizeof(record->unionName)));
  return true;
}

}  // namespace qx::scenes
