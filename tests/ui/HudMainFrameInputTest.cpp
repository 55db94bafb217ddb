// The main frame's own input as tables of frames: the middle click that
// starts or stops the helper (400 ms and 6 units at most), and the double
// tap of Ctrl (short presses, 450 ms apart at most, nothing else meanwhile).
#include "ui/hud/MainFrameInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx::ui::hud {
namespace {

TEST(HudMainFrameInput, AMiddleClickIsAShortPressThatHardlyMoves) {
  struct Case {
    const char* what;
    uint32_t heldMs;
    float dx, dy;
    bool inGameAtRelease;
    bool click;
  };
  const Case cases[] = {
      {"quick and still", 100, 0, 0, true, true},
      {"held 400 ms", 400, 0, 0, true, true},
      {"held 401 ms", 401, 0, 0, true, false},
      {"moved 6 units", 50, 6, 0, true, true},
      {"dragged 7 units", 50, 7, 0, true, false},
      {"moved diagonally within 6", 50, 4, 4, true, true},
      {"the game left before the release", 50, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    MiddleClickState state;
    EXPECT_FALSE(StepMiddleClick(state, true, true, true, 1000, 200, 100)) << c.what;
    EXPECT_FALSE(StepMiddleClick(state, true, false, true, 1000 + c.heldMs / 2, 200, 100)) << c.what;
    EXPECT_EQ(StepMiddleClick(state, c.inGameAtRelease, false, false, 1000 + c.heldMs, 200 + c.dx, 100 + c.dy),
              c.click)
        << c.what;
    // The press is used up either way.
    EXPECT_FALSE(StepMiddleClick(state, true, false, false, 1000 + c.heldMs + 10, 200, 100)) << c.what;
  }
}

TEST(HudMainFrameInput, TwoQuickCtrlTapsSwitchAndAThirdStartsANewPair) {
  struct Frame {
    bool pressed, held, released, other;
    uint32_t ms;
  };
  auto tap = [](uint32_t at, bool other = false, uint32_t length = 50) {
    return std::vector<Frame>{{true, true, false, false, at}, {false, true, false, other, at + length / 2},
                              {false, false, true, false, at + length}};
  };
  struct Case {
    const char* what;
    std::vector<std::vector<Frame>> taps;
    std::vector<bool> switches;  // per tap, on its release
  };
  const Case cases[] = {
      {"two quick taps", {tap(0), tap(300)}, {false, true}},
      {"three quick taps", {tap(0), tap(200), tap(400)}, {false, true, false}},
      {"too far apart", {tap(0), tap(600)}, {false, false}},
      {"a wheel turn while held", {tap(0), tap(200, true)}, {false, false}},
      {"a long press", {tap(0), tap(200, false, 301)}, {false, false}},
      {"after a long press a pair again", {tap(0, false, 400), tap(500), tap(700)}, {false, false, true}},
  };
  for (const Case& c : cases) {
    CtrlTapState state;
    for (size_t t = 0; t < c.taps.size(); ++t) {
      bool switched = false;
      for (const Frame& f : c.taps[t]) switched = StepCtrlTap(state, f.pressed, f.held, f.released, f.other, f.ms);
      EXPECT_EQ(switched, c.switches[t]) << c.what << ", tap " << t;
    }
  }
}

}  // namespace
}  // namespace qx::ui::hud
