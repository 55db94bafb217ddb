/*
 * Keeps timers by id with an interval and an absolute due time, and posts WM_TIMER for the due
 * ones when the loop asks. Without a window, setting, killing and posting do nothing.
 */
#include "platform/SdlTimerService.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {

namespace {

constexpr unsigned kMinimumIntervalMs = 10;
constexpr unsigned kMaximumIntervalMs = 0x7FFFFFFF;

}  // namespace

SdlTimerService::SdlTimerService(Clock clock) : clock_(std::move(clock)) {}

uint64_t SdlTimerService::Now() const { return clock_ ? clock_() : SDL_GetTicks64(); }

void SdlTimerService::SetTimer(unsigned id, unsigned intervalMs) {
  if (window_ == nullptr) return;
  const unsigned interval = std::clamp(intervalMs, kMinimumIntervalMs, kMaximumIntervalMs);
  timers_[id] = Timer{interval, Now() + interval};
}

void SdlTimerService::KillTimer(unsigned id) {
  if (window_ == nullptr) return;
  // Only the map entry goes; a WM_TIMER already posted is not withdrawn.
  timers_.erase(id);
}

void SdlTimerService::PostDueTimers() {
  if (window_ == nullptr || timers_.empty()) return;
  const uint64_t now = Now();
  for (auto& [id, timer] : timers_) {
    if (now < timer.dueMs) continue;
    PostWindowMessage(window_, WM_TIMER, id, 0);
    // Counted from now, not from the old due time: a 100 ms timer due at 1000 but checked at 1350
    // posts once and is next due at 1450.
    timer.dueMs = now + timer.intervalMs;
  }
}

}  // namespace qx::client::platform
