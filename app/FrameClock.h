// The frame clock: measures each frame, turns frame time into 40 ms logic
// ticks and a tick factor, and paces the frames; plus the frame-rate
// independent helpers the world code scales its steps with.
#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <unordered_map>

#include "app/FrameLimiter.h"

namespace qx::client {

// The frame-timing values of the latest Tick (initial values behave like a 40 ms frame).
struct FrameTimingValues {
  double rawFrameMs = 40.0;       // since the previous Tick, never negative
  double frameMs = 40.0;          // rawFrameMs clamped to 0..100
  double tickFactor = 1.0;        // frameMs / 40
  double tickAccumulatorMs = 0.0; // frame time not yet turned into logic ticks, 0..40
  bool logicTick = true;          // a logic tick fell on this frame
  uint64_t totalLogicTicks = 0;
  double smoothedFps = 25.0;
  double displayedFps = 25.0;     // follows smoothedFps only when it moves by more than 6%
  double cooldownCarryMs = 0.0;   // fraction of a millisecond not yet given to the cool-downs
};

const FrameTimingValues& GetFrameTiming();

// Incremented once per Tick, never 0 while frames are counted; per-frame
// caches are keyed by it.
extern std::atomic<uint32_t> FrameSerial;
// GetMonotonicMs at the start of the latest Tick; the time base of animations.
extern double WorldTimeMs;
// Frames counted over the last whole second.
extern float FramesLastSecond;

class SDKChrono {
 public:
  SDKChrono();
  virtual ~SDKChrono() = default;
  SDKChrono(const SDKChrono&) = delete;
  SDKChrono& operator=(const SDKChrono&) = delete;

  static SDKChrono& Instance();

  // The per-frame update, run at the start of the scene frame.
  void Tick();
  // Holds the frame rate at its target; returns the milliseconds waited (0 when late).
  double WaitForNextFrame();
  // The same through up to `frames` frames that stand, woken on the frame
  // after input by the shell's input wait (see FrameLimiter).
  double WaitForFramesOrInput(int frames);

  double FrameMs() const { return frameMs_; }
  double FrameSeconds() const { return frameMs_ * 0.001; }
  double TotalTicks() const { return totalTicks_; }
  double TickFactor() const { return tickFactor_; }
  bool IsLogicTick() const { return logicTick_; }
  int RoundTripMs() const { return static_cast<int>(static_cast<uint32_t>(roundTripMs_)); }
  // Returns the stored frame start and restarts it now.
  double TakeFrameStart();
  double TargetFramePeriodMs() const;
  // The answer to ping `sequence` arrived: measures the round trip.
  void OnRoundTripAnswer(int sequence);
  // Pings still waiting for their answer; the oldest beyond kMaxPendingPings are dropped.
  static constexpr int kMaxPendingPings = 64;
  size_t PendingPingCount() const { return pingSendTimes_.size(); }
  // True on average once per n ticks, scaled by the frame's tick factor.
  bool ChancePerTick(int n);

  // Puts this clock back to its state at creation, on the current clock's scale.
  void Restart();

 private:
  bool started_ = false;
  bool logicTick_ = true;
  double frameStartMs_ = 0.0;
  double previousTickMs_ = 0.0;
  double lastLogicTickMs_ = 0.0;
  int framesThisSecond_ = 0;
  double secondStartMs_ = 0.0;
  double frameMs_ = 0.0;
  double totalTicks_ = 0.0;
  double tickFactor_ = 1.0;
  int pingSequence_ = 0;
  int64_t roundTripMs_ = 0;
  std::unordered_map<int, double> pingSendTimes_;
  FrameLimiter limiter_;
};

// Puts every frame-timing value and the clock instance back to their state at
// process start (a new clock source, tests).
void ResetFrameClock();

// The current frame's tick factor, through a one-frame cache.
double GetTickFactor();
// Makes the next GetTickFactor read the clock again.
void InvalidateTickFactorCache();
void GetTimingSnapshot(uint64_t& totalLogicTicks, double& displayedFps, double& tickFactor);
// x raised to the tick factor; cached per thread unless [FPS] ReducePow=0.
double PowTickFactor(double x);
// Frames that n ticks take at the displayed frame rate.
int64_t TicksToFrames(unsigned n);
// A per-tick amount scaled to this frame: x times the frame's tick factor
// (frame milliseconds clamped to 0..100, over 40), fetched once per frame.
double ScaleByFrameTime(double x);

}  // namespace qx::client
