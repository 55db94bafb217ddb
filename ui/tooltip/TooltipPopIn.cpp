/*
 * Measures a tooltip's age from the tick of its first draw and eases it in; each draw with a key
 * refreshes lastSeen_, which keeps start_ in force.
 */
#include "ui/tooltip/TooltipPopIn.h"

namespace qx::ui {

TooltipPopInFrame TooltipPopIn::Update(int hoverKey, uint32_t now) {
  TooltipPopInFrame frame;
  if (hoverKey == 0) return frame;
  // Tick differences wrap with the 32-bit counter.
  if (hoverKey != lastKey_ || now - lastSeen_ > kTooltipPopInGapMs) {
    lastKey_ = hoverKey;
    start_ = now;
  }
  lastSeen_ = now;
  const uint32_t elapsed = now - start_;
  if (elapsed >= kTooltipPopInMs) return frame;
  const float t = static_cast<float>(elapsed) / static_cast<float>(kTooltipPopInMs);
  const float rest = 1.0f - t;
  frame.animating = true;
  // Fast at first, then slowing: at 90 ms t is 0.5, the factor 0.875 and the zoom 0.9875.
  frame.factor = 1.0f - rest * rest * rest;
  frame.zoom = 0.9f + 0.1f * frame.factor;
  return frame;
}

TooltipPopIn& TooltipPopInMemory() {
  static TooltipPopIn memory;
  return memory;
}

}  // namespace qx::ui
