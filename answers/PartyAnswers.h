// The party answers: an invitation (head 0x40), the result of the hero's
// invitation (0x41), the member list (0x42), the party's end for the hero
// (0x43) and the members' life levels (0x44).
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kPartyQuestionText = 425;
inline constexpr int kPartyLeftText = 502;
inline constexpr int kPartyRecordSize = 28;
inline constexpr int kMaxPartyLifeLevel = 10;

int ReceivePartyRequest(const uint8_t* packet, int size, bool enciphered);
int ReceivePartyResult(const uint8_t* packet, int size, bool enciphered);
// The count is cut to 10 and to the records the frame holds.
int ReceivePartyList(const uint8_t* packet, int size, bool enciphered);
int ReceivePartyLeave(const uint8_t* packet, int size, bool enciphered);
int ReceivePartyLife(const uint8_t* packet, int size, bool enciphered);

std::span<const AnswerRoute> PartyAnswerRoutes();

}  // namespace qx::network
