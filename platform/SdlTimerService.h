// Window timers for the SDL message loop: each pass of the loop checks them
// against a monotonic millisecond clock and posts WM_TIMER for the due ones.
// It stands where the Windows build has `Win32TimerService`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/PlatformServices.h"

namespace qx::client::platform {

class SdlTimerService final : public ITimerService {
 public:
  using Clock = std::function<uint64_t()>;

  // An empty clock means SDL's millisecond tick counter.
  explicit SdlTimerService(Clock clock = {});

  // The window that receives the timer messages; null stops them.
  void SetWindow(NativeWindow* window) { window_ = window; }
  NativeWindow* Window() const { return window_; }

  // Starts or restarts a timer (intervals below 10 ms count as 10, as on
  // Windows); the first message comes one interval from now.
  void SetTimer(unsigned id, unsigned intervalMs) override;
  void KillTimer(unsigned id) override;

  // Posts one WM_TIMER (wParam = id) for each due timer, however late it is,
  // and makes it due again one interval from now.
  void PostDueTimers();

  bool HasTimer(unsigned id) const { return timers_.count(id) != 0; }

 private:
  struct Timer {
    uint64_t intervalMs = 0;
    uint64_t dueMs = 0;
  };

  uint64_t Now() const;

  Clock clock_;
  NativeWindow* window_ = nullptr;
  std::map<unsigned, Timer> timers_;
};

}  // namespace qx::client::platform
