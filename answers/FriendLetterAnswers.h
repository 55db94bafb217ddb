// The friend and letter answers of the game link (heads 0xC0 to 0xC8) and
// the result of a room invitation (0xCB). Every count and length is read
// only as far as the frame holds, and no answer writes into its frame.
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kFriendRecordSize = 11;
inline constexpr int kMaxLetterTextBytes = 999;
inline constexpr int kLetterTextOffset = 62;

// The letter limit of the last friend list.
extern int32_t g_iMaxLetterCount;

int ReceiveFriendList(const uint8_t* packet, int size, bool enciphered);
int ReceiveFriendAddResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveFriendRequest(const uint8_t* packet, int size, bool enciphered);
int ReceiveFriendDeleteResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveFriendState(const uint8_t* packet, int size, bool enciphered);
int ReceiveLetterSendResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveLetter(const uint8_t* packet, int size, bool enciphered);
// The length is cut to 999 and to the bytes the frame holds.
int ReceiveLetterText(const uint8_t* packet, int size, bool enciphered);
int ReceiveLetterDeleteResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveChatRoomInviteResult(const uint8_t* packet, int size, bool enciphered);

std::span<const AnswerRoute> FriendLetterAnswerRoutes();

}  // namespace qx::network
