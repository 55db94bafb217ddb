// The requests to the connect server (greeting, server list, address of the
// chosen game server), the server-move request to a new game server and the
// item box request of head 0x3F; and the server the player chose, so that
// only an address answer to that choice is followed.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr int kMachineIdSize = 36;
inline constexpr int kNoServerChosen = -1;

// The greeting with the (hashed) machine identifier; resets the updater and the server list first.
void SendRequestConnectGreeting();
// The server-list request, or the updater's check while that has not finished.
void RequestServerListOrUpdate();
// Asks for the address of the game server with that code and remembers the choice.
void SendRequestServerConnect(uint16_t serverCode);
// Re-authenticates on the game server a server move leads to.
void SendRequestServerMove(const std::string& account, const std::string& characterName, uint32_t value1,
                           uint32_t value2, uint32_t value3, uint32_t value4);
// The item request of head 0x3F that item message boxes send.
void SendItemBoxRequest(uint16_t position, uint32_t value, uint8_t byte);

// The server whose address was asked for and not yet answered; kNoServerChosen when none.
int PendingServerChoice();
// Takes the pending choice (an address answer may be followed once per choice).
int TakePendingServerChoice();
// The server the player last chose whose address arrived; kNoServerChosen before.
int ChosenServerCode();
// Forgets both (tests, a new greeting).
void ResetServerChoice();

}  // namespace qx::network
