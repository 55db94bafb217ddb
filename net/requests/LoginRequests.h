// The login, logout and offline-acknowledgement requests, the account kept
// for a server move, and the version tag and client serial every login-type
// request carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::network {

class CStreamPacketEngine;

enum LogOutKind : uint8_t {
  kLogOutLeaveGame = 0,
  kLogOutCharacterSelect = 1,
  kLogOutServerSelect = 2,
};

// The login request (enciphered); sets the login state 1 and the waiting code 19.
void SendRequestLogin(const std::string& account, const std::string& password, uint8_t languageId);
// The logout request (enciphered); sets the logout-requested flag.
void SendRequestLogOut(uint8_t kind);
// The offline acknowledgement of logout results 3 (flag 0) and 4 (flag 1).
void SendRequestOfflineAck(uint8_t flag);

// The account of the last login request; it goes out again with a server move.
const std::string& KeptAccountName();
// Set by the logout request, cleared by the logout answer.
bool IsLogOutRequested();
void ClearLogOutRequested();

// The version tag as it goes out, already changed by position (the join
// result's version bytes are compared with these).
const std::array<uint8_t, 5>& SentVersionTag();
// Appends the version tag and the 16-byte client serial.
void AppendVersionAndSerial(CStreamPacketEngine& packet);

// Forgets the kept account and the logout flag (tests).
void ResetLoginRequestState();

}  // namespace qx::network
