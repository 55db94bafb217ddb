// The keep-alive check request the main window's timer sends on the game
// connection once that connection is up.
#pragma once

namespace qx::network {

// Sends the keep-alive check; nothing while the connection is not ready.
void SendCheck();
// Set once the game connection is up, cleared when it closes.
void SetKeepAliveReady(bool ready);
bool IsKeepAliveReady();

}  // namespace qx::network
