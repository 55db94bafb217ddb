#include "world/Input.h"

namespace qx::world {

CInput& CInput::GetInstance() {
  static CInput input;
  return input;
}

bool CInput::Create(qx::client::platform::NativeWindowHandle window, int width, int height) {
  if (window == nullptr) return false;
  window_ = window;
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace qx::world
