/*
 * Holds the current and previous matches in two function-local static slots that own them, and
 * guards each match's state changes.
 */
#include "world/session/EventMatch.h"

#include <utility>

namespace qx::world {

namespace {

constexpr int kFirstHeldState = 17;
constexpr int kLastHeldState = 20;

bool IsHeld(int state) { return state >= kFirstHeldState && state <= kLastHeldState; }

std::unique_ptr<EventMatch>& Current() {
  static std::unique_ptr<EventMatch> match;
  return match;
}
std::unique_ptr<EventMatch>& Previous() {
  static std::unique_ptr<EventMatch> match;
  return match;
}

}  // namespace

bool EventMatch::SetState(int state, uint32_t nowMs) {
  // From 18, a request for 5 is refused and the recorded time stays; 19 or 0 goes through.
  if (IsHeld(state_) && !IsHeld(state) && state != 0) return false;
  state_ = state;
  changedAt_ = nowMs;
  return true;
}

EventMatch* CurrentEventMatch() { return Current().get(); }
EventMatch* PreviousEventMatch() { return Previous().get(); }

void CreateEventMatchForWorld(int world) {
  // This destroys the older previous match, so pointers to it end here.
  Previous() = std::move(Current());
  Current() = std::make_unique<EventMatch>(world);
}

void ClearEventMatches() {
  Current().reset();
  Previous().reset();
}

}  // namespace qx::world
