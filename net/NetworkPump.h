// The per-frame network step of the main loop.
#pragma once

namespace qx::network {

// Polls the connections, hands them their queued socket events and processes
// the received packets. May let qx::startup::Canceled pass when the client
// quits meanwhile.
void PumpNetwork();

// The connection layer installs its per-frame step here; without one the
// pump does nothing.
using NetworkPumpStep = void (*)();
void SetNetworkPumpStep(NetworkPumpStep step);

}  // namespace qx::network
