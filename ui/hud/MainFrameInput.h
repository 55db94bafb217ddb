// The main frame's own per-frame input: the middle click that starts or
// stops the auto-hunt helper (a press and release within 400 ms and 6
// units) and the double tap of Ctrl (two short presses, the second released
// within 450 ms of the first, with no other key or wheel while held).
#pragma once

#include <cstdint>

namespace qx::ui::hud {

struct MiddleClickState {
  bool active = false;
  uint32_t pressMs = 0;
  float x = 0.0f, y = 0.0f;
};

// One frame of the middle button; true when a release ends a click. Outside
// the game (no hero, window in the background) a stored press is forgotten.
bool StepMiddleClick(MiddleClickState& state, bool inGame, bool pressed, bool held, uint32_t nowMs, float x,
                     float y);

struct CtrlTapState {
  uint32_t pressMs = 0;
  uint32_t lastTapMs = 0;
  bool hasLastTap = false;
  bool used = false;
};

// One frame of the Ctrl key; otherInput: the wheel turned or another key
// went down this frame. True on the release that completes a double tap.
bool StepCtrlTap(CtrlTapState& state, bool pressed, bool held, bool released, bool otherInput, uint32_t nowMs);

}  // namespace qx::ui::hud
