// What the party windows ask of the hero control and of the party search,
// which sit on floors above the windows or are not built yet. The defaults
// answer from the world, the mini map and the settings; the boot registers
// the hero control's answers and tests register recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::ui::social {

// The party search's server limits, until the server's settings packet
// replaces them.
struct PartySearchSettings {
  int maxLevel = 400;
  int maxReset = 10;
  int maxMasterReset = 5;
  bool followAllowed = true;
};

// The advertisement of the hero's party that the create form sends.
struct PartySearchForm {
  std::string password;
  int minLevel = 0, maxLevel = 0, minReset = 0, maxReset = 0, minMasterReset = 0, maxMasterReset = 0;
  int onlyGuild = 0, guildAndAlliance = 0, classRestricted = 0, classMask = 0;
};

struct PartyNeighbourHooks {
  // ---- The world and the hero
  std::function<bool()> cursedTempleWorld;
  std::function<int()> currentWorld;
  std::function<std::string(int world)> worldName;
  // The skill in the hero's current skill slot.
  std::function<int()> heroCurrentSkill;
  // The character the hero control has selected as target (-1 none), and
  // its choice of a party member as the target of a support skill.
  std::function<int()> selectedCharacter;
  std::function<void(int characterIndex)> selectSkillTarget;
  // The mini map's walk to a cell with auto-walk on.
  std::function<void(int x, int y)> walkToCell;
  // The member's overhead name, shown while its row is pointed at.
  std::function<void(int characterIndex)> showMemberName;
  // ---- The party search and the leader's calls
  std::function<void(const std::string& name)> sendCallMember;
  std::function<void()> sendGoToLeader;
  std::function<void()> sendSearchRefresh;
  std::function<void(const PartySearchForm& form)> sendSearchCreate;
  std::function<void(int32_t listingId, const std::string& password)> sendSearchJoin;
  std::function<PartySearchSettings()> searchSettings;
};

PartyNeighbourHooks& GetPartyNeighbourHooks();
// Puts the defaults back (tests).
void ResetPartyNeighbourHooks();

}  // namespace qx::ui::social
