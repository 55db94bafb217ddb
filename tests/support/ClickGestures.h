// A person's mouse gestures over one zone, frame by frame: a press and its
// release in one frame, a press held, a press begun elsewhere, a press
// dragged off. A test plays them against its own zone and frame.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/MouseButtonEvents.h"

namespace qx::test {

enum class Step {
  kDownOver,  // the button goes down (or stays down) over the zone
  kDownAway,  // ... away from it
  kHeldOver,  // a frame held over the zone
  kHeldAway,  // a frame held away from it
  kUpOver,    // the button comes up over the zone
  kUpAway,    // ... away
  kTapOver,   // down and up before the next frame, over the zone
  kIdle,      // a frame with the button up, away
};

struct Gesture {
  const char* why;
  std::vector<Step> steps;
  int actions;
};

// One hit zone: how to show it, where it is, and how many times its action
// has happened (requests sent, or the window gone).
struct ClickZone {
  std::string name;
  std::function<void()> open;
  std::function<std::pair<float, float>()> point;
  std::function<int()> actions;
  std::function<void()> close;
};

inline std::vector<Step> HeldOver(int frames) {
  std::vector<Step> steps = {Step::kDownOver};
  steps.insert(steps.end(), static_cast<size_t>(frames), Step::kHeldOver);
  steps.push_back(Step::kUpOver);
  return steps;
}

// The gestures a player makes on a button; fifteen frames held is a quarter
// of a second at sixty frames a second.
inline const std::vector<Gesture>& PersonGestures() {
  static const std::vector<Gesture> gestures = {
      {"press and release over it in one frame: one action", {Step::kTapOver}, 1},
      {"press over it held a quarter of a second: one action", HeldOver(15), 1},
      {"press on the world, held over it and released there: nothing",
       {Step::kDownAway, Step::kHeldOver, Step::kUpOver}, 0},
      {"press on the world, released at once over it: nothing", {Step::kDownAway, Step::kUpOver}, 0},
      {"press over it, dragged away and released there: nothing",
       {Step::kDownOver, Step::kHeldAway, Step::kUpAway}, 0},
  };
  return gestures;
}

// Plays the steps: `place(true)` puts the pointer over the zone, `place(false)`
// away from it, `frame()` runs one frame. A tap queues both edges before one
// frame, and each edge takes a frame of its own.
inline void PlayGestureSteps(const std::vector<Step>& steps, const std::function<void(bool)>& place,
                             const std::function<void()>& frame) {
  for (Step s : steps) {
    switch (s) {
      case Step::kDownOver:
      case Step::kDownAway:
      case Step::kHeldOver:
      case Step::kHeldAway:
        place(s == Step::kDownOver || s == Step::kHeldOver);
        HoldMouseKey(1, true);
        frame();
        break;
      case Step::kUpOver:
      case Step::kUpAway:
      case Step::kIdle:
        place(s == Step::kUpOver);
        HoldMouseKey(1, false);
        frame();
        break;
      case Step::kTapOver:
        place(true);
        FeedMouseButton(1, true);
        FeedMouseButton(1, false);
        frame();
        frame();
        break;
    }
  }
}

// A gesture over a zone at rest: the pointer over it with the button up for
// two frames first, and three frames more where the gesture left it.
inline void PlayGesture(const std::vector<Step>& steps, const std::function<void(bool)>& place,
                        const std::function<void()>& frame) {
  place(true);
  HoldMouseKey(1, false);
  frame();
  frame();
  PlayGestureSteps(steps, place, frame);
  for (int i = 0; i < 3; ++i) frame();
}

}  // namespace qx::test
