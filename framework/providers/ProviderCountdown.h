// The countdown clock of the timed providers: at most one second comes off
// every running countdown per tick interval, and only while a reader ticks.
#pragma once

#include <cstdint>

namespace qx::framework {

class ProviderCountdown {
 public:
  // True when the interval has passed since the last accepted tick (the
  // first reading only starts the clock).
  bool Due();
  void Restart(double intervalMs);

  // Takes one second off a countdown above 0; true when it changed.
  static bool Step(int32_t& seconds) {
    if (seconds <= 0) return false;
    --seconds;
    return true;
  }

 private:
  double tickIntervalMs = 1000.0;
  double lastTickMs = 0.0;
};

}  // namespace qx::framework
