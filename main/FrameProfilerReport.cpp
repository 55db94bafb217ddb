#include "main/FrameProfilerReport.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/ConfigCache.h"
#include "graphics/GpuBenchmark.h"

namespace qx::client {

namespace {

struct Phase {
  FrameAccumulator accumulator;
  const char* name;
};

// The phases a spike line names, in the order it lists them.
constexpr std::array<Phase, 12> kSpikePhases{{
    {kUpdateMs, "updateMs"},
    {kTerrainMs, "terrainMs"},
    {kObjectsMs, "objectsMs"},
    {kCharsMs, "charsMs"},
    {kEffectsMs, "effectsMs"},
    {kUiMs, "uiMs"},
    {kSwapMs, "swapMs"},
    {kGlStateMs, "glStateMs"},
    {kDrawMs, "drawMs"},
    {kPollMs, "pollMs"},
    {kFrameMs, "frameMs"},
    {kLogMs, "logMs"},
}};

constexpr size_t kSpikeStageLimit = 12;

// Appends formatted text while the buffer still has room; false once it is
// full or formatting failed.
template <typename... Args>
bool Append(char* buffer, size_t size, size_t& length, const char* format, Args... args) {
  if (length < 1 || length >= size - 1) return false;
  const int n = std::snprintf(buffer + length, size - length, format, args...);
  if (n < 0) return false;
  length += static_cast<size_t>(n);
  if (length >= size) length = size - 1;
  return true;
}

}  // namespace

FrameProfilerReport::FrameProfilerReport(FrameProfilerConfig& config,
                                         std::array<FrameStageEntry, kFrameStageTableSize>& stages,
                                         LineWriter writer, ThresholdReader threshold, FramePassTimes* passes)
    : config_(config),
      stages_(stages),
      writer_(std::move(writer)),
      readThreshold_(std::move(threshold)),
      passes_(passes) {}

double FrameProfilerReport::ThresholdMs() {
  if (!thresholdRead_) {
    thresholdRead_ = true;
    thresholdMs_ = readThreshold_ ? static_cast<double>(readThreshold_()) : kDefaultSpikeMs;
  }
  return thresholdMs_;
}

size_t FrameProfilerReport::UsedStageCount() const {
  size_t count = 0;
  while (count < stages_.size() && stages_[count].label != nullptr) ++count;
  return count;
}

void FrameProfilerReport::ReportFrameSpike(int64_t frameStartNs) {
  std::array<double, kSpikePhases.size()> phases{};
  for (size_t i = 0; i < kSpikePhases.size(); ++i) phases[i] = config_.At(kSpikePhases[i].accumulator);
  const size_t stageCount = UsedStageCount();
  const double threshold = ThresholdMs();
  if (threshold > 0.0 && previousFrameStartNs_ != 0) {
    const double loopMs = static_cast<double>(frameStartNs - previousFrameStartNs_) / 1e6;
    if (loopMs >= threshold) {
      constexpr size_t kFrameMsPhase = 10;
      const double foraMs = loopMs - (phases[kFrameMsPhase] - phaseSnapshot_[kFrameMsPhase]);
      char line[2048];
      int n = std::snprintf(line, sizeof line, "[Spike] loopMs=%.1f foraMs=%.1f", loopMs, foraMs);
      size_t length = n < 0 ? 0 : static_cast<size_t>(n);
      if (length >= sizeof line) length = sizeof line - 1;
      for (size_t i = 0; i < kSpikePhases.size(); ++i) {
        const double delta = phases[i] - phaseSnapshot_[i];
        if (delta >= 1.0 && !Append(line, sizeof line, length, " %s=%.1f", kSpikePhases[i].name, delta)) break;
      }
      std::vector<std::pair<size_t, double>> grown;
      for (size_t i = 0; i < stageCount; ++i) {
        const double delta = stages_[i].totalMs - stageSnapshot_[i];
        if (delta < 0.5) continue;
        if (grown.size() < kSpikeStageLimit) {
          grown.emplace_back(i, delta);
        } else if (delta > grown.back().second) {
          grown.back() = {i, delta};
        } else {
          continue;
        }
        for (size_t k = grown.size() - 1; k > 0 && grown[k].second > grown[k - 1].second; --k) {
          std::swap(grown[k], grown[k - 1]);
        }
      }
      for (const auto& [index, delta] : grown) {
        if (!Append(line, sizeof line, length, " %s=%.1f", stages_[index].label, delta)) break;
      }
      writer_(line);
    }
  }
  for (size_t i = 0; i < stageCount; ++i) stageSnapshot_[i] = stages_[i].totalMs;
  phaseSnapshot_ = phases;
  previousFrameStartNs_ = frameStartNs;
}

void FrameProfilerReport::RebaseSpikeSnapshots(uint32_t /*frames*/,
                                               const std::array<double, kFrameAccumulatorCount>& accumulators) {
  ThresholdMs();
  const size_t stageCount = UsedStageCount();
  for (size_t i = 0; i < stageCount; ++i) stageSnapshot_[i] -= stages_[i].totalMs;
  for (size_t i = 0; i < kSpikePhases.size(); ++i) {
    phaseSnapshot_[i] -= accumulators[static_cast<size_t>(kSpikePhases[i].accumulator)];
  }
}

void FrameProfilerReport::FrameProfiler(int64_t nowNs) {
  FrameProfilerConfig& c = config_;
  if (!c.enabled || !c.frameOpen) return;
  ++c.frames;
  c.frameOpen = false;
  c.At(kFrameMs) += static_cast<double>(nowNs - c.frameStart) / 1e6;
  c.At(kLogMs) += c.pendingLogMs;
  c.pendingLogMs = 0.0;
  if (passes_ != nullptr) passes_->CloseFrame(c.accumulators, static_cast<double>(nowNs) / 1e6);
  const double seconds = static_cast<double>(nowNs - c.intervalStart) / 1e9;
  if (seconds < 2.0) return;

  const uint32_t frames = c.frames;
  const std::array<double, kFrameAccumulatorCount> a = c.accumulators;
  RebaseSpikeSnapshots(frames, a);
  const double fps = seconds <= 0.0 ? 0.0 : frames / seconds;
  std::array<double, kFrameAccumulatorCount> avg{};
  for (size_t i = 0; i < avg.size(); ++i) avg[i] = frames == 0 ? 0.0 : a[i] / frames;

  char line[2048];
  std::snprintf(line, sizeof line,
                "[FrameProfiler] mode=%s fps=%.1f fpsLimit=%.1f frames=%u frameMs=%.2f pollMs=%.2f updateMs=%.2f "
                "commandBuildMs=%.2f commandSortMs=%.2f batchBuildMs=%.2f bufferUploadMs=%.2f drawMs=%.2f "
                "setupMs=%.2f terrainMs=%.2f objectsMs=%.2f charsMs=%.2f itemsMs=%.2f effectsMs=%.2f uiMs=%.2f "
                "uiDescMs=%.2f uiIfaceMs=%.2f uiSystemMs=%.2f uiInfoMs=%.2f uiCursorMs=%.2f selectMs=%.2f "
                "physicsMs=%.2f glStateMs=%.2f swapMs=%.2f sleepMs=%.2f logMs=%.3f",
                c.stageName != nullptr ? c.stageName : "", fps, c.fpsLimit, frames, avg[kFrameMs], avg[kPollMs],
                avg[kUpdateMs], avg[kCommandBuildMs], avg[kCommandSortMs], avg[kBatchBuildMs], avg[kBufferUploadMs],
                avg[kDrawMs], avg[kSetupMs], avg[kTerrainMs], avg[kObjectsMs], avg[kCharsMs], avg[kItemsMs],
                avg[kEffectsMs], avg[kUiMs], avg[kUiDescMs], avg[kUiIfaceMs], avg[kUiSystemMs], avg[kUiInfoMs],
                avg[kUiCursorMs], avg[kSelectMs], avg[kPhysicsMs], avg[kGlStateMs], avg[kSwapMs], avg[kSleepMs],
                avg[kLogMs]);
  c.frames = 0;
  c.accumulators.fill(0.0);
  if (passes_ != nullptr) passes_->AccumulatorsCleared();
  c.intervalStart = nowNs;
  writer_(line);

  static char sections[12288];
  int n = std::snprintf(sections, sizeof sections, "[Sections] frames=%u", frames);
  size_t length = n < 0 ? 0 : static_cast<size_t>(n);
  const size_t stageCount = UsedStageCount();
  for (size_t i = 0; i < stageCount; ++i) {
    const double value = frames == 0 ? 0.0 : stages_[i].totalMs / frames;
    if (!Append(sections, sizeof sections, length, " %s=%.3f", stages_[i].label, value)) break;
    stages_[i].totalMs = 0.0;
  }
  writer_(sections);
}

FrameProfilerReport& GetFrameProfilerReport() {
  static FrameProfilerReport report(
      GetFrameProfilerConfig(), GetFrameStageTable(),
      [](const char* line) { graphics::WriteBenchLine(line); },
      [] { return qx::clientconfig::ReadConfigIntCached("FPS", "SpikeMs", kDefaultSpikeMs); },
      &GetWorldFramePassTimes());
  return report;
}

void BeginProfiledFrame() {
  FrameProfilerConfig& config = GetFrameProfilerConfig();
  if (!config.enabled) return;
  config.frameStart = ProfilerNowNs();
  if (config.intervalStart == 0) config.intervalStart = config.frameStart;
  config.frameOpen = true;
  ReportFrameSpike(config.frameStart);
}

void ReportFrameSpike(int64_t frameStartNs) { GetFrameProfilerReport().ReportFrameSpike(frameStartNs); }

void FrameProfiler() { GetFrameProfilerReport().FrameProfiler(ProfilerNowNs()); }

}  // namespace qx::client
