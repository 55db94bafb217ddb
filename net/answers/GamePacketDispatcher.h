// The game-packet dispatcher: hands every frame of the game link to the
// answer handler of its head code.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::network {

// Dispatches one plain frame (C1 or C2); enciphered tells whether it arrived
// enciphered with the expected serial. 1, or 0 when the frame or the answer
// is malformed.
int DispatchGamePacket(int head, const uint8_t* frame, int size, bool enciphered);

// Takes every frame in place of the answer handlers; empty puts them back.
using GamePacketHandler = std::function<int(int head, const uint8_t* frame, int size, bool enciphered)>;
void SetGamePacketHandler(GamePacketHandler handler);

}  // namespace qx::network
