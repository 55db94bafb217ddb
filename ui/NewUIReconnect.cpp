#include "ui/NewUIReconnect.h"

namespace qx::ui {

// The window's waiting state and timers are not built yet; it only counts
// the links it was told were lost.
CNewUIReconnect* GetReconnectWindow() {
  // Never destroyed: the game link's close at process exit may still report
  // a lost link to it.
  static CNewUIReconnect* const window = new CNewUIReconnect;
  return window;
}

}  // namespace qx::ui
