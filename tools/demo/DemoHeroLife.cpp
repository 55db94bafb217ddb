/*
 * Compares stored times with the caller's clock, so nothing happens until a caller polls.
 */
#include "tools/demo/DemoHeroLife.h"

namespace qx::demo {

void DemoHeroLife::Enter(int64_t nowMs) {
  nextRegenMs_ = nowMs + kHeroRegenEveryMs;
  lastFightMs_ = nowMs - kHeroRestAfterMs;
  revivalMs_ = -1;
}

bool DemoHeroLife::RevivalDue(int64_t nowMs) {
  if (revivalMs_ < 0 || nowMs < revivalMs_) return false;
  Enter(nowMs);
  return true;
}

bool DemoHeroLife::RegenerationDue(int64_t nowMs, bool& rested) {
  if (Dead() || nowMs < nextRegenMs_) return false;
  // Counted from now, so a late poll yields one step, not several.
  nextRegenMs_ = nowMs + kHeroRegenEveryMs;
  rested = nowMs - lastFightMs_ >= kHeroRestAfterMs;
  return true;
}

}  // namespace qx::demo
