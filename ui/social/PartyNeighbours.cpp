#include "ui/social/PartyNeighbours.h"

#include "assets/CharacterAttribute.h"
#include "platform/ClientLog.h"
#include "ui/map/MiniMap.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "world/CharacterPool.h"
#include "world/maps/MapManager.h"

namespace qx::ui::social {

namespace {

void PartySearchNotBuilt(const char* what) {
  ClientLogWrite("[PARTY] %s: the party search is not available\r\n", what);
}

PartyNeighbourHooks DefaultHooks() {
  PartyNeighbourHooks hooks;
  hooks.cursedTempleWorld = [] { return world::GetMapManager().IsCursedTempleWorld(); };
  hooks.currentWorld = [] { return world::GetMapManager().WorldActive; };
  hooks.worldName = [](int map) { return world::GetMapManager().GetWorldName(map); };
  hooks.heroCurrentSkill = [] {
    if (world::Hero == nullptr || assets::CharacterAttr == nullptr) return 0;
    const int slot = world::Hero->CurrentSkillSlot;
    return slot < assets::kHeroSkillSlots ? static_cast<int>(assets::CharacterAttr->skills[slot]) : 0;
  };
  hooks.selectedCharacter = [] { return overhead::PointedCharacterIndex(); };
  hooks.selectSkillTarget = [](int) {};
  hooks.walkToCell = [](int x, int y) {
    if (map::CNewUIMiniMap* miniMap = map::GetMiniMap()) miniMap->WalkToCell(x, y, false);
  };
  hooks.showMemberName = [](int index) {
    world::CHARACTER* c = world::GetCharacter(index);
    if (c != nullptr) overhead::CGMHeadChat::GetInstance()->AddChat(c->Name, "", c, 0, -1);
  };
  hooks.sendCallMember = [](const std::string&) { PartySearchNotBuilt("call member"); };
  hooks.sendGoToLeader = [] { PartySearchNotBuilt("go to leader"); };
  hooks.sendSearchRefresh = [] { PartySearchNotBuilt("refresh"); };
  hooks.sendSearchCreate = [](const PartySearchForm&) { PartySearchNotBuilt("create"); };
  hooks.sendSearchJoin = [](int32_t, const std::string&) { PartySearchNotBuilt("join"); };
  hooks.searchSettings = [] { return PartySearchSettings{}; };
  return hooks;
}

}  // namespace

PartyNeighbourHooks& GetPartyNeighbourHooks() {
  static PartyNeighbourHooks hooks = DefaultHooks();
  return hooks;
}

void ResetPartyNeighbourHooks() { GetPartyNeighbourHooks() = DefaultHooks(); }

}  // namespace qx::ui::social
