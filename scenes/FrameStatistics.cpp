/*
 * Sums cost and object counts per effect type and writes them as per-frame averages, one line for
 * each kind, about every five seconds. Record adds to a hash table per kind; Frame counts frames,
 * checks the clock and calls Report, which sorts, formats and empties the tables. Both go through
 * On first, so they do nothing unless the switch is nonzero and the profiler is enabled at that
 * moment.
 */
#include "scenes/FrameStatistics.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FrameProfiler.h"
#include "graphics/GpuBenchmark.h"
#include "graphics/NamedTimings.h"

namespace qx::scenes {

namespace {

constexpr int64_t kReportPeriodNs = 5'000'000'000;
constexpr size_t kLineBytes = 4096;
// An entry is started only below this length, which leaves it at least 97 of the 4096 bytes.
constexpr size_t kLineSoftLimit = 4000;
constexpr size_t kTopTypes = 16;

bool ProfilerOn() { return client::GetFrameProfilerConfig().enabled; }

}  // namespace

const std::array<const char*, kFxKindCount> kFxKindNames = {
    "effect", "particle", "sprite", "joint", "itemfx", "itempart", "mv_effect", "mv_joint", "mv_particle"};

FxTypeReport::FxTypeReport(SwitchReader readSwitch, LineWriter writer)
    : readSwitch_(std::move(readSwitch)), writer_(std::move(writer)) {}

// The switch is read once and kept, while the profiler flag is asked on each call, so the profiler
// can be turned on or off later. A missing reader counts as off.
bool FxTypeReport::On() {
  if (!switchRead_) {
    switchRead_ = true;
    switchOn_ = readSwitch_ && readSwitch_() != 0;
  }
  if (!switchOn_ || !ProfilerOn()) return false;
  if (!tablesMade_) {
    tablesMade_ = true;
    // Starts the first period now; from 0, the first Frame could report at once on almost no data.
    lastReportNs_ = client::ProfilerNowNs();
  }
  return true;
}

void FxTypeReport::Record(FxKind kind, int type, double ms, uint64_t live, uint64_t newChar, uint64_t newOther) {
  if (kind < 0 || kind >= kFxKindCount || !On()) return;
  FxTypeRecord& record = tables_[kind][type];
  record.type = type;
  record.ms += ms;
  record.live += live;
  record.newChar += newChar;
  record.newOther += newOther;
}

void FxTypeReport::Frame() {
  if (!On()) return;
  ++frames_;
  const int64_t now = client::ProfilerNowNs();
  if (now - lastReportNs_ < kReportPeriodNs) return;
  lastReportNs_ = now;
  Report();
  frames_ = 0;
}

void FxTypeReport::Report() {
  // Turns totals into averages: 60 ms recorded over 300 frames prints as ms=0.200.
  const double frames = static_cast<double>(frames_ == 0 ? 1 : frames_);
  for (int kind = 0; kind < kFxKindCount; ++kind) {
    std::vector<FxTypeRecord> records;
    records.reserve(tables_[kind].size());
    double ms = 0.0;
    uint64_t live = 0, newChar = 0, newOther = 0;
    for (const auto& [type, record] : tables_[kind]) {
      records.push_back(record);
      ms += record.ms;
      live += record.live;
      newChar += record.newChar;
      newOther += record.newOther;
    }
    // Pooled kinds cost by their counts; the others by their time.
    const bool byCount = kind >= kFxParticle && kind <= kFxJoint;
    std::sort(records.begin(), records.end(), [byCount](const FxTypeRecord& a, const FxTypeRecord& b) {
      if (byCount) return a.live + a.newChar + a.newOther > b.live + b.newChar + b.newOther;
      return a.ms > b.ms;
    });
    char line[kLineBytes];
    int length = std::snprintf(line, sizeof line,
                               "[FxTypes] kind=%s frames=%" PRIu64 " ms=%.3f live=%.1f newChar=%.1f newOther=%.1f top=",
                               kFxKindNames[kind], static_cast<uint64_t>(frames), ms / frames, live / frames,
                               newChar / frames, newOther / frames);
    for (size_t i = 0; i < records.size() && i < kTopTypes; ++i) {
      if (length < 0 || static_cast<size_t>(length) >= kLineSoftLimit) break;
      const FxTypeRecord& r = records[i];
      const int n = std::snprintf(line + length, sizeof line - length, "%s%d:%.1f/%.3fms/c%.1f/o%.1f",
                                  i == 0 ? "" : ",", r.type, r.live / frames, r.ms / frames, r.newChar / frames,
                                  r.newOther / frames);
      // snprintf returns the length it wanted, so this catches a cut entry; the list ends there
      // and the line is still terminated.
      if (n < 0 || static_cast<size_t>(length + n) >= sizeof line) break;
      length += n;
    }
    if (writer_) writer_(line);
    // Emptied even without a writer, so each report covers just its own period.
    tables_[kind].clear();
  }
}

FxTypeReport& GetFxTypeReport() {
  static FxTypeReport report([] { return clientconfig::ReadConfigIntCached("FPS", "FxProf", 0); },
                             [](const char* line) { client::graphics::WriteBenchLine(line); });
  return report;
}

void FxTypes() { GetFxTypeReport().Frame(); }

}  // namespace qx::scenes
