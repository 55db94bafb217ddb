/*
 * Works out how many frames per second to aim for. GetTargetFrameRate reuses its last answer while
 * FrameSerial stands still, within a bound, and otherwise calls ComputeTargetFrameRate, which
 * combines window state, setting, monitor rate and low-spec cap. The setting is read from
 * config.ini once and kept in g_frameLimitSetting; WriteFrameLimitConfig changes both and drops
 * the cached rate, so the next call on that thread computes afresh.
 */
#include "app/FrameRateTarget.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/IniFile.h"
#include "app/LowSpecMode.h"
#include "platform/DisplayRefresh.h"
#include "platform/ServiceShortcuts.h"

namespace qx::client {

namespace {

// Lies below kMinLimit, so in the cached setting it cannot be confused with a real limit.
constexpr int kMonitorMode = 1;
constexpr int kMinLimit = 25;
constexpr int kMaxLimit = 244;
constexpr int kMonitorLimitValue = 240;
constexpr double kHiddenRate = 25.0;
constexpr double kBackgroundRate = 30.0;
constexpr double kMonitorRemeasureMs = 2000.0;
constexpr unsigned kMaxRateReuses = 65536;

int g_frameLimitSetting = -1;  // -1: not read yet

MonitorRefreshQuery g_monitorQuery = nullptr;
bool g_monitorMeasured = false;
double g_monitorMeasuredAtMs = 0.0;
int g_monitorRate = 60;

std::atomic<double> g_cachedRate{0.0};
std::atomic<uint32_t> g_cachedRateSerial{0};
thread_local unsigned t_rateReuses = 0;

void WriteFpsKey(const char* key, const std::string& value) {
  clientconfig::WriteIniValue(clientconfig::kCustomConfigPath, "FPS", key, value);
}

// Zero passes through as no configured limit. Limit=1 becomes 25, so a limit from the file cannot
// turn into kMonitorMode.
int ClampLimit(int limit) {
  if (limit == 0) return 0;
  return std::clamp(limit, kMinLimit, kMaxLimit);
}

int ReadFrameLimitFromFile() {
  int limit = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", "Limit", kMaxLimit);
  const int monitor = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", "Monitor", -1);

  // With both keys absent the limit defaults to 244, so monitor mode is chosen.
  if (monitor < 0) {
    // No Monitor key yet: settle the mode from the limit and write it down.
    if (limit < kMonitorLimitValue) {
      WriteFpsKey("Monitor", "0");
    } else {
      WriteFpsKey("Monitor", "1");
      WriteFpsKey("Limit", std::to_string(kMonitorLimitValue));
      return kMonitorMode;
    }
  } else if (monitor == 1) {
    // Monitor=1 holds only beside Limit=240. With Limit=120 the mode is switched off in the file
    // and 120 is used.
    if (limit == kMonitorLimitValue) return kMonitorMode;
    WriteFpsKey("Monitor", "0");
  }
  return ClampLimit(limit);
}

int MonitorRefreshRate() {
  const double now = GetMonotonicMs();
  // A clock that went backwards also forces a new measurement; otherwise the old one could stand
  // for much longer than the two seconds.
  if (!g_monitorMeasured || now - g_monitorMeasuredAtMs >= kMonitorRemeasureMs || now < g_monitorMeasuredAtMs) {
    const MonitorRefreshQuery query = g_monitorQuery ? g_monitorQuery : platform::QueryDisplayRefreshHz;
    g_monitorRate = NormalizeMonitorRefreshRate(query());
    g_monitorMeasured = true;
    g_monitorMeasuredAtMs = now;
  }
  return g_monitorRate;
}

void InvalidateTargetRate() {
  // GetTargetFrameRate never reuses a rate for serial 0, so storing 0 marks the cache as empty.
  // The reuse count is per thread, and this resets the caller's.
  g_cachedRateSerial.store(0);
  t_rateReuses = 0;
}

}  // namespace

int ReadFrameLimitConfig() {
  if (g_frameLimitSetting < 0) g_frameLimitSetting = ReadFrameLimitFromFile();
  return g_frameLimitSetting;
}

void WriteFrameLimitConfig(int value) {
  if (value == kMonitorMode) {
    g_frameLimitSetting = kMonitorMode;
    WriteFpsKey("Monitor", "1");
    WriteFpsKey("Limit", std::to_string(kMonitorLimitValue));
  } else {
    // Zero is not kept here as it is when read from the file: storing 0 gives a limit of 25.
    g_frameLimitSetting = std::clamp(value, kMinLimit, kMaxLimit);
    WriteFpsKey("Monitor", "0");
    WriteFpsKey("Limit", std::to_string(g_frameLimitSetting));
  }
  InvalidateTargetRate();
  InvalidateTickFactorCache();
}

int NormalizeMonitorRefreshRate(int hz) {
  if (hz <= 1) return 60;
  // Drivers report fractional rates rounded down (59.94 as 59, 143.86 as 143).
  if (hz % 10 == 9 || hz == 143) hz += 1;
  return std::clamp(hz, 30, kMaxLimit);
}

double ComputeTargetFrameRate() {
  // A hidden window gets 25 whatever the setting or the low-spec cap says.
  if (!platform::IsMainWindowVisible()) return kHiddenRate;

  const int setting = ReadFrameLimitConfig();
  double rate;
  if (setting == kMonitorMode) {
    rate = MonitorRefreshRate();
  } else if (setting <= 0) {
    rate = GetClientCustomData().FrameRateLimit();
  } else {
    rate = setting;
  }
  rate = std::min(rate, static_cast<double>(kMaxLimit));
  if (!platform::IsMainWindowForeground()) rate = std::min(rate, kBackgroundRate);

  // The low-spec cap may go below the usual floor of 25.
  const int cap = LowSpecFpsLimit();
  // A limit of 144 in a background window is down to 30 by now; a cap of 20 then returns 20, past
  // the floor below.
  if (cap > 0 && rate > cap) return cap;
  return std::max(rate, static_cast<double>(kMinLimit));
}

double GetTargetFrameRate() {
  const uint32_t serial = FrameSerial.load(std::memory_order_relaxed);
  // Reuse is bounded so that the rate still follows the window while no
  // frames tick (during loading).
  if (serial != 0 && serial == g_cachedRateSerial.load(std::memory_order_relaxed) &&
      ++t_rateReuses < kMaxRateReuses) {
    return g_cachedRate.load(std::memory_order_relaxed);
  }
  t_rateReuses = 0;
  const double rate = ComputeTargetFrameRate();
  g_cachedRate.store(rate, std::memory_order_relaxed);
  g_cachedRateSerial.store(serial, std::memory_order_relaxed);
  return rate;
}

void SetMonitorRefreshQuery(MonitorRefreshQuery query) {
  g_monitorQuery = query;
  g_monitorMeasured = false;
}

// The query installed by SetMonitorRefreshQuery stays in place.
void ResetFrameRateTarget() {
  g_frameLimitSetting = -1;
  g_monitorMeasured = false;
  g_monitorMeasuredAtMs = 0.0;
  g_monitorRate = 60;
  InvalidateTargetRate();
}

}  // namespace qx::client
