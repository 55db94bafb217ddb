// Named timings and counters of the renderer's hot loops, added to the frame
// profiler's stage table that the frame reports read and reset.
#pragma once

#include <chrono>
#include <cstdint>

namespace qx::client::graphics {

// Adds value to the entry named name: milliseconds with timeFlag 1, a count
// with timeFlag 0. Pass the same string constant every time: names are found
// by pointer first. Dropped when the table holds 192 other names.
void AccumulateNamedTiming(const char* name, double value, uint8_t timeFlag);

// AccumulateNamedTiming, only while the frame profiler is enabled.
void AccumulateWhileProfiling(const char* name, double value, uint8_t timeFlag);

// Steady-clock milliseconds since start.
inline double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Adds the milliseconds of its scope to a named timing (flag 1) on every way
// out, while the frame profiler is enabled.
class NamedTimingScope {
 public:
  explicit NamedTimingScope(const char* name) : name_(name), start_(std::chrono::steady_clock::now()) {}
  ~NamedTimingScope() { AccumulateWhileProfiling(name_, Elapsed(), 1); }
  NamedTimingScope(const NamedTimingScope&) = delete;
  NamedTimingScope& operator=(const NamedTimingScope&) = delete;
  double Elapsed() const { return MsSince(start_); }

 private:
  const char* name_;
  std::chrono::steady_clock::time_point start_;
};

// Times the stretches between marks into the named timings (flag 1), for a
// run of steps that each want their own name; reads no clock while the frame
// profiler is off.
class StageTimer {
 public:
  StageTimer();
  // Adds the milliseconds since the last mark (or the start) to the name.
  void Mark(const char* stage);

 private:
  bool enabled_;
  int64_t lastNs_ = 0;
};

}  // namespace qx::client::graphics
