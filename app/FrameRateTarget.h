// The target frame rate: the [FPS] Limit and Monitor settings of config.ini,
// the monitor's refresh rate, the window state and the low-spec cap.
#pragma once

namespace qx::client {

// The setting: 1 = follow the monitor, 0 = no configured limit, or a limit
// 25..244. Read once (repairing the file's keys where needed), then cached.
int ReadFrameLimitConfig();
// Stores a new setting (1 = monitor mode, else clamped to 25..244) in the
// cache and the file.
void WriteFrameLimitConfig(int value);

// The target rate in frames per second, computed at most once per frame.
double GetTargetFrameRate();
// The uncached rule behind GetTargetFrameRate.
double ComputeTargetFrameRate();

// A measured refresh rate as the limiter uses it: 60 when unknown (≤ 1),
// rates ending in 9 and 143 raised by one (59 → 60, 143 → 144), then 30..244.
int NormalizeMonitorRefreshRate(int hz);

// Where the monitor's refresh rate comes from (Hz, 0 when unknown).
using MonitorRefreshQuery = int (*)();
// Null puts the display query of the platform back.
void SetMonitorRefreshQuery(MonitorRefreshQuery query);

// Forgets the cached setting, rate and monitor measurement.
void ResetFrameRateTarget();

}  // namespace qx::client
