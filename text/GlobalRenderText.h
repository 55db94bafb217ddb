// The default glyph-atlas text renderer and its per-font instances.
#pragma once

namespace qx::text {

class GlobalRenderText {
 public:
  // The default renderer (built on first use).
  static GlobalRenderText& GetInstance();

  // Releases the per-font instances and cached text entries and, when the
  // default instance is active, re-initialises it at max(size, 1).
  void ResetInstances(int size);
  // Makes the default instance active at a size.
  void Activate(int size);
  bool IsActive() const { return active_; }
  // The default instance's size; 0 until it is initialised.
  int DefaultSize() const { return defaultSize_; }
  // How many times ResetInstances ran.
  int ResetCount() const { return resetCount_; }

 private:
  GlobalRenderText() = default;
  bool active_ = false;
  int defaultSize_ = 0;
  int resetCount_ = 0;
};

}  // namespace qx::text
