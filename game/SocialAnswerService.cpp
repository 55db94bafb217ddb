/*
 * Answers about parties, guilds, unions and guild wars become question boxes, window updates and
 * hero state here. Guild and union lists go two separate ways: whole lists are copied into the
 * SFDataGuildInfo provider, while the guild window is cleared and then filled entry by entry.
 * Clearing one does not touch the other. The service holds no state of its own and looks its
 * window up again on each call, so a call that finds no window or UI system does nothing or
 * returns an empty result.
 */
#include "game/SocialAnswerService.h"

#include <cstring>
#include <iterator>

#include "framework/providers/SFDataGuildInfo.h"
#include "game/chat/ChatEmotes.h"
#include "net/answers/GuildAnswers.h"
#include "platform/ClientLogWrite.h"
#include "net/answers/HeroStateAnswers.h"
#include "ui/NewUISystem.h"
#include "ui/events/BattleSoccerScoreWindow.h"
#include "ui/hud/MacroMainWindow.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/social/GuildMakeWindow.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildSelection.h"
#include "world/CharacterLookup.h"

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
  // The parameter is a reference to an array, so sizeof gives its 4 bytes and not a pointer's
  // size. The selection's relationOffer must hold at least that many.
  std::memcpy(ui::social::GetGuildSelection().relationOffer.data(), offer, sizeof offer);
}

void SocialAnswerService::OpenRelationQuestion(const std::vector<std::string>& lines) {
  ui::social::RaiseGuildBox<ui::social::CGuildRelationShipMsgBoxLayout>(lines);
}

void SocialAnswerService::RefreshHelperPartyChoice() {
  if (ui::hud::CNewUIMacroMain* window = ui::hud::GetMacroMain()) window->RefreshFollowList();
}

// Copies the answer's entries into the provider's own row type and moves the finished list in, so
// the rows do not depend on the members vector after the call. The guild window's rows are not
// touched; ResetGuildWindow and AddGuildWindowMember fill those.
void SocialAnswerService::SetGuildData(int score, const std::string& guildName,
                                       const std::vector<network::GuildMemberEntry>& members) {
  std::vector<framework::GuildMemberRow> rows;
  rows.reserve(members.size());
  // A name may fill its whole array without a terminating zero, so strnlen stops at the array's
  // size and the string never reads past it.
  for (const network::GuildMemberEntry& m : members)
    rows.push_back({std::string(m.name, strnlen(m.name, sizeof m.name)), m.number, m.server, m.status});
  framework::SFDataGuildInfo::Instance().SetMembers(score, guildName, std::move(rows));
  if (ui::social::GetGuildInfoWindow() != nullptr)
    ClientLogWrite("[GUILD] guild window lists %d members\r\n", static_cast<int>(members.size()));
}

// The mark is copied byte for byte into a vector, as it is binary data in which a zero byte does
// not end anything.
void SocialAnswerService::SetUnionData(const std::vector<network::UnionGuildEntry>& guilds) {
  std::vector<framework::GuildUnionRow> rows;
  rows.reserve(guilds.size());
  for (const network::UnionGuildEntry& g : guilds)
    rows.push_back({g.name, g.count, std::vector<uint8_t>(std::begin(g.mark), std::end(g.mark))});
  framework::SFDataGuildInfo::Instance().SetUnions(std::move(rows));
}

bool SocialAnswerService::GuildWindowExists() { return ui::social::GetGuildInfoWindow() != nullptr; }

// Starts a new member list: the old rows go first, then the score and member count are taken from
// the network globals. The answer must therefore have set both globals before this call. The count
// is set before AddGuildWindowMember adds the rows.
void SocialAnswerService::ResetGuildWindow(const std::string& /*guildName*/) {
  ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow();
  if (window == nullptr) return;
  window->ClearMembers();
  window->SetGuildScore(network::g_nGuildScore);
  window->SetMemberCount(network::g_nGuildMemberCount);
}

void SocialAnswerService::AddGuildWindowMember(const network::GuildMemberEntry& member) {
  if (ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow())
    window->AddMember(member.name, member.number, member.server, member.status);
}

void SocialAnswerService::CloseGuildWindows() {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr) return;
  system->Hide(ui::social::kGuildInfoWindowId);
  // Hiding leaves the window object in place, so its rows are cleared too; otherwise the next
  // opening could still list the old guild. The provider's lists stay as they are.
  if (ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow()) window->ClearMembers();
}

void SocialAnswerService::OpenGuildCreation() {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Show(ui::social::kGuildMakeWindowId);
}

void SocialAnswerService::FinishGuildCreation() {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Hide(ui::social::kGuildMakeWindowId);
}

void SocialAnswerService::ClearUnionList() {
  if (ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow()) window->ClearUnionGuilds();
}

// A result of 0 means either an empty list or no guild window; GuildWindowExists tells the two
// apart.
int SocialAnswerService::UnionListSize() {
  const ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow();
  return window != nullptr ? window->UnionGuildCount() : 0;
}

void SocialAnswerService::AddUnionGuild(const std::string& name, int count, const uint8_t (&mark)[64]) {
  if (ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow())
    window->AddUnionGuild(mark, name.c_str(), count);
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
  // The state keeps 16 bits, so values from 0 to 65535 seconds pass unchanged.
  network::g_HeroState.countdownSeconds = static_cast<uint16_t>(seconds);
}

void SocialAnswerService::PlayHeroEmote(int action, int actionRequest) {
  if (world::Hero != nullptr) SetHeroEmoteAction(*world::Hero, action, actionRequest);
}

}  // namespace qx::game
