// What window creation is given.
#pragma once

#include <string>

#include "platform/NativeWindowTypes.h"

namespace qx::client::platform {

// An empty class name means the default class.
struct WindowDesc {
  NativeInstanceHandle instance = nullptr;
  std::u16string className;
  std::u16string title;
  int clientWidth = 0;
  int clientHeight = 0;
  bool fullscreen = false;
};

}  // namespace qx::client::platform
