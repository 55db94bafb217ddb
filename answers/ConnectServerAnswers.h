// The connect server's answers of head 0xF4: the address of the chosen game
// server, the prompt to ask for the list, the server list, and the updater's
// messages handed on whole.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr int kServerAddressAnswerSize = 22;
inline constexpr int kServerListHeaderSize = 7;
inline constexpr int kServerListEntrySize = 36;
inline constexpr int kServerAddressTextSize = 15;

// 0xF4/0x03: closes the connect-server link and connects to the game server,
// but only as the answer to the player's own server choice.
int ReceiveServerConnect(const uint8_t* packet, int size, bool enciphered);
// 0xF4/0x05: asks for the list (or runs the updater's check).
int ReceiveServerListPrompt(const uint8_t* packet, int size, bool enciphered);
// 0xF4/0x06: the server list; a count beyond the frame takes the entries that fit.
int ReceiveServerList(const uint8_t* packet, int size, bool enciphered);
// 0xF4/0x0B..0x0D, 0x10..0x13: the updater's messages.
int ReceiveUpdaterMessage(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
