// A period test that reports at its first use, then once the period has
// passed since the call that followed a report. Each user keeps its own.
#pragma once

#include <cstdint>

namespace qx::world {

struct OneShotTimer {
  bool used = false;
  bool restartNext = false;
  uint32_t start = 0;
  bool Elapsed(uint32_t now, uint32_t periodMs) {
    if (!used) {
      used = true;
      restartNext = true;
      return true;
    }
    if (restartNext) {
      restartNext = false;
      start = now;
      return false;
    }
    if (now - start < periodMs) return false;
    restartNext = true;
    return true;
  }
};

}  // namespace qx::world
