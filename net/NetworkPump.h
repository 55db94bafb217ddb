// The per-frame network step of the main loop: completes or fails pending
// connects and reports readiness, hands every queued socket event to the
// handler of its connection, then runs the automatic retry and the receive
// path of the game link and of every chat link.
#pragma once

namespace qx::network {

// One frame of network work. May let qx::startup::Canceled pass when the
// client quits meanwhile.
void PumpNetwork();
// Poll with time-out 0 on the game link, then on every chat link (the chat
// connection registry's CChatConnectionRegistry::PollAll is this walk).
void PollConnections();
// The retry step, then the received frames of the game link and of every chat room.
void ProcessReceivedPacketQueues();

// Replaces the pump's work with another step (tests); null puts the pump back.
using NetworkPumpStep = void (*)();
void SetNetworkPumpStep(NetworkPumpStep step);

}  // namespace qx::network
