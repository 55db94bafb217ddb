// The guild answers: another player's join request (head 0x50), the results
// of joining, leaving and creating (0x51, 0x53, 0x56), the member list
// (0x52), the guild master's offer (0x54), the position assignment (0xE1) and
// the guild cache's information and union names (0x66, 0x67).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"
#include "answers/SocialAnswerServices.h"

namespace qx::network {

inline constexpr int kGuildMemberRecordSize = 13;
inline constexpr int kGuildQuestionText = 429;
inline constexpr uint8_t kNoGuildStatus = 0xFF;


int ReceiveGuildJoinRequest(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildJoinResult(const uint8_t* packet, int size, bool enciphered);
// The count is cut to 80 (and to the records the frame holds) whether or
// not the guild window exists.
int ReceiveGuildMemberList(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildLeaveResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildMasterOffer(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildCreateResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildAssign(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildInfo(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildUnionNames(const uint8_t* packet, int size, bool enciphered);

std::span<const AnswerRoute> GuildAnswerRoutes();

}  // namespace qx::network
