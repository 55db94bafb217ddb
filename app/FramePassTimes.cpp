/*
 * Splits the time of each world frame into pass groups by comparing the profiler's running
 * accumulators with those of the previous close. MarkWorldFrame has to come before the CloseFrame
 * of the same frame, which uses up the mark. Totals gather until the interval is long enough; then
 * one averaged line is written and counting starts again.
 */
#include "app/FramePassTimes.h"

#include <cstdio>
#include <utility>

#include "app/ProfilerSections.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

namespace {

// The section of each group but the rest, in group order.
constexpr ProfileSection kGroupSections[kPassOther] = {kSectionTerrain, kSectionObjects, kSectionChars,
                                                       kSectionUi};

}  // namespace

int FramePassSection(FramePass pass) {
  // kGroupSections has no entry for kPassOther, so it and values outside the enum are turned away
  // before indexing.
  if (pass < 0 || pass >= kPassOther) return kNoProfileSection;
  return kGroupSections[pass];
}

FramePassTimes::FramePassTimes(LineWriter writer) : writer_(std::move(writer)) {}

void FramePassTimes::CloseFrame(const Accumulators& accumulators, double nowMs) {
  // The snapshot moves on for unmarked frames too; otherwise their time would be charged to the
  // next world frame.
  const Accumulators seen = seen_;
  seen_ = accumulators;
  const bool world = worldFrame_;
  worldFrame_ = false;
  if (!world) return;
  if (!started_) {
    // The frame before the interval began is not part of it.
    started_ = true;
    intervalStartMs_ = nowMs;
    frames_ = 0;
    totals_.fill(0.0);
    return;
  }
  const auto grown = [&](FrameAccumulator a) {
    const double delta = accumulators[static_cast<size_t>(a)] - seen[static_cast<size_t>(a)];
    return delta > 0.0 ? delta : 0.0;
  };
  double passes = 0.0;
  for (int pass = 0; pass < kPassOther; ++pass) {
    const double ms = grown(kProfilerSections[kGroupSections[pass]].accumulator);
    totals_[static_cast<size_t>(pass)] += ms;
    passes += ms;
  }
  // A frame of 16 ms with 14 ms in the groups adds 2 ms here; a negative rest is dropped.
  const double rest = grown(kFrameMs) - passes;
  if (rest > 0.0) totals_[kPassOther] += rest;
  ++frames_;
  // Unmarked frames in between count towards this time, so fps is world frames over the whole
  // interval: 600 in 10000 ms give 60.0.
  const double elapsedMs = nowMs - intervalStartMs_;
  if (elapsedMs < kFramePassReportMs) return;
  const double frames = static_cast<double>(frames_);
  const auto perFrame = [&](FramePass pass) { return totals_[static_cast<size_t>(pass)] / frames; };
  char line[512];
  std::snprintf(line, sizeof line,
                "[FramePasses] seconds=%.1f frames=%u fps=%.1f groundMs=%.2f objectsMs=%.2f charactersMs=%.2f "
                "interfaceMs=%.2f otherMs=%.2f",
                elapsedMs / 1000.0, frames_, frames * 1000.0 / elapsedMs, perFrame(kPassGround),
                perFrame(kPassObjects), perFrame(kPassCharacters), perFrame(kPassInterface), perFrame(kPassOther));
  if (writer_) {
    writer_(line);
  } else {
    ClientLogWrite("%s\r\n", line);
  }
  intervalStartMs_ = nowMs;
  frames_ = 0;
  totals_.fill(0.0);
}

void FramePassTimes::Reset() {
  started_ = false;
  worldFrame_ = false;
  frames_ = 0;
  totals_.fill(0.0);
}

FramePassTimes& GetWorldFramePassTimes() {
  static FramePassTimes times;
  return times;
}

}  // namespace qx::client
