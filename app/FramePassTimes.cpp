#include "app/FramePassTimes.h"

#include <cstdio>
#include <utility>

#include "platform/ClientLog.h"

namespace qx::client {

FramePassTimes::FramePassTimes(LineWriter writer) : writer_(std::move(writer)) {}

void FramePassTimes::Add(FramePass pass, double ms) {
  if (pass < 0 || pass >= kFramePassCount) return;
  totals_[static_cast<size_t>(pass)] += ms;
}

void FramePassTimes::EndFrame(double nowMs) {
  if (!started_) {
    // The frame before the interval began is not part of it.
    started_ = true;
    intervalStartMs_ = nowMs;
    frames_ = 0;
    totals_.fill(0.0);
    return;
  }
  ++frames_;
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
  frames_ = 0;
  totals_.fill(0.0);
}

FramePassTimes& GetWorldFramePassTimes() {
  static FramePassTimes times;
  return times;
}

}  // namespace qx::client
