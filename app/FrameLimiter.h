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
  // Waits through up to `frames` periods a frame stands without needing the
  // frames between: to the last of their deadlines, unless waitForInput
  // (handed the whole milliseconds it may block) reports input first; the
  // wait then ends on the first deadline of the cadence after the input, so
  // input is answered on the next frame as ever. One frame, no input wait or
  // a late frame wait as WaitForNextFrame does; returns the milliseconds waited.
  using InputWait = bool (*)(int timeoutMs);
  double WaitForFramesOrInput(double periodMs, int frames, InputWait waitForInput);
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
