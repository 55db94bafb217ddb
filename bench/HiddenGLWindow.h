// A hidden SDL window with a current 3.3 compatibility context, for the
// benchmarks that draw.
#pragma once

#include <cstdio>
#include <cstdlib>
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
    if (!window_.Create(desc)) {
      why_ = "no window could be opened on a display";
      return;
    }
    client::platform::GLContextRequest request;
    request.versioned = true;
    std::string error;
    context_ = client::platform::CreateGLContext(window_.NativeHandle(), request, error);
    if (context_ == nullptr) {
      why_ = "no 3.3 compatibility context: " + error;
      return;
    }
    ready_ = qx::gl::LoadEntryPoints();
    if (!ready_) why_ = "the GL entry points did not load";
  }
  ~HiddenGLWindow() {
    client::platform::ReleaseCurrentGLContext(window_.NativeHandle());
    client::platform::DeleteGLContext(context_);
  }
  HiddenGLWindow(const HiddenGLWindow&) = delete;
  HiddenGLWindow& operator=(const HiddenGLWindow&) = delete;
  bool Ready() const { return ready_; }
  // Why the window or its context could not be had (empty when Ready).
  const std::string& Why() const { return why_; }
  // The benchmarks' main has checked that a context can be had; one that
  // cannot be had later ends the run with the reason rather than leaving a
  // repetition without iterations.
  void ExitUnlessReady() const {
    if (ready_) return;
    std::fprintf(stderr, "benchmark: no OpenGL context (%s)\n", why_.c_str());
    std::exit(2);
  }

 private:
  client::platform::SdlWindow window_;
  client::platform::GLContextHandle context_ = nullptr;
  bool ready_ = false;
  std::string why_;
};

}  // namespace qx::bench
