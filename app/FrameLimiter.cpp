#include "app/FrameLimiter.h"

#include <algorithm>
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

double FrameLimiter::WaitForFramesOrInput(double periodMs, int frames, InputWait waitForInput) {
  if (frames <= 1 || waitForInput == nullptr || !std::isfinite(periodMs) || periodMs <= 0.0)
    return WaitForNextFrame(periodMs);
  IClockSource& clock = GetClockSource();
  const double firstNow = clock.NowMs();
  const double next = (deadlineMs_ > 0.0 ? deadlineMs_ : firstNow) + periodMs;
  if (firstNow >= next) return WaitForNextFrame(periodMs);
  const double last = next + static_cast<double>(frames - 1) * periodMs;
  // The input wait counts whole milliseconds: it runs to the first whole
  // millisecond at or past the last deadline, so a wait without input is the
  // frame's one wake-up. Ending short of the deadline would leave the
  // limiter's own sleep a second one for the last fraction of a millisecond;
  // a frame that starts under a millisecond late keeps the cadence, whose
  // deadlines move by whole periods.
  const double blockMs = std::ceil(last - firstNow);
  const bool input = blockMs >= 1.0 && waitForInput(static_cast<int>(blockMs));
  double target = last;
  if (input) {
    const double now = clock.NowMs();
    const double periods = now > next ? std::ceil((now - next) / periodMs) : 0.0;
    target = std::min(last, next + periods * periodMs);
  }
  deadlineMs_ = target - periodMs;
  WaitForNextFrame(periodMs);
  return clock.NowMs() - firstNow;
}

}  // namespace qx::client
