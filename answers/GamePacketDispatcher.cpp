/*
 * Turns a received game frame into one handler call. DispatchGamePacket passes the frame to the
 * installed replacement handler if there is one, otherwise to a router built once from the route
 * tables of the answer modules. The router checks the frame's length field, finds the sub-code,
 * picks a row by head and sub-code, checks the row's minimum size and calls its handler. A result
 * of 0 means malformed, while well-formed frames that no row wants give 1, so unknown answers are
 * not taken for errors.
 */
#include "answers/GamePacketDispatcher.h"

#include <utility>

#include "app/FrameClock.h"
#include "net/ReceivePath.h"
#include "answers/AnswerReader.h"
#include "answers/ChatAnswers.h"
#include "answers/ChatRoomAnswers.h"
#include "answers/ChatServerDispatcher.h"
#include "answers/FriendLetterAnswers.h"
#include "answers/HeroItemStateLog.h"
#include "answers/GuildAnswers.h"
#include "answers/GuildWarAnswers.h"
#include "answers/UnionAnswers.h"
#include "answers/PartyAnswers.h"
#include "answers/FeatureAnswers.h"
#include "answers/InGameShopAnswers.h"
#include "answers/InventoryAnswers.h"
#include "answers/JsonMessages.h"
#include "answers/MoveCombatAnswers.h"
#include "answers/NpcTradeAnswerRoutes.h"
#include "answers/DuelAnswers.h"
#include "answers/CastleAnswers.h"
#include "answers/SiegeAnswers.h"
#include "answers/SiegeBattleAnswers.h"
#include "answers/FactionAnswers.h"
#include "answers/EventEntryAnswers.h"
#include "answers/FortressGuardianAnswers.h"
#include "answers/HelperEventAnswers.h"
#include "answers/HeroStateAnswers.h"
#include "answers/GuildManagerAnswerRoutes.h"
#include "answers/GuildEmblemAnswerRoutes.h"
#include "answers/PacketListTable.h"
#include "answers/PvpRecordAnswerRoutes.h"
#include "answers/QuestPetAnswers.h"
#include "answers/QuestSystemAnswerRoutes.h"
#include "answers/PartySearchAnswerRoutes.h"
#include "answers/CollectionAnswerRoutes.h"
#include "answers/SeasonPassAnswerRoutes.h"
#include "answers/DailyRewardAnswerRoutes.h"
#include "answers/ServerCommandAnswers.h"
#include "answers/ViewportAnswers.h"
#include "answers/WorldEventMonkAnswers.h"

namespace qx::network {

namespace {

// Empty unless SetGamePacketHandler put one in; while set, it gets frames before any of the
// router's checks.
GamePacketHandler g_handler;

// Where a head keeps its sub-code. Heads not listed keep it right behind the
// head code (byte 3 of C1, byte 4 of C2), where a head has one at all.
struct SubCodePosition {
  uint8_t head;
  bool alwaysByte3;
  // A frame too short to hold the sub-code is malformed (0), not ignored.
  bool shortIsMalformed;
};

// Example: a C1 frame of 3 bytes with head 0xF3 ends before its sub-code at byte 3 and gives 0;
// with head 0xF4 it goes on as a frame without a sub-code.
constexpr SubCodePosition kSubCodePositions[] = {
    {0xF1, true, false},  {0x99, true, false},  {0xF3, false, true},
    {0xF4, false, false}, {0xB1, false, false}, {0xFE, false, false},
};

const SubCodePosition* FindSubCodePosition(uint8_t head) {
  for (const SubCodePosition& position : kSubCodePositions) {
    if (position.head == head) return &position;
  }
  return nullptr;
}

// C1 and C2 frames get the same offset from the last two lines; they part only for another first
// byte, where a listed head reads byte 4 and an unlisted one byte 3.
int SubCodeOffset(const SubCodePosition* position, const uint8_t* frame) {
  if (position != nullptr && position->alwaysByte3) return 3;
  if (position != nullptr) return frame[0] == 0xC1 ? 3 : 4;
  return frame[0] == 0xC2 ? 4 : 3;
}

// ---- The frame clock's answer ------------------------------------------------

constexpr uint8_t kRoundTripAnswerHead = 0x71;

// The echo of a ping: its sequence number at byte 4.
int ReceiveRoundTripAnswer(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveRoundTripAnswer");
  // The route row asks for 3 bytes only, so the sequence number at bytes 4 to 7 is checked here; a
  // short echo is dropped as handled, not reported as malformed.
  if (!reader.Has(4, 4)) return 1;
  client::SDKChrono::Instance().OnRoundTripAnswer(static_cast<int>(reader.U32LE(4)));
  return 1;
}

constexpr AnswerRoute kFrameClockRoutes[] = {
    {kRoundTripAnswerHead, kAnyCode, 3, ReceiveRoundTripAnswer},
};

constexpr AnswerRoute kEventBracketRoutes[] = {
    {0xF3, 0xF4, 6, ReceivePacketList},
};

const GamePacketRouter& GameRouter() {
  // Built on the first call and kept, with the tables copied in this order. When two tables hold
  // the same head and sub-code the earlier one wins, so moving a table can change which handler
  // runs.
  static const GamePacketRouter router{LoginFlowAnswerRoutes(), std::span<const AnswerRoute>(kFrameClockRoutes),
                                       std::span<const AnswerRoute>(kEventBracketRoutes), WorldPopulationAnswerRoutes(),
                                       ItemAnswerRoutes(), MoveCombatAnswerRoutes(), HeroStateAnswerRoutes(),
                                       ChatAnswerRoutes(), PartyAnswerRoutes(), GuildAnswerRoutes(),
                                       GuildWarAnswerRoutes(), UnionAnswerRoutes(), ChatRoomAnswerRoutes(),
                                       FriendLetterAnswerRoutes(),
                                       NpcTradeAnswerRoutes(),
                                       DuelAnswerRoutes(),
                                       CastleAnswerRoutes(),
                                       SiegeAnswerRoutes(),
                                       SiegeBattleAnswerRoutes(),
                                       FactionAnswerRoutes(),
                                       EventEntryAnswerRoutes(),
                                       FortressGuardianAnswerRoutes(),
                                       // Quests, pets, helper and events, shop, server commands, features, JSON.
                                       QuestPetAnswerRoutes(), HelperEventAnswerRoutes(), InGameShopAnswerRoutes(),
                                       ServerCommandAnswerRoutes(),
                                       WorldEventMonkAnswerRoutes(),
                                       FeatureAnswerRoutes(), JsonMessageAnswerRoutes(), PvpRecordAnswerRoutes(),
                                       QuestSystemAnswerRoutes(), GuildManagerAnswerRoutes(),
                                       SeasonPassAnswerRoutes(), PartySearchAnswerRoutes(),
                                       GuildEmblemAnswerRoutes(),
                                       DailyRewardAnswerRoutes(),
                                       CollectionAnswerRoutes()};
  return router;
}

}  // namespace

GamePacketRouter::GamePacketRouter(std::initializer_list<std::span<const AnswerRoute>> tables) {
  for (const std::span<const AnswerRoute> table : tables) {
    for (const AnswerRoute& route : table) {
      // Rows without a handler are left out, so Dispatch can call route->handler without a null
      // test.
      if (route.handler != nullptr) byHead_[route.head].push_back(route);
    }
  }
}

const AnswerRoute* GamePacketRouter::Find(uint8_t head, int sub) const {
  const std::vector<AnswerRoute>& routes = byHead_[head];
  if (sub != kAnyCode) {
    for (const AnswerRoute& route : routes) {
      if (route.sub == sub) return &route;
    }
  }
  for (const AnswerRoute& route : routes) {
    if (route.sub == kAnyCode) return &route;
  }
  return nullptr;
}

int GamePacketRouter::Dispatch(int head, const uint8_t* frame, int size, bool enciphered) const {
  if (frame == nullptr || size < 3) return 0;
  if (frame[0] == 0xC2 && size < 4) return 0;
  // C2 and C4 frames carry the length in two bytes, high byte first: 01 2C gives 1 * 256 + 44 =
  // 300. The others have one byte, so at most 255.
  const bool longSize = frame[0] == 0xC2 || frame[0] == 0xC4;
  const int declared = longSize ? frame[1] * 256 + frame[2] : frame[1];
  if (declared != size) return 0;
  // 0xFF and heads outside a byte are ignored before the cast, which would otherwise fold 0x1F3
  // into 0xF3.
  if (head < 0 || head > 0xFE) return 1;

  const auto code = static_cast<uint8_t>(head);
  const SubCodePosition* position = FindSubCodePosition(code);
  const int offset = SubCodeOffset(position, frame);
  if (offset >= size && position != nullptr && position->shortIsMalformed) return 0;
  if (byHead_[code].empty()) return 1;
  // A frame without a sub-code byte reaches only kAnyCode rows.
  const int sub = offset < size ? frame[offset] : kAnyCode;
  const AnswerRoute* route = Find(code, sub);
  if (route == nullptr) return 1;
  // Only a matched row has a minimum, so a short frame of an unknown sub-code gives 1 and not 0.
  if (size < route->minSize) return 0;
  // Handlers may return any number; only 0 counts as malformed.
  return route->handler(frame, size, enciphered) == 0 ? 0 : 1;
}

int DispatchGamePacket(int head, const uint8_t* frame, int size, bool enciphered) {
  if (g_handler) return g_handler(head, frame, size, enciphered);
  const int result = GameRouter().Dispatch(head, frame, size, enciphered);
  // Runs after the handler so that it sees the state the answer left, and also after frames the
  // router refused; with a replacement handler it is not reached.
  LogHeroItemStateAfter(head, frame, size);
  return result;
}

void RegisterReceivePathDispatchers() {
  ReceivedFrameDispatchers dispatchers;
  dispatchers.game = &DispatchGamePacket;
  dispatchers.chat = &DispatchChatServerPacket;
  SetReceivedFrameDispatchers(dispatchers);
}

void SetGamePacketHandler(GamePacketHandler handler) { g_handler = std::move(handler); }

}  // namespace qx::network
