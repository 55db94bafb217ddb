// The slide window (window id 46), which scrolls the server's slide notices.
#pragma once

namespace qx::ui {

class CNewUISlideWindow {
 public:
  // The notice manager's periodic step: moves on to the next notice.
  void PickNextNotice() {}
};

// The slide window of the window system; null while it does not exist.
CNewUISlideWindow* GetSlideWindow();

}  // namespace qx::ui
