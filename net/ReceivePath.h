// The receive path: turns the frames a connection queued into calls of the
// protocol dispatchers, once per frame of the main loop and only on frames in
// which a 40 ms logic tick elapsed. Enciphered frames (C3/C4) are deciphered,
// their serial checked against the expected one and rebuilt as plain C1/C2
// frames without the serial before anything else sees them.
#pragma once

#include <cstdint>

namespace qx::network {

class CNetworkSocketClient;

inline constexpr int kGameLinkKind = 0;
inline constexpr int kChatLinkKind = 1;

// Where the receive path hands the frames: the protocol dispatchers of the
// answers above it, which the boot's wiring registers
// (RegisterReceivePathDispatchers in answers/GamePacketDispatcher).
// Unset, a frame is dropped without a word.
struct ReceivedFrameDispatchers {
  // A frame of the game link; 0 when the frame or its answer is malformed.
  int (*game)(int head, const uint8_t* frame, int size, bool enciphered) = nullptr;
  // A frame of a chat-room link, for the room's chat window.
  void (*chat)(int chatWindowId, int head, const uint8_t* frame) = nullptr;
};
void SetReceivedFrameDispatchers(const ReceivedFrameDispatchers& dispatchers);
// True while either dispatcher is set.
bool ReceivedFrameDispatchersRegistered();

// Dispatches every queued frame of the client: kind 0 to the game-packet
// dispatcher, kind 1 to the chat-server dispatcher for chatWindowId.
void ProcessReceivedPackets(CNetworkSocketClient* client, int kind, int chatWindowId);
// The same on any pass, logic tick or not: for the frames that arrived
// with a close, which must be dispatched before the queue is cleared.
void DispatchReceivedPackets(CNetworkSocketClient* client, int kind, int chatWindowId);

// How many frames were handed to a dispatcher so far (wrapping at 2^32): a
// view that shows what frames bring stands while the count stays. Main thread.
uint32_t DispatchedFrameCount();

// Reads 8 bytes as an unsigned 64-bit value, most significant byte first.
uint64_t ReadBigEndian64(const uint8_t* bytes);

}  // namespace qx::network
