#include "net/SocketEvents.h"

#include <utility>

namespace qx::network {

namespace {

std::vector<SocketEvent>& Queue() {
  static std::vector<SocketEvent> queue;
  return queue;
}

bool OwnsSocketMessages(int connectionId) {
  return connectionId == kGameConnectionId ||
         (connectionId >= kFirstChatConnectionId && connectionId <= kLastChatConnectionId);
}

}  // namespace

bool PostSocketEvent(int connectionId, unsigned eventBits, unsigned error) {
  if (!OwnsSocketMessages(connectionId)) return false;
  Queue().push_back(SocketEvent{connectionId, eventBits, error});
  return true;
}

std::vector<SocketEvent> TakeSocketEvents() {
  std::vector<SocketEvent> taken;
  taken.swap(Queue());
  return taken;
}

}  // namespace qx::network
