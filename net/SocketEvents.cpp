#include "net/SocketEvents.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/WindowMessages.h"

namespace qx::network {

namespace pf = qx::client::platform;

namespace {

std::deque<NetworkSocketEvent>& Events() {
  static std::deque<NetworkSocketEvent> events;
  return events;
}

std::map<uint32_t, SocketEventHandler>& Handlers() {
  static std::map<uint32_t, SocketEventHandler> handlers;
  return handlers;
}

bool OwnsSocketMessages(int connectionId) {
  return connectionId == kGameConnectionId ||
         (connectionId >= kFirstChatConnectionId && connectionId <= kLastChatConnectionId);
}

int EventTypeOfBits(unsigned bits) {
  switch (bits) {
    case pf::FD_READ:
      return SOCKET_EVENT_READABLE;
    case pf::FD_WRITE:
      return SOCKET_EVENT_WRITABLE;
    case pf::FD_CONNECT:
      return SOCKET_EVENT_CONNECTED;
    case pf::FD_CLOSE:
      return SOCKET_EVENT_CLOSED;
    default:
      return SOCKET_EVENT_NONE;
  }
}

unsigned BitsOfEventType(int type) {
  switch (type) {
    case SOCKET_EVENT_READABLE:
      return pf::FD_READ;
    case SOCKET_EVENT_WRITABLE:
      return pf::FD_WRITE;
    case SOCKET_EVENT_CONNECTED:
      return pf::FD_CONNECT;
    case SOCKET_EVENT_CLOSED:
      return pf::FD_CLOSE;
    default:
      return 0;
  }
}

}  // namespace

void SocketEventQueue::Push(const NetworkSocketEvent& event) {
  if (event.type == SOCKET_EVENT_NONE) return;
  Events().push_back(event);
}

bool SocketEventQueue::Pop(NetworkSocketEvent& out) {
  std::deque<NetworkSocketEvent>& events = Events();
  if (events.empty()) return false;
  out = events.front();
  events.pop_front();
  return true;
}

bool SocketEventQueue::Empty() { return Events().empty(); }

void SocketEventHub::SetHandler(uint32_t connectionId, SocketEventHandler handler) {
  if (!handler) {
    RemoveHandler(connectionId);
    return;
  }
  Handlers()[connectionId] = std::move(handler);
}

void SocketEventHub::RemoveHandler(uint32_t connectionId) { Handlers().erase(connectionId); }

bool SocketEventHub::Dispatch(const NetworkSocketEvent& event) {
  const auto found = Handlers().find(event.connectionId);
  if (found == Handlers().end()) return false;
  // A copy: the handler may replace or remove its own entry while it runs.
  const SocketEventHandler handler = found->second;
  if (handler) handler(event);
  return true;
}

bool PostSocketEvent(int connectionId, unsigned eventBits, unsigned error) {
  if (!OwnsSocketMessages(connectionId)) return false;
  NetworkSocketEvent event;
  event.connectionId = static_cast<uint32_t>(connectionId);
  event.type = EventTypeOfBits(eventBits);
  event.error = static_cast<int>(error);
  if (event.type == SOCKET_EVENT_NONE) return false;
  SocketEventQueue::Push(event);
  return true;
}

std::vector<SocketEvent> TakeSocketEvents() {
  std::vector<SocketEvent> taken;
  NetworkSocketEvent event;
  while (SocketEventQueue::Pop(event))
    taken.push_back(SocketEvent{static_cast<int>(event.connectionId), BitsOfEventType(event.type),
                                static_cast<unsigned>(event.error)});
  return taken;
}

}  // namespace qx::network
