// The start-up loading screen: the progress of a loading sequence of steps,
// fed by the file loaders' reports and smoothed by the step times the last
// run saved, the window messages pumped between frames, and the start-up
// phase timers. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace qx::scenes {

inline constexpr int kLoadingMaxSteps = 32;
inline constexpr int kLoadingFileNameSize = 160;
inline constexpr double kLoadingFrameMs = 16.0;
inline constexpr const char* kLoadingProfilePath = ".\\Data\\Cache\\loading_profile.txt";

struct LoadingProgress {
  uint8_t active = 0;
  int step = 0;
  int stepCount = 0;
  int notificationsThisStep = 0;
  double stepStartMs = 0.0;
  int notificationsPerStep[kLoadingMaxSteps] = {};
  uint32_t msPerStep[kLoadingMaxSteps] = {};
  int profileNotifications[kLoadingMaxSteps] = {};
  uint32_t profileMs[kLoadingMaxSteps] = {};
  uint32_t profileTotal = 0;  // 0: no usable profile
  float shownProgress = 0.0f;
  double lastRenderMs = 0.0;
  char currentFile[kLoadingFileNameSize] = {};
};

// The one block of the running (or last) sequence.
LoadingProgress& GetLoadingProgress();

// What the loading screen asks of the application above it: whether the
// client is quitting, and the move of the window system's pending events
// into the message queue. The null host answers no and moves nothing.
class ILoadingScreenHost {
 public:
  virtual ~ILoadingScreenHost() = default;
  // True once a shutdown has been requested.
  virtual bool ShutdownRequested() = 0;
  // Queues the window system's pending events as window messages.
  virtual void PumpPendingEvents() = 0;
};
// Registers the host (null puts the null host back).
void SetLoadingScreenHost(ILoadingScreenHost* host);

// ---- Profile file ----

struct LoadingProfile {
  int notifications[kLoadingMaxSteps] = {};
  uint32_t ms[kLoadingMaxSteps] = {};
  uint32_t total = 0;
};
// Reads the three lines of a profile for stepCount steps; false (out
// untouched) for any other tag, count or a short line.
bool ParseLoadingProfile(const std::string& text, int stepCount, LoadingProfile& out);
// The profile text of the finished sequence; a step's time is the integer
// mean with the profile that was read, when there was one.
std::string FormatLoadingProfile(const LoadingProgress& progress);

// ---- Progress ----

// Milliseconds of the loading clock (the client's monotonic clock).
double LoadingClockMs();
// The target progress 0..1 of the running step.
double ComputeLoadingProgress();
// The path as the screen shows it: without a leading ".\" or "./" and then
// without a leading "Data\" or "Data/" (any case).
std::string TrimLoadingPath(const char* path);
// Milliseconds of the completion animation from a shown progress.
double LoadingFinishDurationMs(float start);

// ---- Reports, steps and frames ----

// Keeps the window alive during long loads: at most every 16 ms, takes up to
// 8 of each of paint, non-client paint, hit test, non-client button down and
// up, system command and close (in that order) and dispatches them; other
// messages stay queued. Throws qx::startup::Canceled when the client quits.
void PumpMessagesDuringLoading();
// A file loader opened the path.
void ReportLoadingFile(const char* path);
// Advances the sequence to step (count 12); 12 ends it and animates to 100 %.
void SetLoadingStep(int step, int count);
// One loading frame; finish runs the completion animation first.
void RenderLoadingScreen(bool finish);
// True when the HTML document drew the frame (false while its panel is off).
bool UpdateLoadingDocument(float progress, bool complete);
// Forgets the sequence and the pump state (tests; a new run).
void ResetLoadingScreen();

// ---- Start-up phase timers ----

// Process read counters of /proc/self/io (0 when unreadable).
struct ProcessReadCounters {
  uint64_t operations = 0;
  uint64_t bytes = 0;
};
ProcessReadCounters ReadProcessReadCounters();
// Running timers.
int StartupTimerDepth();

// Logs "[STARTUP] begin=" at construction and the phase's time and reads
// (and whether the client was quitting) at destruction.
class StartupTimer {
 public:
  explicit StartupTimer(const char* phase) { Begin(phase); }
  ~StartupTimer() { End(); }
  StartupTimer(const StartupTimer&) = delete;
  StartupTimer& operator=(const StartupTimer&) = delete;

  void Begin(const char* phase);
  void End();

 private:
  const char* phase_ = nullptr;
  uint64_t startTick_ = 0;
  uint64_t startReadOps_ = 0;
  uint64_t startReadBytes_ = 0;
  bool running_ = false;
};

}  // namespace qx::scenes
