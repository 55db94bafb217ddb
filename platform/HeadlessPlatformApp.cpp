#include "platform/HeadlessPlatformApp.h"

#include "platform/NativeWindowTypes.h"

namespace qx::client::platform {

bool HeadlessWindow::Create(const WindowDesc& desc) {
  if (desc.clientWidth <= 0 || desc.clientHeight <= 0) return false;
  created_ = true;
  size_ = {desc.clientWidth, desc.clientHeight};
  fullscreen_ = desc.fullscreen;
  instance_ = desc.instance;
  title_ = desc.title;
  return true;
}

void HeadlessWindow::Destroy() { *this = HeadlessWindow(); }

void HeadlessWindow::Show(int showCommand) {
  // 0 hides; every other show command shows.
  visible_ = created_ && showCommand != 0;
}

void HeadlessWindow::ResizeClient(int width, int height) {
  if (created_ && width > 0 && height > 0) size_ = {width, height};
}

NativeWindowHandle HeadlessWindow::NativeHandle() const {
  // The window's own address stands in for a handle: unique and non-null while it exists.
  return created_ ? reinterpret_cast<NativeWindowHandle>(const_cast<HeadlessWindow*>(this)) : nullptr;
}

}  // namespace qx::client::platform
