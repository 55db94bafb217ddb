// The socket events the window procedure receives, queued until the network
// pump of the next frame hands them to their connections.
#pragma once

#include <vector>

namespace qx::network {

struct SocketEvent {
  int connectionId = 0;
  unsigned eventBits = 0;  // FD_* bits
  unsigned error = 0;
};

// The connection ids that own socket messages: the game connection and the chat range.
inline constexpr int kGameConnectionId = 0;
inline constexpr int kFirstChatConnectionId = 256;
inline constexpr int kLastChatConnectionId = 511;

// Queues the event for the next network pump; false (nothing queued) for an id
// outside 0 and 256..511.
bool PostSocketEvent(int connectionId, unsigned eventBits, unsigned error);
// Hands over every queued event in arrival order and empties the queue.
std::vector<SocketEvent> TakeSocketEvents();

}  // namespace qx::network
