// The world frame's time per pass group (ground, objects, characters,
// interface and the rest), summed over the frames of an interval and written
// to the client log as one line every 10 seconds while the world is shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace qx::client {

enum FramePass : int { kPassGround, kPassObjects, kPassCharacters, kPassInterface, kPassOther, kFramePassCount };

inline constexpr double kFramePassReportMs = 10000.0;

class FramePassTimes {
 public:
  using LineWriter = std::function<void(const char*)>;

  // Lines go to writer; without one, to the client log.
  explicit FramePassTimes(LineWriter writer = nullptr);

  void Add(FramePass pass, double ms);
  // Closes a frame that ended at nowMs (the injectable clock's milliseconds).
  // The first frame starts the interval; once 10 s have passed since its
  // start, writes "[FramePasses] seconds=… frames=… fps=… groundMs=…
  // objectsMs=… charactersMs=… interfaceMs=… otherMs=…" (milliseconds a
  // frame) and starts the next interval.
  void EndFrame(double nowMs);
  // Forgets the interval (the world was left): the next frame starts anew.
  void Reset();

  uint32_t Frames() const { return frames_; }
  double TotalMs(FramePass pass) const { return totals_[static_cast<size_t>(pass)]; }

 private:
  LineWriter writer_;
  std::array<double, kFramePassCount> totals_{};
  uint32_t frames_ = 0;
  double intervalStartMs_ = 0.0;
  bool started_ = false;
};

// The main scene's record.
FramePassTimes& GetWorldFramePassTimes();

}  // namespace qx::client
