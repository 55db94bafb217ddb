// The equipment power notice over the hero: the value and its label rise
// and fade over one and a half seconds, then the notice switches itself off.
#pragma once

#include <cstdint>


namespace qx::ui::overhead {

inline constexpr double kPowerPopupSeconds = 1.5;

// The notice's fade at t seconds since its start: 1 - t / 1.5.
float PowerPopupAlpha(double seconds);
// Draws the hero's notice while it is shown (now in monotonic milliseconds,
// the clock of its start time); switches it off once its time is up.
void RenderPowerPopup(double nowMs);

}  // namespace qx::ui::overhead
