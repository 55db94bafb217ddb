// Makes a context current for a scope and then makes current again the
// context that was before it (none when none was): the Sciter host's engine
// draws only under its dedicated context.
#pragma once

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::html {

class SciterContextScope {
 public:
  SciterContextScope(qx::client::platform::NativeWindow* drawable, void* context);
  ~SciterContextScope();
  SciterContextScope(const SciterContextScope&) = delete;
  SciterContextScope& operator=(const SciterContextScope&) = delete;

  // The context is current (false for a null context or a refused switch).
  bool Active() const { return active_; }
  // The context is current and draws: the driver names its version. A
  // versioned context made over a window whose pixel format was chosen for
  // a plain one can be made current and still draw nothing.
  bool Answers() const;

 private:
  qx::client::platform::NativeWindow* drawable_ = nullptr;
  qx::client::platform::NativeWindow* previousWindow_ = nullptr;
  void* previousContext_ = nullptr;
  bool switched_ = false;
  bool active_ = false;
};

}  // namespace qx::html
