/*
 * Hands each chat-server packet to the single handler set last, which lives in a function-local
 * static; while none is set, packets are dropped silently.
 */
#include "net/answers/ChatServerDispatcher.h"

#include <utility>

namespace qx::network {

namespace {
ChatServerPacketHandler& Handler() {
  static ChatServerPacketHandler handler;
  return handler;
}
}  // namespace

// No chat-server answer is handled yet.
void DispatchChatServerPacket(int chatWindowId, int head, const uint8_t* frame) {
  if (Handler()) Handler()(chatWindowId, head, frame);
}

void SetChatServerPacketHandler(ChatServerPacketHandler handler) { Handler() = std::move(handler); }

}  // namespace qx::network
