#include "tests/support/FakePlatform.h"

#include "platform/PlatformAppHooks.h"

namespace qx::test {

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
  if (afterRun) afterRun(*this);
  return exitCode;
}

}  // namespace qx::test
