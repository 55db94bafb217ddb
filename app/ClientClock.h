// The client's one millisecond clock: an injectable monotonic time source,
// the shared elapsed-time origin, and the clock service every timer and
// time-out of the client reads.
#pragma once

#include <cstdint>

namespace qx::client {

// Where time comes from, and how to wait for it. The default reads the
// system's monotonic clock; tests install a fake they move by hand.
class IClockSource {
 public:
  virtual ~IClockSource() = default;
  // Milliseconds on a monotonic scale with an arbitrary origin.
  virtual double NowMs() = 0;
  // Blocks until NowMs() reaches timeMs (may wake early on a signal).
  virtual void SleepUntilMs(double timeMs) = 0;
  // Gives the rest of the time slice to other threads.
  virtual void YieldSlice() = 0;
  // One processor pause inside a spin wait.
  virtual void Pause() = 0;
};

// CLOCK_MONOTONIC, absolute sleeps with clock_nanosleep.
class SteadyClockSource final : public IClockSource {
 public:
  double NowMs() override;
  void SleepUntilMs(double timeMs) override;
  void YieldSlice() override;
  void Pause() override;
};

// The current source; never null.
IClockSource& GetClockSource();
// Installs a source (null puts the steady clock back) and forgets the
// elapsed-time origin, so the next reading starts again from 0.
void SetClockSource(IClockSource* source);

// Milliseconds since the first call (which returns 0). A reading below the
// origin moves the origin there and gives 0.
double GetMonotonicMs();

}  // namespace qx::client

namespace qx::client::runtime {

class IClientClockService {
 public:
  virtual ~IClientClockService() = default;
  // Milliseconds since the clock's first reading.
  virtual double ElapsedMs() = 0;
  // ElapsedMs as a 32-bit tick that wraps.
  virtual uint32_t TickCount() = 0;
  // The current frame's duration in seconds.
  virtual double FrameSeconds() = 0;
  // The current frame's duration in milliseconds, clamped to 0..100.
  virtual double FrameMs() = 0;
  // Frame milliseconds / 40.
  virtual double TickFactor() = 0;
  // The sum of all tick factors so far.
  virtual double TotalTicks() = 0;
  // The frame rate the limiter holds.
  virtual double TargetFps() = 0;
  // Whether a 40 ms logic tick falls on this frame.
  virtual bool IsLogicTick() = 0;
  // The last measured ping round trip in milliseconds.
  virtual int RoundTripMs() = 0;
};

// The clock service over the frame clock and GetMonotonicMs.
class SDKChronoClockBackend final : public IClientClockService {
 public:
  double ElapsedMs() override;
  uint32_t TickCount() override;
  double FrameSeconds() override;
  double FrameMs() override;
  double TickFactor() override;
  double TotalTicks() override;
  double TargetFps() override;
  bool IsLogicTick() override;
  int RoundTripMs() override;
};

// The registered clock service, or the built-in backend while none is.
IClientClockService& GetClockService();
// Registers a clock service without owning it; null goes back to the built-in one.
void SetClockService(IClientClockService* service);

}  // namespace qx::client::runtime

namespace qx::client {

// The client's general-purpose millisecond tick (timers, cool-downs, time-outs).
uint32_t GetClientTickCount();
double GetClientElapsedMs();

}  // namespace qx::client
