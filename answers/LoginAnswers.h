// The game server's login-flow answers: the join result with the version
// check, the login result, the logout answer, the account answers that move
// the waiting code, the server-move answers (head 0xB1) and the
// server-immigration answer (head 0x99).
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kJoinResultSize = 12;
inline constexpr int kServerMoveTargetSize = 40;

// 0xF1/0x00: hero key; while not logged in the login window and the version check.
int ReceiveJoinResult(const uint8_t* packet, int size, bool enciphered);
// 0xF1/0x01: logged in (and one keep-alive at once), or the popup of the refusal.
int ReceiveLoginResult(const uint8_t* packet, int size, bool enciphered);
// 0xF1/0x02: the four ways out of the game server.
int ReceiveLogOut(const uint8_t* packet, int size, bool enciphered);
// 0xF1/0x03, 0x04, 0x05, 0x12: waiting codes by result.
int ReceiveAccountAnswer(const uint8_t* packet, int size, bool enciphered);
// 0xB1/0x00: the target of a server move.
int ReceiveServerMoveTarget(const uint8_t* packet, int size, bool enciphered);
// 0xB1/0x01: the result of a server move.
int ReceiveChangeMapServerResult(const uint8_t* packet, int size, bool enciphered);
// 0x99: the server-immigration check.
int ReceiveServerImmigration(const uint8_t* packet, int size, bool enciphered);

// Clears what belongs to one stay on a game server.
void ResetGameServerState();

}  // namespace qx::network
