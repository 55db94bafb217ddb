// Two measuring tools of the scene frame, active only while the frame
// profiler is on: a mark-to-mark stage stopwatch and the per-type effect
// report written every five seconds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "graphics/NamedTimings.h"

namespace qx::scenes {

using client::graphics::StageTimer;

enum FxKind : int {
  kFxEffect,
  kFxParticle,
  kFxSprite,
  kFxJoint,
  kFxItemEffect,
  kFxItemPart,
  kFxMoveEffect,
  kFxMoveJoint,
  kFxMoveParticle,
  kFxKindCount
};

// The report names of the kinds, in FxKind order.
extern const std::array<const char*, kFxKindCount> kFxKindNames;

struct FxTypeRecord {
  int type = 0;
  double ms = 0.0;
  uint64_t live = 0;
  uint64_t newChar = 0;
  uint64_t newOther = 0;
};

class FxTypeReport {
 public:
  using SwitchReader = std::function<int()>;
  using LineWriter = std::function<void(const char*)>;
  // The switch is read once, on the first Record or Frame.
  FxTypeReport(SwitchReader readSwitch, LineWriter writer);

  // Adds to the type's record of the kind (nothing while off).
  void Record(FxKind kind, int type, double ms, uint64_t live, uint64_t newChar, uint64_t newOther);
  // Once per main-scene frame: counts the frame and, five seconds after the
  // last report, writes one line per kind and empties the records.
  void Frame();

 private:
  bool On();
  void Report();

  SwitchReader readSwitch_;
  LineWriter writer_;
  bool switchRead_ = false;
  bool switchOn_ = false;
  bool tablesMade_ = false;
  std::array<std::unordered_map<int, FxTypeRecord>, kFxKindCount> tables_;
  uint64_t frames_ = 0;
  int64_t lastReportNs_ = 0;
};

// The client's report: switch "FxProf" of [FPS] in the custom config, lines to
// standard output and "FrameProfiler.log".
FxTypeReport& GetFxTypeReport();
// GetFxTypeReport().Frame(), at the end of the main scene's effect buckets.
void FxTypes();

}  // namespace qx::scenes
