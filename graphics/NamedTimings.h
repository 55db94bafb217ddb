// Named timings and counters of the renderer's hot loops, added to the frame
// profiler's stage table that the frame reports read and reset.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// Adds value to the entry named name: milliseconds with timeFlag 1, a count
// with timeFlag 0. Pass the same string constant every time: names are found
// by pointer first. Dropped when the table holds 192 other names.
void AccumulateNamedTiming(const char* name, double value, uint8_t timeFlag);

}  // namespace qx::client::graphics
