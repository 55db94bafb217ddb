// The guild war answers: the declaration's result (head 0x60), another guild
// master's challenge (0x61), the start (0x62), the end (0x63) and the score
// (0x64).
#pragma once

#include <cstdint>
#include <span>

#include "net/SocialState.h"
#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kWarStartText = 526;
inline constexpr int kSoccerStartText = 533;


int ReceiveGuildWarDeclareResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildWarRequest(const uint8_t* packet, int size, bool enciphered);
// An enemy the guild cache does not hold leaves no enemy index: the marks
// never come from an earlier war.
int ReceiveGuildBeginWar(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildEndWar(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildWarScore(const uint8_t* packet, int size, bool enciphered);

std::span<const AnswerRoute> GuildWarAnswerRoutes();

}  // namespace qx::network
