// What the transport and the requests need of the windows above them. The
// network floor cannot include the windows, so each need is a callback here
// that the window floor fills (ui::RegisterNetworkWindowHooks, which the
// boot's wiring calls); an unset callback does nothing and gives a neutral
// answer. Tests register the windows' hooks, or fakes, the same way.
#pragma once

#include <map>
#include <string>

namespace qx::network {

class CWsctlc;

// One chat room: its number, its link (connection id 256 + slot) and the id
// of its chat window.
struct ChatRoomConnection {
  int roomNumber = 0;
  CWsctlc* connection = nullptr;
  int chatWindowId = 0;
};

struct NetworkWindowHooks {
  // Adds a system line to the chat log.
  void (*addSystemLine)(const std::string& text) = nullptr;
  // The game-server link was lost in the game: the reconnect window takes over.
  void (*gameLinkLost)() = nullptr;
  // The chat rooms by room number; null while there is no window manager.
  const std::map<int, ChatRoomConnection>* (*chatRooms)() = nullptr;
};

// The one table of the process.
NetworkWindowHooks& GetNetworkWindowHooks();
// True while any hook is set.
bool NetworkWindowHooksRegistered();

// Calls the hooks that are set.
void AddNetworkSystemLine(const std::string& text);
void ReportGameLinkLost();
const std::map<int, ChatRoomConnection>* NetworkChatRooms();

}  // namespace qx::network
