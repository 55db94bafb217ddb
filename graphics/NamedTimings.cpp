#include "graphics/NamedTimings.h"

#include <cstring>

#include "app/FrameProfiler.h"

namespace qx::client::graphics {

// The stage table's `used` byte is the time flag: the spike report lists only
// entries that received a time.
void AccumulateNamedTiming(const char* name, double value, uint8_t timeFlag) {
  if (!name) return;
  auto& table = GetFrameStageTable();
  for (FrameStageEntry& entry : table) {
    if (!entry.label) break;
    if (entry.label == name) {
      entry.totalMs += value;
      entry.used = entry.used || timeFlag != 0;
      return;
    }
  }
  for (FrameStageEntry& entry : table) {
    if (!entry.label) {
      entry.label = name;
      entry.totalMs = value;
      entry.used = timeFlag != 0;
      return;
    }
    if (std::strcmp(entry.label, name) == 0) {
      entry.totalMs += value;
      entry.used = entry.used || timeFlag != 0;
      return;
    }
  }
}

void AccumulateWhileProfiling(const char* name, double value, uint8_t timeFlag) {
  if (GetFrameProfilerConfig().enabled) AccumulateNamedTiming(name, value, timeFlag);
}

}  // namespace qx::client::graphics
