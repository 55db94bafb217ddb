/*
 * Follows a guild war from the declaration through request, start and scores to the end. The
 * handlers share the GuildWarState: the request stores the enemy's name, the start marks the war
 * as running and looks the enemy up in the guild mark cache, and the end puts the whole state back
 * to its defaults. Notices, windows and the hero's emotes go through service interfaces, and short
 * frames are ignored with a result of 1.
 */
#include "answers/GuildWarAnswers.h"

#include <cstring>
#include <string>

#include "net/SocialState.h"
#include "answers/AnswerReader.h"
#include "answers/ChatAnswerServices.h"
#include "answers/SocialAnswerServices.h"
#include "answers/ViewportAnswers.h"
#include "net/requests/MoveCombatRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/GuildMarks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {


namespace {

constexpr int kFirstDeclareText = 519;
constexpr int kLastDeclareResult = 6;
constexpr int kWarGuildNameBytes = 8;
constexpr int kGreetAction = 228;
constexpr int kGreetRequest = 148;

struct WarEnd {
  int text;  // 0: empty
  int action;
  int request;  // 0: no emote
};
constexpr WarEnd kLostEmote{0, 201, 137};
// Indexed by the result byte, so the order is part of the data: result 1 shows text 528 and plays
// action 207, and result 6 shows 480 without an emote. Results from 7 up take kLostEmote, with an
// empty notice.
constexpr WarEnd kWarEnds[] = {{527, 201, 137}, {528, 207, 141}, {529, 207, 141}, {530, 201, 137},
                               {531, 207, 141}, {532, 201, 137}, {480, 0, 0}};

std::string WarGuildName(const AnswerReader& fields) {
  char name[kWarGuildNameBytes + 1] = {};
  fields.Bytes(3, name, kWarGuildNameBytes);
  return name;
}

int GuildCacheIndexOfName(const std::string& name) {
  const auto& table = ui::GuildMarkTable();
  for (int i = 0; i < ui::kGuildMarkRecords; ++i) {
    const ui::GuildMarkRecord& record = table[static_cast<size_t>(i)];
    // Free records (key -1) and an empty name match nothing.
    if (record.key != -1 && !name.empty() &&
        std::string(record.guildName, strnlen(record.guildName, sizeof(record.guildName))) == name) {
      return i;
    }
  }
  return -1;
}

int HeroDirection() {
  const world::CHARACTER* hero = world::Hero;
  const float heading = hero != nullptr ? hero->Object.Angle[2] : 0.0f;
  // Splits the circle into eight steps of 45 degrees centred on the heading: 0 gives 1.5, so 1; 90
  // gives 3.5, so 3; 315 gives 8.5, cut to 8 and wrapped to 0.
  return static_cast<int>((heading + 22.5f) / 360.0f * 8.0f + 1.0f) % 8;
}

void Emote(int action, int request) {
  SocialAnswerServices().PlayHeroEmote(action, request);
  SendRequestAction(request, HeroDirection());
}

}  // namespace

int ReceiveGuildWarDeclareResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildWarDeclareResult");
  if (!fields.Has(3, 1)) return 1;
  const int result = fields.U8(3);
  // Results 0 to 6 map to texts 519 to 525; a higher one prints nothing.
  if (result <= kLastDeclareResult) {
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
      chat->AddText("", text::GetGlobalText(kFirstDeclareText + result), ui::TYPE_ERROR_MESSAGE, 0, nullptr);
    }
  }
  // A result other than 1 clears the war state, but not while a war is running, whose enemy and
  // flags must stay.
  if (result != 1 && !GetGuildWarState().inWar) ResetGuildWarState();
  return 1;
}

int ReceiveGuildWarRequest(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildWarRequest");
  if (!fields.Has(3, kWarGuildNameBytes + 1)) return 1;
  GetGuildWarState().enemyName = WarGuildName(fields);
  SocialAnswerServices().OpenWarQuestion(GetGuildWarState().enemyName, fields.U8(11) == 1);
  return 1;
}

int ReceiveGuildBeginWar(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildBeginWar");
  if (!fields.Has(3, kWarGuildNameBytes + 2)) return 1;
  GuildWarState& war = GetGuildWarState();
  war.inWar = true;
  war.enemyName = WarGuildName(fields);
  const bool soccer = fields.U8(11) != 0;
  if (soccer) war.soccer = true;
  ChatAnswerServices().CreateNotice(
      text::FormatTextArgs(text::GetGlobalText(soccer ? kSoccerStartText : kWarStartText), {war.enemyName}), 1);
  g_byWarTeam = fields.U8(12);
  // Needs the name set above and gives -1 when the cache does not hold the enemy. The marks are
  // refreshed after it, when the war state is complete.
  war.enemyIndex = GuildCacheIndexOfName(war.enemyName);
  RefreshGuildRelationMarks();
  Emote(kGreetAction, kGreetRequest);
  SocialAnswerServices().SetWarScoreWindowOpen(true);
  return 1;
}

int ReceiveGuildEndWar(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildEndWar");
  if (!fields.Has(3, 1)) return 1;
  const int result = fields.U8(3);
  const WarEnd end = result < static_cast<int>(std::size(kWarEnds)) ? kWarEnds[result] : kLostEmote;
  ISocialAnswerServices& services = SocialAnswerServices();
  services.SetMatchCountdown(0);
  ChatAnswerServices().CreateNotice(end.text != 0 ? text::GetGlobalText(end.text) : std::string(), 1);
  GetGuildWarState() = GuildWarState{};
  RefreshGuildRelationMarks();
  if (end.request != 0) Emote(end.action, end.request);
  services.SetWarScoreWindowOpen(false);
  return 1;
}

int ReceiveGuildWarScore(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGuildWarScore");
  if (!fields.Has(3, 2)) return 1;
  // A score alone also marks the war as running, which keeps a later declare result from resetting
  // the state.
  GetGuildWarState().inWar = true;
  g_nWarScoreOwn = fields.U8(3);
  g_nWarScoreEnemy = fields.U8(4);
  return 1;
}

namespace {

constexpr AnswerRoute kGuildWarRoutes[] = {
    {0x60, kAnyCode, 3, ReceiveGuildWarDeclareResult}, {0x61, kAnyCode, 3, ReceiveGuildWarRequest},
    {0x62, kAnyCode, 3, ReceiveGuildBeginWar},         {0x63, kAnyCode, 3, ReceiveGuildEndWar},
    {0x64, kAnyCode, 3, ReceiveGuildWarScore},
};

}  // namespace

std::span<const AnswerRoute> GuildWarAnswerRoutes() { return kGuildWarRoutes; }

}  // namespace qx::network
