/*
 * Keeps planned node levels apart from the levels the server applied. Edits change only the local
 * plan; confirming turns the difference into a queue of node ids, and Update sends these one at a
 * time as chat lines. Costs and remaining points are worked out from the shared state on each
 * call, so they follow a new state at once. Update has to keep running: it expires the
 * redistribution confirmation, drains the queue and then brings the plan back to the server's
 * levels.
 */
#include "ui/soul/SoulPointsPlan.h"

#include <algorithm>
#include <cstdio>

#include "app/ClientClock.h"
#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"

namespace qx::ui::soul {

namespace {

const SoulNode& NodeAt(int n) { return GetSoulPointsState().nodes[static_cast<size_t>(n)]; }

// Levels count from 1 and costs from 0, so costs[level - 1] is the price of reaching level: going
// from 1 to 3 adds costs[1] and costs[2]. When to is not above from the sum is 0, never a refund.
int64_t CostOfLevels(const SoulNode& node, int from, int to) {
  int64_t sum = 0;
  for (int level = std::max(from, 0) + 1; level <= std::min(to, kSoulNodeLevels); ++level) sum += node.costs[level - 1];
  return sum;
}

uint32_t Now() { return client::GetClientTickCount(); }

}  // namespace

int SoulPlanNodeCount() {
  return std::min(static_cast<int>(GetSoulPointsState().nodes.size()), kSoulPlanNodes);
}

int64_t SoulPointsPlan::PendingCost() const {
  int64_t sum = 0;
  for (int n = 0; n < SoulPlanNodeCount(); ++n) sum += CostOfLevels(NodeAt(n), NodeAt(n).level, planned_[n]);
  return sum;
}

int64_t SoulPointsPlan::AvailablePoints() const { return GetSoulPointsState().freePoints - PendingCost(); }

// Climbs from the planned level, whose cost AvailablePoints has already taken off. With level 1
// planned, 5 points left, costs[1] = 2 and costs[2] = 4, it reaches level 2, keeps 3 points and
// stops there.
int SoulPointsPlan::MaxAffordableLevel(int n) const {
  if (n < 0 || n >= SoulPlanNodeCount()) return 0;
  const SoulNode& node = NodeAt(n);
  int64_t points = AvailablePoints();
  int level = planned_[n];
  while (level < kSoulNodeLevels && points >= node.costs[level]) {
    points -= node.costs[level];
    ++level;
  }
  return level;
}

void SoulPointsPlan::Resync() {
  const int count = SoulPlanNodeCount();
  // Entries past the state's node count become 0, so a shorter node list leaves no old plan
  // behind.
  for (int n = 0; n < kSoulPlanNodes; ++n) planned_[n] = n < count ? std::clamp(NodeAt(n).level, 0, 3) : 0;
  syncedVersion_ = GetSoulPointsState().version;
}

bool SoulPointsPlan::Edit(int n, SoulEdit edit) {
  if (n < 0 || n >= SoulPlanNodeCount()) return false;
  const int applied = std::clamp(NodeAt(n).level, 0, 3);
  const int before = planned_[n];
  switch (edit) {
    case SoulEdit::Revert: planned_[n] = applied; break;
    // The applied level is the floor: only steps that are still unconfirmed can be taken back.
    case SoulEdit::StepDown: planned_[n] = std::max(applied, before - 1); break;
    case SoulEdit::StepUp: planned_[n] = MaxAffordableLevel(n) > before ? before + 1 : before; break;
    case SoulEdit::Maximum: planned_[n] = MaxAffordableLevel(n); break;
  }
  return planned_[n] != before;
}

bool SoulPointsPlan::ConfirmPlan() {
  if (Applying()) return false;
  // One id is queued per missing level: a node applied at 1 and planned at 3 is queued twice.
  for (int n = 0; n < SoulPlanNodeCount(); ++n)
    for (int level = NodeAt(n).level + 1; level <= std::min(planned_[n], kSoulNodeLevels); ++level)
      queue_.push_back(NodeAt(n).id);
  // Outlasts the queue, so Applying() keeps refusing a second plan until Update has seen the
  // result or given up waiting.
  sending_ = !queue_.empty();
  if (sending_) ClientLogWrite("[SOUL] plan of %d step(s) confirmed\r\n", static_cast<int>(queue_.size()));
  return sending_;
}

void SoulPointsPlan::ClickRedistribution() {
  if (resetConfirmTick_ == 0) {
    // Tick 0 means not armed, so a clock reading of 0 is stored as 1.
    resetConfirmTick_ = std::max<uint32_t>(Now(), 1);
    return;
  }
  resetConfirmTick_ = 0;
  ClientLogWrite("[SOUL] redistribution asked\r\n");
  network::SendRequestChat("/soul reset");
}

void SoulPointsPlan::Open() {
  resetConfirmTick_ = 0;
  Resync();
  network::SendRequestChat("/soul");
}

void SoulPointsPlan::Restart() {
  queue_.clear();
  sending_ = false;
  resetConfirmTick_ = 0;
  Resync();
}

void SoulPointsPlan::Update() {
  const uint32_t now = Now();
  const SoulPointsState& state = GetSoulPointsState();
  // Unsigned subtraction gives the right age even when the tick counter has wrapped past zero.
  if (resetConfirmTick_ != 0 && now - resetConfirmTick_ > kSoulResetConfirmMs) resetConfirmTick_ = 0;
  if (!queue_.empty()) {
    if (now - lastSendTick_ < kSoulSendGapMs) return;
    char line[40];
    std::snprintf(line, sizeof line, "/soul add %d", queue_.front());
    // While the flood counter or the repeat rule would keep the line back
    // it stays first in the queue and waits, unsent, for a later frame.
    if (network::ChatLineHeldBack(line)) return;
    // With the counter at rest a refusal is one of the sender's own rules,
    // which no retry would pass.
    const bool floodMayHold = network::ChatFloodCounter() > 0;
    if (network::SendRequestChat(line)) {
      ClientLogWrite("[SOUL] %s sent\r\n", line);
    } else if (floodMayHold) {
      // Neither the queue nor lastSendTick_ has changed, so the next Update tries the same step
      // again.
      return;
    } else {
      ClientLogWrite("[SOUL] %s refused by the chat sender: dropped\r\n", line);
    }
    // Reached by sent and dropped steps alike, so a refused line cannot block those behind it.
    queue_.pop_front();
    lastSendTick_ = now;
    // Overwritten at each step, so the wait below compares with the version seen at the last one.
    sentVersion_ = state.version;
    return;
  }
  if (sending_) {
    if (state.version == sentVersion_ && now - lastSendTick_ <= kSoulApplyWaitMs) return;
    sending_ = false;
    Resync();
    ClientLogWrite("[SOUL] plan applied: %d free point(s)\r\n", state.freePoints);
    return;
  }
  // The returns above keep this from running while a plan is being applied, so states arriving
  // between steps do not overwrite it. Otherwise a new state discards unconfirmed edits.
  if (state.version != syncedVersion_) Resync();
}

}  // namespace qx::ui::soul
