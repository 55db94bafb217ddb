// The trade answers: a player asks the hero to trade, the answer to the
// hero's own request, the partner's items, money and OK state, and the
// trade's end, which waits while an item move is unanswered.
#pragma once

#include <cstdint>

namespace qx::network {

// 0x36: the asking player's name at 3..12. Refused at once while a window
// that locks the hero's items is open.
int ReceiveTradeRequest(const uint8_t* packet, int size, bool enciphered);
// 0x37: result at 3; for result 1 the partner's name at 4..13 and two values at 14 and 16.
int ReceiveTradeResult(const uint8_t* packet, int size, bool enciphered);
// 0x38: the partner's cell whose item goes.
int ReceiveTradeItemDelete(const uint8_t* packet, int size, bool enciphered);
// 0x39: the partner's cell at 3, item bytes at 4..15.
int ReceiveTradeItemAdd(const uint8_t* packet, int size, bool enciphered);
// 0x3A: the result of the hero's money offer.
int ReceiveTradeMoneyResult(const uint8_t* packet, int size, bool enciphered);
// 0x3B (at least 20 bytes): the partner's four offer values at 4..19.
int ReceiveTradeOtherMoney(const uint8_t* packet, int size, bool enciphered);
// 0x3C: the partner's OK state.
int ReceiveTradeOkButton(const uint8_t* packet, int size, bool enciphered);
// 0x3D: the trade's end; held back (the first one only) while a move is unanswered.
int ReceiveTradeExit(const uint8_t* packet, int size, bool enciphered);

// Ends the trade with the result of a trade end's byte 3: its text, the
// cursor item deleted, the message boxes and the trade window closed.
void RunTradeExit(int result);

}  // namespace qx::network
