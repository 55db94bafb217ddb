/*
 * Sends the friend, letter and chat-room requests, and returns what the packet's send returns.
 * Game-link requests go out over whatever the shared link pointer holds. Room requests take their
 * own connection, refuse a null one with 0, and swap it into that shared pointer for the length of
 * one send, so the same packet code serves both. Letters are the only enciphered and only C2
 * frames, because their text can outgrow a one-byte size.
 */
#include "net/requests/FriendLetterRoomRequests.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/SocketClient.h"
#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

// Type, size, head, flag and text length: the bytes of a room message before its text.
constexpr size_t kRoomMessageHeader = 5;
// The largest size a C1 frame can state in its single size byte.
constexpr size_t kMaxShortFrame = 255;

// The shared link points at a room's link for one send and is put back by
// the destructor, whichever way the send returns.
class RoomLinkScope {
 public:
  // The old pointer is saved before the swap, so nested scopes unwind in reverse order. The
  // pointer is shared state: other sends made while a scope lives would also go to the room.
  explicit RoomLinkScope(CWsctlc* room) : kept_(g_pNetworkClient) { g_pNetworkClient = room; }
  ~RoomLinkScope() { g_pNetworkClient = kept_; }
  // A copy would put the old link back a second time, possibly after someone else had changed it.
  RoomLinkScope(const RoomLinkScope&) = delete;
  RoomLinkScope& operator=(const RoomLinkScope&) = delete;

 private:
  CWsctlc* kept_;
};

void AddSocialName(CStreamPacketEngine& packet, const char* name) {
  // The field always has its full 10 bytes, since later fields are found by position. Unused bytes
  // stay zero, a null name gives ten zeros, and a name of 10 or more characters fills it without a
  // terminator.
  uint8_t bytes[kSocialNameSize] = {};
  if (name != nullptr) std::memcpy(bytes, name, strnlen(name, kSocialNameSize));
  packet.AddData(bytes, sizeof(bytes));
}

int SendSocialHeadOnly(uint8_t head) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  return packet.Send(SendPath::kPlain);
}

int SendSocialName(uint8_t head, const char* name) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  AddSocialName(packet, name);
  return packet.Send(SendPath::kPlain);
}

int SendLetterIdRequest(uint8_t head, uint8_t constant, uint16_t letterId) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddByte(constant);
  packet.AddWord(letterId);
  return packet.Send(SendPath::kPlain);
}

}  // namespace

int SendRequestFriendList() { return SendSocialHeadOnly(kFriendListHead); }
int SendRequestAddFriend(const char* name) { return SendSocialName(kFriendAddHead, name); }

int SendFriendRequestAnswer(uint8_t accept, const char* name) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kFriendAnswerHead);
  packet.AddByte(accept);
  AddSocialName(packet, name);
  return packet.Send(SendPath::kPlain);
}

int SendRequestDeleteFriend(const char* name) { return SendSocialName(kFriendDeleteHead, name); }

int SendFriendSystemState(uint8_t state) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kFriendStateHead);
  packet.AddByte(state);
  return packet.Send(SendPath::kPlain);
}

int SendRequestLetterSend(uint32_t windowId, const char* recipient, const char* subject, uint8_t pose,
                          uint8_t action, int length, const char* text) {
  const size_t given = text != nullptr ? strnlen(text, kMaxLetterText) : 0;
  // The smallest of the stated length, the limit and the real text wins: length 1500 with 1200
  // characters gives 1000, length 50 with 20 characters gives 20, and a negative length or null
  // text gives 0.
  const auto n = static_cast<uint16_t>(std::min<size_t>(std::clamp(length, 0, kMaxLetterText), given));
  CStreamPacketEngine packet;
  packet.Init(0xC2, kLetterSendHead);
  packet.AddDword(windowId);
  AddSocialName(packet, recipient);
  packet.AddText(subject != nullptr ? subject : "", kLetterSubjectSize);
  packet.AddByte(pose);
  packet.AddByte(action);
  packet.AddWord(n);
  // An empty letter still goes out, with a length word of 0 and no text behind it.
  if (n > 0) packet.AddData(text, n);
  return packet.Send(SendPath::kEncrypted);
}

int SendRequestLetterRead(uint16_t letterId) {
  return SendLetterIdRequest(kLetterTextHead, kLetterTextConstant, letterId);
}
int SendRequestLetterDelete(uint16_t letterId) {
  return SendLetterIdRequest(kLetterDeleteHead, kLetterDeleteConstant, letterId);
}
int SendRequestLetterList() { return SendSocialHeadOnly(kLetterListHead); }

int SendRequestLetterOffer(uint16_t letterId, uint8_t action, uint32_t serial) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kLetterOfferHead);
  packet.AddByte(kLetterOfferRequestCode);
  packet.AddWord(letterId);
  packet.AddByte(action);
  packet.AddDword(serial);
  return packet.Send(SendPath::kPlain);
}
int SendRequestChatRoomOpen(const char* name) { return SendSocialName(kChatRoomOpenHead, name); }

int SendRequestChatRoomInvite(const char* name, uint16_t room, uint32_t chatWindowId) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kChatRoomInviteHead);
  AddSocialName(packet, name);
  packet.AddByte(0);
  packet.AddWord(room);
  packet.AddDword(chatWindowId);
  return packet.Send(SendPath::kPlain);
}

std::string RoomTicketText(uint32_t ticket) { return std::to_string(ticket); }

int SendChatRoomLogin(CWsctlc* connection, uint16_t room, uint32_t ticket) {
  if (connection == nullptr) return 0;
  uint8_t ticketBytes[kRoomTicketTextSize] = {};
  const std::string digits = RoomTicketText(ticket);
  // The largest ticket, 4294967295, has exactly ten digits, so none is ever cut; ticket 1234 gives
  // four digits and six zero bytes.
  std::memcpy(ticketBytes, digits.data(), std::min<size_t>(digits.size(), sizeof(ticketBytes)));
  // The mask runs over all ten bytes, so the zero padding is masked too and the digits must be in
  // place first.
  client::ApplyXorMask3(ticketBytes, sizeof(ticketBytes));
  // Lives until the function returns; the return expression runs before the destructor, so the
  // send still sees the room's link.
  const RoomLinkScope scope(connection);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kRoomLoginHead);
  packet.AddByte(kRoomLoginConstant);
  packet.AddWord(room);
  packet.AddData(ticketBytes, sizeof(ticketBytes));
  return packet.Send(SendPath::kPlain);
}

int SendChatRoomLeave(CWsctlc* connection) {
  if (connection == nullptr) return 0;
  const RoomLinkScope scope(connection);
  return SendSocialHeadOnly(kRoomLeaveHead);
}

int SendChatRoomMessage(CWsctlc* connection, uint8_t flag, int length, const char* text) {
  if (connection == nullptr) return 0;
  const size_t n = text != nullptr ? std::min<size_t>(std::max(length, 0), strnlen(text, CStreamPacketEngine::kCapacity)) : 0;
  // The mask changes bytes in place, so it works on a copy and the caller's text stays as it was.
  std::vector<uint8_t> masked(text, text + n);
  client::ApplyXorMask3(masked.data(), masked.size());
  const RoomLinkScope scope(connection);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kRoomMessageHead);
  packet.AddByte(flag);
  // A text that does not fit the one-byte size of the frame is left out, and
  // its length with it, so the server never reads past the header.
  const bool fits = kRoomMessageHeader + n <= kMaxShortFrame;
  packet.AddByte(fits ? static_cast<uint8_t>(n) : 0);
  if (fits && n > 0) packet.AddData(masked.data(), masked.size());
  return packet.Send(SendPath::kPlain);
}

int SendChatRoomKeepAlive(CWsctlc* connection) {
  if (connection == nullptr) return 0;
  // Declared after the null check, so a missing connection never reaches the shared pointer.
  const RoomLinkScope scope(connection);
  return SendSocialHeadOnly(kRoomKeepAliveHead);
}

}  // namespace qx::network
