/*
 * Measures the time between frames and turns it into 40 ms logic ticks, a tick factor, smoothed
 * frame rates and cool-down time, and also paces frames and times pings. SDKChrono::Tick writes
 * the shared g_timing, then raises FrameSerial, which tells the one-frame cache behind
 * GetTickFactor to reload. The free helpers scale world steps from g_timing, so Tick has to run
 * before the world code of a frame. SDKChrono keeps its own copies of some values for its getters;
 * ResetFrameClock puts both sets back together.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/IniFile.h"
#include "app/ShellHooks.h"

namespace qx::client {

// Starts at 1 because g_tickFactorSerial uses 0 for "nothing cached", so the first GetTickFactor
// reads g_timing.
std::atomic<uint32_t> FrameSerial{1};
double WorldTimeMs = 0.0;
float FramesLastSecond = 0.0f;

namespace {

// 25 logic ticks a second; TicksToFrames has that rate written out as 25.0, so the two must change
// together.
constexpr double kLogicTickMs = 40.0;
constexpr double kMaxFrameMs = 100.0;
constexpr double kFpsSmoothingMs = 250.0;
constexpr double kDisplayedFpsStep = 1.06;
constexpr double kMaxCooldownFrameMs = 1000.0;

FrameTimingValues g_timing;

// The one-frame tick-factor cache of the free helpers.
std::atomic<uint32_t> g_tickFactorSerial{0};
std::atomic<double> g_cachedTickFactor{1.0};

std::mt19937& ChanceGenerator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

// The INI value is read on the first call and kept, so a later edit of the file has no effect on a
// running process.
bool ReducePowEnabled() {
  static const bool enabled =
      clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", "ReducePow", 1) != 0;
  return enabled;
}

uint64_t BitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct PowCacheEntry {
  uint64_t xBits = 0;
  uint64_t factorBits = 0;
  double result = 0.0;
  bool valid = false;
};

}  // namespace

const FrameTimingValues& GetFrameTiming() { return g_timing; }

SDKChrono::SDKChrono() { Restart(); }

SDKChrono& SDKChrono::Instance() {
  static SDKChrono instance;
  return instance;
}

void SDKChrono::Restart() {
  const double now = GetMonotonicMs();
  started_ = false;
  logicTick_ = true;
  frameStartMs_ = previousTickMs_ = lastLogicTickMs_ = now;
  framesThisSecond_ = 0;
  secondStartMs_ = now;
  frameMs_ = 0.0;
  totalTicks_ = 0.0;
  tickFactor_ = 1.0;
  pingSequence_ = 0;
  roundTripMs_ = 0;
  pingSendTimes_.clear();
  limiter_.Reset();
}

void SDKChrono::Tick() {
  const double now = GetMonotonicMs();
  // The first Tick after a restart measures from itself: delta is 0, so its tick factor is 0 and
  // time spent loading is not counted.
  if (!started_) {
    started_ = true;
    framesThisSecond_ = 0;
    secondStartMs_ = frameStartMs_ = previousTickMs_ = lastLogicTickMs_ = now;
    FramesLastSecond = static_cast<float>(GetTargetFrameRate());
  }

  const double delta = now - previousTickMs_;
  g_timing.rawFrameMs = std::max(delta, 0.0);
  g_timing.frameMs = delta <= 0.0 ? 0.0 : std::min(delta, kMaxFrameMs);
  const double frameMs = g_timing.frameMs;
  g_timing.tickFactor = frameMs / kLogicTickMs;

  // At most one logic tick per frame, and no more than one further tick of
  // backlog is kept, so a long hitch does not make the world race afterwards.
  g_timing.tickAccumulatorMs += frameMs;
  // A 100 ms frame on an empty accumulator gives one tick and leaves 60, cut to 40 below; the next
  // frame then ticks again, however short.
  g_timing.logicTick = g_timing.tickAccumulatorMs >= kLogicTickMs;
  if (g_timing.logicTick) {
    ++g_timing.totalLogicTicks;
    g_timing.tickAccumulatorMs -= kLogicTickMs;
  }
  if (g_timing.tickAccumulatorMs > kLogicTickMs) g_timing.tickAccumulatorMs = kLogicTickMs;

  // Longer frames weigh more, so smoothing follows time and not frame count. From 25 fps, a 10 ms
  // frame adds 10/260 of (100 - 25), giving about 27.9; that is over 6% from 25, so displayedFps
  // follows. A zero frame would divide by zero.
  if (frameMs > 0.0) {
    g_timing.smoothedFps +=
        frameMs / (frameMs + kFpsSmoothingMs) * (1000.0 / frameMs - g_timing.smoothedFps);
    const double ratio = g_timing.smoothedFps / g_timing.displayedFps;
    if (ratio > kDisplayedFpsStep || ratio < 1.0 / kDisplayedFpsStep) g_timing.displayedFps = g_timing.smoothedFps;
  }

  previousTickMs_ = now;
  WorldTimeMs = now;
  frameMs_ = frameMs;
  // Must come after g_timing.tickFactor is set: a GetTickFactor call between the two would cache
  // the old factor under the new serial for the whole frame.
  FrameSerial.fetch_add(1);

  const ShellHooks& hooks = GetShellHooks();
  const bool inGame = hooks.inMainGame != nullptr && hooks.inMainGame();
  ++framesThisSecond_;
  if (now - secondStartMs_ >= 1000.0) {
    secondStartMs_ = now;
    FramesLastSecond = static_cast<float>(framesThisSecond_);
    framesThisSecond_ = 0;
    if (inGame) {
      const int sequence = pingSequence_++;
      if (hooks.sendRoundTripPing != nullptr) hooks.sendRoundTripPing(sequence);
      pingSendTimes_[sequence] = GetMonotonicMs();
      // A server that never echoes must not grow the table for the whole session;
      // a ping this old would give a meaningless round trip anyway.
      pingSendTimes_.erase(sequence - kMaxPendingPings);
    }
  }

  tickFactor_ = g_timing.tickFactor;
  totalTicks_ += g_timing.tickFactor;

  if (inGame) {
    // Uses the raw frame time, capped at 1000 ms and not 100, so cool-downs keep to real time
    // through a hitch. The hook takes whole milliseconds: 16.7 passes 16 and carries 0.7, the next
    // 16.7 makes 17.4 and passes 17.
    const double ms = std::min(g_timing.rawFrameMs, kMaxCooldownFrameMs) + g_timing.cooldownCarryMs;
    const double whole = std::trunc(ms);
    if (hooks.advanceSkillCooldowns != nullptr) hooks.advanceSkillCooldowns(static_cast<int>(whole));
    g_timing.cooldownCarryMs = ms - whole;
  }

  // Set last, so hooks called earlier in this Tick still see the previous frame's IsLogicTick.
  logicTick_ = g_timing.logicTick;
  if (logicTick_) lastLogicTickMs_ = GetMonotonicMs();
}

double SDKChrono::WaitForNextFrame() {
  const double waited = limiter_.WaitForNextFrame(1000.0 / GetTargetFrameRate());
  frameStartMs_ = GetMonotonicMs();
  return waited;
}

double SDKChrono::WaitForFramesOrInput(int frames) {
  const double waited =
      limiter_.WaitForFramesOrInput(1000.0 / GetTargetFrameRate(), frames, GetShellHooks().waitForInput);
  frameStartMs_ = GetMonotonicMs();
  return waited;
}

double SDKChrono::TakeFrameStart() {
  const double start = frameStartMs_;
  frameStartMs_ = GetMonotonicMs();
  return start;
}

double SDKChrono::TargetFramePeriodMs() const { return 1000.0 / GetTargetFrameRate(); }

void SDKChrono::OnRoundTripAnswer(int sequence) {
  const auto found = pingSendTimes_.find(sequence);
  // An answer removes its entry, so a repeated, dropped or unknown sequence ends here and leaves
  // the last round trip as it was.
  if (found == pingSendTimes_.end()) return;
  const double elapsed = GetMonotonicMs() - found->second;
  roundTripMs_ = static_cast<int64_t>(elapsed > 0.0 ? static_cast<uint64_t>(elapsed) : 0);
  pingSendTimes_.erase(found);
}

bool SDKChrono::ChancePerTick(int n) {
  const double u = std::generate_canonical<double, 53>(ChanceGenerator());
  // n = 0 stands for a certain event on any frame that moves time at all.
  if (n == 0) return tickFactor_ > 0.0;
  // With n = 50, a 10 ms frame has factor 0.25 and a chance of 0.25 / 50 = 0.005.
  const double perTick = n == 1 ? 1.0 : 1.0 / n;
  return tickFactor_ * perTick >= u;
}

void ResetFrameClock() {
  g_timing = FrameTimingValues{};
  FrameSerial.store(1);
  WorldTimeMs = 0.0;
  FramesLastSecond = 0.0f;
  // FrameSerial is back at 1, which could equal the cached serial and bring back a factor from
  // before the reset.
  InvalidateTickFactorCache();
  SDKChrono::Instance().Restart();
}

double GetTickFactor() {
  const uint32_t serial = FrameSerial.load(std::memory_order_relaxed);
  if (serial == g_tickFactorSerial.load(std::memory_order_relaxed))
    return g_cachedTickFactor.load(std::memory_order_relaxed);
  const double factor = g_timing.tickFactor;
  g_cachedTickFactor.store(factor, std::memory_order_relaxed);
  g_tickFactorSerial.store(serial, std::memory_order_relaxed);
  return factor;
}

void InvalidateTickFactorCache() { g_tickFactorSerial.store(0); }

void GetTimingSnapshot(uint64_t& totalLogicTicks, double& displayedFps, double& tickFactor) {
  totalLogicTicks = g_timing.totalLogicTicks;
  displayedFps = g_timing.displayedFps;
  tickFactor = g_timing.tickFactor;
}

double PowTickFactor(double x) {
  if (!ReducePowEnabled()) return std::pow(x, g_timing.tickFactor);
  const double factor = GetTickFactor();
  if (factor == 1.0) return x;

  thread_local std::array<PowCacheEntry, 64> table{};
  const uint64_t xBits = BitsOf(x);
  const uint64_t factorBits = BitsOf(factor);
  const uint32_t high = static_cast<uint32_t>(xBits >> 32);
  const uint32_t low = static_cast<uint32_t>(xBits);
  const uint32_t mixed = static_cast<uint32_t>(xBits >> 29);
  // The factor is not part of the slot choice, so a new frame's result replaces the old one for
  // the same x. Values of x that share a slot evict each other, which costs another std::pow but
  // never a wrong result.
  PowCacheEntry& entry = table[((high >> 15) ^ mixed ^ low) & 63u];
  if (entry.valid && entry.xBits == xBits && entry.factorBits == factorBits) return entry.result;
  entry.xBits = xBits;
  entry.factorBits = factorBits;
  entry.result = std::pow(x, factor);
  entry.valid = true;
  return entry.result;
}

int64_t TicksToFrames(unsigned n) {
  // At 60 fps, 10 ticks take 24 frames; fractions are dropped. The floor of 25 keeps the answer
  // from falling below n on slow frames.
  return static_cast<int64_t>(std::trunc(std::max(g_timing.displayedFps, 25.0) * n / 25.0));
}

double ScaleByFrameTime(double x) { return x * GetTickFactor(); }

}  // namespace qx::client
