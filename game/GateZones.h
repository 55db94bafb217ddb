// The gate entrances of the current world: while the hero stands still inside
// one, and the gate's rules allow it, the hero control asks the server to
// move it through. The sender of the gate move keeps the pending flag and
// the wait after a move between worlds 0 and 30.
#pragma once

namespace qx::game {

// Once per hero-control frame.
void CheckGateZones();
// The gate move request (the teleport request with the gate's index);
// refused (false) while a gate move is pending or sooner than 3000 ms after
// the last move between worlds 0 and 30.
bool SendRequestGateMove(int gate);
// Forgets the pending move and the last 0-30 move time (a new session, tests).
void ResetGateMoveState();

inline constexpr int kGateRefusalWaitFrames = 50;
inline constexpr unsigned kZeroThirtyMoveWaitMs = 3000;

}  // namespace qx::game
