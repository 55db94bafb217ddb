// A clock source that only moves when told to, installed for one test's
// lifetime; waits advance it instead of blocking, and are recorded.
#pragma once

#include <algorithm>
#include <vector>

#include "app/ClientClock.h"

namespace qx::test {

class FakeClockSource final : public qx::client::IClockSource {
 public:
  explicit FakeClockSource(double startMs = 1000.0) : nowMs_(startMs) { qx::client::SetClockSource(this); }
  ~FakeClockSource() override { qx::client::SetClockSource(nullptr); }
  FakeClockSource(const FakeClockSource&) = delete;
  FakeClockSource& operator=(const FakeClockSource&) = delete;

  void Advance(double ms) { nowMs_ += ms; }
  void Set(double ms) { nowMs_ = ms; }

  double NowMs() override { return nowMs_; }
  void SleepUntilMs(double timeMs) override {
    sleepTargets.push_back(timeMs);
    double late = oversleepMs;
    if (!earlyWakeUpsMs.empty()) {
      late = -earlyWakeUpsMs.front();
      earlyWakeUpsMs.erase(earlyWakeUpsMs.begin());
    }
    nowMs_ = std::max(nowMs_, timeMs + late);
  }
  void YieldSlice() override {
    ++yields;
    nowMs_ += yieldStepMs;
  }
  void Pause() override {
    ++pauses;
    nowMs_ += pauseStepMs;
  }

  // How late a sleep wakes, and how long one yield or pause takes.
  double oversleepMs = 0.05;
  double yieldStepMs = 0.1;
  double pauseStepMs = 0.02;
  // How early each of the next sleeps wakes (a signal, a coarse timer), in
  // order; sleeps after them wake oversleepMs late again.
  std::vector<double> earlyWakeUpsMs;

  std::vector<double> sleepTargets;
  int yields = 0;
  int pauses = 0;

 private:
  double nowMs_;
};

}  // namespace qx::test
