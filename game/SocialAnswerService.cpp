#include "game/SocialAnswerService.h"

#include <cstring>
#include <iterator>

#include "framework/providers/SFDataGuildInfo.h"
#include "game/chat/ChatEmotes.h"
#include "net/answers/HeroStateAnswers.h"
#include "ui/hud/MacroMainWindow.h"
#include "world/CharacterPool.h"

namespace qx::game {

void SocialAnswerService::RefreshHelperPartyChoice() {
  if (ui::hud::CNewUIMacroMain* window = ui::hud::GetMacroMain()) window->RefreshFollowList();
}

void SocialAnswerService::SetGuildData(int score, const std::string& guildName,
                                       const std::vector<network::GuildMemberEntry>& members) {
  std::vector<framework::GuildMemberRow> rows;
  rows.reserve(members.size());
  for (const network::GuildMemberEntry& m : members)
    rows.push_back({std::string(m.name, strnlen(m.name, sizeof m.name)), m.number, m.server, m.status});
  framework::SFDataGuildInfo::Instance().SetMembers(score, guildName, std::move(rows));
}

void SocialAnswerService::SetUnionData(const std::vector<network::UnionGuildEntry>& guilds) {
  std::vector<framework::GuildUnionRow> rows;
  rows.reserve(guilds.size());
  for (const network::UnionGuildEntry& g : guilds)
    rows.push_back({g.name, g.count, std::vector<uint8_t>(std::begin(g.mark), std::end(g.mark))});
  framework::SFDataGuildInfo::Instance().SetUnions(std::move(rows));
}

void SocialAnswerService::SetMatchCountdown(int seconds) {
  network::g_HeroState.countdownSeconds = static_cast<uint16_t>(seconds);
}

void SocialAnswerService::PlayHeroEmote(int action, int actionRequest) {
  if (world::Hero != nullptr) SetHeroEmoteAction(*world::Hero, action, actionRequest);
}

}  // namespace qx::game
