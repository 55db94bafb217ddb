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

  while (deadlineMs_ > now) {
    const double remaining = deadlineMs_ - now;
    if (remaining > kSleepThresholdMs) {
      clock.SleepUntilMs(deadlineMs_ - kSleepMarginMs);
    } else if (remaining > kYieldThresholdMs) {
      clock.YieldSlice();
    } else {
      clock.Pause();
    }
    now = clock.NowMs();
  }
  return now - firstNow;
}

}  // namespace qx::client
