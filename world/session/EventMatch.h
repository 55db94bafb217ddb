// The event match of the current world and the one before it (kept one
// world change longer, for a result that arrives after the move): the
// event's running state, its last state frame and its result. A state of
// 17 to 20 holds until another of 17 to 20 or 0 replaces it; each accepted
// change records when it happened. The event HUD and result panels read it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qx::world {

struct EventMatchResult {
  int first = 0;   // byte 4 of the result frame
  int second = 0;  // byte 3
  int third = 0;   // byte 3 again
  std::vector<uint8_t> records;  // the frame from byte 5 on
};

class EventMatch {
 public:
  explicit EventMatch(int world) : world_(world) {}

  int World() const { return world_; }
  int State() const { return state_; }
  uint32_t StateChangedAt() const { return changedAt_; }
  // False when a held state (17 to 20) keeps the new one out.
  bool SetState(int state, uint32_t nowMs);
  // The hero died in the event: the state goes back to -1 (not yet known).
  void ResetForHeroDeath() { state_ = -1; }
  void TakeStateFrame(std::span<const uint8_t> frame) { stateFrame_.assign(frame.begin(), frame.end()); }
  const std::vector<uint8_t>& StateFrame() const { return stateFrame_; }
  void TakeResult(EventMatchResult result) { result_ = std::move(result); hasResult_ = true; }
  bool HasResult() const { return hasResult_; }
  const EventMatchResult& Result() const { return result_; }

 private:
  int world_;
  int state_ = 0;
  uint32_t changedAt_ = 0;
  std::vector<uint8_t> stateFrame_;
  EventMatchResult result_;
  bool hasResult_ = false;
};

// Null until the first world is entered.
EventMatch* CurrentEventMatch();
EventMatch* PreviousEventMatch();
// The world's match becomes the current one, the current one the previous.
void CreateEventMatchForWorld(int world);
// Both matches gone (log-out, tests).
void ClearEventMatches();

}  // namespace qx::world
