// The union and guild relationship answers: another guild master's offer
// (head 0xE5), the outcome of a relationship request (0xE6), the union list
// (0xE9) and the removal of a guild from the union (0xEB).
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kUnionRecordBytes = 41;
// A removal with more than two guilds left asks for the list again after this long.
inline constexpr uint32_t kUnionListRetryMs = 500;
inline constexpr char kInvalidRelationShipResult[] = "Invalid GuildRelationShipResult";

// Refused at once with an answer 0 while any message box is open.
int ReceiveGuildRelationShipRequest(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildRelationShipResult(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildUnionList(const uint8_t* packet, int size, bool enciphered);
int ReceiveGuildUnionKickResult(const uint8_t* packet, int size, bool enciphered);

std::span<const AnswerRoute> UnionAnswerRoutes();

}  // namespace qx::network
