/*
 * Gates ticks by the client clock's elapsed time; a last tick of 0 marks a clock not yet started.
 */
#include "framework/providers/ProviderCountdown.h"

#include "app/ClientClock.h"

namespace qx::framework {

bool ProviderCountdown::Due() {
  if (!(tickIntervalMs > 0.0)) return false;
  const double now = client::runtime::GetClockService().ElapsedMs();
  if (lastTickMs == 0.0) lastTickMs = now;
  if (now - lastTickMs < tickIntervalMs) return false;
  // Counts from now: a 3500 ms gap yields one tick, not three.
  lastTickMs = now;
  return true;
}

void ProviderCountdown::Restart(double intervalMs) {
  tickIntervalMs = intervalMs;
  lastTickMs = 0.0;
}

}  // namespace qx::framework
