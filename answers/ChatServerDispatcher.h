// The chat-server dispatcher: hands every frame of a chat-room link to the
// answer handler of its head code for that room's chat window.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::network {

// Dispatches one plain frame of the chat link of the window.
void DispatchChatServerPacket(int chatWindowId, int head, const uint8_t* frame);

// Takes every frame in place of the answer handlers; empty puts them back.
using ChatServerPacketHandler = std::function<void(int chatWindowId, int head, const uint8_t* frame)>;
void SetChatServerPacketHandler(ChatServerPacketHandler handler);

}  // namespace qx::network
