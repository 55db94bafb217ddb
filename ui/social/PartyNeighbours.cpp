/*
 * Fills the table of functions through which the party windows reach the world, the mini map, the
 * overhead names and the network requests. The table is built with its defaults on first use and
 * shared by all callers, so a function registered in it answers everyone until the table is reset.
 */
#include "ui/social/PartyNeighbours.h"

#include "assets/CharacterAttribute.h"
#include "net/requests/PartySearchRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/party/PartySearchState.h"
#include "ui/map/MiniMap.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::ui::social {

namespace {

PartyNeighbourHooks DefaultHooks() {
  PartyNeighbourHooks hooks;
  hooks.cursedTempleWorld = [] { return world::GetMapManager().IsCursedTempleWorld(); };
  hooks.currentWorld = [] { return world::GetMapManager().WorldActive; };
  hooks.worldName = [](int map) { return world::GetMapManager().GetWorldName(map); };
  hooks.heroCurrentSkill = [] {
    // Answers 0 as long as the hero or his attributes do not exist, and also for a slot number at
    // or above the size of the skill array.
    if (world::Hero == nullptr || assets::CharacterAttr == nullptr) return 0;
    const int slot = world::Hero->CurrentSkillSlot;
    return slot < assets::kHeroSkillSlots ? static_cast<int>(assets::CharacterAttr->skills[slot]) : 0;
  };
  hooks.selectedCharacter = [] { return overhead::PointedCharacterIndex(); };
  // Does nothing by default but must be set: calling an empty std::function throws.
  hooks.selectSkillTarget = [](int) {};
  hooks.walkToCell = [](int x, int y) {
    // Without a mini map the walk request is dropped.
    if (map::CNewUIMiniMap* miniMap = map::GetMiniMap()) miniMap->WalkToCell(x, y, false);
  };
  hooks.showMemberName = [](int index) {
    world::CHARACTER* c = world::GetCharacter(index);
    if (c != nullptr) overhead::CGMHeadChat::GetInstance()->AddChat(c->Name, "", c, 0, -1);
  };
  hooks.sendCallMember = [](const std::string& name) { network::SendPartyFollowMember(name); };
  hooks.sendGoToLeader = [] { network::SendPartyFollowAll(); };
  hooks.sendSearchRefresh = [] { network::SendPartySearchList(); };
  hooks.sendSearchCreate = [](const PartySearchForm& form) {
    network::PartySearchConditions c;
    // The limits travel as 16-bit numbers and the flags as bytes, so the form has to hold values
    // that fit: 400 passes unchanged, while 65536 would arrive as 0.
    c.minLevel = static_cast<uint16_t>(form.minLevel), c.maxLevel = static_cast<uint16_t>(form.maxLevel);
    c.minReset = static_cast<uint16_t>(form.minReset), c.maxReset = static_cast<uint16_t>(form.maxReset);
    c.minMasterReset = static_cast<uint16_t>(form.minMasterReset);
    c.maxMasterReset = static_cast<uint16_t>(form.maxMasterReset);
    c.guildOnly = static_cast<uint8_t>(form.onlyGuild), c.guildOrAlliance = static_cast<uint8_t>(form.guildAndAlliance);
    c.classOnly = static_cast<uint8_t>(form.classRestricted), c.classMask = static_cast<uint8_t>(form.classMask);
    network::SendPartySearchCreate(form.password, c);
  };
  hooks.sendSearchJoin = [](int32_t listingId, const std::string& password) {
    ClientLogWrite("[PARTY] joining listed party %d\r\n", listingId);
    network::SendPartySearchJoin(static_cast<uint32_t>(listingId), password);
  };
  // Copies the settings on each call, so a caller sees later changes by asking again, not through
  // the copy it holds.
  hooks.searchSettings = [] {
    const party::PartySearchSettings& s = party::GetPartySearchSettings();
    PartySearchSettings limits;
    limits.maxLevel = s.maxLevel;
    limits.maxReset = s.maxReset;
    limits.maxMasterReset = s.maxMasterReset;
    limits.followAllowed = s.followAllowed != 0;
    return limits;
  };
  return hooks;
}

}  // namespace

PartyNeighbourHooks& GetPartyNeighbourHooks() {
  static PartyNeighbourHooks hooks = DefaultHooks();
  return hooks;
}

// Assigns over the existing table, so references handed out earlier stay valid and see the
// defaults.
void ResetPartyNeighbourHooks() { GetPartyNeighbourHooks() = DefaultHooks(); }

}  // namespace qx::ui::social
