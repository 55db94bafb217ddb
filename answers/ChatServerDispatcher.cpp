/*
 * Passes each frame to the handler that was set, or to ReceiveChatServerPacket when there is none.
 */
#include "answers/ChatServerDispatcher.h"

#include <utility>

#include "answers/ChatRoomAnswers.h"

namespace qx::network {

namespace {
ChatServerPacketHandler& Handler() {
  // Built on first use, so a handler can be set even during static initialisation.
  static ChatServerPacketHandler handler;
  return handler;
}
}  // namespace

void DispatchChatServerPacket(int chatWindowId, int head, const uint8_t* frame) {
  if (Handler()) {
    Handler()(chatWindowId, head, frame);
    return;
  }
  ReceiveChatServerPacket(chatWindowId, head, frame);
}

void SetChatServerPacketHandler(ChatServerPacketHandler handler) { Handler() = std::move(handler); }

}  // namespace qx::network
