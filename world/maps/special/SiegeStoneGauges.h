// The build gauges of the life stones still growing: queued while the
// characters are updated, drawn and emptied by the world overlays' pass.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::world {

class CHARACTER;

struct SiegeStoneGauge {
  float point[3];  // over the stone's bounding box
  uint8_t level;   // 0..4
};

// A life stone (model 863) of build level 0..4 queues its gauge.
void QueueSiegeStoneGauge(const CHARACTER& character);
// Hands every queued gauge to draw, front first, and empties the queue.
void TakeSiegeStoneGauges(const std::function<void(const SiegeStoneGauge&)>& draw);

}  // namespace qx::world
