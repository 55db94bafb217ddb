// A hidden SDL window with a current 3.3 compatibility context, for the
// benchmarks that draw.
#pragma once

#include <string>

#include "graphics/GL.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"

namespace qx::bench {

class HiddenGLWindow {
 public:
  explicit HiddenGLWindow(const char16_t* title) {
    client::platform::WindowDesc desc;
    desc.clientWidth = 64;
    desc.clientHeight = 64;
    desc.title = title;
    if (!window_.Create(desc)) return;
    client::platform::GLContextRequest request;
    request.versioned = true;
    std::string error;
    context_ = client::platform::CreateGLContext(window_.NativeHandle(), request, error);
    if (context_ == nullptr) return;
    ready_ = qx::gl::LoadEntryPoints();
  }
  ~HiddenGLWindow() {
    client::platform::ReleaseCurrentGLContext(window_.NativeHandle());
    client::platform::DeleteGLContext(context_);
  }
  HiddenGLWindow(const HiddenGLWindow&) = delete;
  HiddenGLWindow& operator=(const HiddenGLWindow&) = delete;
  bool Ready() const { return ready_; }

 private:
  client::platform::SdlWindow window_;
  client::platform::GLContextHandle context_ = nullptr;
  bool ready_ = false;
};

}  // namespace qx::bench
