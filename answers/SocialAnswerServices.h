// What the party, guild, war and union answers ask of the question boxes,
// the party and guild windows, the helper's party choice, the command window
// and the guild data provider. Each registers its own as it lands; until then
// the null service does the least: no box, no window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/SocialState.h"

namespace qx::network {

// One guild of the union list: its name, member count and 64 mark colours.
struct UnionGuildEntry {
  std::string name;
  int count = 0;
  uint8_t mark[64] = {};
};

class ISocialAnswerServices {
 public:
  virtual ~ISocialAnswerServices() = default;

  // ---- Party ----
  // The party question box; the lines are empty when the inviter is out of view.
  virtual void OpenPartyQuestion(const std::vector<std::string>& /*lines*/) {}
  // The auto-hunt helper's party-member choice follows the list.
  virtual void RefreshHelperPartyChoice() {}
  // The command window forgets its selected character.
  virtual void ClearCommandTarget() {}

  // ---- Guild ----
  // The guild question box with the asker's name and the question text.
  virtual void OpenGuildQuestion(const std::vector<std::string>& /*lines*/) {}
  // The guild window exists; without it the member list is not kept.
  virtual bool GuildWindowExists() { return false; }
  // The guild window's lists are cleared and it takes the guild name.
  virtual void ResetGuildWindow(const std::string& /*guildName*/) {}
  virtual void AddGuildWindowMember(const GuildMemberEntry& /*member*/) {}
  // The guild data provider takes the score, name and members.
  virtual void SetGuildData(int /*score*/, const std::string& /*guildName*/,
                            const std::vector<GuildMemberEntry>& /*members*/) {}
  // The hero left: the guild window closes and the data provider is cleared.
  virtual void CloseGuildWindows() {}
  // Opens (or, after a creation, closes and resets) the guild creation window.
  virtual void OpenGuildCreation() {}
  virtual void FinishGuildCreation() {}

  // ---- Guild war ----
  // The war or battle soccer question box against the named guild.
  virtual void OpenWarQuestion(const std::string& /*enemy*/, bool /*soccer*/) {}
  // The score window (45) opens at the start and closes at the end.
  virtual void SetWarScoreWindowOpen(bool /*open*/) {}
  // The match countdown shown on screen.
  virtual void SetMatchCountdown(int /*seconds*/) {}
  // The hero plays the greeting or ending emote.
  virtual void PlayHeroEmote(int /*action*/, int /*actionRequest*/) {}

  // ---- Union and relationships ----
  // The guild window keeps the offer's four bytes for its question box.
  virtual void StoreRelationOffer(const uint8_t (&/*offer*/)[4]) {}
  virtual void OpenRelationQuestion(const std::vector<std::string>& /*lines*/) {}
  virtual void ClearUnionList() {}
  virtual int UnionListSize() { return 0; }
  virtual void AddUnionGuild(const std::string& /*name*/, int /*count*/, const uint8_t (&/*mark*/)[64]) {}
  // The guild data provider takes the union list.
  virtual void SetUnionData(const std::vector<UnionGuildEntry>& /*guilds*/) {}
};

ISocialAnswerServices& SocialAnswerServices();
// Null puts the null service back.
void SetSocialAnswerServices(ISocialAnswerServices* services);
bool SocialAnswerServicesRegistered();

}  // namespace qx::network
