// The chat line of the game server (head 0x00): a speaker's line for the chat
// log, and a bubble over the speaker. In the login scene the same head is the
// connect server's greeting.
#pragma once

#include <cstdint>
#include <span>

#include "net/answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kChatLineHead = 0x00;
inline constexpr int kChatNameOffset = 3;
inline constexpr int kChatNameSize = 10;
inline constexpr int kChatTextOffset = 13;
inline constexpr int kChatTextSize = 180;

// In the login scene: the greeting, which asks for the server list (or runs
// the updater's check). In the character and main scenes: the chat line,
// whose first characters choose its kind (post, party, faction, alliance,
// guild, game master or plain chat). Other scenes ignore it; a frame shorter
// than the speaker's name is logged and dropped. Always 1.
int ReceiveChat(const uint8_t* packet, int size, bool enciphered);

// The rows of the chat answers.
std::span<const AnswerRoute> ChatAnswerRoutes();

}  // namespace qx::network
