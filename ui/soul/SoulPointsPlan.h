// The player's soul point plan over the server's state: planned levels of
// the first sixteen nodes, the points they spend, the two-click
// redistribution and the queue that applies a confirmed plan as one
// "/soul add" chat line per level step, 300 ms or more apart and each one
// held until the chat sender's flood rule lets it through. After the queue
// drains the plan waits for a new state (or three seconds) and follows it.
#pragma once

#include <cstdint>
#include <deque>

#include "ui/soul/SoulPointsState.h"

namespace qx::ui::soul {

inline constexpr uint32_t kSoulSendGapMs = 300;
inline constexpr uint32_t kSoulApplyWaitMs = 3000;
inline constexpr uint32_t kSoulResetConfirmMs = 4000;

enum class SoulEdit { Revert, StepDown, StepUp, Maximum };

class SoulPointsPlan {
 public:
  int Planned(int n) const { return n >= 0 && n < kSoulPlanNodes ? planned_[n] : 0; }
  // The points the plan spends above the applied levels, and what is left.
  int64_t PendingCost() const;
  int64_t AvailablePoints() const;
  int MaxAffordableLevel(int n) const;
  // Planned levels back to the applied ones; the version is remembered.
  void Resync();
  // True when the planned level changed.
  bool Edit(int n, SoulEdit edit);
  // Queues the plan (ignored while one is being applied); true when queued.
  bool ConfirmPlan();
  void CancelPlan() { Resync(); }
  // First click arms the confirmation, a second sends "/soul reset".
  void ClickRedistribution();
  bool ResetPending() const { return resetConfirmTick_ != 0; }
  // The window opens: the confirmation dropped, the plan resynchronised
  // and "/soul" asks for a fresh state.
  void Open();
  // The character list came: queue, applying and confirmation dropped.
  void Restart();
  // Every frame, also while hidden.
  void Update();

  bool Applying() const { return sending_ || !queue_.empty(); }
  size_t QueuedSteps() const { return queue_.size(); }

 private:
  int planned_[kSoulPlanNodes] = {};
  uint32_t syncedVersion_ = 0;
  uint32_t resetConfirmTick_ = 0;
  std::deque<int> queue_;
  uint32_t lastSendTick_ = 0;
  bool sending_ = false;
  uint32_t sentVersion_ = 0;
};

// The nodes that take part: the first sixteen of the state.
int SoulPlanNodeCount();

}  // namespace qx::ui::soul
