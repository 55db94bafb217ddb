// The automatic reconnect window: takes over when the game-server link is
// lost in the game and reconnects to the same server.
#pragma once

namespace qx::ui {

class CNewUIReconnect {
 public:
  // The game-server link was lost; the window decides whether to reconnect.
  void OnConnectionLost() { ++connectionsLost_; }
  int ConnectionsLost() const { return connectionsLost_; }
  void Reset() { connectionsLost_ = 0; }

 private:
  int connectionsLost_ = 0;
};

// The reconnect window of the window system.
CNewUIReconnect* GetReconnectWindow();

}  // namespace qx::ui
