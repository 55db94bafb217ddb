/*
 * Keeps the description and an initialised flag; Present counts only while the flag is set, and
 * Initialize restarts the count at 0.
 */
#include "graphics/HeadlessGraphicsContext.h"

namespace qx::client::graphics {

bool HeadlessGraphicsContext::Initialize(const GraphicsDeviceDesc& desc) {
  desc_ = desc;
  presents_ = 0;
  initialized_ = true;
  return true;
}

bool HeadlessGraphicsContext::Present() {
  if (!initialized_) return false;
  ++presents_;
  return true;
}

void HeadlessGraphicsContext::SetSize(int width, int height) {
  desc_.width = width;
  desc_.height = height;
}

}  // namespace qx::client::graphics
