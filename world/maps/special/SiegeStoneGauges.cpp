#include "world/maps/special/SiegeStoneGauges.h"

#include <deque>

#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

constexpr int kLifeStone = 863;
constexpr int kBuilt = 5;
// More than a frame's worth of stones means no notice pass drained them.
constexpr size_t kMostQueued = 400;

std::deque<SiegeStoneGauge>& Queue() {
  static std::deque<SiegeStoneGauge> queue;
  return queue;
}

}  // namespace

void QueueSiegeStoneGauge(const CHARACTER& c) {
  const OBJECT& o = c.Object;
  // The server sends the build level as the character's counter.
  if (o.Type != kLifeStone || c.SiegeCounter >= kBuilt) return;
  if (Queue().size() >= kMostQueued) Queue().pop_front();
  Queue().push_back({{o.Position[0], o.Position[1], o.Position[2] + o.BoundingBoxMax[2] + 100.0f}, c.SiegeCounter});
}

void TakeSiegeStoneGauges(const std::function<void(const SiegeStoneGauge&)>& draw) {
  std::deque<SiegeStoneGauge>& queue = Queue();
  while (!queue.empty()) {
    const SiegeStoneGauge gauge = queue.front();
    queue.pop_front();
    if (draw) draw(gauge);
  }
}

}  // namespace qx::world
