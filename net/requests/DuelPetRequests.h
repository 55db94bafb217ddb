// Two requests sent on the player's behalf: the answer to a duel invitation
// and the command to the hero's dark-spirit pet.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr uint8_t kDuelHead = 0xAA;
// The duel answer's own byte; filtered like the data, so its value is ours
// and must match what the game server expects.
inline constexpr uint8_t kSubDuelAnswer = 0x02;
inline constexpr uint8_t kPetCommandHead = 0xA7;
inline constexpr uint16_t kNoPetTarget = 0xFFFF;

// C1, 17 bytes, enciphered: the answer (1 accept, 0 refuse), the inviter's
// key high byte first and name (10 bytes).
void SendRequestDuelAnswer(int answer, int inviterKey, const std::string& inviterName);
// C1, 7 bytes, plain: pet kind, command, target key high byte first (0xFFFF none).
void SendRequestPetCommand(int petKind, int command, int targetKey);

}  // namespace qx::network
