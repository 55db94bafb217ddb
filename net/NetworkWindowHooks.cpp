/*
 * Keeps the one table of window callbacks and wraps each in a call that first tests for null, so
 * network code can call them before any window has registered.
 */
#include "net/NetworkWindowHooks.h"

namespace qx::network {

NetworkWindowHooks& GetNetworkWindowHooks() {
  static NetworkWindowHooks hooks;
  return hooks;
}

bool NetworkWindowHooksRegistered() {
  const NetworkWindowHooks& hooks = GetNetworkWindowHooks();
  return hooks.addSystemLine != nullptr || hooks.gameLinkLost != nullptr || hooks.chatRooms != nullptr;
}

void AddNetworkSystemLine(const std::string& text) {
  if (auto* hook = GetNetworkWindowHooks().addSystemLine) hook(text);
}

void ReportGameLinkLost() {
  if (auto* hook = GetNetworkWindowHooks().gameLinkLost) hook();
}

const std::map<int, ChatRoomConnection>* NetworkChatRooms() {
  auto* hook = GetNetworkWindowHooks().chatRooms;
  // Null stands for an unset hook as well as for no room map.
  return hook != nullptr ? hook() : nullptr;
}

}  // namespace qx::network
