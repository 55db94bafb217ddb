/*
 * Holds the process-wide profiler record and a fixed table of time per label. The record is filled
 * on the first GetFrameProfilerConfig call, with environment variables taking precedence over
 * config.ini. A FrameProfilerStage reads the enabled flag once when it is built, takes a time
 * stamp, and adds the elapsed time to the table when it is stopped or goes out of scope.
 */
#include "app/FrameProfiler.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/IniFile.h"

namespace qx::client {

namespace {

FrameProfilerConfig g_config;
std::array<FrameStageEntry, kFrameStageTableSize> g_stages{};

struct StageName {
  std::string_view word;
  std::string_view digit;
  int stage;
  const char* name;
};

constexpr StageName kStageNames[] = {
    {"ui", "1", kFrameStageUi, "ui"},
    {"collector", "2", kFrameStageCollector, "collector"},
    {"terrain", "3", kFrameStageTerrain, "terrain"},
    {"static", "4", kFrameStageStatic, "static"},
    {"animated", "5", kFrameStageAnimated, "animated"},
};

void SetStage(FrameProfilerConfig& config, int stage, const char* name) {
  config.frameDiagnosticStage = stage;
  config.stageName = name;
}

void ReadConfig(FrameProfilerConfig& config) {
  config.initialised = true;
  config.enabled =
      clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", "Profiler", 0) != 0;

  if (const char* value = std::getenv("QX_FRAME_PROFILER")) config.enabled = std::string_view(value) != "0";
  if (const char* value = std::getenv("QX_EMPTY_FRAME")) config.emptyFrame = std::string_view(value) != "0";
  if (const char* value = std::getenv("QX_FRAME_FINISH")) config.finishPasses = std::string_view(value) != "0";
  // When set, this replaces the result of QX_EMPTY_FRAME in both directions: a value such as "off"
  // clears emptyFrame again.
  if (const char* value = std::getenv("QX_FRAME_DIAG")) {
    const std::string_view text(value);
    config.emptyFrame = text == "empty" || text == "EMPTY" || text == "1";
  }
  if (const char* value = std::getenv("QX_FRAME_STAGE")) {
    const std::string_view text(value);
    if (text == "empty" || text == "0") {
      config.emptyFrame = true;
    } else {
      // Text that matches no entry below stays at the normal stage.
      SetStage(config, kFrameStageNormal, "normal");
      for (const StageName& entry : kStageNames) {
        if (text == entry.word || text == entry.digit) {
          SetStage(config, entry.stage, entry.name);
          break;
        }
      }
    }
  }
  // Runs last so that an empty frame wins over a named stage: QX_EMPTY_FRAME=1 with
  // QX_FRAME_STAGE=terrain ends at kFrameStageEmpty.
  if (config.emptyFrame) SetStage(config, kFrameStageEmpty, "empty");
}

}  // namespace

FrameProfilerConfig& GetFrameProfilerConfig() {
  if (!g_config.initialised) ReadConfig(g_config);
  return g_config;
}

// The record is overwritten in place, so references to it stay valid, but its frame count,
// accumulators and open-frame flag start over as well.
FrameProfilerConfig& ReloadFrameProfilerConfig() {
  g_config = FrameProfilerConfig{};
  ReadConfig(g_config);
  return g_config;
}

int64_t ProfilerNowNs() { return std::llround(GetClockSource().NowMs() * 1000000.0); }

std::array<FrameStageEntry, kFrameStageTableSize>& GetFrameStageTable() { return g_stages; }

void AddFrameStageTime(const char* label, double ms) {
  // Constant labels hit by pointer; the text comparison runs only for a
  // label's first use from another pointer.
  for (FrameStageEntry& entry : g_stages) {
    // Entries fill from the front, so the first free one ends the search. Stopping here also keeps
    // a null label from matching a free entry.
    if (!entry.label) break;
    if (entry.label == label) {
      entry.totalMs += ms;
      entry.used = true;
      return;
    }
  }
  if (!label) return;
  for (FrameStageEntry& entry : g_stages) {
    if (!entry.label) {
      // The pointer is stored, not the text, so the label must outlive its entry. Equal text at
      // another address is found by the comparison below on each call.
      entry.label = label;
      entry.totalMs = ms;
      entry.used = true;
      return;
    }
    if (std::strcmp(entry.label, label) == 0) {
      entry.totalMs += ms;
      entry.used = true;
      return;
    }
  }
}

void ClearFrameStageTable() { g_stages.fill(FrameStageEntry{}); }

FrameProfilerStage::FrameProfilerStage(const char* label)
    : label_(label), enabled_(GetFrameProfilerConfig().enabled) {
  if (enabled_) startNs_ = ProfilerNowNs();
}

FrameProfilerStage::~FrameProfilerStage() { Stop(); }

void FrameProfilerStage::Stop() {
  if (!enabled_) return;
  enabled_ = false;
  const double elapsedMs = static_cast<double>(ProfilerNowNs() - startNs_) / 1000000.0;
  AddFrameStageTime(label_, elapsedMs);
}

}  // namespace qx::client
