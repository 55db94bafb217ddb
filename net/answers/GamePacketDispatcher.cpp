#include "net/answers/GamePacketDispatcher.h"

#include <utility>

namespace qx::network {

namespace {
GamePacketHandler g_handler;
}  // namespace

// No answer handler exists yet: every frame is taken as well-formed.
int DispatchGamePacket(int head, const uint8_t* frame, int size, bool enciphered) {
  if (g_handler) return g_handler(head, frame, size, enciphered);
  return 1;
}

void SetGamePacketHandler(GamePacketHandler handler) { g_handler = std::move(handler); }

}  // namespace qx::network
