// The callbacks the message loop runs; any may be empty.
#pragma once

#include <functional>

#include "platform/PlatformEventRecord.h"

namespace qx::client::platform {

struct PlatformAppHooks {
  std::function<void()> onStart;
  std::function<PlatformEventResult(const PlatformEvent&)> onEvent;
  std::function<void()> beforeMessages;
  std::function<void()> afterMessages1;
  std::function<void()> afterMessages2;
};

}  // namespace qx::client::platform
