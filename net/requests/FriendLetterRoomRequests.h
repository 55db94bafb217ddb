// The requests of the classic social system: the friend list and friend
// changes, the letter box and the chat rooms, on the game link; and the
// chat-server requests on a room's own link.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

class CWsctlc;

inline constexpr uint8_t kFriendListHead = 0xC0;
inline constexpr uint8_t kFriendAddHead = 0xC1;
inline constexpr uint8_t kFriendAnswerHead = 0xC2;
inline constexpr uint8_t kFriendDeleteHead = 0xC3;
inline constexpr uint8_t kFriendStateHead = 0xC4;
inline constexpr uint8_t kLetterSendHead = 0xC5;
inline constexpr uint8_t kLetterTextHead = 0xC7;
inline constexpr uint8_t kLetterDeleteHead = 0xC8;
inline constexpr uint8_t kLetterListHead = 0xC9;
inline constexpr uint8_t kChatRoomOpenHead = 0xCA;
inline constexpr uint8_t kLetterOfferHead = 0xD7;
// The offer request's sub-code; its answer comes back under the next one (0x75).
inline constexpr uint8_t kLetterOfferRequestCode = 0x74;
inline constexpr uint8_t kLetterOfferQuery = 0;
inline constexpr uint8_t kLetterOfferAccept = 1;
inline constexpr uint8_t kLetterOfferRefuse = 2;
inline constexpr uint8_t kChatRoomInviteHead = 0xCB;
inline constexpr uint8_t kRoomLoginHead = 0x00;
inline constexpr uint8_t kRoomLeaveHead = 0x01;
inline constexpr uint8_t kRoomMessageHead = 0x04;
inline constexpr uint8_t kRoomKeepAliveHead = 0x05;
inline constexpr int kSocialNameSize = 10;
inline constexpr int kLetterSubjectSize = 60;
inline constexpr int kMaxLetterText = 1000;
inline constexpr int kRoomTicketTextSize = 10;
// The constant bytes of the letter text, letter delete and room login requests.
inline constexpr uint8_t kLetterTextConstant = 0x00;
inline constexpr uint8_t kLetterDeleteConstant = 0x00;
inline constexpr uint8_t kRoomLoginConstant = 0x00;

int SendRequestFriendList();
// Names are the first 10 bytes of the caller's name, zero-padded when shorter.
int SendRequestAddFriend(const char* name);
int SendFriendRequestAnswer(uint8_t accept, const char* name);
int SendRequestDeleteFriend(const char* name);
int SendFriendSystemState(uint8_t state);
// C2, enciphered; the length is cut to 1000 and to the text given.
int SendRequestLetterSend(uint32_t windowId, const char* recipient, const char* subject, uint8_t pose,
                          uint8_t action, int length, const char* text);
int SendRequestLetterRead(uint16_t letterId);
int SendRequestLetterDelete(uint16_t letterId);
int SendRequestLetterList();
// C1, 11 bytes, plain: the trade offer of a letter asked about (action 0),
// accepted (1) or refused (2), under the request's serial.
int SendRequestLetterOffer(uint16_t letterId, uint8_t action, uint32_t serial);
int SendRequestChatRoomOpen(const char* name);
int SendRequestChatRoomInvite(const char* name, uint16_t room, uint32_t chatWindowId);

// ---- On a room's link: the shared link points at it while the request
// leaves and is put back afterwards, however the send ends. ----

// The ticket as decimal text, zero-padded to 10 bytes and masked.
int SendChatRoomLogin(CWsctlc* connection, uint16_t room, uint32_t ticket);
int SendChatRoomLeave(CWsctlc* connection);
// The text masked over its length; one that does not fit leaves only the header.
int SendChatRoomMessage(CWsctlc* connection, uint8_t flag, int length, const char* text);
int SendChatRoomKeepAlive(CWsctlc* connection);

// The ticket's decimal text as the room login carries it, before the mask.
std::string RoomTicketText(uint32_t ticket);

}  // namespace qx::network
