/*
 * Turns monotonic clock readings into elapsed client time and a wrapping 32-bit tick. A reading
 * comes from the installed source, or the steady clock without one, and has a shared origin
 * subtracted that the first reading sets under a mutex. The built-in service adds frame timing
 * fetched from SDKChrono and the frame-rate target. The client-level getters ask the current
 * service, so a registered service replaces the whole path, origin included.
 */
#include "app/ClientClock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>
#include <cmath>
#include <mutex>

#include "app/FrameClock.h"
#include "app/FrameRateTarget.h"

namespace qx::client {

namespace {

SteadyClockSource g_steadyClock;
IClockSource* g_clockSource = nullptr;

std::mutex g_originMutex;
bool g_hasOrigin = false;
double g_originMs = 0.0;

}  // namespace

double SteadyClockSource::NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1000000.0;
}

void SteadyClockSource::SleepUntilMs(double timeMs) {
  // The negated test also stops NaN, whose conversion to time_t would be undefined.
  if (!(timeMs > 0.0)) return;
  const double wholeSeconds = std::floor(timeMs / 1000.0);
  timespec until{};
  until.tv_sec = static_cast<time_t>(wholeSeconds);
  // 1500.25 ms splits into 1 second and 500.25 ms, which becomes 500250000 ns.
  until.tv_nsec = static_cast<long>((timeMs - wholeSeconds * 1000.0) * 1000000.0);
  // Rounding may bring the nanoseconds up to a full second, and clock_nanosleep rejects such a
  // value with EINVAL instead of sleeping.
  if (until.tv_nsec >= 1000000000L) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000L;
  }
  // An absolute deadline, so a signal that wakes us early does not stretch
  // the wait when it is retried.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void SteadyClockSource::YieldSlice() { sched_yield(); }

void SteadyClockSource::Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

IClockSource& GetClockSource() { return g_clockSource ? *g_clockSource : g_steadyClock; }

void SetClockSource(IClockSource* source) {
  std::lock_guard<std::mutex> lock(g_originMutex);
  g_clockSource = source;
  // Readings of two sources share no scale, so the old origin must go with the old source.
  g_hasOrigin = false;
  g_originMs = 0.0;
}

double GetMonotonicMs() {
  const double reading = GetClockSource().NowMs();
  std::lock_guard<std::mutex> lock(g_originMutex);
  if (!g_hasOrigin || reading < g_originMs) {
    g_hasOrigin = true;
    g_originMs = reading;
    return 0.0;
  }
  return reading - g_originMs;
}

uint32_t GetClientTickCount() { return runtime::GetClockService().TickCount(); }
double GetClientElapsedMs() { return runtime::GetClockService().ElapsedMs(); }

}  // namespace qx::client

namespace qx::client::runtime {

namespace {

SDKChronoClockBackend g_builtInClock;
IClientClockService* g_registeredClock = nullptr;

}  // namespace

double SDKChronoClockBackend::ElapsedMs() { return GetMonotonicMs(); }

uint32_t SDKChronoClockBackend::TickCount() {
  const double ms = ElapsedMs();
  if (!(ms > 0.0)) return 0;
  // The remainder is taken before the cast because converting a double beyond the uint32_t range
  // is undefined. 4294967301.7 ms is cut to 4294967301 and wraps to 5.
  return static_cast<uint32_t>(std::fmod(std::trunc(ms), 4294967296.0));
}

double SDKChronoClockBackend::FrameSeconds() { return SDKChrono::Instance().FrameSeconds(); }
double SDKChronoClockBackend::FrameMs() { return SDKChrono::Instance().FrameMs(); }
double SDKChronoClockBackend::TickFactor() { return SDKChrono::Instance().TickFactor(); }
double SDKChronoClockBackend::TotalTicks() { return SDKChrono::Instance().TotalTicks(); }
double SDKChronoClockBackend::TargetFps() { return GetTargetFrameRate(); }
bool SDKChronoClockBackend::IsLogicTick() { return SDKChrono::Instance().IsLogicTick(); }
int SDKChronoClockBackend::RoundTripMs() { return SDKChrono::Instance().RoundTripMs(); }

IClientClockService& GetClockService() { return g_registeredClock ? *g_registeredClock : g_builtInClock; }

void SetClockService(IClientClockService* service) { g_registeredClock = service; }

}  // namespace qx::client::runtime
