// The hero's money, life and bag as the client holds them, for a person or a
// test to set beside the server's: with [Debug] ItemStateLog=1 in config.ini
// the client log gets, after each answer that may move them (a pick-up, a
// drop, a move, a removal, a count, a purchase, a sale, the vault's money,
// the inventory list, the revival), the line "[ITEMS] zen <money>; life <life>/<maximum>;
// bag <position>:<type>+<level>/<durability> ..." over the items of the
// inventory windows' grids by wire position; the money lines the chat shows
// come as "[ITEMS] chat: <line>".
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

// "zen ...; life ...; bag ..." as the line writes it.
std::string HeroItemStateText();
// The line after the answer frame of the head, when the switch is on and the head is one of those.
void LogHeroItemStateAfter(int head, const uint8_t* frame, int size);
// "[ITEMS] chat: <line>" for a money line the chat shows, when the switch is on.
void LogItemChatLine(const std::string& line);

}  // namespace qx::network
