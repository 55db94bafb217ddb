// The frame limiter: holds a steady cadence of one frame per period by
// sleeping until each frame's deadline on the current clock source; only the
// last fraction of a millisecond, when there is no more time to sleep, is
// spent spinning.
#pragma once

namespace qx::client {

class FrameLimiter {
 public:
  // Waits until the next deadline, one period after the previous one; returns
  // the milliseconds waited, 0 when the frame is already late.
  double WaitForNextFrame(double periodMs);
  // The deadline of the frame just waited for, on the clock source's scale; 0 before the first wait.
  double DeadlineMs() const { return deadlineMs_; }
  void Reset() { deadlineMs_ = 0.0; }

  // Below this much remaining time the limiter pauses the processor instead
  // of sleeping; otherwise it sleeps until the deadline itself. A spin of
  // this length costs about one percent of a core at 60 frames per second.
  static constexpr double kSpinWindowMs = 0.2;

 private:
  double deadlineMs_ = 0.0;
};

}  // namespace qx::client
