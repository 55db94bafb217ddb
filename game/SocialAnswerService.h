// The party, guild and war answers' neighbours in the game: the helper
// settings window's follow chooser follows the party list, the guild data
// provider keeps the member and union lists for the script windows, and a
// guild war's start and end play the hero's gesture and set the countdown on
// screen. The
// party, guild and union windows and their question boxes are not built, so
// the rest keeps the null service's least behaviour (docs/seams.md).
#pragma once

#include <string>
#include <vector>

#include "answers/SocialAnswerServices.h"

namespace qx::game {

class SocialAnswerService final : public network::ISocialAnswerServices {
 public:
  void OpenPartyQuestion(const std::vector<std::string>& lines) override;
  void OpenGuildQuestion(const std::vector<std::string>& lines) override;
  void OpenWarQuestion(const std::string& enemy, bool soccer) override;
  // Kept for the relationship question box's answer.
  void StoreRelationOffer(const uint8_t (&offer)[4]) override;
  void OpenRelationQuestion(const std::vector<std::string>& lines) override;
  void RefreshHelperPartyChoice() override;
  void SetGuildData(int score, const std::string& guildName,
                    const std::vector<network::GuildMemberEntry>& members) override;
  void SetUnionData(const std::vector<network::UnionGuildEntry>& guilds) override;
  // The guild window (6) takes the member list and the union list; the
  // creation window (21) opens at the guild master and closes after a creation.
  bool GuildWindowExists() override;
  void ResetGuildWindow(const std::string& guildName) override;
  void AddGuildWindowMember(const network::GuildMemberEntry& member) override;
  void CloseGuildWindows() override;
  void OpenGuildCreation() override;
  void FinishGuildCreation() override;
  void ClearUnionList() override;
  int UnionListSize() override;
  void AddUnionGuild(const std::string& name, int count, const uint8_t (&mark)[64]) override;
  // The countdown the event-countdown answer shows.
  void SetMatchCountdown(int seconds) override;
  void SetWarScoreWindowOpen(bool open) override;
  // The greeting or ending gesture, when the hero's current action allows one.
  void PlayHeroEmote(int action, int actionRequest) override;
};

}  // namespace qx::game
