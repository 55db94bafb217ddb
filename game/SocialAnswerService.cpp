#include "game/SocialAnswerService.h"

#include <cstring>
#include <iterator>

#include "framework/providers/SFDataGuildInfo.h"
#include "game/chat/ChatEmotes.h"
#include "net/answers/HeroStateAnswers.h"
#include "ui/NewUISystem.h"
#include "ui/events/BattleSoccerScoreWindow.h"
#include "ui/hud/MacroMainWindow.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildSelection.h"
#include "world/CharacterPool.h"

namespace qx::game {

void SocialAnswerService::OpenPartyQuestion(const std::vector<std::string>& lines) {
  ui::social::RaiseGuildBox<ui::social::CPartyMsgBoxLayout>(lines);
}

void SocialAnswerService::OpenGuildQuestion(const std::vector<std::string>& lines) {
  ui::social::RaiseGuildBox<ui::social::CGuildRequestMsgBoxLayout>(lines);
}

// The box reads the asking guild's name from the war state the answer set.
void SocialAnswerService::OpenWarQuestion(const std::string& /*enemy*/, bool soccer) {
  if (soccer)
    ui::social::RaiseGuildBox<ui::social::CBattleSoccerMsgBoxLayout>();
  else
    ui::social::RaiseGuildBox<ui::social::CGuildWarMsgBoxLayout>();
}

void SocialAnswerService::StoreRelationOffer(const uint8_t (&offer)[4]) {
  std::memcpy(ui::social::GetGuildSelection().relationOffer.data(), offer, sizeof offer);
}

void SocialAnswerService::OpenRelationQuestion(const std::vector<std::string>& lines) {
  ui::social::RaiseGuildBox<ui::social::CGuildRelationShipMsgBoxLayout>(lines);
}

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

void SocialAnswerService::SetWarScoreWindowOpen(bool open) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr) return;
  if (open)
    system->Show(ui::events::kBattleSoccerScoreWindowId);
  else
    system->Hide(ui::events::kBattleSoccerScoreWindowId);
}

void SocialAnswerService::SetMatchCountdown(int seconds) {
  network::g_HeroState.countdownSeconds = static_cast<uint16_t>(seconds);
}

void SocialAnswerService::PlayHeroEmote(int action, int actionRequest) {
  if (world::Hero != nullptr) SetHeroEmoteAction(*world::Hero, action, actionRequest);
}

}  // namespace qx::game
