/*
 * Sums values by name in the frame profiler's stage table, where used entries come first and the
 * first null label ends them. StageTimer feeds it the time between successive marks.
 */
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
    // Comparing pointers first spares the string comparison when a call site passes the same
    // literal again; the second pass finds equal text at another address.
    if (entry.label == name) {
      entry.totalMs += value;
      entry.used = entry.used || timeFlag != 0;
      return;
    }
  }
  for (FrameStageEntry& entry : table) {
    if (!entry.label) {
      // The pointer is stored, not the text, so the name must outlive the entry. With the table
      // full, a new name is dropped silently.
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

StageTimer::StageTimer() : enabled_(GetFrameProfilerConfig().enabled) {
  if (enabled_) lastNs_ = ProfilerNowNs();
}

void StageTimer::Mark(const char* stage) {
  if (!enabled_) return;
  const int64_t now = ProfilerNowNs();
  // Nanoseconds become milliseconds: 2,500,000 gives 2.5.
  AccumulateNamedTiming(stage, static_cast<double>(now - lastNs_) / 1e6, 1);
  lastNs_ = now;
}

}  // namespace qx::client::graphics
