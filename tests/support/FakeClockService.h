// A clock service whose tick count, tick factor and logic ticks the test
// sets by hand, registered for the fake's lifetime.
#pragma once

#include <cstdint>

#include "app/ClientClock.h"

namespace qx::test {

class FakeClockService final : public qx::client::runtime::IClientClockService {
 public:
  FakeClockService() { qx::client::runtime::SetClockService(this); }
  ~FakeClockService() override { qx::client::runtime::SetClockService(nullptr); }
  FakeClockService(const FakeClockService&) = delete;
  FakeClockService& operator=(const FakeClockService&) = delete;

  double ElapsedMs() override { return static_cast<double>(tickCount); }
  uint32_t TickCount() override { return tickCount; }
  double FrameSeconds() override { return frameMs * 0.001; }
  double FrameMs() override { return frameMs; }
  double TickFactor() override { return tickFactor; }
  double TotalTicks() override { return 0.0; }
  double TargetFps() override { return 25.0; }
  bool IsLogicTick() override { return logicTick; }
  int RoundTripMs() override { return 0; }

  uint32_t tickCount = 0;
  double frameMs = 40.0;
  double tickFactor = 1.0;
  bool logicTick = true;
};

}  // namespace qx::test
