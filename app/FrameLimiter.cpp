#include "app/FrameLimiter.h"

#include <cmath>

#include "app/ClientClock.h"

namespace qx::client {

double FrameLimiter::WaitForNextFrame(double periodMs) {
  if (!std::isfinite(periodMs) || periodMs <= 0.0) return 0.0;
  IClockSource& clock = GetClockSource();
  const double firstNow = clock.NowMs();
  double now = firstNow;

  // The deadline moves by exactly one period, so short frames do not shift
  // the cadence and a frame that ran long is caught up by the next ones.
  deadlineMs_ = (deadlineMs_ > 0.0 ? deadlineMs_ : now) + periodMs;
  if (now >= deadlineMs_) {
    if (now - deadlineMs_ > 2.0 * periodMs) deadlineMs_ = now;
    return 0.0;
  }

  // A wake-up comes a little after the deadline rather than early; that is
  // cheaper than spinning towards it, and the cadence does not drift since
  // deadlines move by whole periods. Only a wait that starts (or a signal
  // that wakes it) within the spin window pauses the processor.
  while (deadlineMs_ > now) {
    if (deadlineMs_ - now > kSpinWindowMs) {
      clock.SleepUntilMs(deadlineMs_);
    } else {
      clock.Pause();
    }
    now = clock.NowMs();
  }
  return now - firstNow;
}

}  // namespace qx::client
