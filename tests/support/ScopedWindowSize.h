// Keeps the window's pixel size and the interface scale made of it for one
// test's lifetime: code that applies a stored resolution (the preferences'
// load, the boot) sets them for the whole process, and the tests after it
// expect the size the process started with.
#pragma once

#include "app/ClientWindowContext.h"

namespace qx::test {

class ScopedWindowSize {
 public:
  ScopedWindowSize()
      : width_(client::WindowPixelWidth),
        height_(client::WindowPixelHeight),
        scaleX_(client::UiScaleX),
        scaleY_(client::UiScaleY),
        panelRatio_(client::UiPanelWidthRatio),
        metrics_(client::ClientWindowContext::Instance().Metrics()) {}
  ~ScopedWindowSize() {
    client::WindowPixelWidth = width_;
    client::WindowPixelHeight = height_;
    client::UiScaleX = scaleX_;
    client::UiScaleY = scaleY_;
    client::UiPanelWidthRatio = panelRatio_;
    client::ClientWindowContext::Instance().Metrics() = metrics_;
  }
  ScopedWindowSize(const ScopedWindowSize&) = delete;
  ScopedWindowSize& operator=(const ScopedWindowSize&) = delete;

 private:
  unsigned width_, height_;
  float scaleX_, scaleY_, panelRatio_;
  client::UiMetrics metrics_;
};

}  // namespace qx::test
