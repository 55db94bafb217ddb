// The chat-room answers: the game server's room address with its ticket
// (head 0xCA), which opens the room's link, and the chat server's answers on
// a room link (join result, member changes, member list, message, notice).
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kChatRoomAddressHead = 0xCA;
inline constexpr int kRoomWindowTitleText = 994;
inline constexpr int kRoomRefusedText = 1069;
inline constexpr int kRoomUnavailableText = 1070;
inline constexpr int kRoomJoinFailedText = 1058;
inline constexpr int kMaxRoomMessage = 100;
inline constexpr int kRoomSystemSender = 255;

// 36 bytes: address (15), room, ticket, kind, friend name, result.
int ReceiveChatRoomAddress(const uint8_t* packet, int size, bool enciphered);
// One frame of a room link for its chat window; the frame's size is read
// from its header and nothing past it is read.
void ReceiveChatServerPacket(int chatWindowId, int head, const uint8_t* frame);

std::span<const AnswerRoute> ChatRoomAnswerRoutes();

}  // namespace qx::network
