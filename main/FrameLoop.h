// The client's main loop: the hooks it runs on the platform application and
// one pass of its work, cut into timed stages.
#pragma once

#include <functional>

#include "platform/PlatformServices.h"

namespace qx::client {

// The loop's fixed update step and the interpolation of the last render.
struct FrameStep {
  double time = 0.0;
  double step = 0.04;
  double alpha = 0.0;

  // Stores the update's time and step.
  void Update(double newTime, double newStep);
  // Stores alpha and runs the main window handler's frame (the scene frame).
  void Render(double newAlpha);
};

// What one run of the main loop works on; lives on RunMainLoop's stack.
struct MainLoopContext {
  platform::IPlatformApp& app;
  FrameStep& frameStep;
  // Run first in every pass when set.
  std::function<void()> frameHook;
};

// Runs the platform application's message loop with the client's hooks, then
// the fast exit; returns the loop's exit code.
int RunMainLoopBody(MainLoopContext& context);

// One pass of the loop: frame hook, network, update, then the scene frame and
// the presentation when the graphics context can be made current.
void RunClientFrame(MainLoopContext& context);

}  // namespace qx::client
