// What window creation is given.
#pragma once

#include <string>

namespace qx::client::platform {

struct NativeInstance;

// An empty class name means the default class.
struct WindowDesc {
  NativeInstance* instance = nullptr;
  std::u16string className;
  std::u16string title;
  int clientWidth = 0;
  int clientHeight = 0;
  bool fullscreen = false;
};

}  // namespace qx::client::platform
