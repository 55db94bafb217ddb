/*
 * Sends the small requests for invitations, events, jewels and skills, nearly all through one
 * helper call that names the head, the data bytes and the path. Invitations are checked against
 * the scene first, trades also against the open windows. The invite answers take no key: they read
 * the requester keys kept in the shared social state, so a key must be stored there before an
 * answer is sent. A return of 0 from a guarded request means that its guard stopped it or the send
 * gave 0.
 */
#include "net/requests/SocialInviteRequests.h"

#include "app/ClientCustomData.h"
#include "app/SceneId.h"
#include "net/SocialState.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

// Null until a reader is registered; CanRequestTrade then blocks nothing.
ClassicWindowOpenReader g_classicWindowOpen = nullptr;

// An empty data list is valid and gives a frame of the head alone, as the quest state request
// uses.
int SendSmallRequest(uint8_t head, std::initializer_list<uint8_t> data, SendPath path) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  for (const uint8_t byte : data) packet.AddByte(byte);
  return packet.Send(path);
}

// Keys go high byte first, so key 0x1234 is sent as 12 34, unlike the master skill number below.
uint8_t InviteKeyHigh(int key) { return static_cast<uint8_t>((key >> 8) & 0xFF); }
uint8_t InviteKeyLow(int key) { return static_cast<uint8_t>(key & 0xFF); }

}  // namespace

void SetClassicWindowOpenReader(ClassicWindowOpenReader reader) { g_classicWindowOpen = reader; }

bool IsInGame() { return client::CurrentSceneId == client::kSceneMainGame; }

// One open window from the blocking list is enough to refuse the trade.
bool CanRequestTrade() {
  if (g_classicWindowOpen == nullptr) return true;
  for (const int window : kClassicTradeBlockingWindows)
    if (g_classicWindowOpen(window)) return false;
  return true;
}

int SendRequestTradeInvite(int key) {
  if (!IsInGame() || !CanRequestTrade()) return 0;
  return SendSmallRequest(kTradeInviteHead, {InviteKeyHigh(key), InviteKeyLow(key)}, SendPath::kEncrypted);
}

int SendRequestGuildInvite(int key) {
  if (!IsInGame()) return 0;
  // Stored before the send and kept even if that fails; a later guild invite answer sends this key
  // unless something else has replaced it.
  g_nGuildRequesterKey = key;
  return SendSmallRequest(kGuildInviteHead, {InviteKeyHigh(key), InviteKeyLow(key)}, SendPath::kPlain);
}

int SendRequestGuildInviteAnswer(uint8_t answer) {
  return SendSmallRequest(kGuildInviteAnswerHead, {answer, InviteKeyHigh(g_nGuildRequesterKey), InviteKeyLow(g_nGuildRequesterKey)},
              SendPath::kPlain);
}

int SendRequestPartyInviteAnswer(uint8_t answer) {
  return SendSmallRequest(kPartyInviteAnswerHead, {answer, InviteKeyHigh(g_nPartyRequesterKey), InviteKeyLow(g_nPartyRequesterKey)},
              SendPath::kEncrypted);
}

int SendRequestSiegeWorldEntry() { return SendSmallRequest(kSiegeWorldEntryHead, {kSubSiegeWorldEntry}, SendPath::kPlain); }

int SendRequestRirUrazContract(int value) {
  return SendSmallRequest(kRirUrazContractHead, {kSubRirUrazContract, InviteKeyHigh(value), InviteKeyLow(value)}, SendPath::kPlain);
}

int SendRequestJewelMix(int first, int second) {
  // Both values are packed by integer division: first 4 is sent as 2, and second 10, 20 or 30 as
  // 0, 1 or 2. A second below 10 would give -1 and go out as 255.
  return SendSmallRequest(kJewelMixHead, {kSubJewelMix, static_cast<uint8_t>(first / 2), static_cast<uint8_t>(second / 10 - 1)},
              SendPath::kPlain);
}

int SendRequestJewelUnmix(uint8_t a, uint8_t b, uint8_t c) {
  return SendSmallRequest(kJewelMixHead, {kSubJewelUnmix, a, b, c}, SendPath::kPlain);
}

int SendRequestCatapultHit(uint8_t a, uint8_t b) { return SendSmallRequest(kCatapultHitHead, {kSubCatapultHit, a, b}, SendPath::kPlain); }

int SendRequestChaosCastleFallCell(uint8_t x, uint8_t y) {
  return SendSmallRequest(kChaosCastleFallCellHead, {kSubChaosCastleFallCell, x, y}, SendPath::kPlain);
}

int SendRequestMasterSkill(uint32_t skill) {
  // Without this flag in the client's custom data nothing is sent.
  if (!client::GetClientCustomData().Flag26()) return 0;
  // The skill number is split by hand, lowest byte first: 0x01020304 goes out as 04 03 02 01.
  return SendSmallRequest(kMasterSkillHead,
              {kSubMasterSkill, static_cast<uint8_t>(skill), static_cast<uint8_t>(skill >> 8),
               static_cast<uint8_t>(skill >> 16), static_cast<uint8_t>(skill >> 24)},
              SendPath::kPlain);
}

int SendRequestWhiteAngelItem() { return SendSmallRequest(kWhiteAngelItemHead, {kSubWhiteAngelItem}, SendPath::kPlain); }

int SendRequestQuestState() { return SendSmallRequest(kQuestStateHead, {}, SendPath::kEncrypted); }

}  // namespace qx::network
