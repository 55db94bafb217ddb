// Mouse and keyboard input state of the main window.
#pragma once

#include "platform/PlatformTypes.h"

namespace qx::world {

class CInput {
 public:
  static CInput& GetInstance();
  // Takes the window and its client size; false for a null window.
  bool Create(qx::client::platform::NativeWindowHandle window, int width, int height);

 private:
  qx::client::platform::NativeWindowHandle window_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qx::world
