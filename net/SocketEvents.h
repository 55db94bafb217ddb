// Socket events: the readiness of every connection, queued in one
// process-wide queue until the network pump hands each event to the handler
// registered for its connection in the event hub. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qx::network {

// The connection ids that own socket messages: the game link and the chat links.
inline constexpr int kGameConnectionId = 0;
inline constexpr int kFirstChatConnectionId = 256;
inline constexpr int kLastChatConnectionId = 511;

enum NetworkSocketEventType : int {
  SOCKET_EVENT_NONE = 0,
  SOCKET_EVENT_CONNECTED = 1,
  SOCKET_EVENT_READABLE = 2,
  SOCKET_EVENT_WRITABLE = 3,
  SOCKET_EVENT_CLOSED = 4,
};

struct NetworkSocketEvent {
  uint32_t connectionId = 0;
  int type = SOCKET_EVENT_NONE;
  int error = 0;  // why a closed event closed
};

class SocketEventQueue {
 public:
  // Appends; an event of type SOCKET_EVENT_NONE is ignored.
  static void Push(const NetworkSocketEvent& event);
  // Removes the oldest event into out; false when the queue is empty.
  static bool Pop(NetworkSocketEvent& out);
  static bool Empty();
};

using SocketEventHandler = std::function<void(const NetworkSocketEvent&)>;

class SocketEventHub {
 public:
  // Inserts or replaces the handler of the id; an empty handler removes the entry.
  static void SetHandler(uint32_t connectionId, SocketEventHandler handler);
  // Erases the id's entry, if any.
  static void RemoveHandler(uint32_t connectionId);
  // Calls the handler of the event's id; false when there is none.
  static bool Dispatch(const NetworkSocketEvent& event);
};

// The main window's socket message: queues the event of the bits (FD_READ,
// FD_WRITE, FD_CONNECT, FD_CLOSE) with the error. False (nothing queued) for
// an id outside 0 and 256..511 or bits that name no event.
bool PostSocketEvent(int connectionId, unsigned eventBits, unsigned error);

// A queued event as the socket message that would raise it.
struct SocketEvent {
  int connectionId = 0;
  unsigned eventBits = 0;  // FD_* bit of the event
  unsigned error = 0;
};
// Takes every queued event, oldest first, as socket-message records.
std::vector<SocketEvent> TakeSocketEvents();

}  // namespace qx::network
