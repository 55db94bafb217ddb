// Where the answers that the script windows' data providers parse
// themselves go: the event list, the ranking answers and the season pass of
// head 0xF3, and the NPC conversation of the JSON route.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "answers/FeatureAnswers.h"
#include "answers/HeroStateServices.h"
#include "answers/JsonMessages.h"
#include "answers/NpcAnswerServices.h"
#include "answers/SocialAnswerServices.h"

namespace qx::game {

// True when the consumer is one of the providers (the packet was handed on).
bool HandPacketToProvider(network::PacketConsumer consumer, const uint8_t* packet, int size);

// The jewel bank answer's rows as its provider keeps them.
void HandJewelBankToProvider(const std::string& title, const std::string& summary,
                             const std::vector<network::JewelBankRow>& rows);
// The reset records as the answers read them (the values in the setters' order).
void HandResetInfoToProvider(const network::ResetRequirements& requirements, bool master);

// The member list answer's score, name and members as the guild provider
// keeps them (for the social services' guild data).
void HandGuildMembersToProvider(int score, const std::string& guildName,
                                const std::vector<network::GuildMemberEntry>& members);

// The JSON route's services over the NPC-talk provider.
class NpcTalkJsonServices : public network::IJsonMessageServices {
 public:
  std::string TakeNpcTalk(const network::JsonMessageRecord& message) override;
  bool ScriptWindowManagerExists() override;
  bool ScriptWindowLoaded(const std::string& name) override;
  void OpenScriptWindow(const std::string& name) override;
};

}  // namespace qx::game
