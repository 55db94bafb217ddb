/*
 * Plays a message loop in one synchronous call: the start hook, a set number of passes, then notes
 * on which other hooks were given, left in fields for the test.
 */
#include "tests/support/FakePlatform.h"

#include "platform/NativeWindowTypes.h"
#include "platform/PlatformAppHooks.h"

namespace qx::test {

FakeWindow::FakeWindow() = default;
FakeWindow::~FakeWindow() = default;

void FakeWindow::ResizeClient(int width, int height) { resizes.push_back({width, height}); }

qx::client::platform::WindowSize FakeWindow::ClientSize() const { return {clientWidth, clientHeight}; }

int FakePlatformApp::Run(const qx::client::platform::PlatformAppHooks& hooks) {
  if (hooks.onStart) {
    hooks.onStart();
    ++starts;
  }
  for (int pass = 0; pass < passes; ++pass) {
    if (hooks.beforeMessages) hooks.beforeMessages();
    ++passesRun;
  }
  hasEventHook = static_cast<bool>(hooks.onEvent);
  hasAfterHooks = static_cast<bool>(hooks.afterMessages1) || static_cast<bool>(hooks.afterMessages2);
  // Comes last so that the callback sees the final counts and hook flags.
  if (afterRun) afterRun(*this);
  return exitCode;
}

}  // namespace qx::test
