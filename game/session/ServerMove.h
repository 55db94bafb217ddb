// The server move: when the hero walks into a map another game server runs,
// the current server names that server (address, port and four
// authentication codes). CSMServer keeps the target across the reconnect:
// it closes the old link after saving the options and the chat macros,
// connects to the new server and, once that server greets the client,
// authenticates there with the account and the chosen character's name
// instead of a new login.
//
// Only a dotted IPv4 address ("a.b.c.d", each part 0..255, at most 15
// characters) is followed; anything else is refused with a log line, and
// the redirect that is followed is logged with its address and port.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::game {

inline constexpr size_t kServerMoveNameLength = 10;

// True for a dotted IPv4 address of four decimal parts 0..255 (no sign,
// no blank, no empty part, at most three digits each).
bool IsDottedIPv4Address(const std::string& text);

class CSMServer {
 public:
  static CSMServer& Instance();

  // The name chosen at character selection; it goes out with the move's authentication.
  void SetCharacterName(const std::string& name) { characterName_ = name; }
  const std::string& CharacterName() const { return characterName_; }
  // Keeps the target and, when logged in, moves the link there. False when
  // the address is refused (nothing is kept then).
  bool BeginServerMove(const std::string& address, uint16_t port, const std::array<uint32_t, 4>& codes);
  // Pending cleared; address, port and codes zeroed.
  void Reset();
  // On the new server's greeting: the characters of the old server go, its
  // state is reset and the move's authentication is sent.
  void SendServerMoveAuth();

  bool IsPending() const { return pending_; }
  const std::string& Address() const { return address_; }
  uint16_t Port() const { return port_; }
  const std::array<uint32_t, 4>& Codes() const { return codes_; }

 private:
  bool pending_ = false;
  std::string characterName_;
  std::string address_;
  uint16_t port_ = 0;
  std::array<uint32_t, 4> codes_{};
};

}  // namespace qx::game
