// The chat traffic of the game server: the chat line of a speaker (head 0x00,
// in the login scene the connect server's greeting), a bubble spoken by a
// character (0x01), a private message (0x02), the whisper that found no
// target (0x0C) and the server notices (0x0D).
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kChatLineHead = 0x00;
inline constexpr int kChatNameOffset = 3;
inline constexpr int kChatNameSize = 10;
inline constexpr int kChatTextOffset = 13;
inline constexpr int kChatTextSize = 180;
inline constexpr uint8_t kChatBubbleHead = 0x01;
inline constexpr uint8_t kWhisperHead = 0x02;
inline constexpr uint8_t kWhisperFailedHead = 0x0C;
inline constexpr uint8_t kNoticeHead = 0x0D;
inline constexpr int kWhisperSound = 38;
inline constexpr int kWhisperFailedText = 482;
inline constexpr int kGuildNoticeText = 483;
inline constexpr int kGuildNoticeTextSize = 300;
inline constexpr int kNoticeTextOffset = 13;
// A kind-3 notice of time 0 stays this long.
inline constexpr int kDefaultNoticeMs = 3000;

// In the login scene: the greeting, which asks for the server list (or runs
// the updater's check). In the character and main scenes: the chat line,
// whose first characters choose its kind (post, party, faction, alliance,
// guild, game master or plain chat). Other scenes ignore it; a frame shorter
// than the speaker's name is logged and dropped. Always 1.
int ReceiveChat(const uint8_t* packet, int size, bool enciphered);

// Head 0x01: a bubble over the character of the key; no log line.
int ReceiveChatBubble(const uint8_t* packet, int size, bool enciphered);
// Head 0x02: a whisper line, unless whispers are refused or the sender blocked.
int ReceiveWhisper(const uint8_t* packet, int size, bool enciphered);
// Head 0x0C: result 0 names the last whisper target with the failure line.
int ReceiveWhisperFailed(const uint8_t* packet, int size, bool enciphered);
// Head 0x0D: a notice by kind (0 and 3 on screen, 1 in the chat log, 2 the
// guild's, 10 to 15 the sliding lines).
int ReceiveNotice(const uint8_t* packet, int size, bool enciphered);

// The rows of the chat answers.
std::span<const AnswerRoute> ChatAnswerRoutes();

}  // namespace qx::network
