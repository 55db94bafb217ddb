/*
 * Tells whether a step between two values reached a mark, a multiple or a phase, in either
 * direction and without changing any state.
 */
#include "app/FrameStepRange.h"

#include <cmath>

namespace qx::client {

bool FrameStepRange::Passes(int mark) const {
  const double m = mark;
  if (current == previous) return current == m;
  if (current > previous) return previous < m && m <= current;
  return current <= m && m < previous;
}

bool FrameStepRange::PassesMultipleOf(int period) const {
  if (period <= 0) return false;
  const double p = period;
  if (current == previous) return current - std::trunc(current / p) * p == 0.0;
  // From 18 to 23 with period 10, the last multiple reached is 20, which lies past 18.
  if (current > previous) return std::floor(current / p) * p > previous;
  return std::ceil(current / p) * p < previous;
}

bool FrameStepRange::PassesPhase(int period, int phase) const {
  if (period <= 0) return false;
  const double p = period;
  const double ph = phase;
  // A value that did not move comes here and never passes, since the two comparisons then exclude
  // each other.
  if (previous >= current) {
    const double base = std::trunc(std::floor(previous / p) * p);
    return previous - base > ph && ph >= current - base;
  }
  const double base = std::trunc(std::floor(current / p) * p);
  return ph > previous - base && current - base >= ph;
}

}  // namespace qx::client
