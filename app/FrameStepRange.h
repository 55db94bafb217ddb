// One frame's step of a value that moves every frame (an animation position,
// a timer): tests whether a mark was crossed by this frame's step, whatever
// the frame rate.
#pragma once

namespace qx::client {

struct FrameStepRange {
  double current = 0.0;
  double previous = 0.0;

  // The mark lies in the half-open step: (previous, current] forwards,
  // [current, previous) backwards, or equals current when nothing moved.
  bool Passes(int mark) const;
  // Some multiple of period lies in the step as Passes counts it; false for period ≤ 0.
  bool PassesMultipleOf(int period) const;
  // The phase within the period that holds the step's leading end was crossed.
  bool PassesPhase(int period, int phase) const;
};

}  // namespace qx::client
