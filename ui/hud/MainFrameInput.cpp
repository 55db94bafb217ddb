/*
 * Two small state machines turn per-frame button states into one-shot events; what they remember
 * lives in the caller's state struct, so successive frames must pass the same struct and the same
 * clock.
 */
#include "ui/hud/MainFrameInput.h"

namespace qx::ui::hud {

namespace {

constexpr uint32_t kClickMs = 400;
constexpr float kClickSlackSquared = 36.0f;
constexpr uint32_t kTapMs = 300;
constexpr uint32_t kDoubleTapMs = 450;

}  // namespace

bool StepMiddleClick(MiddleClickState& state, bool inGame, bool pressed, bool held, uint32_t nowMs, float x,
                     float y) {
  if (!inGame) {
    state.active = false;
    return false;
  }
  if (pressed) {
    state = MiddleClickState{true, nowMs, x, y};
    return false;
  }
  if (!state.active || held) return false;
  state.active = false;
  const float dx = x - state.x, dy = y - state.y;
  return nowMs - state.pressMs <= kClickMs && dx * dx + dy * dy <= kClickSlackSquared;
}

bool StepCtrlTap(CtrlTapState& state, bool pressed, bool held, bool released, bool otherInput, uint32_t nowMs) {
  if (pressed) {
    state.pressMs = nowMs;
    state.used = false;
  }
  if (held && otherInput) state.used = true;
  if (!released) return false;
  // A long or used press also drops the earlier tap, so short, long, short completes nothing. The
  // unsigned difference stays right when the millisecond counter wraps.
  if (state.used || nowMs - state.pressMs > kTapMs) {
    state.hasLastTap = false;
    return false;
  }
  if (state.hasLastTap && nowMs - state.lastTapMs <= kDoubleTapMs) {
    // Forgetting the tap makes a third quick tap start a new pair.
    state.hasLastTap = false;
    return true;
  }
  state.hasLastTap = true;
  state.lastTapMs = nowMs;
  return false;
}

}  // namespace qx::ui::hud
