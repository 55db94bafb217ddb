// The game's socket client: the one connection to the game server.
#pragma once

namespace qx::network {

class CNetworkSocketClient {
 public:
  // Closes the game connection; true when there was none to close.
  bool Close();
};

// The process-wide socket client.
CNetworkSocketClient& GetSocketClient();

}  // namespace qx::network
