/*
 * Builds the party and guild requests and returns what the send path returned, except where noted.
 * Short ones are byte lists; those with names or marks fill a zeroed array of fixed size, so every
 * field keeps its place. Two of them also touch social state: an invite records its target and a
 * refused guild war resets the war state. The union list can also be asked for later, through a
 * single scheduled slot that goes out only when SendDueGuildUnionListRequest is called after its
 * due tick.
 */
#include "net/requests/PartyGuildRequests.h"

#include <algorithm>
#include <cstring>

#include "app/ClientClock.h"
#include "net/SocialState.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"
#include "net/requests/SocialInviteRequests.h"

namespace qx::network {

namespace {

int SendPartyGuildRequest(uint8_t head, const uint8_t* data, size_t count, SendPath path) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  // Requests without fields pass an empty list, whose data pointer need not be valid.
  if (count > 0) packet.AddData(data, count);
  return packet.Send(path);
}

int SendPartyGuildBytes(uint8_t head, std::initializer_list<uint8_t> data, SendPath path = SendPath::kPlain) {
  return SendPartyGuildRequest(head, data.begin(), data.size(), path);
}

// A name cut or zero-padded to width bytes; stops at the name's terminator.
void PutSocialName(uint8_t* at, const char* name, size_t width) {
  // A null name leaves the field all zero. A name of the full width or longer has no terminator in
  // the packet.
  std::memset(at, 0, width);
  if (name != nullptr) std::memcpy(at, name, strnlen(name, width));
}

uint8_t SocialKeyHigh(int key) { return static_cast<uint8_t>((key >> 8) & 0xFF); }
uint8_t SocialKeyLow(int key) { return static_cast<uint8_t>(key & 0xFF); }

struct ScheduledUnionList {
  bool pending = false;
  uint32_t dueTick = 0;
};
// One slot only: scheduling again replaces the earlier due tick and does not queue a second
// request.
ScheduledUnionList g_scheduledUnionList;

}  // namespace

int SendRequestPartyInvite(int key) {
  if (!IsInGame()) return 0;
  // Recorded before sending, and only in game; outside it the earlier key stays and 0 is returned.
  g_nPartyRequesterKey = key;
  return SendPartyGuildBytes(kPartyInviteHead, {SocialKeyHigh(key), SocialKeyLow(key)}, SendPath::kEncrypted);
}

int SendRequestPartyList() { return SendPartyGuildBytes(kPartyListHead, {}); }
int SendRequestPartyRemoveMember(uint8_t memberNumber) { return SendPartyGuildBytes(kPartyKickHead, {memberNumber}); }
int SendRequestGuildMemberList() { return SendPartyGuildBytes(kGuildMemberListHead, {}); }
int SendRequestGuildMasterAnswer(uint8_t goOn) { return SendPartyGuildBytes(kGuildMasterAnswerHead, {goOn}); }

int SendRequestGuildCreate(uint8_t kind, const char* name, const uint8_t (&mark)[kGuildMarkColours]) {
  uint8_t data[1 + kGuildNameSize + kGuildMarkColours / 2] = {};
  data[0] = kind;
  PutSocialName(data + 1, name, kGuildNameSize);
  for (int i = 0; i < kGuildMarkColours / 2; ++i) {
    // Two colours share a byte, the even index in the high half: colours 3 and 10 become 0x3A.
    // Only the low 4 bits of each colour are kept.
    data[1 + kGuildNameSize + i] = static_cast<uint8_t>((mark[2 * i] & 0x0F) << 4 | (mark[2 * i + 1] & 0x0F));
  }
  return SendPartyGuildRequest(kGuildCreateHead, data, sizeof(data), SendPath::kPlain);
}

int SendRequestGuildAssign(uint8_t command, uint8_t position, const char* memberName) {
  uint8_t data[2 + kGuildMemberNameSize] = {command, position};
  PutSocialName(data + 2, memberName, kGuildMemberNameSize);
  return SendPartyGuildRequest(kGuildAssignHead, data, sizeof(data), SendPath::kPlain);
}

int SendRequestGuildRelationShip(uint8_t relation, uint8_t kind, int targetKey) {
  return SendPartyGuildBytes(kGuildRelationShipHead, {relation, kind, SocialKeyHigh(targetKey), SocialKeyLow(targetKey)});
}

int SendRequestGuildRelationShipAnswer(uint8_t relation, uint8_t kind, uint8_t answer, int offeringKey) {
  return SendPartyGuildBytes(kGuildRelationShipAnswerHead, {relation, kind, answer, SocialKeyHigh(offeringKey), SocialKeyLow(offeringKey)});
}

int SendRequestGuildWarAnswer(uint8_t accept) {
  const int result = SendPartyGuildBytes(kGuildWarAnswerHead, {accept});
  // Only a refusal drops the war state; after accepting it must stay.
  if (accept == 0) ResetGuildWarState();
  return result;
}

int SendRequestGuildUnionList() { return SendPartyGuildBytes(kGuildUnionListHead, {}); }

int SendRequestGuildUnionKick(const char* guildName) {
  uint8_t data[1 + kGuildNameSize] = {kSubGuildUnionKick};
  PutSocialName(data + 1, guildName, kGuildNameSize);
  return SendPartyGuildRequest(kGuildUnionKickHead, data, sizeof(data), SendPath::kPlain);
}

void ScheduleGuildUnionListRequest(uint32_t delayMs) {
  // The sum may wrap past the 32-bit range; the signed comparison in the due check allows for that
  // if the delay stays below 2^31.
  g_scheduledUnionList = {true, client::GetClientTickCount() + delayMs};
}

// Meant to be called repeatedly. With a due tick of 0x10 and a clock at 0xFFFFFFF0 the difference
// is -32, so it waits on.
void SendDueGuildUnionListRequest() {
  if (!g_scheduledUnionList.pending) return;
  // The tick wraps: due when the distance past the due tick is below half the range.
  if (static_cast<int32_t>(client::GetClientTickCount() - g_scheduledUnionList.dueTick) < 0) return;
  // Cleared before sending, so each schedule sends at most once, whatever the send returns.
  g_scheduledUnionList.pending = false;
  SendRequestGuildUnionList();
}

bool GuildUnionListRequestScheduled() { return g_scheduledUnionList.pending; }

int SendRequestGuildInfo(uint32_t guildKey) {
  // The guild key goes low byte first, unlike the character keys above: 0x01020304 is sent as 04,
  // 03, 02, 01.
  return SendPartyGuildBytes(kGuildInfoHead, {kGuildInfoConstant, static_cast<uint8_t>(guildKey), static_cast<uint8_t>(guildKey >> 8),
                                              static_cast<uint8_t>(guildKey >> 16), static_cast<uint8_t>(guildKey >> 24)});
}

// False means a null entry or an empty text, with nothing sent. True means the request was handed
// to the sender, whose own result is not passed on. The entry must have kGuildMemberEntryBytes
// readable bytes.
bool SendRequestGuildMemberText(const uint8_t* memberEntry, const std::string& text) {
  if (memberEntry == nullptr || text.empty()) return false;
  uint8_t data[kGuildMemberEntryBytes + kGuildMemberTextBytes] = {};
  std::memcpy(data, memberEntry, kGuildMemberEntryBytes);
  std::memcpy(data + kGuildMemberEntryBytes, text.data(), std::min(text.size(), kGuildMemberTextBytes));
  // The text is a password: it goes enciphered, as the vault's lock text does.
  SendPartyGuildRequest(kGuildMemberTextHead, data, sizeof(data), SendPath::kEncrypted);
  return true;
}

}  // namespace qx::network
