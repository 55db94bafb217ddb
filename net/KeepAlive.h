// The keep-alive request: sent by the main window's 20-second timer and once
// after a successful login, and only while the game link is a game-server link.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kKeepAliveHead = 0x0E;

// Sends the keep-alive (tick count and the hero's attack and magic speeds),
// enciphered; nothing while the link is not a game-server link.
void SendCheck();

}  // namespace qx::network
