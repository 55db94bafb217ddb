#include "ui/SlideWindow.h"

namespace qx::ui {

// The window system does not build the slide window yet.
CNewUISlideWindow* GetSlideWindow() { return nullptr; }

}  // namespace qx::ui
