// The build gauges over the siege world's growing life stones, drawn with
// the world's overlays, under the windows.
#pragma once

namespace qx::game {

// Every queued life stone gauge as a small bar under its stone's screen
// point, kept on the screen; the queue is empty afterwards.
void DrawSiegeStoneGauges();

}  // namespace qx::game
