// The off-PvP countdown in the top left corner: the seconds the server gave,
// less the whole seconds since they arrived, as "OFFPVP  hh:mm:ss" on a dark
// box, red in the last minute; nothing once they have run out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::ui::map {

struct OffPvpState {
  int32_t seconds = 0;       // at arrival, never below 0
  uint32_t arrivalTime = 0;  // the client tick count of the arrival
};

// The state the receive handler keeps; the boot registers the reader, and
// without one no countdown runs.
void SetOffPvpSource(std::function<OffPvpState()> source);

// The seconds left at the tick count now; 0 when none are left.
int32_t OffPvpSecondsLeft(const OffPvpState& state, uint32_t now);
// "OFFPVP  %02d:%02d:%02d" of the seconds.
std::string FormatOffPvp(int32_t seconds);

void RenderOffPvpTimer();

}  // namespace qx::ui::map
