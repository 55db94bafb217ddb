#include "ui/NewUIReconnect.h"

namespace qx::ui {

// The window's waiting state and timers are not built yet; it only counts
// the links it was told were lost.
CNewUIReconnect* GetReconnectWindow() {
  static CNewUIReconnect window;
  return &window;
}

}  // namespace qx::ui
