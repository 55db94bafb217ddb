// The frame limiter: holds a steady cadence of one frame per period by
// sleeping until each frame's deadline on the current clock source.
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

  // Below this much remaining time the limiter stops sleeping and yields.
  static constexpr double kSleepThresholdMs = 0.7;
  // A sleep aims this far before the deadline, since wake-ups come late.
  static constexpr double kSleepMarginMs = 0.5;
  // Below this much remaining time the limiter only pauses the processor.
  static constexpr double kYieldThresholdMs = 0.2;

 private:
  double deadlineMs_ = 0.0;
};

}  // namespace qx::client
