// The world frame's time per pass group (ground, objects, characters,
// interface and the rest of the frame), taken from the frame profiler's
// sections (terrain, objects, chars, ui) and its frame time: the main scene
// runs each phase and pass inside its group's section and marks the frames it
// draws; the profiler's report hands every closed frame over, and once 10
// seconds of world frames have passed one line goes to the client log.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/FrameProfiler.h"

namespace qx::client {

enum FramePass : int { kPassGround, kPassObjects, kPassCharacters, kPassInterface, kPassOther, kFramePassCount };

inline constexpr double kFramePassReportMs = 10000.0;

// The profiler section a group's phases and passes run in; kNoProfileSection
// (no section of their own) for the rest.
int FramePassSection(FramePass pass);

class FramePassTimes {
 public:
  using LineWriter = std::function<void(const char*)>;
  using Accumulators = std::array<double, kFrameAccumulatorCount>;

  // Lines go to writer; without one, to the client log.
  explicit FramePassTimes(LineWriter writer = nullptr);

  // The frame now being drawn shows the world.
  void MarkWorldFrame() { worldFrame_ = true; }
  // The profiler closed a frame at nowMs; accumulators are its record's as
  // they stand. A world frame adds what the sections and the frame time grew
  // by since the previous close; the first one starts the interval. Once 10 s
  // have passed since its start, writes "[FramePasses] seconds=… frames=…
  // fps=… groundMs=… objectsMs=… charactersMs=… interfaceMs=… otherMs=…"
  // (milliseconds a frame) and starts the next interval.
  void CloseFrame(const Accumulators& accumulators, double nowMs);
  // The profiler emptied its accumulators (its own report was written).
  void AccumulatorsCleared() { seen_.fill(0.0); }
  // Forgets the interval (the world was entered anew): the next world frame
  // starts it.
  void Reset();

  uint32_t Frames() const { return frames_; }
  double TotalMs(FramePass pass) const { return totals_[static_cast<size_t>(pass)]; }

 private:
  LineWriter writer_;
  Accumulators seen_{};
  std::array<double, kFramePassCount> totals_{};
  uint32_t frames_ = 0;
  double intervalStartMs_ = 0.0;
  bool started_ = false;
  bool worldFrame_ = false;
};

// The process's record, fed by the profiler's report.
FramePassTimes& GetWorldFramePassTimes();

}  // namespace qx::client
